// @file What one answer of a novel square tells the answers' list.
#pragma once

#include "data/master/dicegame/MDicegameNovelChoiceAnimation.h"

class CCBPartsDiceNovelChoice;

class CCBPartsDiceNovelChoiceDelegate {
 public:
  virtual ~CCBPartsDiceNovelChoiceDelegate() = default;
  // The player tapped the answer.
  virtual void pressedChoice(int selectNo) = 0;
  // "Selected" has ended on the answer.
  virtual void endChoicedAnim(MDicegameNovelChoiceAnimation row, CCBPartsDiceNovelChoice* choice) = 0;
};
