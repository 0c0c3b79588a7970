// @file What the drawing of one skill board reports to the board panel.
#pragma once

#include "Classes/ccb/parts/miniVoth/VothSkillBoardRules.h"

class CCBPartsVothSkillBoardContainerDelegate {
 public:
  virtual ~CCBPartsVothSkillBoardContainerDelegate() = default;
  virtual void stoneClickCallback(int boardNumber, int stoneNumber, VothSkillBoardRules::eStoneStatus status) = 0;
};
