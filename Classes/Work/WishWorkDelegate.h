// @file What a wish screen hears of its wish work's requests.
#pragma once

#include <string>

#include "Classes/Work/WishRecords.h"
#include "Classes/network/ClientPlatform.h"

namespace Work {

// One slot per request kind in this order, then the event's own errors. Every slot but the last
// does nothing unless overridden; the error slot shows the message and goes to My Page.
class WishWorkDelegate {
 public:
  static constexpr int kErrorSceneId = 1000;

  virtual ~WishWorkDelegate() = default;

  // The page is in the game-data manager's page text.
  virtual void callbackApiWishTop() {}
  virtual void callbackApiWishQuestGet(ApiWishQuestGetParam /*param*/) {}
  virtual void callbackApiWishQuestTreasureExecute(ApiWishQuestTreasureExecuteParam /*param*/) {}
  virtual void callbackApiWishQuestExecute(ApiWishQuestExecuteParam /*param*/) {}
  virtual void callbackApiWishQuestPvpExecute(ApiWishQuestPvpExecuteParam /*param*/) {}
  virtual void callbackApiWishRouletteGet(ApiWishRouletteGetParam /*param*/) {}
  virtual void callbackApiWishRouletteExecute(ApiWishRouletteExecuteParam /*param*/) {}
  virtual void callbackApiWishChallengeGet(ApiWishChallengeGetParam /*param*/) {}
  virtual void callbackApiWishChallengeExecute(ApiWishChallengeExecuteParam /*param*/) {}
  virtual void callbackApiWishBingoChallenge(ApiWishBingoChallengeParam /*param*/) {}
  virtual void callbackApiWishGuildHistory(ApiWishGuildHistoryParam /*param*/) {}
  virtual void callbackApiRoundResultHistory(ApiRoundResultHistoryParam /*param*/) {}
  virtual void callbackApiRoundMember(ApiRoundMemberParam /*param*/) {}
  virtual void callbackApiWishBingoSheetNext(ApiWishBingoSheetNextParam /*param*/) {}
  virtual void callbackApiWishBingoInfoGet(ApiWishBingoInfoGetParam /*param*/) {}
  virtual void callbackWishError(int /*code*/, std::string message) {
    Network::ClientPlatform::get().changeSceneForError(message, kErrorSceneId, std::string());
  }
};

}  // namespace Work
