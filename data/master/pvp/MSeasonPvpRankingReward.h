// @file Master row MSeasonPvpRankingReward of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one ranking reward for a given season and season rank, and binds its columns to the
// members that store them.
struct MSeasonPvpRankingReward {
  int recommendFlg {};
  char updateDatetime[256] {};
  int count {};
  char insertDatetime[256] {};
  int rewardType {};
  int internalNo {};
  int seasonPvpId {};
  // An int that starts at 0 in a default-built row, which cannot be told apart from a stored 0.
  int distributionBorderBattleCount {};
  int seasonPvpRank {};
  int rewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MSeasonPvpRankingReward> {
  static const TableLayout& get() {
    // The three names in the final list together separate rows that share a season and a rank: (3,
    // 2, 1) and (3, 2, 2) differ only in internalNo. Their order differs from the member order.
    static const TableLayout layout("MSeasonPvpRankingReward", {
        field("recommendFlg", &MSeasonPvpRankingReward::recommendFlg),
        field("updateDatetime", &MSeasonPvpRankingReward::updateDatetime),
        field("count", &MSeasonPvpRankingReward::count),
        field("insertDatetime", &MSeasonPvpRankingReward::insertDatetime),
        field("rewardType", &MSeasonPvpRankingReward::rewardType),
        field("internalNo", &MSeasonPvpRankingReward::internalNo),
        field("seasonPvpId", &MSeasonPvpRankingReward::seasonPvpId),
        field("distributionBorderBattleCount", &MSeasonPvpRankingReward::distributionBorderBattleCount),
        field("seasonPvpRank", &MSeasonPvpRankingReward::seasonPvpRank),
        field("rewardId", &MSeasonPvpRankingReward::rewardId),
    }, {"seasonPvpId", "seasonPvpRank", "internalNo"});
    return layout;
  }
};

}  // namespace Data
