// @file The value gauges and their bars, read from layouts through the real reader.
#include <string>

#include "Classes/ccb/parts/gauge/CCBPartsGauge.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite9.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSpriteDelegate.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeCardBeloved.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugePvp.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeQuest.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeWishPvp.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/header/GaugeLayouts.h"
#include "tests/header/PartsFixture.h"
#include "tests/support/FrameStepper.h"

namespace headertest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Drives the gauge parts through their setters and checks what they draw: labels, pips, MAX marks
// and bar widths. The fixture writes the layouts before each test, its load methods read them and
// attach the gauge to the running scene, and the tests then step time by hand. An animated or
// delayed bar moves as frames are stepped, so its drawn width lags behind its value until enough
// time has been advanced. This constant is the animation time plus a 0.05 second margin, after
// which a bar without a delay has reached its end.
constexpr float kAfterAnimation = CCBPartsGaugeBarSprite::kAnimationSeconds + 0.05f;

// Counts the end reports instead of setting a flag, so a bar that reports twice for one value is
// caught.
struct EndCounter : CCBPartsGaugeBarSpriteDelegate {
  void endHpAnimation() override { ++ends; }
  int ends { 0 };
};

class GaugeTest : public PartsFixture {
 protected:
  void SetUp() override {
    // The base goes first: it starts the scene and clears the log, so bindingErrors() counts from
    // zero in the test.
    PartsFixture::SetUp();
    write("CCBPartsGauge", gaugeLayout(true));
    // Differs from the layout above in its file name and in lacking the MAX sprite; the root class
    // is CCBPartsGauge in both.
    write("CCBPartsGaugeNoMax", gaugeLayout(false));
    write("CCBPartsGaugePvp", pvpGaugeLayout());
    write("CCBPartsGaugeWishPvp", wishPvpGaugeLayout());
    write("CCBPartsGaugeCardBeloved", belovedGaugeLayout());
  }

  CCBPartsGauge* loadGauge(bool withMaxSprite) {
    // Class name and file name are passed apart because two files share one root class. The
    // fixture's load() takes a single name and could not pick the second file. The cast gives null
    // when the read fails or the root is of another class.
    auto* gauge = dynamic_cast<CCBPartsGauge*>(
        Util::loadCustomParts("CCBPartsGauge", withMaxSprite ? "CCBPartsGauge" : "CCBPartsGaugeNoMax",
                              CCBPartsGaugeBuilderLoader::loader()));
    // Attached to the running scene so that the gauge enters and its bar moves with the stepped
    // frames; the scene then holds it until it is removed.
    if (gauge) CCDirector::sharedDirector()->getRunningScene()->addChild(gauge);
    return gauge;
  }
  // The bar of a gauge, full at 100 of 100, telling `counter` its ends.
  CCBPartsGaugeBarSprite* loadFullBar(EndCounter* counter) {
    CCBPartsGauge* gauge = loadGauge(true);
    CCBPartsGaugeBarSprite* bar = gauge ? gauge->getBar() : nullptr;
    if (!bar) return nullptr;
    // Set before the two values below, yet they add no end report:
    // ALaterDelayedValueReplacesAPendingOne counts from here without a reset and still expects
    // exactly one.
    bar->setDelegate(counter);
    // The maximum goes before the value because a value is clamped to the maximum in force; 100
    // sent first could be cut to a smaller one.
    bar->setValueMax(100, false, 0);
    bar->setValue(100, false, 0);
    return bar;
  }
  CCBPartsGaugePvp* loadPvp() {
    return dynamic_cast<CCBPartsGaugePvp*>(load("CCBPartsGaugePvp", CCBPartsGaugePvpBuilderLoader::loader()));
  }
  CCBPartsGaugeCardBeloved* loadBeloved() {
    return dynamic_cast<CCBPartsGaugeCardBeloved*>(
        load("CCBPartsGaugeCardBeloved", CCBPartsGaugeCardBelovedBuilderLoader::loader()));
  }
};

