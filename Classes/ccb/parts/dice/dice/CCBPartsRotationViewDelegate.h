// @file What the special-dice carousel reports: the die now in the centre.
#pragma once

#include "data/master/dicegame/MDicegameDice.h"

class CCBPartsRotationViewDelegate {
 public:
  virtual ~CCBPartsRotationViewDelegate() = default;
  // `byPlayer` is true when a drag or an arrow brought the die to the centre.
  virtual void selectedDice(MDicegameDice row, bool byPlayer) = 0;
};
