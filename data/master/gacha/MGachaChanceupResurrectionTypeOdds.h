// @file Master row MGachaChanceupResurrectionTypeOdds of the gacha presentation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGachaChanceupResurrectionTypeOdds {
  int rate {};  // weight of the row in its lottery
  char insertDatetime[256] {};
  int chanceupResurrectionType {};
  char updateDatetime[256] {};
  int rarityType {};  // card rarity the row applies to
};

namespace Data {

template <>
struct MasterRowLayout<MGachaChanceupResurrectionTypeOdds> {
  static const TableLayout& get() {
    static const TableLayout layout("MGachaChanceupResurrectionTypeOdds", {
        field("rate", &MGachaChanceupResurrectionTypeOdds::rate),
        field("insertDatetime", &MGachaChanceupResurrectionTypeOdds::insertDatetime),
        field("chanceupResurrectionType", &MGachaChanceupResurrectionTypeOdds::chanceupResurrectionType),
        field("updateDatetime", &MGachaChanceupResurrectionTypeOdds::updateDatetime),
        field("rarityType", &MGachaChanceupResurrectionTypeOdds::rarityType),
    }, {"chanceupResurrectionType", "rarityType"});
    return layout;
  }
};

}  // namespace Data
