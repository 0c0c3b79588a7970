// @file The treasure chance's texts: the start banner's free-openings and cost lines and a
// chest's reward count.
#pragma once

#include <string>

#include "Classes/Work/Reward.h"

class WishTreasureTexts {
 public:
  static constexpr int kCardRewardType = 2;

  // "%d回はクエP消費0" with the free openings left.
  static std::string freeLine(int freeOpenings);
  // "クエP%d%消費で1つ開けられるよ" with the configured percentage.
  static std::string costLine(int ratePercent);
  // A card shows its thumbnail and no count; any other reward "x%d".
  static std::string countLabel(const Work::Reward& reward);
  static bool showsCardThumb(const Work::Reward& reward) { return reward.rewardType == kCardRewardType; }
};
