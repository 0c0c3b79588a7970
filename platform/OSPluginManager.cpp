// @file The static facade of the platform, forwarding to AndroidPluginManager.
#include "platform/OSPluginManager.h"

#include "data/user/MyUserData.h"
#include "platform/AndroidPluginManager.h"

namespace {

// Each facade operation fetches the shared AndroidPluginManager through manager() and passes its
// arguments on unchanged; results come back the same way, with no checking, caching or conversion
// here. The file keeps no state of its own apart from one constant whose initializer runs when the
// library loads. That initializer gives the player's data a function that leads back into
// getUserId, so the user id takes the same path as any other call. userReset is the one operation
// whose name differs from the manager method it calls.
AndroidPluginManager* manager() { return AndroidPluginManager::sharedAndroidPluginManager(); }

// The player's data reads the stored user id through the credential store from the moment the
// library is loaded.
[[maybe_unused]] const bool kUserIdSourceInstalled = [] {
  // A function is handed over instead of an id, so the lookup can wait until an id is wanted. The
  // lambda captures nothing and therefore has no lifetime to look after.
  Data::MyUserData::setStoredUserIdSource([] { return OSPluginManager::getUserId(); });
  return true;
}();

}  // namespace

void OSPluginManager::setUuid(const char* text) { manager()->setUuid(text); }
void OSPluginManager::setSignature(const char* text) { manager()->setSignature(text); }
void OSPluginManager::setUserId(const char* text) { manager()->setUserId(text); }
void OSPluginManager::setSessionId(const char* text) { manager()->setSessionId(text); }
void OSPluginManager::setExpireDate(const char* text) { manager()->setExpireDate(text); }
// The five credential getters pass on the manager's raw pointer without copying the text. How long
// it stays valid is decided by the manager, so a caller that keeps the text should copy it.
const char* OSPluginManager::getUuid() { return manager()->getUuid(); }
const char* OSPluginManager::getSignature() { return manager()->getSignature(); }
const char* OSPluginManager::getUserId() { return manager()->getUserId(); }
const char* OSPluginManager::getSessionId() { return manager()->getSessionId(); }
const char* OSPluginManager::getExpireDate() { return manager()->getExpireDate(); }
// From here on the getters return std::string by value, so the caller owns the result.
std::string OSPluginManager::getAndroidId() { return manager()->getAndroidId(); }
std::string OSPluginManager::getAndroidDeviceCode() { return manager()->getAndroidDeviceCode(); }
std::string OSPluginManager::getApplicationBuildVersion() { return manager()->getApplicationBuildVersion(); }
std::string OSPluginManager::getAdid() { return manager()->getAdid(); }
std::string OSPluginManager::getFileSystemTotalSize() { return manager()->getFileSystemTotalSize(); }
std::string OSPluginManager::getFileSystemFreeSize() { return manager()->getFileSystemFreeSize(); }
std::string OSPluginManager::getNetworkType() { return manager()->getNetworkType(); }
void OSPluginManager::AssetsDBCopyToStorage() { manager()->AssetsDBCopyToStorage(); }
void OSPluginManager::AssetsDBForceCopyToStorage() { manager()->AssetsDBForceCopyToStorage(); }
void OSPluginManager::AssetsDBBetaForceCopyToStorage() { manager()->AssetsDBBetaForceCopyToStorage(); }
bool OSPluginManager::checkOldVersion(const std::string& version) { return manager()->checkOldVersion(version); }
void OSPluginManager::checkAndUpdateDatabase() { manager()->checkAndUpdateDatabase(); }
void OSPluginManager::setVisibleHeaderFooter(bool visible) { manager()->setVisibleHeaderFooter(visible); }
void OSPluginManager::playMovie(const char* file) { manager()->playMovie(file); }
void OSPluginManager::multipleTouchEnable(bool enable) { manager()->multipleTouchEnable(enable); }
void OSPluginManager::setTouchEnable(bool enable) { manager()->setTouchEnable(enable); }
void OSPluginManager::soundVibration(bool enable) { manager()->soundVibration(enable); }
void OSPluginManager::setSpeaker(bool speaker) { manager()->setSpeaker(speaker); }
bool OSPluginManager::isSpeaker() { return manager()->isSpeaker(); }
void OSPluginManager::setCommonIndicator(bool show, bool flag) { manager()->setCommonIndicator(show, flag); }
void OSPluginManager::setIndicatorName(const char* name, int number, bool withImages) {
  manager()->setIndicatorName(name, number, withImages);
}
void OSPluginManager::setCrashlyticsUserInfo(const char* key, const char* value) {
  manager()->setCrashlyticsUserInfo(key, value);
}
// Makes the same manager call as cancelLocalNotificationAll and nothing else; the credentials set
// above are not cleared from here.
void OSPluginManager::userReset() { manager()->cancelLocalNotificationAll(); }
int OSPluginManager::addLocalNotificationSchedule(const char* text, const char* time, int type) {
  return manager()->addLocalNotificationSchedule(text, time, type);
}
// Takes an id, while the next method takes a type. Both are plain ints, so the compiler does not
// notice when they are mixed up.
void OSPluginManager::cancelLocalNotification(int id) { manager()->cancelLocalNotification(id); }
void OSPluginManager::cancelLocalNotificationType(int type) { manager()->cancelLocalNotificationType(type); }
void OSPluginManager::cancelLocalNotificationAll() { manager()->cancelLocalNotificationAll(); }
void OSPluginManager::openUrlInBrowser(const char* url) { manager()->openUrlInBrowser(url); }
void OSPluginManager::openContact(int userId) { manager()->openContact(userId); }
// The array carries no length of its own, so count must not exceed the number of entries in files.
void OSPluginManager::openContact(int userId, const char* const* files, int count) {
  manager()->openContact(userId, files, count);
}
void OSPluginManager::postSNS(int type, const char* body) { manager()->postSNS(type, body); }
// The delegate goes on as a raw pointer and nothing here retains it.
void OSPluginManager::playOsBgm(const char* file, SoundManagerDelegate* delegate) {
  manager()->playOsBgm(file, delegate);
}
void OSPluginManager::releaseOsBgm() { manager()->releaseOsBgm(); }
