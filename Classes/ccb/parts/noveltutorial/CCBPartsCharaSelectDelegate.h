// @file What the partner choice hears of its profile card.
#pragma once

class CCBPartsCharaSelectDelegate {
 public:
  virtual ~CCBPartsCharaSelectDelegate() = default;
  // 0: the card closes; a candidate number: that candidate is chosen.
  virtual void closeWindow(int candidate) = 0;
};
