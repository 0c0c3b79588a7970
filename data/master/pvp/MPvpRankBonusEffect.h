// @file Master row MPvpRankBonusEffect of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Represents one bonus effect attached to a pvpRank, split into target type, calculation type and
// value, together with its column mapping.
struct MPvpRankBonusEffect {
  int dispNo {};
  int effectTargetType {};
  int pvpRank {};
  int effectCalcType {};
  // The only float in the row; reading it into an int would drop the fraction, turning 1.5 into 1.
  float effectValue {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPvpRankBonusEffect> {
  static const TableLayout& get() {
    // The final list is empty, so this table names no columns beyond its field entries.
    static const TableLayout layout("MPvpRankBonusEffect", {
        field("dispNo", &MPvpRankBonusEffect::dispNo),
        field("effectTargetType", &MPvpRankBonusEffect::effectTargetType),
        field("pvpRank", &MPvpRankBonusEffect::pvpRank),
        field("effectCalcType", &MPvpRankBonusEffect::effectCalcType),
        field("effectValue", &MPvpRankBonusEffect::effectValue),
        field("insertDatetime", &MPvpRankBonusEffect::insertDatetime),
        field("updateDatetime", &MPvpRankBonusEffect::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
