// @file What the treasure chance's presentation tells the treasure hunt.
#pragma once

class CCBPartsWishTreasureHuntAnimDelegate {
 public:
  virtual ~CCBPartsWishTreasureHuntAnimDelegate() = default;
  // The timeline of that kind ended; 0 for one the presentation did not start.
  virtual void wishTreasureAnimationEnded(int kind) = 0;
};
