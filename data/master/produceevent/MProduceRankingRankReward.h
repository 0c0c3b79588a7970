// @file Master row MProduceRankingRankReward of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceRankingRankReward {
  int recommendFlg {};
  int toRank {};
  int internalNumber {};
  int count {};
  int fromRank {};
  char insertDatetime[256] {};
  int rewardType {};
  int eventId {};
  char updateDatetime[256] {};
  int rewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceRankingRankReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceRankingRankReward", {
        field("recommendFlg", &MProduceRankingRankReward::recommendFlg),
        field("toRank", &MProduceRankingRankReward::toRank),
        field("internalNumber", &MProduceRankingRankReward::internalNumber),
        field("count", &MProduceRankingRankReward::count),
        field("fromRank", &MProduceRankingRankReward::fromRank),
        field("insertDatetime", &MProduceRankingRankReward::insertDatetime),
        field("rewardType", &MProduceRankingRankReward::rewardType),
        field("eventId", &MProduceRankingRankReward::eventId),
        field("updateDatetime", &MProduceRankingRankReward::updateDatetime),
        field("rewardId", &MProduceRankingRankReward::rewardId),
    }, {"toRank", "internalNumber", "fromRank", "eventId"});
    return layout;
  }
};

}  // namespace Data
