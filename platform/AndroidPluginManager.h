// @file The platform manager of this platform: credentials and device ids, the database copy
// from the app's assets, mail and share forms, and the forwarding of platform switches to the
// Java side.
#pragma once

#include <string>

class SoundManagerDelegate;

// One instance for the process (sharedAndroidPluginManager). The player's credentials live in the
// Java side's secure store under their key names, with a copy cached here; they are never put in
// the plain user-defaults file and never logged.
class AndroidPluginManager {
 public:
  static AndroidPluginManager* sharedAndroidPluginManager();

  // ---- Credentials: a null text is ignored; getters never answer null, and a pointer stays
  // valid until the next set of the same credential.
  void setUuid(const char* text);
  void setSignature(const char* text);
  void setUserId(const char* text);
  void setSessionId(const char* text);
  void setExpireDate(const char* text);
  const char* getUuid();
  const char* getSignature();
  const char* getUserId();
  const char* getSessionId();
  const char* getExpireDate();

  // ---- Device ids and facts.
  // "androidId" when set, else "androidIdRandom", else a new random UUID stored there.
  std::string getAndroidId();
  std::string getAndroidDeviceCode();
  std::string getApplicationBuildVersion();
  std::string getAdid();
  std::string getFileSystemTotalSize();
  std::string getFileSystemFreeSize();
  std::string getNetworkType();

  // ---- Database files from the app's assets.
  void AssetsDBCopyToStorage();
  // Marks the master data for a fresh download, then overwrites MasterDB.db (other.db is kept).
  void AssetsDBForceCopyToStorage();
  void AssetsDBBetaForceCopyToStorage();
  // The Java side copies the asset into the app's writable folder; force overwrites a file there.
  void CopyFile(const char* name, bool force, const char* destination = nullptr);
  // True when the stored "android_version" is older than `version`, or either text is empty.
  bool checkOldVersion(const std::string& version);
  // Start-up: first launch, app update, or the same version (see the source).
  void checkAndUpdateDatabase();

  // ---- Switches and the loading indicator.
  void setVisibleHeaderFooter(bool visible);
  void playMovie(const char* file);
  void multipleTouchEnable(bool enable);
  void setTouchEnable(bool enable);
  void soundVibration(bool enable);
  void setSpeaker(bool speaker);
  bool isSpeaker() const { return m_speaker; }
  void setCommonIndicator(bool show, bool flag);
  void setIndicatorName(const char* name, int number, bool withImages);
  void setCrashlyticsUserInfo(const char* key, const char* value);

  // ---- Local notifications; scheduling answers 0 while "isPushOn" is false.
  int addLocalNotificationSchedule(const char* text, const char* time, int type);
  void cancelLocalNotification(int id);
  void cancelLocalNotificationType(int type);
  void cancelLocalNotificationAll();

  // ---- Mail, share, browser, downloads, the media player.
  void openUrlInBrowser(const char* url);
  void openContact(int userId);
  void openContact(int userId, const char* const* files, int count);
  void postSNS(int type, const char* body);
  void playOsBgm(const char* file, SoundManagerDelegate* delegate);
  void releaseOsBgm();
  void downloadWithUrl(const char* url, const char* file);
  void copyDummyDataFromResoucePathToDownLoadPath() {}

  // The support desk's mail address (a setting of the build).
  static std::string supportMailAddress();
  static void setSupportMailAddress(const std::string& address);

  // Forgets the cached credentials and the speaker flag (tests; the store keeps its values).
  void resetCache();

  static constexpr const char* kDefaultSupportMailAddress = "support@zelvoth.example";

 private:
  struct Credential {
    const char* key;
    std::string cached;
  };

  AndroidPluginManager() = default;

  static void setCredential(Credential& credential, const char* text);
  static const char* getCredential(Credential& credential);
  std::string contactBody(int userId) const;

  Credential m_uuid{ "UUID", {} };
  Credential m_signature{ "Signature", {} };
  Credential m_userId{ "UserId", {} };
  Credential m_sessionId{ "SeesinId", {} };
  Credential m_expireDate{ "ExpireDate", {} };
  bool m_speaker{ false };
};
