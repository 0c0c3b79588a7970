// @file Master row MMissionReward of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMissionReward {
  int missionType {};
  int internalNumber {};
  int count {};
  int rewardType {};
  int missionId {};
  int rewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MMissionReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MMissionReward", {
        field("missionType", &MMissionReward::missionType),
        field("internalNumber", &MMissionReward::internalNumber),
        field("count", &MMissionReward::count),
        field("rewardType", &MMissionReward::rewardType),
        field("missionId", &MMissionReward::missionId),
        field("rewardId", &MMissionReward::rewardId),
    }, {"missionType", "missionId", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
