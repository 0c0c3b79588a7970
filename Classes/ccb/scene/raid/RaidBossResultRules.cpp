/*
 * Stacks the result list's cells from the bottom up, tests the boss cell's visibility and steps
 * through the popup chain. The only state kept between calls is the chain's own counter.
 */
#include "Classes/ccb/scene/raid/RaidBossResultRules.h"

#include <cmath>

namespace RaidBossResultRules {

Stack stackOf(const CellHeights& heights, std::size_t rankingCount, bool fever) {
  Stack stack;
  float y = 0;
  stack.eventTopButton = y;
  y += heights.eventTopButton + kCellGap;
  // The server's order is the rank order: the last rank stands lowest, rank 1 highest.
  stack.ranking.assign(rankingCount, 0.0f);
  // Counts down from the row count so the unsigned index never drops below 0.
  for (std::size_t i = rankingCount; i > 0; --i) {
    stack.ranking[i - 1] = y;
    y += heights.rankingRow + kCellGap;
  }
  stack.belt = y;
  y += heights.belt + kCellGap;
  stack.getRewardButton = y;
  y += heights.getRewardButton + kCellGap;
  stack.rewardList = y;
  y += heights.rewardList + kCellGap;
  stack.twoButtons = y;
  y += heights.twoButtons + kCellGap;
  stack.hasFever = fever;
  if (fever) {
    stack.fever = y;
    y += heights.fever;
  }
  stack.boss = y;
  stack.contentHeight = y + heights.boss;
  return stack;
}

bool isBossCellVisible(float minimumOffsetY, float offsetY, float bossHeight) {
  // With a minimum offset of -900 and a height of 300, offset -700 leaves 200 and shows the cell,
  // but -500 leaves 400 and hides it.
  return std::fabs(minimumOffsetY) - std::fabs(offsetY) < bossHeight && offsetY < 0;
}

Next PopupChain::next(bool questUnlocked, std::size_t* index) {
  if (next_ < count_) {
    if (index != nullptr) {
      *index = next_;
    }
    ++next_;
    return Next::kAchievement;
  }
  return questUnlocked ? Next::kQuestUnlocked : Next::kNothing;
}

}  // namespace RaidBossResultRules
