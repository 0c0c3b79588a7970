// @file What the battle-point item panel tells its owner.
#pragma once

class CCBPartsContainerPvpSelectItemDelegate {
 public:
  virtual ~CCBPartsContainerPvpSelectItemDelegate() = default;
  // (0, 0) when the choice is cleared.
  virtual void selectUseItemId(int itemId, int count) = 0;
};
