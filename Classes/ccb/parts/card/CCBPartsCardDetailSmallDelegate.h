// @file What the compact card detail tells the card list that opened it.
#pragma once

class CCBPartsCardDetailSmallDelegate {
 public:
  virtual ~CCBPartsCardDetailSmallDelegate() = default;
  // The shown card's lock changed to `protect`.
  virtual void changeProtectFlag(bool protect) = 0;
};
