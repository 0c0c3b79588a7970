// @file What the full bingo sheet tells its owner.
#pragma once

class CCBPartsWishBingoDelegate {
 public:
  virtual ~CCBPartsWishBingoDelegate() = default;
  // A timeline of the sheet's layout ended.
  virtual void endWishBingoAnimation(const char* name) = 0;
};