// Writes one character per pip, so a failed comparison shows which pip is wrong: three lit of five
// reads "11100". A null pip reads as 0 instead of being dereferenced.
std::string visiblePips(CCSprite* const* pips, int count) {
  std::string shown;
  for (int i = 0; i < count; ++i) shown += pips[i] && pips[i]->isVisible() ? '1' : '0';
  return shown;
}

// Gathers the gauge's pips into an array for the overload above, which the fifteen-pip gauge uses
// too.
std::string visiblePips(const CCBPartsGaugePvp* gauge) {
  CCSprite* pips[CCBPartsGaugePvp::kPipCount];
  for (int i = 0; i < CCBPartsGaugePvp::kPipCount; ++i) pips[i] = gauge->getPip(i);
  return visiblePips(pips, CCBPartsGaugePvp::kPipCount);
}

TEST_F(GaugeTest, ShowsTheNumbersOrTheMaxMark) {
  struct Case {
    const char* name;
    bool withMaxSprite;
    bool showMaxAtFull;
    unsigned value;
    unsigned max;
    const char* label;  // null: hidden
    bool maxShown;
    float fraction;
  };
  // 12 of 10 counts as full and the bar stops at 1.0. 0 of 0 shows the mark as well but leaves the
  // bar at 0, since a zero maximum gives no fraction to draw.
  const Case cases[] = {
    { "empty", true, true, 0, 10, "0/10", false, 0.0f },
    { "partial", true, true, 4, 10, "4/10", false, 0.4f },
    { "full", true, true, 10, 10, nullptr, true, 1.0f },
    { "above the maximum", true, true, 12, 10, nullptr, true, 1.0f },
    { "full, mark switched off", true, false, 10, 10, "10/10", false, 1.0f },
    // Without a MAX sprite the numbers stand in for it rather than an older text.
    { "full, no MAX sprite", false, true, 10, 10, "10/10", false, 1.0f },
    { "partial, no MAX sprite", false, true, 4, 10, "4/10", false, 0.4f },
    { "top level: nothing to the next", true, true, 0, 0, nullptr, true, 0.0f },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CCBPartsGauge* gauge = loadGauge(test.withMaxSprite);
    ASSERT_NE(nullptr, gauge);
    ASSERT_NE(nullptr, gauge->getBar());
    // A leftover text, so that a label which setPoint() shows without rewriting fails the
    // comparison below.
    gauge->getLabel()->setString("old");
    // Goes before setPoint(), which chooses between the numbers and the mark by this switch.
    gauge->setShowMaxAtFull(test.showMaxAtFull);
    gauge->setPoint(test.value, test.max);
    if (test.label) {
      EXPECT_TRUE(gauge->getLabel()->isVisible());
      EXPECT_STREQ(test.label, gauge->getLabel()->getString());
    } else {
      EXPECT_FALSE(gauge->getLabel()->isVisible());
    }
    // The layout without a MAX sprite leaves this pointer null, so the mark is checked just where
    // there is one.
    if (gauge->getMaxSprite()) {
      EXPECT_EQ(test.maxShown, gauge->getMaxSprite()->isVisible());
    }
    testsupport::advanceSeconds(kAfterAnimation);
    EXPECT_FLOAT_EQ(test.fraction, gauge->getBar()->getGaugeScaleX());
    // The layout scales the bar by 2, so 4 of 10 gives a gauge scale of 0.4 and a node scale of
    // 0.8. A bar that wrote its fraction straight into the node's scale would lose the layout's
    // width.
    EXPECT_FLOAT_EQ(2 * test.fraction, gauge->getBar()->getScaleX()) << "the full width is the layout's";
    gauge->removeFromParent();
  }
  // Holds for the layout without a MAX sprite too: an absent member is no binding error, unlike
  // one of the wrong class.
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GaugeTest, APartialValueAfterAFullOneShowsTheNumbersAgain) {
  CCBPartsGauge* gauge = loadGauge(true);
  ASSERT_NE(nullptr, gauge);
  // The full value hides the label and shows the mark, so the next call has to undo both. No time
  // is advanced in between, as label and mark change at once and only the bar is animated.
  gauge->setPoint(10, 10);
  gauge->setPoint(3, 10);
  EXPECT_TRUE(gauge->getLabel()->isVisible());
  EXPECT_STREQ("3/10", gauge->getLabel()->getString());
  EXPECT_FALSE(gauge->getMaxSprite()->isVisible());
}

