// @file Master row MNextSeasonPvpRank of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MNextSeasonPvpRank {
  int nextSeasonRankConditionType {};
  int seasonPvpRank {};
  char insertDatetime[256] {};
  float conditionValue {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MNextSeasonPvpRank> {
  static const TableLayout& get() {
    static const TableLayout layout("MNextSeasonPvpRank", {
        field("nextSeasonRankConditionType", &MNextSeasonPvpRank::nextSeasonRankConditionType),
        field("seasonPvpRank", &MNextSeasonPvpRank::seasonPvpRank),
        field("insertDatetime", &MNextSeasonPvpRank::insertDatetime),
        field("conditionValue", &MNextSeasonPvpRank::conditionValue),
        field("updateDatetime", &MNextSeasonPvpRank::updateDatetime),
    }, {"seasonPvpRank", "nextSeasonRankConditionType"});
    return layout;
  }
};

}  // namespace Data
