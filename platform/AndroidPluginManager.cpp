// @file The platform manager of this platform.
#include "platform/AndroidPluginManager.h"

#include <mutex>

#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCNode.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "platform/FriendInviteLauncher.h"
#include "platform/JavaBridgeJNI.h"
#include "platform/RandomUuid.h"
#include "platform/VersionNumber.h"

namespace {

constexpr const char* kMasterDB = "MasterDB.db";
constexpr const char* kOtherDB = "other.db";
// The stored version drives checkAndUpdateDatabase: an empty one means first launch, an older one
// means an app update.
constexpr const char* kVersionKey = "android_version";
// The master data's download version is reset to this so that the next start downloads it.
constexpr uint32_t kForceDownloadVersion = 4294967295u;
constexpr int kMasterResourceKind = 1;

// Guards s_supportMailAddress, which the static getter and setter may reach from different
// threads.
std::mutex s_addressMutex;
std::string s_supportMailAddress = AndroidPluginManager::kDefaultSupportMailAddress;

std::string userDefaultText(const char* key) { return CCUserDefault::sharedUserDefault()->getStringForKey(key, ""); }

// Does nothing for a null node or while no scene is running, so callers can pass a popup factory's
// answer straight in.
void addToRunningScene(CCNode* node) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (node && scene) scene->addChild(node);
}

}  // namespace

// The instance is created at the first call and is not deleted, so code that runs during process
// exit can still use it.
AndroidPluginManager* AndroidPluginManager::sharedAndroidPluginManager() {
  static AndroidPluginManager* manager = new AndroidPluginManager();
  return manager;
}

// ---- Credentials --------------------------------------------------------------------------

void AndroidPluginManager::setCredential(Credential& credential, const char* text) {
  // Null leaves both the store and the cached copy alone. An empty text is different: it is
  // written through and so blanks the credential.
  if (!text) return;
  setSecureStringJNI(credential.key, text);
  credential.cached = text;
}

const char* AndroidPluginManager::getCredential(Credential& credential) {
  // An empty cached copy stands for "not read yet". A credential that is empty in the store is
  // therefore asked of the Java side again at each call, while a non-empty one is read once and
  // then served from the cache.
  if (credential.cached.empty()) credential.cached = getSecureStringJNI(credential.key);
  return credential.cached.c_str();
}

void AndroidPluginManager::setUuid(const char* text) { setCredential(m_uuid, text); }
void AndroidPluginManager::setSignature(const char* text) { setCredential(m_signature, text); }
void AndroidPluginManager::setUserId(const char* text) { setCredential(m_userId, text); }
void AndroidPluginManager::setSessionId(const char* text) { setCredential(m_sessionId, text); }
void AndroidPluginManager::setExpireDate(const char* text) { setCredential(m_expireDate, text); }
const char* AndroidPluginManager::getUuid() { return getCredential(m_uuid); }
const char* AndroidPluginManager::getSignature() { return getCredential(m_signature); }
const char* AndroidPluginManager::getUserId() { return getCredential(m_userId); }
const char* AndroidPluginManager::getSessionId() { return getCredential(m_sessionId); }
const char* AndroidPluginManager::getExpireDate() { return getCredential(m_expireDate); }

// After this the next getter reads each credential from the store again. The Java side is not told
// about the speaker flag; a following setSpeaker(true) is forwarded because it differs from false.
void AndroidPluginManager::resetCache() {
  for (Credential* credential : { &m_uuid, &m_signature, &m_userId, &m_sessionId, &m_expireDate }) {
    credential->cached.clear();
  }
  m_speaker = false;
}

// ---- Device ids -----------------------------------------------------------------------------