TEST_F(GaugeTest, TheBarMovesOverHalfASecondAfterItsDelay) {
  CCBPartsGauge* gauge = loadGauge(true);
  ASSERT_NE(nullptr, gauge);
  CCBPartsGaugeBarSprite* bar = gauge->getBar();
  bar->setValueMax(100, false, 0);
  bar->setValue(100, false, 0);
  EXPECT_FLOAT_EQ(1.0f, bar->getGaugeScaleX()) << "without animation the bar is drawn at once";

  // The bar waits 0.25 s and then moves for 0.5 s, ending at 0.75 s. The checks fall at 0.2 s,
  // still full; at 0.5 s, halfway at 0.5; and at 0.8 s, empty.
  bar->setValue(0, true, 0.25f);
  testsupport::advanceSeconds(0.2f);
  EXPECT_FLOAT_EQ(1.0f, bar->getGaugeScaleX()) << "still waiting for the delay";
  testsupport::advanceSeconds(0.3f);
  EXPECT_NEAR(0.5f, bar->getGaugeScaleX(), 0.05f) << "half way through the animation";
  testsupport::advanceSeconds(0.3f);
  EXPECT_FLOAT_EQ(0.0f, bar->getGaugeScaleX());

  // A screen that sets the same point every frame does not hold the bar back.
  for (int frame = 0; frame < 31; ++frame) {
    bar->setValueMax(100, true, 0);
    bar->setValue(50, true, 0);
    testsupport::advanceFrames(1);
  }
  EXPECT_FLOAT_EQ(0.5f, bar->getGaugeScaleX());

  bar->setValue(150, false, 0);
  EXPECT_EQ(100, bar->getValue()) << "kept within the maximum";
  bar->setValue(-5, false, 0);
  EXPECT_EQ(0, bar->getValue());
  bar->setValueMax(-1, false, 0);
  EXPECT_EQ(100, bar->getValueMax()) << "a negative maximum is refused";
  // One line in all, although both a negative value and a negative maximum were given above.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("below the minimum"));
}

