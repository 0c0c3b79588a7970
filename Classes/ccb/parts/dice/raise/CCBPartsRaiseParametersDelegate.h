// @file The interface through which the raise screen's parameter block tells the screen of changes and of its reset and decision buttons.
#pragma once

class CCBPartsRaiseParametersDelegate {
 public:
  virtual ~CCBPartsRaiseParametersDelegate() = default;
  // A cell's points changed on screen.
  virtual void changedValue() {}
  virtual void pressedReset() {}
  virtual void pressedDecision() {}
};
