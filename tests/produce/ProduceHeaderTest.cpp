// @file The produce play's header over a fixture layout with frames stepped by hand: the level and
// gauge texts, the maximum level, the level-up run through the next levels' maxima, the delay, the
// add-point counter and the menu button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpoint.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventGlobalHeader.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventGlobalHeaderDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace {

using popupstest::layouts::label;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The fixture loads a header from written layouts and acts as its delegate, so a press of the menu
// button comes back here as a count. It also supplies the function that tells the header each
// level's maximum and records the levels asked for. Tests set a starting status, start a gauge run
// and step time past one stage after another, comparing texts, bar values and the drawn bar scale.
// The highest level is fixed at 5 for all of them.
class ProduceHeaderTest : public popupstest::PopupsTest, public CCBPartsProduceEventGlobalHeaderDelegate {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    LayoutNode root("CCBPartsProduceEventGlobalHeader");
    root.contentSize(320, 60);
    root.child(popupstest::layouts::node("ccbNodeAddAnime"));
    root.child(label("ccbLabelGaugeValue")).child(label("ccbLabelLv")).child(label("ccbLabelNextLv"));
    LayoutNode bar("CCBPartsGaugeBarSprite");
    bar.member("ccbSpriteGauge", kCCBTargetTypeDocumentRoot);
    root.child(bar);
    // The button sends pressedButton: to the layout's root, which is the header, and the header
    // passes the press on to its delegate.
    LayoutNode button("CCControlButton");
    button.member("ccbControllButton", kCCBTargetTypeDocumentRoot)
        .position(200, 30)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    root.child(button);
    LayoutBuilder().sequence("LvUp", 0.5f).root(root).writeTo(m_files.bundle(),
                                                                 "CCBPartsProduceEventGlobalHeader.ccbi");
    // The counter needs a layout of its own because the header loads it only when points are
    // added. Timelines for one and two digits are enough here, as the tests add 42 and 7.
    LayoutNode addPoint("CCBPartsProduceAddpoint");
    for (int k = 1; k <= 4; ++k) addPoint.child(popupstest::layouts::sprite("ccbSpriteNo" + std::to_string(k)));
    LayoutBuilder().sequence("digit2", 0.5f).sequence("digit1", 0.5f).root(addPoint).writeTo(
        m_files.bundle(), "CCBPartsProduceAddpoint.ccbi");

    m_header = dynamic_cast<CCBPartsProduceEventGlobalHeader*>(Util::loadCustomParts(
        "CCBPartsProduceEventGlobalHeader", CCBPartsProduceEventGlobalHeaderBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_header);
    ASSERT_NE(nullptr, m_header->getGauge());
    scene()->addChild(m_header);
    m_header->setDelegate(this);
    m_header->setMaxLevel(5);
    // Level n fills with n * 100.
    m_header->setLevelMax([this](int level) {
      // The recording lets a test check that a maximum was requested for the right level, or not
      // at all.
      m_asked.push_back(level);
      return level * 100;
    });
  }

  // Returned as std::string so that EXPECT_EQ compares the text and not two pointers.
  std::string levelText() const { return m_header->getLevelLabel()->getString(); }
  std::string gaugeText() const { return m_header->getGaugeLabel()->getString(); }
  int barValue() const { return m_header->getGauge()->getValue(); }
  int barMax() const { return m_header->getGauge()->getValueMax(); }
  void pressedOpenMenuButton() override { ++m_menus; }

  CCBPartsProduceEventGlobalHeader* m_header { nullptr };
  std::vector<int> m_asked;
  int m_menus { 0 };
};

TEST_F(ProduceHeaderTest, NowStatusBelowAndAtTheHighestLevel) {
  m_header->setNowStatus(3, 40, 300);
  EXPECT_EQ("3", levelText());
  EXPECT_EQ("40/300", gaugeText());
  EXPECT_EQ(40, barValue());
  EXPECT_EQ(300, barMax());

  // At the highest level the 40 of 500 passed in is not shown: the bar holds 1 of 1, which draws
  // it full, and the gauge text is empty.
  m_header->setNowStatus(5, 40, 500);
  EXPECT_EQ("MAX", levelText());
  EXPECT_EQ("", gaugeText());
  EXPECT_EQ(1, barValue());
  EXPECT_EQ(1, barMax());
}

TEST_F(ProduceHeaderTest, GaugeRunWithoutLevelUpEndsAtTheNewGauge) {
  m_header->setNowStatus(2, 10, 200);
  // The arguments are the delay, the new level, value and maximum, the old level, value and
  // maximum, and whether a level was gained.
  m_header->setGaugeAnimetion(0, 2, 150, 200, 2, 10, 200, false);
  // The text and the bar's value take the target at once while the drawn bar still has to run, so
  // its end is checked by scale: 150 / 200 = 0.75.
  EXPECT_EQ("150/200", gaugeText());
  EXPECT_EQ(150, barValue());
  testsupport::advanceSeconds(1.2f);
  EXPECT_NEAR(0.75f, m_header->getGauge()->getGaugeScaleX(), 0.02f);
  EXPECT_TRUE(m_asked.empty());
}