std::string AndroidPluginManager::getAndroidId() {
  // The platform's id is looked up first on each call, so once "androidId" is set it takes
  // precedence over a random id stored earlier.
  std::string id = userDefaultText("androidId");
  if (!id.empty()) return id;
  id = userDefaultText("androidIdRandom");
  if (!id.empty()) return id;
  // The platform gave no id: make one from the system's cryptographic random source, once.
  id = RandomUuid::generate();
  // Nothing is stored when generation gives no id, so the next call tries again instead of finding
  // an empty entry.
  if (id.empty()) return id;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setStringForKey("androidIdRandom", id);
  // Flushed at once so that the next start finds this id and does not make a different one.
  defaults->flush();
  return id;
}

std::string AndroidPluginManager::getAndroidDeviceCode() { return userDefaultText("androidDeviceCode"); }
std::string AndroidPluginManager::getApplicationBuildVersion() { return userDefaultText("androidVersionCode"); }
std::string AndroidPluginManager::getAdid() { return getADIDJNI(); }
std::string AndroidPluginManager::getFileSystemTotalSize() { return getFileSystemTotalSizeJNI(); }
std::string AndroidPluginManager::getFileSystemFreeSize() { return getFileSystemFreeSizeJNI(); }
std::string AndroidPluginManager::getNetworkType() { return getNetworkTypeJNI(); }

// ---- Database files -------------------------------------------------------------------------

void AndroidPluginManager::CopyFile(const char* name, bool force, const char* destination) {
  // The Java call takes a text, so a missing destination is passed as "" and not as null.
  copyAssetsToNativeJNI(name, force, destination ? destination : "");
}

void AndroidPluginManager::AssetsDBCopyToStorage() {
  // Without force an existing database is left as it is, which keeps data that was downloaded or
  // written since the first copy.
  CopyFile(kMasterDB, false);
  CopyFile(kOtherDB, false);
}

void AndroidPluginManager::AssetsDBForceCopyToStorage() {
  FeatureServices& services = FeatureServices::get();
  // The operation has no neutral default, and calling an empty std::function throws, hence the
  // test. Without it the mark is skipped and the copy still goes ahead. The mark belongs with the
  // overwrite: the copied master data is the one packed with the app, which may be behind what the
  // server offers.
  if (services.saveDownloadVersion) services.saveDownloadVersion(kMasterResourceKind, kForceDownloadVersion);
  CopyFile(kMasterDB, true);
  CopyFile(kOtherDB, false);
}

void AndroidPluginManager::AssetsDBBetaForceCopyToStorage() {
  // Unlike the update path, this also replaces other.db and leaves the recorded download version
  // alone.
  CopyFile(kMasterDB, true);
  CopyFile(kOtherDB, true);
}

bool AndroidPluginManager::checkOldVersion(const std::string& version) {
  std::string stored = userDefaultText(kVersionKey);
  // An empty text on either side cannot be compared and counts as old, which leads the caller to
  // refresh the database.
  if (version.empty() || stored.empty()) return true;
  // The parsed numbers are compared because plain text order would put "1.10" before "1.9".
  return VersionNumber::parse(stored) < VersionNumber::parse(version);
}

void AndroidPluginManager::checkAndUpdateDatabase() {
  // The provider of appVersionName has to be registered before this runs. Its neutral value is "",
  // and an empty stored version is what marks a first launch.
  const std::string appVersion = FeatureServices::get().appVersionName();
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  if (userDefaultText(kVersionKey).empty()) {
    // First launch after install: fresh databases and no credentials of an earlier install.
    AssetsDBBetaForceCopyToStorage();
    // The setters get "" and not null, since setCredential ignores null. Going through them blanks
    // the secure store as well as the cached copies.
    for (auto setter :
         { &AndroidPluginManager::setUuid, &AndroidPluginManager::setSignature, &AndroidPluginManager::setUserId,
           &AndroidPluginManager::setSessionId, &AndroidPluginManager::setExpireDate }) {
      (this->*setter)("");
    }
    // The version is stored after the copies and the blanking. If the process ends before this
    // point, the key is still empty and the next start runs the whole first-launch branch again.
    defaults->setStringForKey(kVersionKey, appVersion);
    defaults->flush();
    return;
  }
  // With "1.2.0" stored and the app at "1.3.0" this branch runs and MasterDB.db is replaced. With
  // "1.3.0" on both sides it is skipped.
  if (checkOldVersion(appVersion)) {
    AssetsDBForceCopyToStorage();
    // Written after the copy for the same reason as above: an interrupted update is repeated at
    // the next start.
    defaults->setStringForKey(kVersionKey, appVersion);
    defaults->flush();
    return;
  }
  // Same version, or the stored one is newer: only restore a missing file.
  AssetsDBCopyToStorage();
}

