// @file Display name and picture of a reward of any kind.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/Reward.h"
#include "data/master/event/MEventItem.h"

class RewardUtil {
 public:
  // The display record of one reward.
  struct Reward {
    std::string name;
    std::string thumbnailPath;
  };

  // Reward kinds with a display of their own.
  enum RewardType : int {
    REWARD_TYPE_CONSUME_ITEM = 1,
    REWARD_TYPE_CARD = 2,
    REWARD_TYPE_BADGE = 50,
    REWARD_TYPE_MINIVOTH_CHARACTER = 91,
    REWARD_TYPE_MINIVOTH_ITEM = 92,
    REWARD_TYPE_MINIVOTH_INTERIOR = 93,
  };

  // One medal of an event's result: the event item's row and how many were got.
  struct RewardMedalData {
    MEventItem item {};
    int count { 0 };
  };

  // Name and picture of the reward; both empty for an unknown kind or a missing master row.
  // `extra` is not used.
  static Reward getRewardItem(int rewardType, int rewardId, int extra);
  // The event items (in master order) that a reward matches by id, each with that reward's
  // count; of them the first of kind 2, then the first of kind 1: at most two medals.
  static std::vector<RewardMedalData> createRewardMedalList(const std::vector<Work::Reward>& rewards);
};
