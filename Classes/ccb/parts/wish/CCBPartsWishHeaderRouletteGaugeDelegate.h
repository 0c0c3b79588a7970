// @file What the header's roulette badge tells its header.
#pragma once

#include "Classes/Work/WishRecords.h"

class CCBPartsWishHeaderRouletteGaugeDelegate {
 public:
  virtual ~CCBPartsWishHeaderRouletteGaugeDelegate() = default;
  // The badge was pressed; the gauge and stock it shows.
  virtual void pressedRoulette(Work::RouletteInfo info) = 0;
};
