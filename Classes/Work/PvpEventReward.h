// @file Response record of a PvP event reward reached at an event-point mark ("pvpEventRewardList").
#pragma once

namespace Work {

struct PvpEventReward {
  int achievedPoint { 0 };
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
};

}  // namespace Work
