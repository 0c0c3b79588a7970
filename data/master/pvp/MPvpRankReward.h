// @file Master row MPvpRankReward of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Models one reward given for a pvpRank, with the reward's type, id and count in separate columns
// that the layout exposes by name.
struct MPvpRankReward {
  int pvpRewardType {};
  int pvpRank {};
  int count {};
  char insertDatetime[256] {};
  int rewardType {};
  int no {};
  char updateDatetime[256] {};
  int rewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MPvpRankReward> {
  // The static local is built on the first call and reused by later ones, so the returned
  // reference stays valid until static destruction at program exit.
  static const TableLayout& get() {
    static const TableLayout layout("MPvpRankReward", {
        field("pvpRewardType", &MPvpRankReward::pvpRewardType),
        field("pvpRank", &MPvpRankReward::pvpRank),
        field("count", &MPvpRankReward::count),
        field("insertDatetime", &MPvpRankReward::insertDatetime),
        field("rewardType", &MPvpRankReward::rewardType),
        field("no", &MPvpRankReward::no),
        field("updateDatetime", &MPvpRankReward::updateDatetime),
        field("rewardId", &MPvpRankReward::rewardId),
    }, {});
    return layout;
  }
};

}  // namespace Data
