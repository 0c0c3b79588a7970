// @file What a potion button of the rival battle's potion choice reports.
#pragma once

class CCBPartsWishPvpSelectItemDelegate {
 public:
  virtual ~CCBPartsWishPvpSelectItemDelegate() = default;
  // The potion button of that item id was pressed.
  virtual void itemClickedCallback(int itemId) = 0;
};
