// @file What the navigator's message tells the board screen, and the situations it speaks in.
#pragma once

class CCBPartsDiceMessage;

// The `eventVoiceCategoryType` values of the dice event's voice rows.
enum eDiceMessageVoiceCategoryType {
  eDiceMessageVoiceCategoryType_3001 = 3001,
  eDiceMessageVoiceCategoryType_3002 = 3002,
  eDiceMessageVoiceCategoryType_3003 = 3003,
  eDiceMessageVoiceCategoryType_3004 = 3004,
  eDiceMessageVoiceCategoryType_3005 = 3005,
  eDiceMessageVoiceCategoryType_3006 = 3006,
};

class CCBPartsDiceMessageDelegate {
 public:
  virtual ~CCBPartsDiceMessageDelegate() = default;
  // The message's animation has ended.
  virtual void endDiceMessage(CCBPartsDiceMessage* /*message*/, eDiceMessageVoiceCategoryType /*category*/) {}
};
