// @file What the shop panel tells its owner.
#pragma once

class CCBPartsContainerPopupShopDelegate {
 public:
  virtual ~CCBPartsContainerPopupShopDelegate() = default;
  // A purchase has ended and its outcome's popup is open: `bought` after an accepted purchase,
  // false after a refusal or a failure.
  virtual void purchaseCompleted(bool /*bought*/) {}
};
