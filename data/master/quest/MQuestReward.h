// @file Master row MQuestReward of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one entry of a quest reward group, with the reward's type, id, count and drop rate, and
// maps the columns to members.
struct MQuestReward {
  char updateDatetime[256] {};
  int count {};
  char insertDatetime[256] {};
  int rewardType {};
  float dropRate {};
  int questRewardGroupId {};
  int questRewardId {};
  // Distinct from questRewardId, which is the one in the layout's closing list; entries 1 and 2 of
  // group 7 read as (7, 1) and (7, 2) even when both carry the same rewardId.
  int rewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MQuestReward", {
        field("updateDatetime", &MQuestReward::updateDatetime),
        field("count", &MQuestReward::count),
        field("insertDatetime", &MQuestReward::insertDatetime),
        field("rewardType", &MQuestReward::rewardType),
        field("dropRate", &MQuestReward::dropRate),
        field("questRewardGroupId", &MQuestReward::questRewardGroupId),
        field("questRewardId", &MQuestReward::questRewardId),
        field("rewardId", &MQuestReward::rewardId),
    }, {"questRewardGroupId", "questRewardId"});
    return layout;
  }
};

}  // namespace Data