TEST_F(GaugeTest, ADelayedValueWaitsMovesAndReportsItsEndOnce) {
  struct Case {
    const char* name;
    float duration;
    float delay;
    float moving;  // the seconds the bar takes to move
  };
  const Case cases[] = {
    { "delay then duration", 1.0f, 0.5f, 1.0f },
    { "negative duration: half a second", -1.0f, 0.0f, CCBPartsGaugeBarSprite::kAnimationSeconds },
    { "zero duration: at once", 0.0f, 0.0f, 0.0f },
    { "zero duration after a delay", 0.0f, 0.3f, 0.0f },
  };
  EndCounter counter;
  CCBPartsGaugeBarSprite* bar = loadFullBar(&counter);
  ASSERT_NE(nullptr, bar);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Refills the bar before the counter is cleared, so that the end counted below can come from
    // setValueDelay() alone.
    bar->setValue(100, false, 0);
    counter.ends = 0;
    bar->setValueDelay(40, test.duration, test.delay);
    // The value is the new target from the start; only the drawn width waits for the delay and the
    // movement.
    EXPECT_EQ(40, bar->getValue());
    // Needs both to be zero: with no duration but a delay of 0.3 s, the bar is still drawn full
    // right after the call.
    const bool atOnce = test.delay == 0.0f && test.moving == 0.0f;
    EXPECT_FLOAT_EQ(atOnce ? 0.4f : 1.0f, bar->getGaugeScaleX());
    if (test.delay > 0.0f) {
      // Stops 0.05 s short of the delay for the check, then goes on to its exact end, so the
      // movement below is timed from there.
      testsupport::advanceSeconds(test.delay - 0.05f);
      EXPECT_FLOAT_EQ(1.0f, bar->getGaugeScaleX()) << "held through the delay";
      testsupport::advanceSeconds(0.05f);
    }
    if (test.moving > 0.0f) {
      testsupport::advanceSeconds(test.moving / 2);
      // The bar goes from 1.0 to 0.4, which puts its middle at 0.7. The tolerance allows for
      // movement in whole frames.
      EXPECT_NEAR(0.7f, bar->getGaugeScaleX(), 0.03f) << "half way";
      EXPECT_EQ(0, counter.ends);
      testsupport::advanceSeconds(test.moving / 2 - 0.05f);
      EXPECT_GT(bar->getGaugeScaleX(), 0.4f) << "still moving just before the end";
    }
    // Covers the 0.05 s left of the movement and as much again; for the cases without a movement
    // it gives the end time to be reported.
    testsupport::advanceSeconds(0.1f);
    EXPECT_FLOAT_EQ(0.4f, bar->getGaugeScaleX());
    EXPECT_FLOAT_EQ(0.8f, bar->getScaleX()) << "the full width is the layout's";
    EXPECT_EQ(1, counter.ends);
    testsupport::advanceSeconds(1.0f);
    EXPECT_EQ(1, counter.ends) << "reported once";
  }
}

TEST_F(GaugeTest, ALaterDelayedValueReplacesAPendingOne) {
  EndCounter counter;
  CCBPartsGaugeBarSprite* bar = loadFullBar(&counter);
  ASSERT_NE(nullptr, bar);

  // Moves from 1.0 towards 0.2 in one second, so after half a second the bar stands at about 0.6.
  bar->setValueDelay(20, 1.0f, 0.0f);
  testsupport::advanceSeconds(0.5f);
  const float midway = bar->getGaugeScaleX();
  EXPECT_NEAR(0.6f, midway, 0.03f);
  // The second starts from what is drawn, waits its own delay and ends once.
  bar->setValueDelay(80, 0.5f, 0.2f);
  testsupport::advanceSeconds(0.15f);
  EXPECT_FLOAT_EQ(midway, bar->getGaugeScaleX()) << "the first stopped where it was";
  // Together with the 0.15 s above this makes 0.8 s, past the 0.2 s delay and 0.5 s movement of
  // the second value.
  testsupport::advanceSeconds(0.65f);
  EXPECT_FLOAT_EQ(0.8f, bar->getGaugeScaleX());
  testsupport::advanceSeconds(1.0f);
  // The replaced movement must not report. A count of 2 would mean that it ran on beside the new
  // one.
  EXPECT_EQ(1, counter.ends);

  // The same value again still reports its end; without a delegate nothing is called.
  bar->setValueDelay(80, -1.0f, 0.0f);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(2, counter.ends);
  bar->setDelegate(nullptr);
  bar->setValueDelay(10, 0.0f, 0.0f);
  testsupport::advanceFrames(2);
  EXPECT_FLOAT_EQ(0.1f, bar->getGaugeScaleX());
  EXPECT_EQ(2, counter.ends);
}

