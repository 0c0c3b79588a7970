// @file The status strip of the raid quest screens: the counts, the raid-point icons and the gauges' tweens with and without a level up.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsQuestUserParameter.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseUserParameter.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"

namespace raidtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Feeds numbers into the status strip and reads back what it shows: the gauge shares from 0 to 1,
// the number of visible raid-point icons and the label texts. SetUp builds the same nodes under
// the layout names of both strips, so one set of helpers serves the raid strip and its rescue
// twin. setNowStatus shows its values at once, while setGaugeAnimetion needs frames to pass, so
// the tween tests step time between their checks.
class RaidUserParameterTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    for (const char* name : { "CCBPartsQuestUserParameter", "CCBPartsRaidReverseUserParameter" }) {
      LayoutNode root(name);
      root.contentSize(320, 60)
          .child(memberNode("CCBPartsGaugeBarSprite", "ccbSpriteQuestGauge", 10, 40).anchorPoint(0, 0.5f))
          .child(memberNode("CCBPartsGaugeBarSprite", "ccbSpriteExpGauge", 10, 20).anchorPoint(0, 0.5f))
          .child(popupstest::layouts::label("ccbLabelKizuna", 200, 40))
          .child(popupstest::layouts::label("ccbLabelCoin", 200, 20))
          .child(popupstest::layouts::label("ccbLabelCard", 260, 20));
      // Layout names run from ccbSpriteRP1 to ccbSpriteRP5, while getRaidPointIcon counts from 0.
      for (int i = 1; i <= 5; ++i) root.child(memberNode("CCSprite", "ccbSpriteRP" + std::to_string(i), 200.0f + 10 * i, 5));
      LayoutBuilder layout;
      layout.root(root);
      writeLayout(name, layout);
    }
  }
  CCBPartsQuestUserParameter* strip() {
    CCBPartsQuestUserParameter* part = CCBPartsQuestUserParameter::createFromCCB();
    if (part) scene()->addChild(part);
    return part;
  }
  static int iconsShown(CCBPartsQuestUserParameter* part) {
    int shown = 0;
    for (int i = 0; i < CCBPartsQuestUserParameter::kRaidPointIcons; ++i) shown += part->getRaidPointIcon(i)->isVisible();
    return shown;
  }
  static float questShare(CCBPartsQuestUserParameter* part) { return part->getQuestGauge()->getGaugeScaleX(); }
  static float expShare(CCBPartsQuestUserParameter* part) { return part->getExpGauge()->getGaugeScaleX(); }
};

TEST_F(RaidUserParameterTest, TheStatusShowsAtOnceWithOneIconPerRaidPoint) {
  CCBPartsQuestUserParameter* part = strip();
  ASSERT_NE(nullptr, part);
  struct Case {
    int raidPoints;
    int icons;
  };
  // Eight points light the five icons and no more. One part goes through the cases in turn, and
  // the checks after the loop read what the last call left: 30 of 60 is 0.5 and 25 of 100 is 0.25.
  for (const Case& c : { Case { 0, 0 }, Case { 3, 3 }, Case { 5, 5 }, Case { 8, 5 } }) {
    part->setNowStatus(30, 60, 25, 100, c.raidPoints, 12, 3400, 7);
    EXPECT_EQ(c.icons, iconsShown(part)) << c.raidPoints;
  }
  EXPECT_FLOAT_EQ(0.5f, questShare(part));
  EXPECT_FLOAT_EQ(0.25f, expShare(part));
  EXPECT_EQ("12", std::string(part->getBondLabel()->getString()));
  EXPECT_EQ("3400", std::string(part->getCoinLabel()->getString()));
  EXPECT_EQ("7", std::string(part->getCardLabel()->getString()));
  part->setCoin(99);
  EXPECT_EQ("99", std::string(part->getCoinLabel()->getString()));
  EXPECT_EQ("12", std::string(part->getBondLabel()->getString()));
}

