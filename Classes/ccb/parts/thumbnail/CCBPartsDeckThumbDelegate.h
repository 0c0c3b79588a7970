// @file What a deck tile tells its owner, by user card id.
#pragma once

#include <string>

class CCBPartsDeckThumbDelegate {
 public:
  virtual ~CCBPartsDeckThumbDelegate() = default;
  virtual void singleTapFromThumb(std::string userCardId) = 0;
  virtual void longTapFromThumb(std::string userCardId) = 0;
};
