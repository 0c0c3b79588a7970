// @file The static facade through which game code reaches the platform; on this platform every
// operation forwards to AndroidPluginManager.
#pragma once

#include <string>

class SoundManagerDelegate;

class OSPluginManager {
 public:
  // Credentials (kept in the Java side's secure store; never in the user defaults).
  static void setUuid(const char* text);
  static void setSignature(const char* text);
  static void setUserId(const char* text);
  static void setSessionId(const char* text);
  static void setExpireDate(const char* text);
  static const char* getUuid();
  static const char* getSignature();
  static const char* getUserId();
  static const char* getSessionId();
  static const char* getExpireDate();

  // Device ids and facts.
  static std::string getAndroidId();
  static std::string getAndroidDeviceCode();
  static std::string getApplicationBuildVersion();
  static std::string getAdid();
  static std::string getFileSystemTotalSize();
  static std::string getFileSystemFreeSize();
  static std::string getNetworkType();

  // Database files.
  static void AssetsDBCopyToStorage();
  static void AssetsDBForceCopyToStorage();
  static void AssetsDBBetaForceCopyToStorage();
  static bool checkOldVersion(const std::string& version);
  static void checkAndUpdateDatabase();

  // Switches, indicator, crash reporter.
  static void setVisibleHeaderFooter(bool visible);
  static void playMovie(const char* file);
  static void multipleTouchEnable(bool enable);
  static void setTouchEnable(bool enable);
  static void soundVibration(bool enable);
  static void setSpeaker(bool speaker);
  static bool isSpeaker();
  static void setCommonIndicator(bool show, bool flag);
  static void setIndicatorName(const char* name, int number, bool withImages);
  static void setCrashlyticsUserInfo(const char* key, const char* value);
  // Nothing on this platform.
  static void setCrashlyticsIntValue(int /*value*/, const char* /*key*/) {}
  static void setSleepDisable(bool /*disable*/) {}
  static void enableBackground() {}
  static void disableBackground() {}
  static void setStartupPushFlg(bool /*flag*/) {}
  static bool isStartupPush() { return false; }
  // The text is used as it is.
  static void convertScript(const char* /*text*/) {}
  // Cancels every local notification.
  static void userReset();

  // Local notifications.
  static int addLocalNotificationSchedule(const char* text, const char* time, int type);
  static void cancelLocalNotification(int id);
  static void cancelLocalNotificationType(int type);
  static void cancelLocalNotificationAll();

  // Mail, share, browser, the media player.
  static void openUrlInBrowser(const char* url);
  static void openContact(int userId);
  static void openContact(int userId, const char* const* files, int count);
  static void postSNS(int type, const char* body);
  static void playOsBgm(const char* file, SoundManagerDelegate* delegate);
  static void releaseOsBgm();
};
