// @file What the raid-point recovery item picker tells its owner after every change.
#pragma once

class CCBPartsContainerRaidSelectItemDelegate {
 public:
  virtual ~CCBPartsContainerRaidSelectItemDelegate() = default;
  // The item picked and how many; (0, 0) when the picks are cleared.
  virtual void selectUseItemId(int itemId, int count) = 0;
};
