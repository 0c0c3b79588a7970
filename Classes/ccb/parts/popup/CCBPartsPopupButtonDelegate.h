// @file What a popup button tells its owner.
#pragma once

class CCBPartsPopupButton;

class CCBPartsPopupButtonDelegate {
 public:
  virtual ~CCBPartsPopupButtonDelegate() = default;
  virtual void pressedPopupButton(CCBPartsPopupButton* button) = 0;
};
