// @file Master row MGachaChanceupBossRarityTypeOdds of the gacha presentation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGachaChanceupBossRarityTypeOdds {
  int rate {};  // weight of the row in its lottery
  int chanceupBossRarityType {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int rarityType {};  // card rarity the row applies to
};

namespace Data {

template <>
struct MasterRowLayout<MGachaChanceupBossRarityTypeOdds> {
  static const TableLayout& get() {
    static const TableLayout layout("MGachaChanceupBossRarityTypeOdds", {
        field("rate", &MGachaChanceupBossRarityTypeOdds::rate),
        field("chanceupBossRarityType", &MGachaChanceupBossRarityTypeOdds::chanceupBossRarityType),
        field("insertDatetime", &MGachaChanceupBossRarityTypeOdds::insertDatetime),
        field("updateDatetime", &MGachaChanceupBossRarityTypeOdds::updateDatetime),
        field("rarityType", &MGachaChanceupBossRarityTypeOdds::rarityType),
    }, {"chanceupBossRarityType", "rarityType"});
    return layout;
  }
};

}  // namespace Data
