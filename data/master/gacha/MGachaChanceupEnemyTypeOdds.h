// @file Master row MGachaChanceupEnemyTypeOdds of the gacha presentation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGachaChanceupEnemyTypeOdds {
  int rate {};  // weight of the row in its lottery
  int chanceupEnemyType {};
  int chanceupEnemyAppearenceType {};  // enemy appearance kind
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int rarityType {};  // card rarity the row applies to
};

namespace Data {

template <>
struct MasterRowLayout<MGachaChanceupEnemyTypeOdds> {
  static const TableLayout& get() {
    static const TableLayout layout("MGachaChanceupEnemyTypeOdds", {
        field("rate", &MGachaChanceupEnemyTypeOdds::rate),
        field("chanceupEnemyType", &MGachaChanceupEnemyTypeOdds::chanceupEnemyType),
        field("chanceupEnemyAppearenceType", &MGachaChanceupEnemyTypeOdds::chanceupEnemyAppearenceType),
        field("insertDatetime", &MGachaChanceupEnemyTypeOdds::insertDatetime),
        field("updateDatetime", &MGachaChanceupEnemyTypeOdds::updateDatetime),
        field("rarityType", &MGachaChanceupEnemyTypeOdds::rarityType),
    }, {"chanceupEnemyType", "chanceupEnemyAppearenceType", "rarityType"});
    return layout;
  }
};

}  // namespace Data
