// @file Master row MWishEncountPvpRankBonus of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishEncountPvpRankBonus {
  float winRate {};
  int pvpRankTo {};
  float loseRate {};
  char insertDatetime[256] {};
  int rankBonusGroupId {};
  int pvpRankFrom {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishEncountPvpRankBonus> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishEncountPvpRankBonus", {
        field("winRate", &MWishEncountPvpRankBonus::winRate),
        field("pvpRankTo", &MWishEncountPvpRankBonus::pvpRankTo),
        field("loseRate", &MWishEncountPvpRankBonus::loseRate),
        field("insertDatetime", &MWishEncountPvpRankBonus::insertDatetime),
        field("rankBonusGroupId", &MWishEncountPvpRankBonus::rankBonusGroupId),
        field("pvpRankFrom", &MWishEncountPvpRankBonus::pvpRankFrom),
        field("updateDatetime", &MWishEncountPvpRankBonus::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
