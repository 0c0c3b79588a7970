// @file What a skill board stone reports to the board that holds it.
#pragma once

#include "Classes/ccb/parts/miniVoth/VothSkillBoardRules.h"

class CCBPartsVothSkillBoardStoneDelegate {
 public:
  virtual ~CCBPartsVothSkillBoardStoneDelegate() = default;
  virtual void pressedStone(int stoneNumber, VothSkillBoardRules::eStoneStatus status) = 0;
};