TEST_F(GaugeTest, PvpPipsAndMaxMark) {
  struct Case {
    unsigned points;
    bool showMaxAtFull;
    const char* pips;
    bool maxShown;
  };
  // The cases share one gauge, so going from 9 points to 5 and then 4 also tests that pips and
  // mark are switched off again. Points above five light five pips.
  const Case cases[] = {
    { 0, true, "00000", false }, { 3, true, "11100", false }, { 5, true, "11111", true },
    { 9, true, "11111", true },  { 5, false, "11111", false }, { 4, false, "11110", false },
  };
  CCBPartsGaugePvp* gauge = loadPvp();
  ASSERT_NE(nullptr, gauge);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.points);
    gauge->setShowMaxAtFull(test.showMaxAtFull);
    gauge->setPoint(test.points);
    EXPECT_EQ(test.pips, visiblePips(gauge));
    EXPECT_EQ(test.maxShown, gauge->getMaxSprite()->isVisible());
  }
  // The stored points are capped as well, not just the pips drawn from them.
  gauge->setPoint(9);
  EXPECT_EQ(5, gauge->getPoint());

  // Entering shows the points again.
  gauge->setPoint(2);
  // Lights the last pip behind the gauge's back. With 2 points the display is now wrong, and
  // entering the scene has to put it right.
  gauge->getPip(4)->setVisible(true);
  // Removal drops the scene's reference, which could destroy the gauge before it is added again.
  // This reference bridges the gap and is given back once the scene holds the gauge.
  gauge->retain();
  gauge->removeFromParent();
  CCDirector::sharedDirector()->getRunningScene()->addChild(gauge);
  gauge->release();
  EXPECT_EQ("11000", visiblePips(gauge));
}

TEST_F(GaugeTest, WishPvpShowsUpToFifteenPips) {
  auto* gauge =
      dynamic_cast<CCBPartsGaugeWishPvp*>(load("CCBPartsGaugeWishPvp", CCBPartsGaugeWishPvpBuilderLoader::loader()));
  ASSERT_NE(nullptr, gauge);
  CCSprite* pips[CCBPartsGaugeWishPvp::kPipCount];
  for (int i = 0; i < CCBPartsGaugeWishPvp::kPipCount; ++i) pips[i] = gauge->getPip(i);
  // The gauge is reused, and the order alternates between high and low so that pips must go out as
  // well as light up. Values outside 0 to 15 are held to the nearest end: 20 lights all fifteen,
  // -3 none.
  const std::pair<int, const char*> cases[] = {
    { 20, "111111111111111" }, { 0, "000000000000000" }, { 7, "111111100000000" },
    { 15, "111111111111111" }, { -3, "000000000000000" },
  };
  for (const auto& test : cases) {
    gauge->setPvpPoint(test.first);
    EXPECT_EQ(test.second, visiblePips(pips, CCBPartsGaugeWishPvp::kPipCount)) << test.first;
  }
}

