// @file Response record of one reward (kind, id, count) that many replies nest.
#pragma once

#include "Classes/Work/RecordLayout.h"

namespace Work {

// Decoded by WorkParameter::getRewardFromCCDictionary.
struct Reward {
  int count { 0 };
  int rewardType { 0 };
  int rewardId { 0 };
};

template <>
struct ReplyRecordLayout<Reward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("Reward", {
        field("count", &Reward::count),
        field("rewardType", &Reward::rewardType),
        field("rewardId", &Reward::rewardId),
    });
    return layout;
  }
};

}  // namespace Work
