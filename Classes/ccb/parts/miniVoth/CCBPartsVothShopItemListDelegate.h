// @file What the mini shop list reports to the room: a purchase that went through.
#pragma once

class CCBPartsVothShopItemListDelegate {
 public:
  virtual ~CCBPartsVothShopItemListDelegate() = default;
  virtual void buyShopItem() {}
};
