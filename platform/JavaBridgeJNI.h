// @file Thin native wrappers of the Java side's static methods, named after the method with the
// ending JNI. A method the Java side lacks makes its wrapper do nothing: text getters answer the
// empty text, number getters 0.
#pragma once

#include <string>

// ---- Overlay web view ---------------------------------------------------------------------
// Rectangle in the Java side's coordinates (origin top-left).
void displayWebViewJNI(int x, int y, int width, int height);
void updateURLJNI(const char* url);
void setWebViwewVisibleJNI(bool visible);
void removeWebViewJNI();

// ---- Scene web view -----------------------------------------------------------------------
// False when the Java side has no scene web view.
bool initWebViewSceneJNI();
void displayWebViewSceneJNI(int x, int y, int width, int height);
void updateURLSceneJNI(const char* url);
// False when the Java side has no such method, so the scene web views could not be shown.
bool setWebViwewVisibleSceneJNI(bool visible);
void removeWebViewSceneJNI();

// ---- Full-screen movie (instance methods of the activity) ---------------------------------
void showMovieViewJNI(const char* path, const char* text);
void removeMovieViewJNI();

// ---- Billing ------------------------------------------------------------------------------
// True while an earlier purchase is still being applied.
bool checkReflectionAPIExecuteJNI();
// Starts a purchase; a product id of 0 sends the player back to the title instead.
void requestPurchaseJNI(const char* uuid, const char* storeProductId, int productId);
void checkPurchaseRequestJNI();
void setProductIdJNI(const char* storeProductId);
void createInventoryListenerJNI();

// ---- Device texts (copies owned by the caller) --------------------------------------------
std::string getDeviceIMEIJNI();
std::string getGCMRegistrationIdJNI();
std::string getMacAddressJNI();
std::string getUserAgentJNI();
std::string getADIDJNI();
std::string getFileSystemTotalSizeJNI();
std::string getFileSystemFreeSizeJNI();
std::string getNetworkTypeJNI();
// The memory figure of its own Java class; 0 when missing.
int getSystemMemory();

// ---- Indicator, switches, crash report ----------------------------------------------------
void setCrashlyticsUserInfoJNI(const char* key, const char* value);
void setCommonIndicatorJNI(bool show, bool flag);
// A null name is passed as a null string.
void setIndicatorNameJNI(const char* name, int number, const char* folder);
void visibleHeaderFooterJNI(bool visible);
void multipleTouchEnableJNI(bool enable);
void setTouchEnableJNI(bool enable);
void soundVibrationJNI(bool enable);
void setSoundSpeakerJNI(bool speaker);
void setKeepScreenFlagJNI(bool keep);

// ---- Media player -------------------------------------------------------------------------
// False when the Java side has no media player (logged).
bool playSoundJNI(const char* path, bool flag);
void releaseSoundJNI();
void setMediaPlayerVolumeJNI(float volume);

// ---- Local notifications ------------------------------------------------------------------
// The Java side's result (its id of the notification); 0 when missing.
int addLocalNotificationScheduleJNI(const char* text, const char* time, int type);
void cancelLocalNotificationJNI(int id);
void cancelLocalNotificationTypeJNI(int type);
void cancelLocalNotificationAllJNI();

// ---- Files, mail, share, push service -----------------------------------------------------
void copyAssetsToNativeJNI(const char* name, bool force, const char* destination);
void downloadWithUrlJNI(const char* url, const char* file);
void mailToJNI(const char* link);
void mailToWithAttachmentsJNI(const char* address, const char* subject, const char* body, const char* files, int count);
void inviteIdCopyJNI(const char* text);
void feedLineJNI(const char* link);
void openStoreUrlJNI(const char* url);
void callmkDirJNI(const char* path);
void changeGrowthPushHandlerJNI(bool enable);

// ---- Secure store of the player's credentials ---------------------------------------------
// Values kept by the Java side in storage only the app can read; never in the user defaults.
void setSecureStringJNI(const char* key, const char* value);
std::string getSecureStringJNI(const char* key);

// ---- Methods the app adds to the engine's Java helper class -------------------------------
std::string getUUIDJNI();
std::string getModelNameJNI();
std::string getOSVersionJNI();
// The engine helper's current language code.
std::string getCurrentLanguageJNI();
// Hours from UTC; 0 when missing.
float getGMTOffSetJNI();
void callVibrationJNI(int millis);
