// @file Master row MWishSpecialEventJudge of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishSpecialEventJudge {
  char endDate[256] {};
  int rate {};
  char startDate[256] {};
  char insertDatetime[256] {};
  int eventEncountGroupId {};
  int internalNo {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishSpecialEventJudge> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishSpecialEventJudge", {
        field("endDate", &MWishSpecialEventJudge::endDate),
        field("rate", &MWishSpecialEventJudge::rate),
        field("startDate", &MWishSpecialEventJudge::startDate),
        field("insertDatetime", &MWishSpecialEventJudge::insertDatetime),
        field("eventEncountGroupId", &MWishSpecialEventJudge::eventEncountGroupId),
        field("internalNo", &MWishSpecialEventJudge::internalNo),
        field("updateDatetime", &MWishSpecialEventJudge::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
