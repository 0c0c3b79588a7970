// @file What the skill board panel tells the room part that hosts it after a release.
#pragma once

#include "Classes/Work/MinivothRecords.h"

class CCBPartsVothSkillBoardDelegate {
 public:
  virtual ~CCBPartsVothSkillBoardDelegate() = default;
  // The release answer when it unlocked gimmicks or voices; comes before updateMinivothMoneyInfo.
  virtual void skillBoardUnlocked(const Work::ApiMinivothBoardUpdate& /*answer*/) {}
  // After every successful release: the board points changed.
  virtual void updateMinivothMoneyInfo() {}
};
