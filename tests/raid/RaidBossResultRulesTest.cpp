// @file The raid boss result's list stacking, the boss cell's visibility and the popup chain.
#include <gtest/gtest.h>

#include "Classes/ccb/scene/raid/RaidBossResultRules.h"

namespace raidtest {
namespace {

using namespace RaidBossResultRules;

// Checks the stacking, visibility and popup arithmetic of the raid boss result as plain calls,
// with no scene behind them. The stacking tests pass the heights built here to stackOf and compare
// bottom edges, the visibility test passes raw scroll offsets, and the last test steps a
// PopupChain, where a call's answer depends on the calls before it.
CellHeights heights() {
  CellHeights h;
  h.eventTopButton = 60;
  h.rankingRow = 40;
  h.belt = 20;
  h.getRewardButton = 50;
  h.rewardList = 90;
  h.twoButtons = 110;
  h.fever = 30;
  h.boss = 200;
  return h;
}

// Below the boss a part starts 5 above the end of the one under it: the button ends at 60, so the
// lowest row stands at 65 and ends at 105, and the next stands at 110. The boss has no gap: 490 +
// 30 = 520.
TEST(RaidBossResultRulesTest, StacksFromTheBottomWithRankOneHighest) {
  const Stack stack = stackOf(heights(), 3, true);
  EXPECT_FLOAT_EQ(stack.eventTopButton, 0);
  ASSERT_EQ(stack.ranking.size(), 3u);
  EXPECT_FLOAT_EQ(stack.ranking[2], 65);
  EXPECT_FLOAT_EQ(stack.ranking[1], 110);
  EXPECT_FLOAT_EQ(stack.ranking[0], 155);
  EXPECT_FLOAT_EQ(stack.belt, 200);
  EXPECT_FLOAT_EQ(stack.getRewardButton, 225);
  EXPECT_FLOAT_EQ(stack.rewardList, 280);
  EXPECT_FLOAT_EQ(stack.twoButtons, 375);
  EXPECT_TRUE(stack.hasFever);
  EXPECT_FLOAT_EQ(stack.fever, 490);
  EXPECT_FLOAT_EQ(stack.boss, 520);
  EXPECT_FLOAT_EQ(stack.contentHeight, 720);
}

TEST(RaidBossResultRulesTest, EmptyListsAndNoFever) {
  CellHeights h = heights();
  h.rewardList = 0;
  const Stack stack = stackOf(h, 0, false);
  EXPECT_TRUE(stack.ranking.empty());
  EXPECT_FLOAT_EQ(stack.belt, h.eventTopButton + 5);
  // A reward block of height 0 keeps its place in the stack, and the gap after it stays.
  EXPECT_FLOAT_EQ(stack.twoButtons, stack.rewardList + 5);
  EXPECT_FALSE(stack.hasFever);
  EXPECT_FLOAT_EQ(stack.boss, stack.twoButtons + h.twoButtons + 5);
  EXPECT_FLOAT_EQ(stack.contentHeight, stack.boss + h.boss);
}

TEST(RaidBossResultRulesTest, BossCellHidesOnceWhollyAboveTheView) {
  struct Case {
    float minimum;
    float offset;
    bool visible;
  };
  // Content 720 in a view of 400: the minimum offset is -320, the top shown at -320.
  const Case cases[] = {
    { -320, -320, true }, { -320, -200, true }, { -320, -121, true },
    { -320, -120, false }, { -320, -10, false }, { -320, 0, false },
  };
  // The limit is the cell's own height above the minimum: -121 + 320 = 199 still shows, -120 + 320
  // = 200 does not.
  for (const Case& c : cases) {
    EXPECT_EQ(isBossCellVisible(c.minimum, c.offset, 200), c.visible) << c.offset;
  }
}

TEST(RaidBossResultRulesTest, ChainWalksAchievementsOnceThenTheNotice) {
  PopupChain chain(3);
  // 99 lies outside 0 to 2, so an index that was not written fails the comparison.
  std::size_t index = 99;
  for (std::size_t expected = 0; expected < 3; ++expected) {
    ASSERT_EQ(chain.next(true, &index), Next::kAchievement);
    EXPECT_EQ(index, expected);
  }
  EXPECT_EQ(chain.next(true, &index), Next::kQuestUnlocked);
  EXPECT_EQ(chain.next(false, &index), Next::kNothing);

  PopupChain none(0);
  EXPECT_EQ(none.next(true, nullptr), Next::kQuestUnlocked);
  EXPECT_EQ(PopupChain(0).next(false, nullptr), Next::kNothing);
}

}  // namespace
}  // namespace raidtest
