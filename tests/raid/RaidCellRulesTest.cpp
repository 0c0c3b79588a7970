// @file The rules of the raid preparation and result cells: count-down texts, rescue progress
// icons, the picker's pick limit and the reward block's rows and texts.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/raid/preparation_result/CCBRewardListHeightCal.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"

namespace raidtest {
namespace {

namespace R = RaidCellRules;

// Checks the pure functions of RaidCellRules, and the height helper that must agree with them, by
// comparing tables of inputs with expected texts, counts and sizes. No scene or layout is loaded
// and the tests share no state, so they can run in any order. The tables put values on both sides
// of each limit, so a shifted threshold or a changed fallback fails on a specific row.
TEST(RaidCellRulesTest, TheCountdownShowsHoursOnlyWhenThereAreAndCapsThemAt99) {
  struct Case {
    long seconds;
    const char* text;
  };
  // 11107 seconds gives 3:05:07, with no leading zero on the hours, while 3599 seconds drops the
  // hour part altogether. 120 hours is shown as 99:00:00, so minutes and seconds are not left at
  // 59 by the cap. Negative time reads as zero.
  const Case cases[] = {
    { 3 * 3600 + 5 * 60 + 7, "3:05:07" }, { 59 * 60 + 59, "59:59" }, { 120L * 3600, "99:00:00" },
    { 3600, "1:00:00" },                  { 0, "00:00" },            { -5, "00:00" },
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, R::countdownText(c.seconds)) << c.seconds;
}

TEST(RaidCellRulesTest, ProgressIconsSwitchOnAtSinglePrecisionThresholds) {
  struct Case {
    int maximum;
    int remaining;
    int icons;
  };
  // Remaining 22 of 100 is a progress of 0.77999997f, which is the float nearest 0.78.
  const Case cases[] = { { 100, 56, 0 }, { 100, 55, 1 }, { 100, 35, 2 }, { 100, 22, 3 },
                         { 100, 23, 2 }, { 100, 0, 3 },  { 100, -4, 3 }, { 0, 10, 0 } };
  // With a maximum of 100, progress 0.44 gives no icon and 0.45 the first, 0.65 gives two, and the
  // third comes between 0.77 and 0.78. Remaining below zero still gives three, and a maximum of 0
  // gives none.
  for (const Case& c : cases) EXPECT_EQ(c.icons, R::progressIconCount(c.maximum, c.remaining)) << c.remaining;
}

// The arguments are the item's effect, the points already held and the number already picked. An
// effect of 5 allows one pick whatever the points; an effect of 1 allows picks while points plus
// picks stay below 5, so 1 + 3 passes and 1 + 4 does not.
TEST(RaidCellRulesTest, PicksStopAtFullRecoveryOnceAndAtFivePoints) {
  EXPECT_TRUE(R::mayPick(5.0f, 0, 0));
  EXPECT_TRUE(R::mayPick(5.0f, 4, 0));
  EXPECT_FALSE(R::mayPick(5.0f, 0, 1));
  EXPECT_TRUE(R::mayPick(1.0f, 4, 0));
  EXPECT_FALSE(R::mayPick(1.0f, 4, 1));
  EXPECT_TRUE(R::mayPick(1.0f, 1, 3));
  EXPECT_FALSE(R::mayPick(1.0f, 1, 4));
  EXPECT_TRUE(R::mayPick(2.5f, 5, 10)) << "another effect is limited by the stock only";
  EXPECT_EQ(3, R::pointsAfterPick(1, 2.5f)) << "truncated";
  // The sum is not capped at five; mayPick is what sets the limit.
  EXPECT_EQ(10, R::pointsAfterPick(5, 5.0f));
}

TEST(RaidCellRulesTest, TheRewardBlockHeightAndRowShapesAddUp) {
  const struct {
    int n;
    float height;
  } heights[] = { { -1, 0 }, { 0, 0 }, { 1, 86 }, { 2, 155 }, { 3, 215 }, { 5, 335 } };
  // Both height functions are held to the same table, so changing one alone fails. Zero and
  // negative counts give 0, and the steps from 155 to 215 and 335 fit 60 points per extra row.
  for (const auto& c : heights) {
    EXPECT_FLOAT_EQ(c.height, R::rewardListHeight(c.n)) << c.n;
    EXPECT_FLOAT_EQ(c.height, CCBRewardListHeightCal::getContentHeight(c.n)) << c.n;
  }
  // Starts at 2 because a single row does not add up: its shape is 90 high while the list height
  // for one row is 86.
  for (int n = 2; n <= 6; ++n) {
    float sum = 0;
    for (int i = 0; i < n; ++i) sum += R::rewardRowShape(i, n).height;
    EXPECT_FLOAT_EQ(R::rewardListHeight(n), sum) << n;
  }
  // The kind depends on position and count together: index 0 is a single row in a list of one but
  // a top row in a list of three.
  EXPECT_EQ(R::kRowSingle, R::rewardRowShape(0, 1).kind);
  EXPECT_FLOAT_EQ(90, R::rewardRowShape(0, 1).height);
  EXPECT_EQ(R::kRowTop, R::rewardRowShape(0, 3).kind);
  EXPECT_EQ(R::kRowCenter, R::rewardRowShape(1, 3).kind);
  EXPECT_EQ(R::kRowBottom, R::rewardRowShape(2, 3).kind);
  EXPECT_STREQ("CCBPartsPvpRewardItem", R::rewardRowLayout(R::kRowSingle));
  EXPECT_STREQ("CCBPartsPvpRewardItemTop", R::rewardRowLayout(R::kRowTop));
  EXPECT_STREQ("CCBPartsPvpRewardItemCenter", R::rewardRowLayout(R::kRowCenter));
  EXPECT_STREQ("CCBPartsPvpRewardItemBottom", R::rewardRowLayout(R::kRowBottom));
}

TEST(RaidCellRulesTest, ReasonsTitlesAndTypesFollowTheRaidKind) {
  const struct {
    int code;
    const char* raid;
    const char* rescue;
  } reasons[] = {
    { 1, "発見者報酬です", "初お助け報酬です" },
    { 2, "MVP報酬です", "MVP報酬です" },
    { 3, "最後の一撃報酬です", "最後のお助け報酬です" },
    { 4, "協力者報酬です", "協力者報酬です" },
    { 5, "討伐ボスLv報酬です", "アクシデントLv報酬報酬です" },
    { 0, "", "" },
    { 6, "", "" },
  };
  // Codes 0 and 6 lie just outside the known range and must give an empty string, not null, since
  // EXPECT_STREQ tells the two apart.
  for (const auto& c : reasons) {
    EXPECT_STREQ(c.raid, R::rewardReason(c.code, false)) << c.code;
    EXPECT_STREQ(c.rescue, R::rewardReason(c.code, true)) << c.code;
  }
  EXPECT_STREQ("討伐成功報酬", R::rewardTitle(false));
  EXPECT_STREQ("お助け成功報酬", R::rewardTitle(true));
  // Only type 20 combined with the rescue flag becomes 999; either one alone leaves the type as it
  // was.
  EXPECT_EQ(999, R::shownRewardType(20, true));
  EXPECT_EQ(20, R::shownRewardType(20, false));
  EXPECT_EQ(1, R::shownRewardType(1, true));

  // The first flag chooses between the personal and the circle title, the second between the raid
  // and the rescue wording.
  EXPECT_STREQ("個人討伐貢献pt報酬", R::achieveTitle(false, false));
  EXPECT_STREQ("サークル討伐貢献pt報酬", R::achieveTitle(true, false));
  EXPECT_STREQ("個人お助け貢献pt報酬", R::achieveTitle(false, true));
  EXPECT_STREQ("サークルお助け貢献pt報酬", R::achieveTitle(true, true));
}

}  // namespace
}  // namespace raidtest
