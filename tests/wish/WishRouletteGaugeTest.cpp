// @file The header's roulette badge on a fixture layout and the stepped director: fills to full
// for gained spins with their effects and pauses, plain fills, jumps for used spins, the maxima
// from the configuration, targets that move during a leg, the how-to node by screen ratio and
// the press through the touch dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderRouletteGauge.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderRouletteGaugeDelegate.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Gauge = CCBPartsWishHeaderRouletteGauge;

// Counts the presses and keeps the last reported state, so a doubled report can be told from a
// single one with the right values.
class Pressed : public CCBPartsWishHeaderRouletteGaugeDelegate {
 public:
  void pressedRoulette(Work::RouletteInfo info) override {
    ++count;
    last = info;
  }
  int count { 0 };
  Work::RouletteInfo last;
};

class WishRouletteGaugeTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    // Both badge pictures must exist as files before the part loads, because the tests tell the
    // coloured badge from the grey one by the picture shown.
    writePictures({ Gauge::kBadgeOn, Gauge::kBadgeOff });
    writeRouletteGaugeLayout();
  }
  // Loads the badge and sets the start state without animation, so an animated change made
  // afterwards runs from exactly these values. The pair is gauge first, stored spins second.
  Gauge* gauge(Work::RouletteInfo start) {
    auto* part = load<Gauge, CCBPartsWishHeaderRouletteGaugeBuilderLoader>(Gauge::kLayout);
    if (!part) return nullptr;
    part->setDelegate(&m_pressed);
    part->setRouletteInfo(start, false);
    return part;
  }
  static std::string stock(Gauge* part) { return part->getStockLabel()->getString(); }
  // Needs both signs of a stock above zero: the lit badge picture and a hidden zero mark. A badge
  // that changed just one of them counts as not coloured.
  static bool coloured(Gauge* part) {
    return showsPicture(part->getBackground(), Gauge::kBadgeOn) && !part->getZeroMark()->isVisible();
  }

  Pressed m_pressed;
};

TEST_F(WishRouletteGaugeTest, AGainedSpinFillsToFullShowsTheSpinThenRestartsFromEmpty) {
  Gauge* part = gauge({ 40, 0 });
  ASSERT_NE(nullptr, part);
  EXPECT_TRUE(showsPicture(part->getBackground(), Gauge::kBadgeOff));
  EXPECT_TRUE(part->getZeroMark()->isVisible());

  // From 40 with no spin to 30 with one spin the gauge value falls, but the gained spin makes it a
  // rise: first 40 to 100, then 0 to 30.
  part->setRouletteInfo({ 30, 1 }, true);
  // The value is the goal of the running leg and is set at once; the bar's scale is what moves
  // towards it.
  EXPECT_EQ(100, part->getGauge()->getValue());
  EXPECT_EQ("gaugeUpEffects", timelineOf(part));
  step(0.55f);  // the fill has ended; the pause before the spin shows runs
  // The stock label keeps the old number through the fill and the pause, and changes together with
  // the effect for a full gauge.
  EXPECT_EQ("0", stock(part));
  step(0.15f);
  EXPECT_EQ("1", stock(part));
  EXPECT_EQ("gaugeMaxEffects", timelineOf(part));
  EXPECT_TRUE(coloured(part));
  EXPECT_EQ(100, part->getGauge()->getValue());
  step(0.5f);  // the restart from empty
  EXPECT_EQ(30, part->getGauge()->getValue());
  // The goal is already 30 while the bar is still short of a scale of 0.3, which shows that the
  // second leg grows from empty and does not jump.
  EXPECT_LT(part->getGauge()->getGaugeScaleX(), 0.3f);
  step(0.6f);
  EXPECT_EQ("Default Timeline", timelineOf(part));
  EXPECT_FALSE(part->getLegs().animating());
  EXPECT_EQ(30, part->getLegs().shownGauge());
}