TEST_F(GaugeTest, BondGaugeBarsLabelAndMaxImage) {
  struct Case {
    unsigned now;
    unsigned reachable;
    unsigned max;
    bool mainShown;
    float mainWidth;
    float reachableWidth;
    const char* label;
    bool maxImageShown;
  };
  // Full width is 110, so 50 of 100 is 55 and 80 of 100 is 88. 1 of 1000 would be 0.11 wide and is
  // raised to 5.5. Both bars are measured against max, while the label shows now over reachable.
  const Case cases[] = {
    // An empty bond hides the main bar; the reachable bar still shows.
    { 0, 30, 100, false, 5.5f, 33.0f, "0/30", false },
    // A sliver is never drawn narrower than the bar's caps.
    { 1, 2, 1000, true, 5.5f, 5.5f, "1/2", false },
    { 50, 80, 100, true, 55.0f, 88.0f, "50/80", false },
    { 100, 100, 100, true, 110.0f, 110.0f, "100/100", true },
  };
  CCBPartsGaugeCardBeloved* gauge = loadBeloved();
  ASSERT_NE(nullptr, gauge);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    gauge->setPoint(test.now, test.reachable, test.max);
    testsupport::advanceSeconds(kAfterAnimation);
    EXPECT_EQ(test.mainShown, gauge->getMainBar()->isVisible());
    EXPECT_TRUE(gauge->getReachableBar()->isVisible());
    EXPECT_FLOAT_EQ(test.mainWidth, gauge->getMainBar()->getPreferredSize().width);
    EXPECT_FLOAT_EQ(test.reachableWidth, gauge->getReachableBar()->getPreferredSize().width);
    // The layout gives the bars a height of 8, which the gauge raises to 10.5 whatever the points
    // are.
    EXPECT_FLOAT_EQ(10.5f, gauge->getReachableBar()->getPreferredSize().height) << "the minimum height is the taller";
    EXPECT_STREQ(test.label, gauge->getLabel()->getString());
    EXPECT_EQ(test.maxImageShown, gauge->getMaxImage()->isVisible());
  }

  gauge->setLabelBelovedUp(3, 5, 10);
  EXPECT_STREQ("3→5/10", gauge->getLabel()->getString());
  gauge->setLabelBelovedMaxUp(10, 12);
  EXPECT_STREQ("MAX10→12", gauge->getLabel()->getString());

  gauge->setLabePositionType(CCBPartsGaugeCardBeloved::kLabelPositionBelow);
  EXPECT_EQ(CCPoint(119, -15), gauge->getLabel()->getPosition());
  gauge->setLabePositionType(CCBPartsGaugeCardBeloved::kLabelPositionBeside);
  EXPECT_EQ(CCPoint(164, -3), gauge->getLabel()->getPosition());
  // 2 is neither of the positions used above. The label was last put beside the gauge, so
  // unchanged coordinates show that the call did nothing.
  gauge->setLabePositionType(static_cast<CCBPartsGaugeCardBeloved::LabelPosition>(2));
  EXPECT_EQ(CCPoint(164, -3), gauge->getLabel()->getPosition()) << "another type leaves the label";

  gauge->setLabelPointVisible(false);
  EXPECT_FALSE(gauge->isLabelPointVisible());
  gauge->setLabelPointVisible(true);
  EXPECT_TRUE(gauge->isLabelPointVisible());
}

TEST_F(GaugeTest, TheNineSliceBarTweensItsWidth) {
  CCBPartsGaugeCardBeloved* gauge = loadBeloved();
  ASSERT_NE(nullptr, gauge);
  CCBPartsGaugeBarSprite9* bar = gauge->getReachableBar();
  EXPECT_FLOAT_EQ(80.0f, bar->getMaxSize().width) << "until set, the maximum is the layout's size";
  // The full size comes before the values, as the width drawn is a share of it: 10 of 10 gives
  // 100.
  bar->setMaxSize(CCSize(100, 10));
  bar->setValueMax(10, false, 0);
  bar->setValue(10, false, 0);
  EXPECT_FLOAT_EQ(100.0f, bar->getPreferredSize().width);
  bar->setValue(0, true, 0);
  testsupport::advanceSeconds(CCBPartsGaugeBarSprite9::kAnimationSeconds / 2);
  EXPECT_NEAR(50.0f, bar->getPreferredSize().width, 5.0f);
  testsupport::advanceSeconds(CCBPartsGaugeBarSprite9::kAnimationSeconds / 2 + 0.05f);
  // Goes down to 0, not 5.5. The gauge's setPoint() is not called in this test, and the bar by
  // itself has no such lower limit here.
  EXPECT_FLOAT_EQ(0.0f, bar->getPreferredSize().width);
}

