// @file The interface through which the PvP work object answers its caller.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/network/ClientPlatform.h"

namespace Work {

// Every answer is a copy and does nothing unless the caller overrides it; an error shown by the
// server leaves for the home screen with its message.
class PvpWorkDelegate {
 public:
  static constexpr int kErrorExitScene = 1000;

  virtual ~PvpWorkDelegate() = default;
  virtual void getPvpTopApiCallback(ApiPvpTopGetParam /*param*/) {}
  virtual void getPvpTargetMatchingApiCallback(ApiPvpTargetsMatchingParam /*param*/) {}
  virtual void getPvpBattleExecuteApiCallback(ApiPvpBattleExecuteParam /*param*/) {}
  virtual void getPvpPromotionRefuseApiCallback(int /*pvpBattleType*/) {}
  virtual void PvpWorkRequestErrorCallback(int /*code*/, std::string message) {
    Network::ClientPlatform::get().changeSceneForError(message, kErrorExitScene, "");
  }
};

}  // namespace Work
