// @file What the dice item panel tells its owner.
#pragma once

class CCBPartsContainerDicegameSelectItemDelegate {
 public:
  virtual ~CCBPartsContainerDicegameSelectItemDelegate() = default;
  // (0, 0) when the choice is cleared.
  virtual void selectUseItemId(int itemId, int count) = 0;
};
