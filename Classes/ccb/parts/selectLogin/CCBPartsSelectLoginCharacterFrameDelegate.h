// @file The listener of a student frame on the selection page.
#pragma once

class CCBPartsSelectLoginCharacterFrameDelegate {
 public:
  virtual ~CCBPartsSelectLoginCharacterFrameDelegate() = default;

  virtual void pressedFrame(int characterId) = 0;
};
