// @file Response record of a dice-game reward reached at a ranking-point mark.
#pragma once

namespace Work {

struct DicegameRankPointCompReward {
  int rewardTargetType { 0 };
  int rewardTargetPoint { 0 };
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
};

}  // namespace Work
