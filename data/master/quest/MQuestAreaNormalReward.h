// @file Master row MQuestAreaNormalReward of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one coin and experience reward belonging to a reward group, which an MQuestArea row
// refers to by questAreaNormalRewardGroupId.
struct MQuestAreaNormalReward {
  // A float, so sums over several rows can carry rounding error and should not be tested for exact
  // equality.
  float specificGravity {};
  int tapCountType {};
  int questAreaNormalRewardGroupId {};
  int coin {};
  int exp {};
  char insertDatetime[256] {};
  int questAreaNormalRewardId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestAreaNormalReward> {
  static const TableLayout& get() {
    // Group comes first and row id second in the final list: (5, 1) and (5, 2) are two rewards of
    // group 5, which the group value alone would not separate.
    static const TableLayout layout("MQuestAreaNormalReward", {
        field("specificGravity", &MQuestAreaNormalReward::specificGravity),
        field("tapCountType", &MQuestAreaNormalReward::tapCountType),
        field("questAreaNormalRewardGroupId", &MQuestAreaNormalReward::questAreaNormalRewardGroupId),
        field("coin", &MQuestAreaNormalReward::coin),
        field("exp", &MQuestAreaNormalReward::exp),
        field("insertDatetime", &MQuestAreaNormalReward::insertDatetime),
        field("questAreaNormalRewardId", &MQuestAreaNormalReward::questAreaNormalRewardId),
        field("updateDatetime", &MQuestAreaNormalReward::updateDatetime),
    }, {"questAreaNormalRewardGroupId", "questAreaNormalRewardId"});
    return layout;
  }
};

}  // namespace Data
