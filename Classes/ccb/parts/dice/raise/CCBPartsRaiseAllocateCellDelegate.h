// @file The interface through which an allocation cell of the raise screen reports its plus and minus.
#pragma once

class CCBPartsRaiseAllocateCellDelegate {
 public:
  virtual ~CCBPartsRaiseAllocateCellDelegate() = default;
  // After the cell has moved its points; `raiseType` 1 to 10.
  virtual void pressedButton(bool /*plus*/, int /*raiseType*/) {}
};
