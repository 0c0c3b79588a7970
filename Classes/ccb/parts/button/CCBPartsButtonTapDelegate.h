// @file What the owner of a tap button is told.
#pragma once

class CCBPartsButtonTapDelegate {
 public:
  virtual ~CCBPartsButtonTapDelegate() = default;

  virtual void pressedButtonTap() = 0;
};
