// @file The card orders of the card lists and deck pickers.
#pragma once

#include <vector>

#include "data/user/IUserCard.h"

namespace ZelvothCommon {

// The picker rows' orders; 18 stands for "not chosen yet" in the card-select hand-over.
enum eDECK_SORT_TYPE {
  kDeckSortNewest = 0,
  kDeckSortPowerHigh = 1,
  kDeckSortPowerLow = 2,
  kDeckSortCostHigh = 3,
  kDeckSortCostLow = 4,
  kDeckSortRarityHigh = 5,
  kDeckSortRarityLow = 6,
  kDeckSortLevelHigh = 7,
  kDeckSortLevelLow = 8,
  kDeckSortAttackHigh = 9,
  kDeckSortAttackLow = 10,
  kDeckSortDefenseHigh = 11,
  kDeckSortDefenseLow = 12,
  kDeckSortBelovedHigh = 13,
  kDeckSortBelovedLow = 14,
  kDeckSortUnset = 18,
};

}  // namespace ZelvothCommon

namespace Work {

class ScopedDeckCardSort {
 public:
  // Stable-sorts `cards` in place by the order: newest by insertion time, power (offense +
  // defense), cost, rarity (of the card's evolution row; a missing row ranks as 0), level,
  // offense, defense or bond points, high or low first; equal cards keep their order. Any other
  // type logs an assertion line and keeps the order.
  static void doSort(std::vector<IUserCard>& cards, int sortType);
};

}  // namespace Work
