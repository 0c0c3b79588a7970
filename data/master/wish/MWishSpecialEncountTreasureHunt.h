// @file Master row MWishSpecialEncountTreasureHunt of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishSpecialEncountTreasureHunt {
  char endDate[256] {};
  int baseRouletteGauge {};
  char startDate[256] {};
  int freeDrawCount {};
  char insertDatetime[256] {};
  int treasureHuntGroupId {};
  char updateDatetime[256] {};
  int boxCount {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishSpecialEncountTreasureHunt> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishSpecialEncountTreasureHunt", {
        field("endDate", &MWishSpecialEncountTreasureHunt::endDate),
        field("baseRouletteGauge", &MWishSpecialEncountTreasureHunt::baseRouletteGauge),
        field("startDate", &MWishSpecialEncountTreasureHunt::startDate),
        field("freeDrawCount", &MWishSpecialEncountTreasureHunt::freeDrawCount),
        field("insertDatetime", &MWishSpecialEncountTreasureHunt::insertDatetime),
        field("treasureHuntGroupId", &MWishSpecialEncountTreasureHunt::treasureHuntGroupId),
        field("updateDatetime", &MWishSpecialEncountTreasureHunt::updateDatetime),
        field("boxCount", &MWishSpecialEncountTreasureHunt::boxCount),
    }, {});
    return layout;
  }
};

}  // namespace Data
