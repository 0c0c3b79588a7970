// @file Master row MWishEncountTreasureHunt of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishEncountTreasureHunt {
  int specialDropRewardGroupId {};
  int rate {};
  int baseRouletteGauge {};
  char insertDatetime[256] {};
  int treasureHuntGroupId {};
  int nomalDropRewardGroupId {};  // normal-drop reward group (the column name is spelled so)
  char updateDatetime[256] {};
  int specialMinCount {};
  int boxCount {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishEncountTreasureHunt> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishEncountTreasureHunt", {
        field("specialDropRewardGroupId", &MWishEncountTreasureHunt::specialDropRewardGroupId),
        field("rate", &MWishEncountTreasureHunt::rate),
        field("baseRouletteGauge", &MWishEncountTreasureHunt::baseRouletteGauge),
        field("insertDatetime", &MWishEncountTreasureHunt::insertDatetime),
        field("treasureHuntGroupId", &MWishEncountTreasureHunt::treasureHuntGroupId),
        field("nomalDropRewardGroupId", &MWishEncountTreasureHunt::nomalDropRewardGroupId),
        field("updateDatetime", &MWishEncountTreasureHunt::updateDatetime),
        field("specialMinCount", &MWishEncountTreasureHunt::specialMinCount),
        field("boxCount", &MWishEncountTreasureHunt::boxCount),
    }, {});
    return layout;
  }
};

}  // namespace Data
