// @file What the chest layout tells the treasure hunt.
#pragma once

class CCBPartsWishTreasurePositionDelegate {
 public:
  virtual ~CCBPartsWishTreasurePositionDelegate() = default;
  virtual void pressedAnyTreasure(int index) = 0;
  // A chest's opening has ended.
  virtual void openedTreasure() = 0;
};
