// @file What a card on the replay field reports to its owner.
#pragma once

#include "Classes/Work/PvpWork/EPvpStatusType.h"

class CCBPartsPvpThumbDelegate {
 public:
  virtual ~CCBPartsPvpThumbDelegate() = default;
  // A timeline of the card ended ("" for the end of a cure); `isReaction` tells whether it
  // answered a reaction rather than the card's own action.
  virtual void animationSequenceEnded(const char* name, bool isReaction) = 0;
  // The turn-end tick of the status is over for the card.
  virtual void endTurnEndAction(ZelvothCommon::ePvpStatusType status, bool enemy) = 0;
};
