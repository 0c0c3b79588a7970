// @file Master row MCardRarityBelovedPointCost of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Stores a cost together with the rarity type and converge count it is listed with, and describes
// the row in a layout built once. Lookup is left to the caller, since the row carries no
// comparison or search of its own.
struct MCardRarityBelovedPointCost {
  int beforeConvergeCost {};
  int convergeCount {};
  // Kept apart from beforeConvergeCost, a separate member with its own layout entry.
  int cost {};
  int rarityType {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardRarityBelovedPointCost> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardRarityBelovedPointCost", {
        field("beforeConvergeCost", &MCardRarityBelovedPointCost::beforeConvergeCost),
        field("convergeCount", &MCardRarityBelovedPointCost::convergeCount),
        field("cost", &MCardRarityBelovedPointCost::cost),
        field("rarityType", &MCardRarityBelovedPointCost::rarityType),
        field("insertDatetime", &MCardRarityBelovedPointCost::insertDatetime),
        field("updateDatetime", &MCardRarityBelovedPointCost::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
