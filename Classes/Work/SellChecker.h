// @file The warnings that selling one card raises.
#pragma once

#include "Classes/Work/SellWarning.h"

namespace Work {

class SellChecker {
 public:
  static constexpr int kRareRarityType = 11;       // "R" and better
  static constexpr int kSuperRareRarityType = 21;  // "SR" and better

  // Fills `warning` for the card: the rarity of its evolution row, a running bond burst, a place
  // in the back formation of any deck, the partner. A card or master row that is missing logs an
  // error line and leaves every flag clear; false then.
  static bool checkWarning(const char* userCardId, SellWarning& warning);
};

}  // namespace Work
