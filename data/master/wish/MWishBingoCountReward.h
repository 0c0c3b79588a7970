// @file Master row MWishBingoCountReward of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one row pairing a bingoCount with a rewardGroupId for an eventId, and describes its
// columns for the table code.
struct MWishBingoCountReward {
  char insertDatetime[256] {};
  int bingoCount {};
  int rewardGroupId {};
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

// This specialization must be seen before the layout of the row type is first used, which is why
// it sits beside the struct.
template <>
struct MasterRowLayout<MWishBingoCountReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishBingoCountReward", {
        field("insertDatetime", &MWishBingoCountReward::insertDatetime),
        field("bingoCount", &MWishBingoCountReward::bingoCount),
        field("rewardGroupId", &MWishBingoCountReward::rewardGroupId),
        field("eventId", &MWishBingoCountReward::eventId),
        field("updateDatetime", &MWishBingoCountReward::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
