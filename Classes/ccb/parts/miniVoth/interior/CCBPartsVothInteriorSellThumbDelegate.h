// @file What an interior sell thumbnail reports: taps and long presses.
#pragma once

class CCBPartsVothInteriorSellThumb;

class CCBPartsVothInteriorSellThumbDelegate {
 public:
  virtual ~CCBPartsVothInteriorSellThumbDelegate() = default;
  virtual void pressInteriorSellThumb(CCBPartsVothInteriorSellThumb* /*thumb*/) {}
  virtual void longPressInteriorSellThumb(CCBPartsVothInteriorSellThumb* /*thumb*/) {}
};
