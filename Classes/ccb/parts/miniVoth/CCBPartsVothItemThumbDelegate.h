// @file What a mini item thumbnail reports: taps and long taps.
#pragma once

class CCBPartsVothItemThumb;

class CCBPartsVothItemThumbDelegate {
 public:
  virtual ~CCBPartsVothItemThumbDelegate() = default;
  virtual void pressedVothItemThumb(CCBPartsVothItemThumb* /*thumb*/) {}
  virtual void longPressedVothTitemThumb(CCBPartsVothItemThumb* /*thumb*/) {}
};
