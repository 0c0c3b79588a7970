// @file Master row MWishEventJudge of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishEventJudge {
  int rate {};
  int targetValue {};
  char insertDatetime[256] {};
  int eventEncountGroupId {};
  int internalNo {};
  int encountEventType {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishEventJudge> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishEventJudge", {
        field("rate", &MWishEventJudge::rate),
        field("targetValue", &MWishEventJudge::targetValue),
        field("insertDatetime", &MWishEventJudge::insertDatetime),
        field("eventEncountGroupId", &MWishEventJudge::eventEncountGroupId),
        field("internalNo", &MWishEventJudge::internalNo),
        field("encountEventType", &MWishEventJudge::encountEventType),
        field("updateDatetime", &MWishEventJudge::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