TEST_F(WishRouletteGaugeTest, APlainFillAndAUsedSpinThatJumps) {
  Gauge* part = gauge({ 40, 2 });
  ASSERT_NE(nullptr, part);
  EXPECT_TRUE(coloured(part));
  // With the stock unchanged there is one leg, 40 to 60, and no effect for a full gauge.
  part->setRouletteInfo({ 60, 2 }, true);
  EXPECT_EQ("gaugeUpEffects", timelineOf(part));
  EXPECT_EQ(60, part->getGauge()->getValue());
  step(0.6f);
  EXPECT_EQ("Default Timeline", timelineOf(part));
  EXPECT_EQ("2", stock(part));

  // A smaller stock means a spin was used. Even with animation asked for, the new state shows at
  // once and no leg starts.
  part->setRouletteInfo({ 60, 1 }, true);
  EXPECT_EQ("1", stock(part));
  EXPECT_EQ("Default Timeline", timelineOf(part));
  EXPECT_FALSE(part->getLegs().animating());
}

TEST_F(WishRouletteGaugeTest, ANewTargetDuringALegIsReachedByTheRunningChain) {
  Gauge* part = gauge({ 40, 2 });
  ASSERT_NE(nullptr, part);
  part->setRouletteInfo({ 60, 2 }, true);
  step(0.2f);
  // The running leg keeps its goal of 60. The new target is picked up when that leg ends, so 80
  // appears at 0.6 seconds in all and needs a leg of its own.
  part->setRouletteInfo({ 80, 2 }, true);
  EXPECT_EQ(60, part->getGauge()->getValue());
  step(0.4f);
  EXPECT_EQ(80, part->getGauge()->getValue());
  EXPECT_TRUE(part->getLegs().animating());
  step(0.6f);
  EXPECT_FALSE(part->getLegs().animating());
  EXPECT_EQ("Default Timeline", timelineOf(part));
}

TEST_F(WishRouletteGaugeTest, TheMaximaComeFromTheConfigurationAndAFullStockShowsAFullBar) {
  // Both maxima are set before the badge is loaded, so its first state is already measured against
  // them.
  setConfig(Gauge::kMaxGaugeKey, "200");
  setConfig(Gauge::kMaxStockKey, "3");
  Gauge* part = gauge({ 20, 3 });
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(200, part->getGauge()->getValueMax());
  // Three spins equal the maximum of 3, so the bar shows the full 200 although the gauge itself is
  // 20. With two spins the real 20 returns.
  EXPECT_EQ(200, part->getGauge()->getValue());
  part->setRouletteInfo({ 20, 2 }, false);
  EXPECT_EQ(20, part->getGauge()->getValue());
}

TEST_F(WishRouletteGaugeTest, TheHowToNodeHidesUnlessTheScreenIsTallerThan17) {
  struct Case {
    CCSize frame;
    bool visible;
  };
  // The limit is a height of 1.7 times the width: 1088 / 640 is exactly 1.7 and hides the node,
  // 1090 / 640 is about 1.703 and shows it.
  for (const Case& c : { Case { CCSize(640, 1088), false }, Case { CCSize(640, 1090), true } }) {
    // The scene has to start with the frame size of the case before the badge is loaded into it.
    testsupport::startScene(nullptr, c.frame);
    Gauge* part = gauge({ 0, 0 });
    ASSERT_NE(nullptr, part);
    part->hideBadgeForNon4Inch();
    EXPECT_EQ(c.visible, part->getHowTo()->isVisible()) << c.frame.height;
  }
}

TEST_F(WishRouletteGaugeTest, APressReportsTheShownState) {
  Gauge* part = gauge({ 40, 1 });
  ASSERT_NE(nullptr, part);
  // This point lies on the badge's button in the shared gauge layout. The report must carry the 40
  // and 1 set at the start.
  testsupport::TouchSimulator().tap(CCPoint(160, 300));
  EXPECT_EQ(1, m_pressed.count);
  EXPECT_EQ(40, m_pressed.last.currentGage);
  EXPECT_EQ(1, m_pressed.last.storedCount);
}

}  // namespace
}  // namespace wishtest
