// @file What the header's task strip tells the header.
#pragma once

class CCBPartsWishHeaderSheetProgressDelegate {
 public:
  virtual ~CCBPartsWishHeaderSheetProgressDelegate() = default;
  // An arrow was pressed: `left` steps down through the cells, else up.
  virtual void pressedArrow(bool left) = 0;
};
