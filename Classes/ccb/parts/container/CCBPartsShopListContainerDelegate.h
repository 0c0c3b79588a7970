// @file What the shop menu list tells its owner.
#pragma once

class CCBPartsShopListContainerDelegate {
 public:
  virtual ~CCBPartsShopListContainerDelegate() = default;
  // An accepted purchase has been booked and its popup is open.
  virtual void completeBuyItem() {}
};
