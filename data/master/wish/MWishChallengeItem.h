// @file Master row MWishChallengeItem of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one itemId and count under a materialGroupId, and describes its columns for the table
// code. It has no eventId, so the event has to come from a row such as MWishChallenge that carries
// the same group id.
struct MWishChallengeItem {
  int itemId {};
  int materialGroupId {};
  int count {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishChallengeItem> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishChallengeItem", {
        field("itemId", &MWishChallengeItem::itemId),
        field("materialGroupId", &MWishChallengeItem::materialGroupId),
        field("count", &MWishChallengeItem::count),
        field("insertDatetime", &MWishChallengeItem::insertDatetime),
        field("updateDatetime", &MWishChallengeItem::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
