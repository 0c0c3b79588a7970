// @file Master row MConsumeItemBelovedEffect of the item master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Plain row of one item effect, zeroed until filled; the MasterRowLayout specialization below ties
// each column name to the member that receives it. A new column needs both a member here and a
// field entry there.
struct MConsumeItemBelovedEffect {
  int effectConditionValue {};
  int effectTargetType {};
  int itemId {};
  int itemConditionType {};
  // Holds at most 255 characters plus the terminator; the condition and effect rows give their
  // date texts 64 bytes.
  char insertDatetime[256] {};
  unsigned int effectValue {};
  int internalNo {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MConsumeItemBelovedEffect> {
  static const TableLayout& get() {
    // Built on the first call to get, then shared by all later calls.
    static const TableLayout layout("mConsumeItemBelovedEffect", {
        field("effectConditionValue", &MConsumeItemBelovedEffect::effectConditionValue),
        field("effectTargetType", &MConsumeItemBelovedEffect::effectTargetType),
        field("itemId", &MConsumeItemBelovedEffect::itemId),
        field("itemConditionType", &MConsumeItemBelovedEffect::itemConditionType),
        field("insertDatetime", &MConsumeItemBelovedEffect::insertDatetime),
        field("effectValue", &MConsumeItemBelovedEffect::effectValue),
        field("internalNo", &MConsumeItemBelovedEffect::internalNo),
        field("updateDatetime", &MConsumeItemBelovedEffect::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
