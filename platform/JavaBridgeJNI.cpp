// @file Thin native wrappers of the Java side's static methods.
#include "platform/JavaBridgeJNI.h"

#include "Classes/SceneManager/SceneManager.h"
#include "engine/base/CCLog.h"
#include "platform/JavaCall.h"
#include "platform/JavaClassNames.h"

namespace {

constexpr const char* kVoid = "()V";
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kFlag = "(Z)V";
constexpr const char* kRect = "(IIII)V";
constexpr const char* kGetText = "()Ljava/lang/String;";

void bridgeVoid(const char* method) {
  JavaCall call(kJavaBridgeClass, method, kVoid);
  call.callVoid();
}

void bridgeText(const char* method, const char* text) {
  JavaCall call(kJavaBridgeClass, method, kText);
  call.callVoid(call.string(text));
}

void bridgeFlag(const char* method, bool flag) {
  JavaCall call(kJavaBridgeClass, method, kFlag);
  call.callVoid(static_cast<jboolean>(flag));
}

void bridgeRect(const char* method, int x, int y, int width, int height) {
  JavaCall call(kJavaBridgeClass, method, kRect);
  call.callVoid(x, y, width, height);
}

std::string bridgeGetText(const char* method) {
  JavaCall call(kJavaBridgeClass, method, kGetText);
  return call.callString();
}

std::string helperGetText(const char* method) {
  JavaCall call(kJavaHelperClass, method, kGetText);
  return call.callString();
}

// The activity object on which the movie view's instance methods are called; a local
// reference, null when the Java side does not give one.
jobject javaActivity() {
  JavaCall call(kJavaBridgeClass, "getJavaActivity", "()Ljava/lang/Object;");
  return call.callObject();
}

void releaseLocal(jobject object) {
  if (object) JniHelper::getEnv()->DeleteLocalRef(object);
}

}  // namespace

void displayWebViewJNI(int x, int y, int width, int height) { bridgeRect("displayWebView", x, y, width, height); }
void updateURLJNI(const char* url) { bridgeText("updateURL", url); }
void setWebViwewVisibleJNI(bool visible) { bridgeFlag("setWebViwewVisible", visible); }
void removeWebViewJNI() { bridgeVoid("removeWebView"); }

bool initWebViewSceneJNI() {
  JavaCall call(kJavaBridgeClass, "initWebViewScene", kVoid);
  call.callVoid();
  return call.found();
}

void displayWebViewSceneJNI(int x, int y, int width, int height) {
  bridgeRect("displayWebViewScene", x, y, width, height);
}
void updateURLSceneJNI(const char* url) { bridgeText("updateURLScene", url); }
bool setWebViwewVisibleSceneJNI(bool visible) {
  JavaCall call(kJavaBridgeClass, "setWebViwewVisibleScene", kFlag);
  call.callVoid(static_cast<jboolean>(visible));
  return call.found();
}
void removeWebViewSceneJNI() { bridgeVoid("removeWebViewScene"); }

