// @file What a chest of the treasure chance tells its chest layout.
#pragma once

#include "Classes/ccb/parts/wish/CCBPartsWishTreasure.h"

class CCBPartsWishTreasureDelegate {
 public:
  virtual ~CCBPartsWishTreasureDelegate() = default;
  // The timeline the chest started last has ended.
  virtual void wishTreasureAnimationEnded(CCBPartsWishTreasure::eWishTreasurerAnimType kind) = 0;
  virtual void pressedTreasure(int index) = 0;
};
