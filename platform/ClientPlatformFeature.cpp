// @file Fills the server client's needs of the screens and of the phone.
#include "platform/ClientPlatformFeature.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/bridge/FoxPlugin.h"
#include "Classes/network/ClientPlatform.h"
#include "platform/JavaBridgeJNI.h"
#include "platform/OSPluginManager.h"

namespace {

using Network::ClientPlatform;
using Credential = ClientPlatform::Credential;
using DeviceFact = ClientPlatform::DeviceFact;

// Building a std::string from null is undefined behaviour, so null becomes "". The result is a
// copy, which frees callers from the lifetime of the getter's pointer.
std::string text(const char* value) { return value ? value : ""; }

// The switch has no default case, so compilers that check enum switches can warn when a new
// enumerator is not handled. A value outside the list falls through to the empty text below.
std::string credential(Credential which) {
  switch (which) {
    case Credential::Uuid: return text(OSPluginManager::getUuid());
    case Credential::Signature: return text(OSPluginManager::getSignature());
    case Credential::UserId: return text(OSPluginManager::getUserId());
    case Credential::SessionId: return text(OSPluginManager::getSessionId());
    case Credential::ExpireDate: return text(OSPluginManager::getExpireDate());
  }
  return std::string();
}

// Mirrors credential() case by case, so a new credential needs a line in both. An empty value is
// passed on like any other, and a value outside the list sets nothing.
void setCredential(Credential which, const std::string& value) {
  switch (which) {
    case Credential::Uuid: OSPluginManager::setUuid(value.c_str()); return;
    case Credential::Signature: OSPluginManager::setSignature(value.c_str()); return;
    case Credential::UserId: OSPluginManager::setUserId(value.c_str()); return;
    case Credential::SessionId: OSPluginManager::setSessionId(value.c_str()); return;
    case Credential::ExpireDate: OSPluginManager::setExpireDate(value.c_str()); return;
  }
}

// The two Android ids come from the plugin manager, the other facts straight from the Java bridge.
// Nothing is kept here, so each query asks its source again. An unlisted fact gives "".
std::string deviceFact(DeviceFact which) {
  switch (which) {
    case DeviceFact::AndroidId: return OSPluginManager::getAndroidId();
    case DeviceFact::AndroidDeviceCode: return OSPluginManager::getAndroidDeviceCode();
    case DeviceFact::GcmRegistrationId: return getGCMRegistrationIdJNI();
    case DeviceFact::MacAddress: return getMacAddressJNI();
    case DeviceFact::UserAgent: return getUserAgentJNI();
    case DeviceFact::ModelName: return getModelNameJNI();
    case DeviceFact::OsVersion: return getOSVersionJNI();
    case DeviceFact::Language: return getCurrentLanguageJNI();
  }
  return std::string();
}

// The scene manager, made (with its assertion) should it be missing, as direct calls did.
SceneManager* scenes() { return SceneManager::getInstance(); }

}  // namespace

// Fills the function slots of the ClientPlatform object, so that the server client can reach the
// screens, the credentials and the tracker through them alone. Run it before the client uses those
// slots. Running it again assigns the same functions. The lambdas capture nothing and look up the
// scene manager when they are called, so registering does not create it.
void ClientPlatformFeature::registerFeature() {
  ClientPlatform& platform = ClientPlatform::get();
  platform.currentSceneId = [] { return scenes()->getCurrentSceneId(); };
  platform.showLoadingIndicator = [](bool show, bool touchable) { scenes()->showLoadingIndicator(show, touchable); };
  platform.hideLoadingIndicator = [] { scenes()->hideLoadingIndicator(); };
  platform.changeSceneForError = [](const std::string& message, int sceneId, const std::string& title) {
    scenes()->changeSceneForError(message, sceneId, title);
  };
  platform.changeSceneForApiRetryError = [](const std::string& message, int sceneId, int apiType) {
    scenes()->changeSceneForApiRetryError(message, sceneId, apiType);
  };
  platform.changeSceneForForceUpdate = [](const std::string& title, const std::string& message) {
    scenes()->changeSceneForForceUpdate(title, message);
  };
  platform.changeSceneForMaintenance = [] { scenes()->changeSceneForMaintenance(); };
  platform.setIndicatorName = &OSPluginManager::setIndicatorName;
  platform.hideLoadingIndicatorForced = [] { scenes()->hideLoadingIndicatorForced(); };
  platform.setTouchEnable = [](bool enabled) { OSPluginManager::setTouchEnable(enabled); };
  // The client chooses the scene alone; the second argument is fixed at false for its direct
  // changes.
  platform.changeSceneDirect = [](int sceneId) { scenes()->changeSceneDirect(sceneId, false); };
  platform.credential = &credential;
  platform.setCredential = &setCredential;
  platform.deviceFact = &deviceFact;
  // The pointer from c_str() belongs to value and is good for the length of this call.
  platform.sendLtv = [](int eventId, const std::string& value) { FoxPlugin::sendLtv(eventId, value.c_str()); };
}
