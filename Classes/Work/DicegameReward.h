// @file Response record of a dice-game reward ("reward", "rewardList").
#pragma once

#include <string>

namespace Work {

struct DicegameReward {
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
  std::string name;
  std::string imgPath;
};

}  // namespace Work
