// @file The produce quest's footer over a fixture layout with frames stepped by hand: its labels,
// the gauges' runs (through full on a level-up), the button's effect and the tap-disabled cover.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventQuestFooter.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"

namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The fixture writes two layout files into the bundle, loads the footer from them and puts it in
// the scene. The nodes and timelines bear the names the tests later look for, so the real part
// runs without its shipped artwork. Each test sets a state through the footer's methods, steps
// time where an animation is involved, and reads back label strings, gauge scales, running
// sequence names and the cover's visibility. Files must be written before loadCustomParts is
// called, as the part is built from them.
class ProduceFooterTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    LayoutNode root("CCBPartsProduceEventQuestFooter");
    for (const char* name : { "ccbLabelCoin", "ccbLabelCard", "ccbLabelDownQuest", "ccbLabelUpExp" }) {
      root.child(label(name));
    }
    for (const char* name : { "ccbSpriteQuestGauge", "ccbSpriteExpGauge", "ccbSpriteTapDisabled" }) {
      root.child(sprite(name));
    }
    root.child(testsupport::documentSubFile("ccbPartsQuestBtnEffect", "CCBPartsQuestBtnEffect"));
    LayoutBuilder().sequence("Default Timeline", 1.0f).sequence("Tap", 0.5f).root(root).writeTo(
        m_files.bundle(), "CCBPartsProduceEventQuestFooter.ccbi");
    LayoutBuilder effect;
    for (const char* name : { "NormalAdvance", "NormalRecovery" }) effect.sequence(name, 1.0f);
    // The push timelines last 0.3 seconds, so the 0.4 second step in the button test is sure to
    // pass their end.
    for (const char* name : { "PushAdvance", "PushRecovery" }) effect.sequence(name, 0.3f);
    effect.root(LayoutNode("CCNode")).writeTo(m_files.bundle(), "CCBPartsQuestBtnEffect.ccbi");

    m_footer = dynamic_cast<CCBPartsProduceEventQuestFooter*>(Util::loadCustomParts(
        "CCBPartsProduceEventQuestFooter", CCBPartsProduceEventQuestFooterBuilderLoader::loader()));
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a null
    // footer or effect manager.
    ASSERT_NE(nullptr, m_footer);
    ASSERT_NE(nullptr, m_footer->getButtonEffectAnimationManager());
    scene()->addChild(m_footer);
  }

  // A gauge's ratio is read as its x scale: 0 is empty and 1 is full.
  float questScale() const { return m_footer->getQuestGauge()->getScaleX(); }
  float expScale() const { return m_footer->getExpGauge()->getScaleX(); }
  const char* effectRunning() const { return m_footer->getButtonEffectAnimationManager()->getRunningSequenceName(); }

  CCBPartsProduceEventQuestFooter* m_footer { nullptr };
};

TEST_F(ProduceFooterTest, NowStatusWritesTheLabelsAndScalesTheGauges) {
  // The arguments go in pairs first, quest 30 of 120 (0.25) and experience 45 of 90 (0.5), then
  // the down-quest and up-experience numbers, the coins and the cards.
  m_footer->setNowStatus(30, 120, 45, 90, 5, 12, 3400, 6);
  EXPECT_STREQ("3400", m_footer->getCoinLabel()->getString());
  EXPECT_STREQ("6", m_footer->getCardLabel()->getString());
  EXPECT_STREQ("5", m_footer->getDownQuestLabel()->getString());
  EXPECT_STREQ("12", m_footer->getUpExpLabel()->getString());
  EXPECT_FLOAT_EQ(0.25f, questScale());
  EXPECT_FLOAT_EQ(0.5f, expScale());
  // No whole draws an empty gauge.
  m_footer->setNowStatus(30, 0, 45, 0, 5, 12, 0, 0);
  EXPECT_FLOAT_EQ(0, questScale());
  EXPECT_FLOAT_EQ(0, expScale());
}

TEST_F(ProduceFooterTest, GaugesRunToTheirNewRatiosInAQuarterSecond) {
  m_footer->setNowStatus(100, 100, 20, 100, 5, 5, 0, 0);
  // The first four numbers are the targets, quest 50 of 100 and experience 60 of 100. The next
  // three repeat the state set above, quest 100 and experience 20 of 100.
  m_footer->setGaugeAnimetion(50, 100, 60, 100, 100, 20, 100, false);
  // The call alone moves nothing: the gauges still stand at their old ratios until frames are
  // stepped.
  EXPECT_FLOAT_EQ(1.0f, questScale());
  EXPECT_FLOAT_EQ(0.2f, expScale());
  testsupport::advanceSeconds(0.125f);
  // Halfway through the run only a range is checked, so the test does not depend on the exact
  // curve.
  EXPECT_GT(questScale(), 0.5f);
  EXPECT_LT(questScale(), 1.0f);
  testsupport::advanceSeconds(0.2f);
  EXPECT_FLOAT_EQ(0.5f, questScale());
  EXPECT_FLOAT_EQ(0.6f, expScale());
}

TEST_F(ProduceFooterTest, ALevelUpRunsTheExperienceGaugeToFullThenFromEmpty) {
  m_footer->setNowStatus(100, 100, 80, 100, 5, 5, 0, 0);
  m_footer->setGaugeAnimetion(95, 100, 30, 200, 100, 80, 100, true);
  // The first run goes from 0.8 to 1 and is nearly over at 0.24 seconds. At 0.29 the second run
  // has just left zero, and its target is 30 / 200 = 0.15.
  testsupport::advanceSeconds(0.24f);
  EXPECT_GT(expScale(), 0.95f);
  testsupport::advanceSeconds(0.05f);
  EXPECT_LT(expScale(), 0.15f);
  testsupport::advanceSeconds(0.3f);
  EXPECT_FLOAT_EQ(0.15f, expScale());
  EXPECT_FLOAT_EQ(0.95f, questScale());
}

TEST_F(ProduceFooterTest, ButtonEffectsAndTheTapDisabledCover) {
  // Hidden by hand first, so that the cover seen after the push must have been shown by the
  // footer.
  m_footer->getTapDisabled()->setVisible(false);
  m_footer->setButtonType(CCBPartsProduceEventQuestFooter::kButtonRecovery);
  EXPECT_STREQ("NormalRecovery", effectRunning());
  m_footer->playPushAnimation();
  EXPECT_STREQ("PushRecovery", effectRunning());
  EXPECT_FALSE(m_footer->getTapDisabled()->isVisible());
  testsupport::advanceSeconds(0.4f);
  EXPECT_TRUE(m_footer->getTapDisabled()->isVisible());
  m_footer->setButtonTouchEnable(false);
  EXPECT_TRUE(m_footer->getTapDisabled()->isVisible());
  m_footer->setButtonTouchEnable(true);
  EXPECT_FALSE(m_footer->getTapDisabled()->isVisible());

  // Setting the type starts its normal effect at once, and the type set last also decides which
  // push effect plays.
  m_footer->setButtonType(CCBPartsProduceEventQuestFooter::kButtonAdvance);
  EXPECT_STREQ("NormalAdvance", effectRunning());
  m_footer->playPushAnimation();
  EXPECT_STREQ("PushAdvance", effectRunning());

  m_footer->playAnimation(1);
  EXPECT_STREQ("Tap", m_footer->getAnimationManager()->getRunningSequenceName());
  m_footer->playAnimation(0);
  EXPECT_STREQ("Default Timeline", m_footer->getAnimationManager()->getRunningSequenceName());
}

}  // namespace
