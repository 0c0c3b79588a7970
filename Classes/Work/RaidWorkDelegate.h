// @file What a raid screen hears of its raid work's requests.
#pragma once

#include <string>

#include "Classes/Work/RaidRecords.h"
#include "Classes/network/ClientPlatform.h"

namespace Work {

// One slot per request kind, then the shown errors. Every slot but the last does nothing
// unless overridden; the error slot shows the message and goes to My Page.
class RaidWorkDelegate {
 public:
  static constexpr int kErrorSceneId = 1000;

  virtual ~RaidWorkDelegate() = default;

  // The page is in the raid block of the game-data manager.
  virtual void getRaidTopApiCallback() {}
  virtual void getRaidQuestListApiCallback(APIRaidQuestListParam /*param*/) {}
  virtual void getRaidQuestGetApiCallback(APIRaidQuestGetParam /*param*/) {}
  virtual void getRaidQuestExecuteApiCallback(APIRaidQuestExecuteParam /*param*/) {}
  virtual void getRaidBossAdvanceApiCallback(APIRaidBossAdvanceParam /*param*/) {}
  virtual void getRaidBossExecuteApiCallback(APIRaidBossExecuteParam /*param*/) {}
  // Whether the request went through (status 1), and whether relief may be asked of everyone
  // and of the circle.
  virtual void getRaidReliefrequestSendApiCallback(bool /*accepted*/, bool /*reliefPossible*/,
                                                   bool /*reliefPossibleGuild*/) {}
  virtual void getRaidBossListApiCallback(APIRaidBossListParam /*param*/) {}
  virtual void getRaidHistoryListGetApiCallback(APIRaidHistoryListParam /*param*/) {}
  virtual void getRaidHistoryDetailGetApiCallback(APIRaidHistoryDetailParam /*param*/) {}
  virtual void RaidWorkRequestErrorCallback(int /*status*/, std::string errorMessage) {
    Network::ClientPlatform::get().changeSceneForError(errorMessage, kErrorSceneId, std::string());
  }
};

}  // namespace Work
