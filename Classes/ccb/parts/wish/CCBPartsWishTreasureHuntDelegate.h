// @file What the treasure hunt tells the wish quest scene.
#pragma once

#include "Classes/Work/WishRecords.h"

class CCBPartsWishTreasureHuntDelegate {
 public:
  virtual ~CCBPartsWishTreasureHuntDelegate() = default;
  // The chance is over and its banner has gone, with the state of the last answer.
  virtual void endTreasureHunt(Work::RouletteInfo roulette, Work::BingoInfo bingo) = 0;
};
