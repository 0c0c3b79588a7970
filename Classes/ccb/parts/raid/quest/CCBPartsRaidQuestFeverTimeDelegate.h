// @file What the fever count-down tells the raid quest screen.
#pragma once

class CCBPartsRaidQuestFeverTimeDelegate {
 public:
  virtual ~CCBPartsRaidQuestFeverTimeDelegate() = default;
  // The fever's end has passed.
  virtual void endRaidQuestFeverTime() = 0;
};
