// @file Master row MGachaChanceupCharacterAttackTypeOdds of the gacha presentation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGachaChanceupCharacterAttackTypeOdds {
  int rate {};  // weight of the row in its lottery
  char insertDatetime[256] {};
  int chanceupCharacterAttackType {};
  char updateDatetime[256] {};
  int rarityType {};  // card rarity the row applies to
};

namespace Data {

template <>
struct MasterRowLayout<MGachaChanceupCharacterAttackTypeOdds> {
  static const TableLayout& get() {
    static const TableLayout layout("MGachaChanceupCharacterAttackTypeOdds", {
        field("rate", &MGachaChanceupCharacterAttackTypeOdds::rate),
        field("insertDatetime", &MGachaChanceupCharacterAttackTypeOdds::insertDatetime),
        field("chanceupCharacterAttackType", &MGachaChanceupCharacterAttackTypeOdds::chanceupCharacterAttackType),
        field("updateDatetime", &MGachaChanceupCharacterAttackTypeOdds::updateDatetime),
        field("rarityType", &MGachaChanceupCharacterAttackTypeOdds::rarityType),
    }, {"chanceupCharacterAttackType", "rarityType"});
    return layout;
  }
};

}  // namespace Data
