// @file The interface through which a raise cell passes its allocation rows' presses on.
#pragma once

class CCBPartsRaiseCellDelegate {
 public:
  virtual ~CCBPartsRaiseCellDelegate() = default;
  virtual void pressedButton(bool /*plus*/, int /*raiseType*/) {}
};
