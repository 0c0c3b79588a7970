// @file Master row MStampcardSelectReward of the stamp-card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a small, integer-only row for what a choice gives, with a layout naming its columns. It
// has no card or day column.
struct MStampcardSelectReward {
  int selectNo {};
  int count {};
  int rewardType {};
  // MStampcardSelect carries the same column beside stampcardId and dayCount, so the path from a
  // card's day to these rewards runs through that table.
  int selectRewardGroupId {};
  int rewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MStampcardSelectReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MStampcardSelectReward", {
        field("selectNo", &MStampcardSelectReward::selectNo),
        field("count", &MStampcardSelectReward::count),
        field("rewardType", &MStampcardSelectReward::rewardType),
        field("selectRewardGroupId", &MStampcardSelectReward::selectRewardGroupId),
        field("rewardId", &MStampcardSelectReward::rewardId),
    }, {});
    return layout;
  }
};

}  // namespace Data
