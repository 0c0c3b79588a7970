// @file Master row MSeasonPvpDeckCondition of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Pairs a rating condition value with a display number, and gives the layout for that row.
struct MSeasonPvpDeckCondition {
  int dispNo {};
  char insertDatetime[256] {};
  int ratingConditionValue {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MSeasonPvpDeckCondition> {
  static const TableLayout& get() {
    // The final list puts ratingConditionValue before dispNo, the reverse of the member order, so
    // it should not be rearranged merely to match the struct.
    static const TableLayout layout("MSeasonPvpDeckCondition", {
        field("dispNo", &MSeasonPvpDeckCondition::dispNo),
        field("insertDatetime", &MSeasonPvpDeckCondition::insertDatetime),
        field("ratingConditionValue", &MSeasonPvpDeckCondition::ratingConditionValue),
        field("updateDatetime", &MSeasonPvpDeckCondition::updateDatetime),
    }, {"ratingConditionValue", "dispNo"});
    return layout;
  }
};

}  // namespace Data