void showMovieViewJNI(const char* path, const char* text) {
  jobject activity = javaActivity();
  {
    JavaCall call(activity, "showMovieView", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (call.found()) {
      call.callVoid(call.string(path), call.string(text));
    } else {
      CCLog("jni:showMovieViewが存在しない");
    }
  }
  releaseLocal(activity);
}

void removeMovieViewJNI() {
  jobject activity = javaActivity();
  {
    JavaCall call(activity, "removeMovieView", kVoid);
    if (call.found()) {
      call.callVoid();
    } else {
      CCLog("jni:removeMovieViewが存在しない");
    }
  }
  releaseLocal(activity);
}

bool checkReflectionAPIExecuteJNI() {
  JavaCall call(kJavaBridgeClass, "checkReflectionAPIExecute", "()Z");
  return call.callBool();
}

void requestPurchaseJNI(const char* uuid, const char* storeProductId, int productId) {
  if (productId == 0) {
    SceneManager::getInstance()->changeSceneForError(
        "データの不整合が発生しました。データの最ダウンロードのためにタイトル画面に戻ります。", 2);
    return;
  }
  // The Java side takes the store product id first and the UUID second.
  JavaCall call(kJavaBridgeClass, "requestPurchase", "(Ljava/lang/String;Ljava/lang/String;I)V");
  call.callVoid(call.string(storeProductId), call.string(uuid), productId);
}

void checkPurchaseRequestJNI() { bridgeVoid("checkPurchaseRequest"); }
void setProductIdJNI(const char* storeProductId) { bridgeText("setProductID", storeProductId); }
void createInventoryListenerJNI() { bridgeVoid("createInventoryListener"); }

std::string getDeviceIMEIJNI() { return bridgeGetText("getDeviceIMEI"); }
std::string getGCMRegistrationIdJNI() { return bridgeGetText("getGCMRegistrationId"); }
std::string getMacAddressJNI() { return bridgeGetText("getMacAddress"); }
std::string getUserAgentJNI() { return bridgeGetText("getUserAgent"); }
std::string getADIDJNI() { return bridgeGetText("getADID"); }
std::string getFileSystemTotalSizeJNI() { return bridgeGetText("getFileSystemTotalSize"); }
std::string getFileSystemFreeSizeJNI() { return bridgeGetText("getFileSystemFreeSize"); }
std::string getNetworkTypeJNI() { return bridgeGetText("getNetworkType"); }

int getSystemMemory() {
  JavaCall call(kJavaMemoryClass, "getSystemMemory", "()I");
  return call.callInt();
}

void setCrashlyticsUserInfoJNI(const char* key, const char* value) {
  JavaCall call(kJavaBridgeClass, "setCrashlyticsUserInfo", "(Ljava/lang/String;Ljava/lang/String;)V");
  call.callVoid(call.string(key), call.string(value));
}

void setCommonIndicatorJNI(bool show, bool flag) {
  JavaCall call(kJavaBridgeClass, "setCommonIndicator", "(ZZ)V");
  call.callVoid(static_cast<jboolean>(show), static_cast<jboolean>(flag));
}

void setIndicatorNameJNI(const char* name, int number, const char* folder) {
  JavaCall call(kJavaBridgeClass, "setIndicatorName", "(Ljava/lang/String;ILjava/lang/String;)V");
  call.callVoid(call.string(name), number, call.string(folder ? folder : ""));
}

void visibleHeaderFooterJNI(bool visible) { bridgeFlag("visibleHeaderFooter", visible); }
void multipleTouchEnableJNI(bool enable) { bridgeFlag("multipleTouchEnable", enable); }
void setTouchEnableJNI(bool enable) { bridgeFlag("setTouchEnable", enable); }
void soundVibrationJNI(bool enable) { bridgeFlag("soundVibration", enable); }

void setSoundSpeakerJNI(bool speaker) {
  JavaCall call(kJavaBridgeClass, "setSoundSpeaker", kFlag);
  if (!call.found()) {
    CCLog("jni:setSoundSpeakerが存在しない");
    return;
  }
  call.callVoid(static_cast<jboolean>(speaker));
}

void setKeepScreenFlagJNI(bool keep) { bridgeFlag("setKeepScreenFlag", keep); }

bool playSoundJNI(const char* path, bool flag) {
  JavaCall call(kJavaBridgeClass, "playSound", "(Ljava/lang/String;Z)V");
  if (!call.found()) {
    CCLog("jni:playSoundが存在しない");
    return false;
  }
  call.callVoid(call.string(path), static_cast<jboolean>(flag));
  return true;
}

void releaseSoundJNI() {
  JavaCall call(kJavaBridgeClass, "releaseSound", kVoid);
  if (!call.found()) {
    CCLog("jni:releaseSoundが存在しない");
    return;
  }
  call.callVoid();
}

void setMediaPlayerVolumeJNI(float volume) {
  JavaCall call(kJavaBridgeClass, "setMediaPlayerVolume", "(F)V");
  call.callVoid(static_cast<double>(volume));
}

int addLocalNotificationScheduleJNI(const char* text, const char* time, int type) {
  JavaCall call(kJavaBridgeClass, "addLocalNotificationSchedule", "(Ljava/lang/String;Ljava/lang/String;I)I");
  return call.callInt(call.string(text), call.string(time), type);
}

void cancelLocalNotificationJNI(int id) {
  JavaCall call(kJavaBridgeClass, "cancelLocalNotification", "(I)V");
  call.callVoid(id);
}

void cancelLocalNotificationTypeJNI(int type) {
  JavaCall call(kJavaBridgeClass, "cancelLocalNotificationType", "(I)V");
  call.callVoid(type);
}

void cancelLocalNotificationAllJNI() { bridgeVoid("cancelLocalNotificationAll"); }

void copyAssetsToNativeJNI(const char* name, bool force, const char* destination) {
  JavaCall call(kJavaBridgeClass, "copyAssetsToNative", "(Ljava/lang/String;ZLjava/lang/String;)V");
  call.callVoid(call.string(name), static_cast<jboolean>(force), call.string(destination ? destination : ""));
}

void downloadWithUrlJNI(const char* url, const char* file) {
  JavaCall call(kJavaBridgeClass, "downloadWithUrl", "(Ljava/lang/String;Ljava/lang/String;)V");
  call.callVoid(call.string(url), call.string(file));
}

void mailToJNI(const char* link) { bridgeText("mailTo", link); }

void mailToWithAttachmentsJNI(const char* address, const char* subject, const char* body, const char* files,
                              int count) {
  JavaCall call(kJavaBridgeClass, "mailTo",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
  call.callVoid(call.string(address), call.string(subject), call.string(body), call.string(files), count);
}

void inviteIdCopyJNI(const char* text) { bridgeText("inviteIdCopy", text); }
void feedLineJNI(const char* link) { bridgeText("feedLine", link); }
void openStoreUrlJNI(const char* url) { bridgeText("openStoreUrl", url); }
void callmkDirJNI(const char* path) { bridgeText("callmkDir", path); }
void changeGrowthPushHandlerJNI(bool enable) { bridgeFlag("changeGrowthPushHandler", enable); }

void setSecureStringJNI(const char* key, const char* value) {
  JavaCall call(kJavaBridgeClass, "setSecureString", "(Ljava/lang/String;Ljava/lang/String;)V");
  call.callVoid(call.string(key), call.string(value ? value : ""));
}

std::string getSecureStringJNI(const char* key) {
  JavaCall call(kJavaBridgeClass, "getSecureString", "(Ljava/lang/String;)Ljava/lang/String;");
  return call.callString(call.string(key));
}

std::string getUUIDJNI() { return helperGetText("getUUID"); }
std::string getModelNameJNI() { return helperGetText("getDeviceModel"); }
std::string getOSVersionJNI() { return helperGetText("getOSVersion"); }
std::string getCurrentLanguageJNI() { return helperGetText("getCurrentLanguage"); }

float getGMTOffSetJNI() {
  JavaCall call(kJavaHelperClass, "getGMTOffSet", "()F");
  return call.callFloat();
}

void callVibrationJNI(int millis) {
  JavaCall call(kJavaHelperClass, "callVibration", "(I)V");
  call.callVoid(millis);
}
