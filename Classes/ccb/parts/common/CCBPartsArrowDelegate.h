// @file What an arrow button tells its owner.
#pragma once

class CCBPartsArrowDelegate {
 public:
  virtual ~CCBPartsArrowDelegate() = default;
  // The pressed button's tag (1 left, 2 right as the layouts give them).
  virtual void pressedArrowButton(int tag) = 0;
};
