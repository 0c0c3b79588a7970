// @file The interface through which the setting work object answers its caller.
#pragma once

#include <string>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/network/ClientPlatform.h"

namespace Work {

class SettingWorkDelegate {
 public:
  virtual ~SettingWorkDelegate() = default;
  // The setting was stored and the cached row updated.
  virtual void callbackApiSettingUpdate() {}
  // The server refused the setting: the message goes to a one-button popup, then the title.
  virtual void callbackApiError(int status, const std::string& message) {
    (void)status;
    Network::ClientPlatform::get().changeSceneForError(message, SceneConst::kSceneIdTitle, "");
  }
};

}  // namespace Work
