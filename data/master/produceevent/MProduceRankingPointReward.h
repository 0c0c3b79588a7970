// @file Master row MProduceRankingPointReward of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceRankingPointReward {
  int recommendFlg {};
  int eventId {};
  int rankingPoint {};
  int internalNumber {};
  int rewardType {};
  int rewardId {};
  int count {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceRankingPointReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceRankingPointReward", {
        field("recommendFlg", &MProduceRankingPointReward::recommendFlg),
        field("eventId", &MProduceRankingPointReward::eventId),
        field("rankingPoint", &MProduceRankingPointReward::rankingPoint),
        field("internalNumber", &MProduceRankingPointReward::internalNumber),
        field("rewardType", &MProduceRankingPointReward::rewardType),
        field("rewardId", &MProduceRankingPointReward::rewardId),
        field("count", &MProduceRankingPointReward::count),
        field("updateDatetime", &MProduceRankingPointReward::updateDatetime),
        field("insertDatetime", &MProduceRankingPointReward::insertDatetime),
    }, {"eventId", "rankingPoint", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
