// @file What a count-down label tells its owner.
#pragma once

class CCBPartsQuestItemBoostTimeDelegate {
 public:
  virtual ~CCBPartsQuestItemBoostTimeDelegate() = default;
  // The end time is reached (told once per label).
  virtual void endQuestItemTime() = 0;
};
