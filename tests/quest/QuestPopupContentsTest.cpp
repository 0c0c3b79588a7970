// @file The quest popup contents on the development layouts: the ranking points and rewards of an item, the chance zone's count-down and the chapter rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoGet.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoRewardGet.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestChanceConfirm.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestChanceConfirmDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestReward.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/quest/QuestTestKit.h"
#include "tests/support/FrameStepper.h"

namespace {

// Gold and coins are named without a master row.
constexpr int kGold = 10;
constexpr int kCoin = 11;

// Sets only the type and the count; the other fields keep the defaults of Work::Reward.
Work::Reward reward(int type, int count) {
  Work::Reward made;
  made.rewardType = type;
  made.count = count;
  return made;
}

// The fixture is itself the chance zone's delegate, so the test can hand over `this` and read the
// counter directly.
class QuestPopupContentsTest : public questtest::QuestPartsTest, public CCBPartsContainerQuestChanceConfirmDelegate {
 protected:
  // Counts the calls instead of setting a flag, so a second report is noticed.
  void endChanceTimeLimit() override { ++m_ends; }

  int m_ends { 0 };
};

TEST_F(QuestPopupContentsTest, TheRankingPointsShowWhatIsLeftOrThatAllAreReached) {
  CCBPartsContainerMamonoGet* panel = CCBPartsContainerMamonoGet::createFromCCB();
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(0u, bindingErrors());
  // The first number is what was gained, the second what is still missing to the next reward; a
  // zero there switches to the all-reached text.
  panel->setData(12, 30);
  EXPECT_EQ("12個獲得!", std::string(panel->getLabelGetValue()->getString()));
  EXPECT_EQ("あと30個", std::string(panel->getLabelNextValue()->getString()));
  EXPECT_TRUE(panel->getLabelNextValue()->isVisible());
  EXPECT_TRUE(panel->getLabelNext()->isVisible());
  EXPECT_FALSE(panel->getLabelAllClear()->isVisible());
  // The value labels follow the right edge of the caption before them, by 2 and by 1 points, so
  // their place depends on the width of the caption and not on a fixed number in the layout.
  EXPECT_FLOAT_EQ(panel->getLabelGetType()->boundingBox().getMaxX() + 2, panel->getLabelGetValue()->getPositionX());
  EXPECT_FLOAT_EQ(panel->getLabelNext()->boundingBox().getMaxX() + 1, panel->getLabelNextValue()->getPositionX());

  // The same panel is used again: the second call has to hide what the first one showed, not
  // merely leave it out.
  panel->setData(5, 0);
  EXPECT_FALSE(panel->getLabelNextValue()->isVisible());
  EXPECT_FALSE(panel->getLabelNext()->isVisible());
  EXPECT_TRUE(panel->getLabelAllClear()->isVisible());
}

TEST_F(QuestPopupContentsTest, TheRankingRewardNamesTheFirstAndCountsTheOthers) {
  // Has to be written before the gold reward is set below. The size of 24 is what later proves
  // that the icon shows this picture.
  writeImage("item_gold_100.jpg", 24, 24);
  // Both layouts have to satisfy the same expectations, so each one needs all the labels and the
  // icon used here.
  for (const char* layout :
       { CCBPartsContainerMamonoRewardGet::kLayout, CCBPartsContainerMamonoRewardGet::kLayoutComplete }) {
    CCBPartsContainerMamonoRewardGet* panel = CCBPartsContainerMamonoRewardGet::createFromCCB(layout);
    ASSERT_NE(nullptr, panel) << layout;
    panel->setRankingPoint(300);
    EXPECT_EQ("300個達成しました!", std::string(panel->getLabelGetValue()->getString()));

    // Kept only to compare pointers: an empty list must leave the very same texture in place.
    CCTexture2D* before = panel->getSpriteIcon()->getTexture();
    panel->setRewardList({});
    EXPECT_EQ("", std::string(panel->getLabelItem1()->getString())) << "an empty list names nothing";
    EXPECT_EQ("", std::string(panel->getLabelItem2()->getString()));
    EXPECT_EQ(before, panel->getSpriteIcon()->getTexture()) << "and leaves the icon";

    panel->setRewardList({ reward(kGold, 500) });
    EXPECT_EQ("・ゴールドx500", std::string(panel->getLabelItem1()->getString()));
    EXPECT_EQ("", std::string(panel->getLabelItem2()->getString()));
    ASSERT_NE(nullptr, panel->getSpriteIcon()->getTexture());
    EXPECT_EQ(24u, panel->getSpriteIcon()->getTexture()->getPixelsWide());

    // The second line counts entries, not items: the two gold entries hold 1 + 2 = 3 pieces, yet
    // the text says 2. The first entry is the one named, whatever its type.
    panel->setRewardList({ reward(kCoin, 3), reward(kGold, 1), reward(kGold, 2) });
    EXPECT_EQ("・コインx3", std::string(panel->getLabelItem1()->getString()));
    EXPECT_EQ("・他2つ", std::string(panel->getLabelItem2()->getString()));
  }
  // Checked after the loop, so it covers the panels of both layouts.
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(QuestPopupContentsTest, TheChapterRewardsListFourLinesAndCountTheRestFromFive) {
  // Four is the largest list written out in full, and each of its lines ends with a line break,
  // the last one included.
  const std::vector<Work::Reward> four = { reward(kGold, 1), reward(kCoin, 2), reward(kGold, 3), reward(kCoin, 4) };
  EXPECT_EQ("・ゴールド x 1\n・コイン x 2\n・ゴールド x 3\n・コイン x 4\n", CCBPartsContainerQuestReward::rewardText(four));
  std::vector<Work::Reward> five = four;
  five.push_back(reward(kGold, 5));
  // From five on, only three are named and the fourth line counts the rest: 5 - 3 = 2. That
  // closing line has no line break. As above, the number counts entries and not their amounts.
  EXPECT_EQ("・ゴールド x 1\n・コイン x 2\n・ゴールド x 3\n・その他 2個", CCBPartsContainerQuestReward::rewardText(five));
  EXPECT_EQ("", CCBPartsContainerQuestReward::rewardText({}));

  CCBPartsContainerQuestReward* panel = CCBPartsContainerQuestReward::createFromCCB();
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(0u, bindingErrors());
  // The wording is already checked above, so the panel only has to put the same text into its
  // label.
  panel->setRewardLabel(five);
  EXPECT_EQ(CCBPartsContainerQuestReward::rewardText(five), std::string(panel->getRewardLabel()->getString()));
}

TEST_F(QuestPopupContentsTest, TheChanceZoneCountsDownAndTellsItsOwnerOnceAtTheEnd) {
  CCBPartsContainerQuestChanceConfirm* panel = CCBPartsContainerQuestChanceConfirm::createFromCCB();
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(0u, bindingErrors());
  ASSERT_NE(nullptr, panel->getQuepBar());
  ASSERT_NE(nullptr, panel->getExpBar());
  panel->setDelegate(this);
  // 3723 = 3600 + 2 * 60 + 3, which gives the 1:02:03 below. Cost and experience are readable at
  // once, while the remaining time is checked only after the panel is in the scene and a frame has
  // run.
  panel->setStatus(false, 15, 120, now() + 3723);
  EXPECT_EQ("15", std::string(panel->getCostLabel()->getString()));
  EXPECT_EQ("120", std::string(panel->getExpLabel()->getString()));
  scene()->addChild(panel);
  testsupport::advanceFrames(1);
  EXPECT_EQ("1:02:03", std::string(panel->getRestTimeLabel()->getString()));

  // A new limit on a panel that is already counting replaces the old one: 125 seconds read as
  // 02:05.
  panel->setLimitTime(now() + 125);
  testsupport::advanceFrames(1);
  EXPECT_EQ("02:05", std::string(panel->getRestTimeLabel()->getString()));
  // Called directly, with no frame in between, so only this call could have changed the text.
  panel->updateTimeLabel(-1);
  EXPECT_EQ("02:05", std::string(panel->getRestTimeLabel()->getString())) << "a negative time changes nothing";

  panel->setLimitTime(now() + 1);
  // The 1.5 seconds pass the limit, and the three further frames give a repeated report the chance
  // to show. The count of one also proves that the two earlier limits reported nothing.
  testsupport::advanceSeconds(1.5f);
  testsupport::advanceFrames(3);
  EXPECT_EQ("00:00", std::string(panel->getRestTimeLabel()->getString()));
  EXPECT_EQ(1, m_ends);
}

}  // namespace
