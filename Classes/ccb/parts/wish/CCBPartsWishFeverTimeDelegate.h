// @file What the fever count-down tells the header.
#pragma once

class CCBPartsWishFeverTimeDelegate {
 public:
  virtual ~CCBPartsWishFeverTimeDelegate() = default;
  // The count-down reached zero.
  virtual void endWishFeverTime() = 0;
};
