// @file Master row MWishBingoMassClearCondition of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one condition row, found by clearConditionId, and describes its columns for the table
// code. The same field name appears in MWishBingoMass.
struct MWishBingoMassClearCondition {
  // A separate column from value below; both are plain ints, so swapping their pointers in the
  // layout would still compile and put each number in the wrong member.
  int targetValue {};
  int bingoChallengeType {};
  int clearConditionId {};
  char insertDatetime[256] {};
  int value {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishBingoMassClearCondition> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishBingoMassClearCondition", {
        field("targetValue", &MWishBingoMassClearCondition::targetValue),
        field("bingoChallengeType", &MWishBingoMassClearCondition::bingoChallengeType),
        field("clearConditionId", &MWishBingoMassClearCondition::clearConditionId),
        field("insertDatetime", &MWishBingoMassClearCondition::insertDatetime),
        field("value", &MWishBingoMassClearCondition::value),
        field("updateDatetime", &MWishBingoMassClearCondition::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
