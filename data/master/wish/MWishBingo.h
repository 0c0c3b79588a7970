// @file Master row MWishBingo of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one row of the wish bingo settings and names its columns for the table code. Each name is
// paired with a pointer to member, so the order of the members may change freely, but a renamed
// column needs its string changed too.
struct MWishBingo {
  char updateDatetime[256] {};
  float feverModeEffectValue {};
  char insertDatetime[256] {};
  int bingoBonusGroupId {};
  int bingoSheetGroupId {};
  int eventId {};
  int feverModeContinuationTime {};  // duration of fever mode
  float feverEncountRate {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishBingo> {
  // The row mixes int, float and fixed text members, so the overloads of field must accept all
  // three kinds.
  static const TableLayout& get() {
    static const TableLayout layout("MWishBingo", {
        field("updateDatetime", &MWishBingo::updateDatetime),
        field("feverModeEffectValue", &MWishBingo::feverModeEffectValue),
        field("insertDatetime", &MWishBingo::insertDatetime),
        field("bingoBonusGroupId", &MWishBingo::bingoBonusGroupId),
        field("bingoSheetGroupId", &MWishBingo::bingoSheetGroupId),
        field("eventId", &MWishBingo::eventId),
        field("feverModeContinuationTime", &MWishBingo::feverModeContinuationTime),
        field("feverEncountRate", &MWishBingo::feverEncountRate),
    }, {});
    return layout;
  }
};

}  // namespace Data
