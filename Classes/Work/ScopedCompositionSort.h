// @file The order of the player's cards for automatic deck building.
#pragma once

#include <vector>

#include "data/user/IUserCard.h"

namespace ZelvothCommon {

enum eDECK_AUTO_SORT_COMPOSITION_TYPE {
  kSortCompositionBalance = 1,
  kSortCompositionKeep = 2,
  kSortCompositionOffense = 3,
  kSortCompositionDefense = 4,
  kSortCompositionKeepToo = 5,
  kSortCompositionPvpAttribute1 = 6,
  kSortCompositionPvpAttribute2 = 7,
  kSortCompositionPvpAttribute3 = 8,
};

}  // namespace ZelvothCommon

namespace Work {

class ScopedCompositionSort {
 public:
  // Stable-sorts `cards` in place, highest first: 1 by (offense + defense) / cost, 3 by
  // offense / cost, 4 by defense / cost (integer division; a card of cost 0 or less counts as
  // cost 1); 6 to 8 put the cards of attribute 1 to 3 first, each group by the balance order.
  // 2 and 5 keep the order; any other type logs an assertion line and keeps it.
  static void doSort(std::vector<IUserCard>& cards, int type);
  // The value a card is ranked by under the sorts 1, 3 and 4.
  static int score(const IUserCard& card, int type);
};

}  // namespace Work
