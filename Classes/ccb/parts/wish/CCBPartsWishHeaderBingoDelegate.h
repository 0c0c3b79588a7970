// @file What the header's small bingo sheet tells its header.
#pragma once

class CCBPartsWishHeaderBingoDelegate {
 public:
  virtual ~CCBPartsWishHeaderBingoDelegate() = default;
  // The sheet's "switch" timeline ended.
  virtual void switchedHeaderBingo() = 0;
};
