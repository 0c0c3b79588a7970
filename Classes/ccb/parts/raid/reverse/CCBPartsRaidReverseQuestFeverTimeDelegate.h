// @file What the rescue raid's fever count-down tells its quest screen.
#pragma once

class CCBPartsRaidReverseQuestFeverTimeDelegate {
 public:
  virtual ~CCBPartsRaidReverseQuestFeverTimeDelegate() = default;
  virtual void endRaidQuestFeverTime() = 0;
};
