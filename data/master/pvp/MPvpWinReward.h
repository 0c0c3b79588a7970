// @file Master row MPvpWinReward of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Models one reward tied to a win count, and maps the row's members to named columns.
struct MPvpWinReward {
  int pvpRewardType {};
  int count {};
  char insertDatetime[256] {};
  int rewardType {};
  // Stands where MPvpRankReward has pvpRank; the other columns of the two rows have the same names
  // and types, yet the structs are unrelated types and cannot be assigned to each other.
  int winCount {};
  int no {};
  char updateDatetime[256] {};
  int rewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MPvpWinReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MPvpWinReward", {
        field("pvpRewardType", &MPvpWinReward::pvpRewardType),
        field("count", &MPvpWinReward::count),
        field("insertDatetime", &MPvpWinReward::insertDatetime),
        field("rewardType", &MPvpWinReward::rewardType),
        field("winCount", &MPvpWinReward::winCount),
        field("no", &MPvpWinReward::no),
        field("updateDatetime", &MPvpWinReward::updateDatetime),
        field("rewardId", &MPvpWinReward::rewardId),
    }, {});
    return layout;
  }
};

}  // namespace Data