// ---- Switches and the loading indicator -----------------------------------------------------

void AndroidPluginManager::setVisibleHeaderFooter(bool visible) { visibleHeaderFooterJNI(visible); }

// Observers of "endMovie" must be registered before this call, because the notification is posted
// here and not repeated later.
void AndroidPluginManager::playMovie(const char* /*file*/) {
  // No system movie player here: the movie counts as ended at once.
  CCNotificationCenter::sharedNotificationCenter()->postNotification("endMovie");
}

void AndroidPluginManager::multipleTouchEnable(bool enable) { multipleTouchEnableJNI(enable); }
void AndroidPluginManager::setTouchEnable(bool enable) { setTouchEnableJNI(enable); }
void AndroidPluginManager::soundVibration(bool enable) { soundVibrationJNI(enable); }

void AndroidPluginManager::setSpeaker(bool speaker) {
  // The flag starts as false, so a first setSpeaker(false) does not reach the Java side. Further
  // calls are forwarded on a change of value.
  if (speaker == m_speaker) return;
  setSoundSpeakerJNI(speaker);
  m_speaker = speaker;
}

void AndroidPluginManager::setCommonIndicator(bool show, bool flag) { setCommonIndicatorJNI(show, flag); }

void AndroidPluginManager::setIndicatorName(const char* name, int number, bool withImages) {
  // With images the folder is the "image/" folder under the writable path, and the path's own
  // trailing slash joins the two. Without images the Java side gets "".
  std::string folder = withImages ? CCFileUtils::sharedFileUtils()->getWritablePath() + "image/" : std::string();
  setIndicatorNameJNI(name, number, folder.c_str());
}

void AndroidPluginManager::setCrashlyticsUserInfo(const char* key, const char* value) {
  setCrashlyticsUserInfoJNI(key, value);
}

// ---- Local notifications ------------------------------------------------------------------

int AndroidPluginManager::addLocalNotificationSchedule(const char* text, const char* time, int type) {
  // The default of true means a player who has not touched the setting gets notifications. The
  // cancel methods have no such test, so entries scheduled earlier can still be removed while the
  // setting is off.
  if (!CCUserDefault::sharedUserDefault()->getBoolForKey("isPushOn", true)) return 0;
  return addLocalNotificationScheduleJNI(text, time, type);
}

void AndroidPluginManager::cancelLocalNotification(int id) { cancelLocalNotificationJNI(id); }
void AndroidPluginManager::cancelLocalNotificationType(int type) { cancelLocalNotificationTypeJNI(type); }
void AndroidPluginManager::cancelLocalNotificationAll() { cancelLocalNotificationAllJNI(); }

// ---- Mail, share, browser, downloads, the media player -------------------------------------

void AndroidPluginManager::openUrlInBrowser(const char* url) { FriendInviteLauncher::openStoreUrl(url); }

std::string AndroidPluginManager::supportMailAddress() {
  // The text is copied out under the lock, so the caller's string does not change when another
  // thread sets a new address.
  std::lock_guard<std::mutex> lock(s_addressMutex);
  return s_supportMailAddress;
}

void AndroidPluginManager::setSupportMailAddress(const std::string& address) {
  std::lock_guard<std::mutex> lock(s_addressMutex);
  s_supportMailAddress = address;
}