TEST_F(RaidUserParameterTest, WithoutLevelUpBothGaugesTweenToTheirTargetsInAQuarterSecond) {
  CCBPartsQuestUserParameter* part = strip();
  ASSERT_NE(nullptr, part);
  // The first five numbers are the target and the next five the state before: quest 40 of 100 from
  // 50 of 100, experience 60 of 100 from 50 of 100, 2 raid points from 3. The gauges start at the
  // old shares, but the icons show the new count at once.
  part->setGaugeAnimetion(40, 100, 60, 100, 2, 50, 100, 50, 100, 3, false);
  EXPECT_FLOAT_EQ(0.5f, questShare(part)) << "from the values before, at once";
  EXPECT_FLOAT_EQ(0.5f, expShare(part));
  EXPECT_EQ(2, iconsShown(part));
  // Seven frames end inside the quarter second, so the share must lie strictly between 0.5 and
  // 0.4.
  testsupport::advanceFrames(7);
  EXPECT_GT(questShare(part), 0.4f);
  EXPECT_LT(questShare(part), 0.5f);
  testsupport::advanceSeconds(0.25f);
  EXPECT_FLOAT_EQ(0.4f, questShare(part));
  EXPECT_FLOAT_EQ(0.6f, expShare(part));
  testsupport::advanceSeconds(0.5f);
  EXPECT_FLOAT_EQ(0.4f, questShare(part)) << "the tween's end starts nothing more";
  EXPECT_FLOAT_EQ(0.6f, expShare(part));
}

TEST_F(RaidUserParameterTest, ALevelUpFillsTheExperienceThenRestartsBothGauges) {
  CCBPartsQuestUserParameter* part = strip();
  ASSERT_NE(nullptr, part);
  part->setNowStatus(50, 100, 80, 100, 1, 0, 0, 0);
  // Experience first runs from 80 of 100 to full. The level up then brings in the new maximums 120
  // and 200: experience ends at 30 of 200, which is 0.15, and the quest gauge at 1.0, not at the
  // 10 of 120 passed in.
  part->setGaugeAnimetion(10, 120, 30, 200, 1, 50, 100, 80, 100, 1, true);
  EXPECT_TRUE(part->isLevelUpPending());
  EXPECT_EQ(1, iconsShown(part)) << "the icons wait for the level up";
  testsupport::advanceSeconds(0.2f);
  EXPECT_FLOAT_EQ(0.5f, questShare(part)) << "only the experience gauge moves";
  testsupport::advanceSeconds(0.1f);
  // The experience tween has ended; the level up runs on the next frame.
  testsupport::advanceFrames(2);
  EXPECT_FALSE(part->isLevelUpPending());
  EXPECT_EQ(200, part->getExpGauge()->getValueMax()) << "the stored next level";
  EXPECT_EQ(120, part->getQuestGauge()->getValueMax());
  EXPECT_LT(expShare(part), 0.15f) << "restarted from 0";
  EXPECT_LT(questShare(part), 0.5f);
  // All five icons are lit after the level up, although the call passed 1 raid point.
  EXPECT_EQ(5, iconsShown(part));
  testsupport::advanceSeconds(0.3f);
  EXPECT_FLOAT_EQ(0.15f, expShare(part));
  EXPECT_FLOAT_EQ(1.0f, questShare(part)) << "quest points refilled";
}

TEST_F(RaidUserParameterTest, ATweenEndWithoutAPendingLevelUpDoesNothing) {
  CCBPartsQuestUserParameter* part = strip();
  ASSERT_NE(nullptr, part);
  part->setNowStatus(30, 60, 25, 100, 2, 0, 0, 0);
  // Called by hand, as at the end of a tween, with no level up pending: the shares and icons from
  // setNowStatus have to stay as they are.
  part->endHpAnimation();
  testsupport::advanceFrames(3);
  EXPECT_FLOAT_EQ(0.5f, questShare(part));
  EXPECT_FLOAT_EQ(0.25f, expShare(part));
  EXPECT_EQ(2, iconsShown(part));
}

TEST_F(RaidUserParameterTest, TheRescueTwinReadsItsOwnLayout) {
  CCBPartsRaidReverseUserParameter* part = CCBPartsRaidReverseUserParameter::createFromCCB();
  ASSERT_NE(nullptr, part);
  scene()->addChild(part);
  // The helpers take the twin as a CCBPartsQuestUserParameter, so the same checks hold for it; 10
  // of 20 gives the share 0.5.
  part->setNowStatus(10, 20, 0, 100, 4, 1, 2, 3);
  EXPECT_EQ(4, iconsShown(part));
  EXPECT_FLOAT_EQ(0.5f, questShare(part));
}

}  // namespace
}  // namespace raidtest
