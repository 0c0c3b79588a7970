// @file What the server client needs of the screens and of the phone, without reaching up to them.
#pragma once

#include <functional>
#include <string>

namespace Network {

// The server client stands below the screens and the platform bridge: the loading indicator,
// the error and retry scenes, the stored credentials, the device facts and the tracker reach it
// through these functions, which the screens' floor fills when the library loads (see
// `ClientPlatformFeature`). Until then each answers a neutral value and does nothing.
class ClientPlatform {
 public:
  enum class Credential { Uuid, Signature, UserId, SessionId, ExpireDate };
  enum class DeviceFact { AndroidId, AndroidDeviceCode, GcmRegistrationId, MacAddress, UserAgent, ModelName,
                          OsVersion, Language };

  static ClientPlatform& get();

  // The screens.
  std::function<int()> currentSceneId { [] { return -1; } };
  std::function<void(bool show, bool touchable)> showLoadingIndicator { [](bool, bool) {} };
  std::function<void()> hideLoadingIndicator { [] {} };
  std::function<void(const std::string& message, int sceneId, const std::string& title)> changeSceneForError {
    [](const std::string&, int, const std::string&) {}
  };
  std::function<void(const std::string& message, int sceneId, int apiType)> changeSceneForApiRetryError {
    [](const std::string&, int, int) {}
  };
  std::function<void(const std::string& title, const std::string& message)> changeSceneForForceUpdate {
    [](const std::string&, const std::string&) {}
  };
  std::function<void()> changeSceneForMaintenance { [] {} };
  // The native indicator's picture set (a null name goes back to the default), and its hide
  // whatever its count.
  std::function<void(const char* name, int number, bool withImages)> setIndicatorName { [](const char*, int, bool) {} };
  std::function<void()> hideLoadingIndicatorForced { [] {} };
  // Switches the touches of the whole screen on or off.
  std::function<void(bool enabled)> setTouchEnable { [](bool) {} };
  // Opens a scene at once, without the intercept rows.
  std::function<void(int sceneId)> changeSceneDirect { [](int) {} };

  // The phone: the secure store's credentials, the device facts and the tracker.
  std::function<std::string(Credential)> credential { [](Credential) { return std::string(); } };
  std::function<void(Credential, const std::string&)> setCredential { [](Credential, const std::string&) {} };
  std::function<std::string(DeviceFact)> deviceFact { [](DeviceFact) { return std::string(); } };
  std::function<void(int eventId, const std::string& text)> sendLtv { [](int, const std::string&) {} };
};

}  // namespace Network
