// @file Master row MRaiseLevelDistributionCount of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MRaiseLevelDistributionCount {
  int cardId {};  // card
  int raiseLevel {};
  int count {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MRaiseLevelDistributionCount> {
  static const TableLayout& get() {
    static const TableLayout layout("MRaiseLevelDistributionCount", {
        field("cardId", &MRaiseLevelDistributionCount::cardId),
        field("raiseLevel", &MRaiseLevelDistributionCount::raiseLevel),
        field("count", &MRaiseLevelDistributionCount::count),
        field("insertDatetime", &MRaiseLevelDistributionCount::insertDatetime),
        field("eventId", &MRaiseLevelDistributionCount::eventId),
        field("updateDatetime", &MRaiseLevelDistributionCount::updateDatetime),
    }, {"cardId", "raiseLevel", "eventId"});
    return layout;
  }
};

}  // namespace Data