// Builds plain text with one labelled line for each fact. It is not encoded here because the two
// openContact forms need it differently: one puts it in a link, the other hands it over as it is.
// The app version stays blank until its provider has registered.
std::string AndroidPluginManager::contactBody(int userId) const {
  return "お問い合わせ内容(ご記入をお願いいたします)：\n\n\nユーザID：" + std::to_string(userId) + "\nOSバージョン：" +
         getOSVersionJNI() + "\nアプリケーションバージョン：" + FeatureServices::get().appVersionName() + "\n機種名：" +
         getModelNameJNI();
}

namespace {
constexpr const char* kContactSubject = "ゼルヴォス　お問い合わせ";
}

// The address goes into the link unencoded, so setSupportMailAddress must be given one that can
// stand in a mailto link.
void AndroidPluginManager::openContact(int userId) {
  // Subject and body are percent-encoded so that no text of theirs can end the query value.
  std::string link = "mailto:" + supportMailAddress() + "?subject=" + Util::urlEncode(kContactSubject, false) +
                     "&body=" + Util::urlEncode(contactBody(userId), false);
  FriendInviteLauncher::mailTo(link.c_str());
}

void AndroidPluginManager::openContact(int userId, const char* const* files, int count) {
  std::string joined;
  // A null list or a null entry adds nothing, and each path is followed by a comma: { "a.png",
  // null, "b.png" } becomes "a.png,b.png,".
  for (int i = 0; files && i < count; ++i) {
    if (files[i]) joined += std::string(files[i]) + ",";
  }
  // Subject and body are passed raw, as they are separate arguments and not parts of a link. The
  // temporary strings behind the c_str() pointers live until the call has returned.
  mailToWithAttachmentsJNI(supportMailAddress().c_str(), kContactSubject, contactBody(userId).c_str(), joined.c_str(),
                           count);
}

// Types 1 and 2 show a web popup in the running scene and do not use the body; types 3 and 4 hand
// the body to another app in a link. Another type does nothing.
void AndroidPluginManager::postSNS(int type, const char* body) {
  FeatureServices& services = FeatureServices::get();
  // Null is turned into "" first, because building a std::string from a null pointer is undefined
  // behaviour.
  const std::string text = body ? body : "";
  switch (type) {
    case 1:
      // webviewPopup has no neutral default, so the popups' factories must have registered before
      // type 1 or 2 is used.
      addToRunningScene(services.webviewPopup("Twitter投稿画面", services.apiUrl(344)));
      return;
    case 2:
      addToRunningScene(services.webviewPopup("Facebook投稿画面", services.apiUrl(345)));
      return;
    case 3: {
      std::string link = "line://msg/text/" + Util::urlEncode(text, false);
      FriendInviteLauncher::feedLine(link.c_str());
      return;
    }
    case 4: {
      // No address follows "mailto:", which leaves the choice of recipient to the player. Both
      // texts are encoded so that a "&" or a space in them does not break the query.
      std::string link = "mailto:?subject=" + Util::urlEncode("(人･ω･)協力お願いします☆", false) +
                         "&body=" + Util::urlEncode(text, false);
      FriendInviteLauncher::mailTo(link.c_str());
      return;
    }
    default:
      return;
  }
}

void AndroidPluginManager::playOsBgm(const char* file, SoundManagerDelegate* delegate) {
  SoundManager* sound = SoundManager::sharedSoundManager();
  // The voice volume applies here, not the BGM volume: 0.45 until a provider replaces it. It is
  // set before playback starts so that the sound begins at that level.
  sound->setMediaPlayerVolume(FeatureServices::get().voiceVolume());
  sound->playAndroidSoundSpeaker(file, delegate);
}

void AndroidPluginManager::releaseOsBgm() { SoundManager::sharedSoundManager()->releaseAndroidSound(); }

void AndroidPluginManager::downloadWithUrl(const char* url, const char* file) { downloadWithUrlJNI(url, file); }
