// @file Master row MProduceMemoriesLevelReward of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceMemoriesLevelReward {
  int eventId {};
  int produceQuestId {};
  int memoriesLevel {};
  int internalNumber {};
  int rewardType {};
  int rewardId {};
  int count {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceMemoriesLevelReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceMemoriesLevelReward", {
        field("eventId", &MProduceMemoriesLevelReward::eventId),
        field("produceQuestId", &MProduceMemoriesLevelReward::produceQuestId),
        field("memoriesLevel", &MProduceMemoriesLevelReward::memoriesLevel),
        field("internalNumber", &MProduceMemoriesLevelReward::internalNumber),
        field("rewardType", &MProduceMemoriesLevelReward::rewardType),
        field("rewardId", &MProduceMemoriesLevelReward::rewardId),
        field("count", &MProduceMemoriesLevelReward::count),
        field("updateDatetime", &MProduceMemoriesLevelReward::updateDatetime),
        field("insertDatetime", &MProduceMemoriesLevelReward::insertDatetime),
    }, {"eventId", "produceQuestId", "memoriesLevel", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
