// @file The listener of the selection page.
#pragma once

class CCBPartsSelectLoginSelectMainDelegate {
 public:
  virtual ~CCBPartsSelectLoginSelectMainDelegate() = default;

  virtual void pressedFrame(int characterId) = 0;
};
