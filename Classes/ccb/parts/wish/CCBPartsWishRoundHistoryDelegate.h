// @file What the round history's buttons report.
#pragma once

class CCBPartsWishRoundHistoryDelegate {
 public:
  virtual ~CCBPartsWishRoundHistoryDelegate() = default;
  // 1 the member list, 2 the circle board.
  virtual void pressedHistoryButton(int /*button*/) {}
};
