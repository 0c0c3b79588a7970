// @file What the wish header tells the scene that shows it.
#pragma once

#include "Classes/Work/WishRecords.h"

class CCBPartsWishHeaderDelegate {
 public:
  virtual ~CCBPartsWishHeaderDelegate() = default;
  virtual void pressedWishHeaderMenu() = 0;
  virtual void pressedWishHeaderBingo() = 0;
  // The roulette badge was pressed; the gauge and stock it shows.
  virtual void pressedWishHeaderRoulette(Work::RouletteInfo info) = 0;
  virtual void pressedMessageAreaText() = 0;
  // A timeline of the header's own layout ended.
  virtual void headerAnimationEnded(const char* /*name*/) {}
  // The fever count-down reached zero; the fever decoration is hidden already.
  virtual void feverEnded() = 0;
};