TEST_F(GaugeTest, AMemberOfTheWrongClassIsLeftNullWithOneErrorLine) {
  LayoutNode gauge("CCBPartsGauge");
  // A plain sprite under the name of the bar: the name matches, the class does not, so the member
  // stays null.
  gauge.child(LayoutNode("CCSprite").member("ccbSpriteGauge_", kCCBTargetTypeDocumentRoot))
      .child(LayoutNode("CCLabelBMFont").member("ccbLabelPoint_", kCCBTargetTypeDocumentRoot));
  write("CCBPartsGaugeWrongBar", LayoutBuilder().root(gauge));
  auto* read = dynamic_cast<CCBPartsGauge*>(
      Util::loadCustomParts("CCBPartsGauge", "CCBPartsGaugeWrongBar", CCBPartsGaugeBuilderLoader::loader()));
  ASSERT_NE(nullptr, read);
  EXPECT_EQ(nullptr, read->getBar());
  EXPECT_EQ(1u, bindingErrors());
  // The space after the class name keeps a line about CCBPartsGaugePvp from matching.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Classes/ccb/parts/gauge/CCBPartsGauge "));
  // Runs with a null bar and a null MAX sprite, so setPoint() has to check both before using them.
  read->setPoint(4, 10);
  EXPECT_STREQ("4/10", read->getLabel()->getString()) << "the rest of the gauge works on";

  // Without this, the line logged for the bar would be counted again for the pip below.
  engine::LogRecorder::getInstance()->clear();
  LayoutNode pvp("CCBPartsGaugePvp");
  pvp.child(LayoutNode("CCSprite").member("ccbSpriteBp1_", kCCBTargetTypeDocumentRoot))
      .child(LayoutNode("CCLabelBMFont").member("ccbSpriteBp2_", kCCBTargetTypeDocumentRoot));
  write("CCBPartsGaugePvpWrongPip", LayoutBuilder().root(pvp));
  auto* readPvp = dynamic_cast<CCBPartsGaugePvp*>(
      Util::loadCustomParts("CCBPartsGaugePvp", "CCBPartsGaugePvpWrongPip", CCBPartsGaugePvpBuilderLoader::loader()));
  ASSERT_NE(nullptr, readPvp);
  EXPECT_NE(nullptr, readPvp->getPip(0));
  EXPECT_EQ(nullptr, readPvp->getPip(1));
  EXPECT_EQ(1u, bindingErrors());
  // Walks over the null second pip and the three pips this layout lacks, and the first one must
  // still be lit.
  readPvp->setPoint(5);
  EXPECT_TRUE(readPvp->getPip(0)->isVisible());
}

TEST_F(GaugeTest, GaugesReadOnlyBecauseTheyRegisterTheirBars) {
  // The same layouts under a plain node loader: the bar classes are unknown to the reader.
  EXPECT_EQ(nullptr, Util::loadCustomParts("CCBPartsGauge", CCNodeLoader::loader()));
  EXPECT_EQ(nullptr, Util::loadCustomParts("CCBPartsGaugeCardBeloved", CCNodeLoader::loader()));
  // The closing quote is part of the search, so the line about CCBPartsGaugeBarSprite9 is not
  // counted here.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("\"CCBPartsGaugeBarSprite\""));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("\"CCBPartsGaugeBarSprite9\""));
  // The same files read once the gauges' own builder loaders are used, so the failures above come
  // from the loader and not from the layouts.
  EXPECT_NE(nullptr, loadGauge(true));
  EXPECT_NE(nullptr, loadBeloved());
}

TEST_F(GaugeTest, TheQuestGaugeButtonDoesNothing) {
  LayoutNode root("CCBPartsGaugeQuest");
  // The button calls a selector on the document root by name, so the gauge must know btnClicked
  // for the action to be registered.
  root.child(LayoutNode("CCControlButton")
                 .propBlockCCControl("ccControl", "btnClicked", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside));
  write("CCBPartsGaugeQuest", LayoutBuilder().root(root));
  auto* gauge = dynamic_cast<CCBPartsGaugeQuest*>(load("CCBPartsGaugeQuest", CCBPartsGaugeQuestBuilderLoader::loader()));
  ASSERT_NE(nullptr, gauge);
  auto* button = dynamic_cast<CCControlButton*>(gauge->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, button);
  EXPECT_EQ(1u, button->actionCountForControlEvent(CCControlEventTouchUpInside)) << "the selector resolves";
  // Pressing must neither fail nor add a child; the button stays the gauge's one child.
  button->sendActionsForControlEvents(CCControlEventTouchUpInside);
  EXPECT_EQ(1u, gauge->getChildrenCount());
}

}  // namespace
}  // namespace headertest