TEST_F(ProduceHeaderTest, LevelUpRunRewritesTheLabelsAtEachCountWithTheNextMaximum) {
  m_header->setNowStatus(1, 50, 100);
  // The run covers three stages: level 1 from 50 to 100, the whole of level 2, then level 3 from
  // empty to 120 of 300. Each step of 1.1 seconds below passes the end of one stage.
  m_header->setGaugeAnimetion(0, 3, 120, 300, 1, 50, 100, true);
  EXPECT_STREQ("LvUp", m_header->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ("1", levelText());
  // The bar first fills level 1.
  EXPECT_EQ(100, barValue());
  testsupport::advanceSeconds(1.1f);
  EXPECT_EQ("2", levelText());
  EXPECT_EQ("0/200", gaugeText());
  // Level 2's maximum is in neither set of arguments, so it has to come from the function given to
  // setLevelMax.
  EXPECT_EQ(std::vector<int> { 2 }, m_asked);
  // A full run of level 2, then level 3 from empty to the final gauge.
  EXPECT_EQ(100, barMax());
  // The last stage takes its numbers from the call, and the labels already show them while the bar
  // is still filling toward 120 / 300 = 0.4.
  testsupport::advanceSeconds(1.1f);
  EXPECT_EQ("3", levelText());
  EXPECT_EQ("120/300", gaugeText());
  EXPECT_EQ(300, barMax());
  EXPECT_EQ(120, barValue());
  testsupport::advanceSeconds(1.1f);
  EXPECT_NEAR(0.4f, m_header->getGauge()->getGaugeScaleX(), 0.02f);
  EXPECT_EQ("3", levelText());
}

TEST_F(ProduceHeaderTest, LevelUpToTheHighestLevelShowsMaxAndAFullBar) {
  m_header->setNowStatus(4, 300, 400);
  m_header->setGaugeAnimetion(0, 5, 0, 500, 4, 300, 400, true);
  // Once level 4 has filled, the header switches to the MAX display, so the 0 of 500 passed for
  // level 5 never reaches the texts or the bar.
  testsupport::advanceSeconds(1.1f);
  EXPECT_EQ("MAX", levelText());
  EXPECT_EQ("", gaugeText());
  EXPECT_EQ(1, barValue());
  EXPECT_EQ(1, barMax());
}

TEST_F(ProduceHeaderTest, APositiveDelayWaitsAndBothLevelsAtTheTopDoNothing) {
  m_header->setNowStatus(2, 10, 200);
  m_header->setGaugeAnimetion(0.5f, 2, 90, 200, 2, 10, 200, false);
  EXPECT_EQ("10/200", gaugeText());
  // After 0.3 seconds the 0.5 second delay still holds the old text; after 0.6 the run has begun
  // and the new one shows.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ("10/200", gaugeText());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ("90/200", gaugeText());

  m_header->setNowStatus(5, 0, 500);
  // With both the old and the new level at the top there is nothing to run, so even the level-up
  // flag starts no timeline.
  m_header->setGaugeAnimetion(0, 5, 30, 500, 5, 0, 500, true);
  EXPECT_EQ(nullptr, m_header->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ("MAX", levelText());
  EXPECT_EQ(1, barValue());
}

TEST_F(ProduceHeaderTest, AddPointShowsOnceAtATimeAndGoesAtItsEnd) {
  m_header->playAddPointAnimetion(42);
  CCBPartsProduceAddpoint* first = m_header->getAddPoint();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(m_header->getAddAnimeNode(), first->getParent());
  // A second call during the animation is dropped: the same counter stays and no second child is
  // added.
  m_header->playAddPointAnimetion(7);
  EXPECT_EQ(first, m_header->getAddPoint());
  EXPECT_EQ(1u, m_header->getAddAnimeNode()->getChildrenCount());
  // This passes the end of the 0.5 second timeline. The header then removes the counter and
  // forgets it, which is what lets the next call create a new one.
  testsupport::advanceSeconds(0.7f);
  EXPECT_EQ(nullptr, m_header->getAddPoint());
  EXPECT_EQ(0u, m_header->getAddAnimeNode()->getChildrenCount());
  m_header->playAddPointAnimetion(7);
  EXPECT_NE(nullptr, m_header->getAddPoint());
}

TEST_F(ProduceHeaderTest, TheButtonOpensTheMenu) {
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator touch;
  touch.tap(testsupport::TouchSimulator::worldCenterOf(m_header->getButton()));
  testsupport::advanceFrames(1);
  EXPECT_EQ(1, m_menus);
}

}  // namespace
