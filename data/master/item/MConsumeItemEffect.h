// @file Master row MConsumeItemEffect of the item master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Plain row of one effect of an item, described to the table code by the MasterRowLayout
// specialization below, which pairs column names with member pointers.
struct MConsumeItemEffect {
  int itemId {};
  int effectTargetType {};
  int dispNo {};
  int effectCalcType {};
  // A float, while MConsumeItemBelovedEffect keeps its effectValue as unsigned int, so code that
  // handles both must convert.
  float effectValue {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MConsumeItemEffect> {
  static const TableLayout& get() {
    // The function-local static is initialized once, even with concurrent first calls.
    static const TableLayout layout("mConsumeItemEffect", {
        field("itemId", &MConsumeItemEffect::itemId),
        field("effectTargetType", &MConsumeItemEffect::effectTargetType),
        field("dispNo", &MConsumeItemEffect::dispNo),
        field("effectCalcType", &MConsumeItemEffect::effectCalcType),
        field("effectValue", &MConsumeItemEffect::effectValue),
        field("insertDatetime", &MConsumeItemEffect::insertDatetime),
        field("updateDatetime", &MConsumeItemEffect::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
