// @file Master row MWishEncountPvp of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishEncountPvp {
  int baseRouletteGauge {};
  int count {};
  char insertDatetime[256] {};
  int encountPvpId {};
  int rankBonusGroupId {};
  int dropRewardGroupId {};
  char updateDatetime[256] {};
  float winRate {};
  float loseRate {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishEncountPvp> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishEncountPvp", {
        field("baseRouletteGauge", &MWishEncountPvp::baseRouletteGauge),
        field("count", &MWishEncountPvp::count),
        field("insertDatetime", &MWishEncountPvp::insertDatetime),
        field("encountPvpId", &MWishEncountPvp::encountPvpId),
        field("rankBonusGroupId", &MWishEncountPvp::rankBonusGroupId),
        field("dropRewardGroupId", &MWishEncountPvp::dropRewardGroupId),
        field("updateDatetime", &MWishEncountPvp::updateDatetime),
        field("winRate", &MWishEncountPvp::winRate),
        field("loseRate", &MWishEncountPvp::loseRate),
    }, {});
    return layout;
  }
};

}  // namespace Data
