// @file Master row of the rates of a rate-up gacha's featured characters by rarity, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGachaChanceupSpecialCharacterOdds {
  int chanceupCharacterId {};
  int rate {};  // weight of the row in its lottery
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int rarityType {};  // card rarity the row applies to
};

namespace Data {

template <>
struct MasterRowLayout<MGachaChanceupSpecialCharacterOdds> {
  static const TableLayout& get() {
    static const TableLayout layout("MGachaChanceupSpecialCharacterOdds", {
        field("chanceupCharacterId", &MGachaChanceupSpecialCharacterOdds::chanceupCharacterId),
        field("rate", &MGachaChanceupSpecialCharacterOdds::rate),
        field("insertDatetime", &MGachaChanceupSpecialCharacterOdds::insertDatetime),
        field("updateDatetime", &MGachaChanceupSpecialCharacterOdds::updateDatetime),
        field("rarityType", &MGachaChanceupSpecialCharacterOdds::rarityType),
    }, {"chanceupCharacterId", "rarityType"});
    return layout;
  }
};

}  // namespace Data
