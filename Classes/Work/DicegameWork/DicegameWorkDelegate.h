// @file The interface through which the dice work tells its owner of answers and feature errors.
#pragma once

#include <string>

#include "Classes/Work/DicegameRecords.h"

namespace Work {

// Every operation has an empty default, so an owner answers only what it asks for. Records
// come by value: the owner keeps its own copy.
class DicegameWorkDelegate {
 public:
  virtual ~DicegameWorkDelegate() = default;

  // The top page text is already stored in the game-data manager.
  virtual void getDicegameTopApiCallback() {}
  // The answer is already stored in the dice hand-over record.
  virtual void getDicegameMapGetApiCallback(ApiDicegameMapGet /*answer*/) {}
  virtual void getDicegameDiceThrowApiCallback(ApiDicegameDiceThrow /*answer*/) {}
  virtual void getDicegameChallengeExecApiCallback(ApiDicegameChallengeExec /*answer*/) {}
  virtual void getDicegameChallengeCancelApiCallback(ApiDicegameChallengeCancel /*answer*/) {}
  // The answer has replaced the raise-card part of the dice hand-over record.
  virtual void getDicegameRaiseCardTopApiCallback(ApiDicegameRaiseCardTop /*answer*/) {}
  // The answer has been merged into the stored raise-card part (when it holds a card).
  virtual void getDicegameRaiseCardEnhanceApiCallback(ApiDicegameRaiseCardEnhance /*answer*/) {}
  // Result codes 26101 to 26106 with the server's text.
  virtual void callbackDicegameError(int /*resultCode*/, std::string /*message*/) {}
};

}  // namespace Work
