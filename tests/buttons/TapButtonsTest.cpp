// @file The control buttons of the layouts: the tap sound of the sound-tap button and the
// reports of the long-tap count button, with touches through the dispatcher and frames of 1/60 s.
#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/button/CCBPartsLongTapCountButton.h"
#include "Classes/ccb/parts/button/CCBPartsLongTapCountButtonDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsOneButton.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "tests/buttons/ButtonsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TouchSimulator.h"

namespace buttonstest {
namespace {

using testsupport::advanceSeconds;
using testsupport::TouchSimulator;

// Simulated touches press a button on the scene while a hand-driven clock lets frames pass, and
// the outcome is read from the played effects or from the delegate reports. The fixture is itself
// the delegate of the long-tap button, so a report lands in m_reports together with the seconds
// since the press began. A press follows a fixed order: down() notes the start time, holdUntil()
// runs frames up to a moment counted from it, and the finger then moves, lifts or cancels.
// expectReports() compares the collected list with the expected one. The list grows across
// presses, so a test clears it before the next one.
const CCPoint kCentre(160, 200);

class TapButtonsTest : public ButtonsTest, public CCBPartsLongTapCountButtonDelegate {
 protected:
  // A one-button row whose button is a sound-tap button centred at (160, 200).
  CCBPartsButtonSoundTap* showSoundTap() {
    LayoutBuilder layout;
    layout.root(LayoutNode("CCBPartsOneButton")
                    .child(controlButton("ccbOneButton_", 1, kCentre.x, kCentre.y, "buttonClicked:",
                                         "CCBPartsButtonSoundTap")));
    auto* row = show<CCBPartsOneButton>(layout, "CCBPartsOneButton", CCBPartsOneButtonBuilderLoader::loader());
    // Null when the layout did not load or when its button was built as another class; the test
    // asserts on it before use.
    return row ? dynamic_cast<CCBPartsButtonSoundTap*>(row->getButton()) : nullptr;
  }

  // A long-tap count button 100 × 40 centred at (160, 200), read from a layout.
  CCBPartsLongTapCountButton* showLongTap() {
    LayoutBuilder layout;
    layout.root(LayoutNode("CCNode").child(
        controlButton("", 1, kCentre.x, kCentre.y, "", "CCBPartsLongTapCountButton", 100, 40)));
    CCNode* root = read(layout, "CCBPartsLongTapCountButton", CCBPartsLongTapCountButtonBuilderLoader::loader());
    if (!root) return nullptr;
    scene()->addChild(root);
    // The layout names no member for this button, so it is found by its tag.
    auto* button = dynamic_cast<CCBPartsLongTapCountButton*>(root->getChildByTag(1));
    if (button) button->setDelegate(this);
    return button;
  }

  // Each report with the time since the finger came down, by the clock that moves a frame's
  // time before each frame.
  void pressedLongTapButton(CCBPartsLongTapCountButton::eTapType type, CCBPartsLongTapCountButton*) override {
    // The type is kept as a plain int: in the expectations 1 is a tick during the hold and 0 the
    // single tap on release.
    m_reports.emplace_back(type, sinceDown());
  }

  static uint64_t nowMicros() { return engine::DeviceClock::getInstance()->steadyMicros(); }
  // The subtraction is done on whole microseconds before the conversion, since a float could not
  // hold a large clock value to the microsecond: 400000 becomes 0.4.
  float sinceDown() const { return static_cast<float>(nowMicros() - m_downMicros) / 1e6f; }
  void down(const CCPoint& point) {
    // Set before the touch is sent, so that a report made during the touch itself is timed from
    // this press and not from the one before.
    m_downMicros = nowMicros();
    m_finger.down(point);
  }
  // Holds until `seconds` after the finger came down.
  void holdUntil(float seconds) { advanceSeconds(seconds - sinceDown()); }

  void expectReports(const std::vector<std::pair<int, float>>& expected) {
    // A wrong count ends this helper at once, which keeps the index below within both lists; the
    // calling test goes on.
    ASSERT_EQ(expected.size(), m_reports.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(expected[i].first, m_reports[i].first) << "report " << i;
      // The tolerance is far below one frame (about 0.0167 s), so a tick one frame early or late
      // fails. The expected times fall on whole frames: 0.4 s is 24 frames, 0.7 s is 42.
      EXPECT_NEAR(expected[i].second, m_reports[i].second, 1e-3) << "report " << i;
    }
  }

  testsupport::ManualClock m_clock;
  TouchSimulator m_finger;
  uint64_t m_downMicros { 0 };
  std::vector<std::pair<int, float>> m_reports;
};

TEST_F(TapButtonsTest, TheSoundTapButtonSoundsOnAnAcceptedTouchDownWithItsFlagOn) {
  CCBPartsButtonSoundTap* button = showSoundTap();
  ASSERT_NE(nullptr, button);
  // Read before any setter runs: the flag is on by default.
  EXPECT_TRUE(button->getSoundFlag());
  struct Case {
    bool soundFlag;
    bool enabled;
    CCPoint point;
    bool sounds;
  };
  const Case cases[] = {
    { true, true, kCentre, true },
    { false, true, kCentre, false },
    { true, false, kCentre, false },     // a disabled button takes no touch
    { true, true, CCPoint(20, 20), false },  // nor one beside it
  };
  // One button serves all rows, so each row sets both properties again; the last row, for
  // instance, re-enables what the third disabled.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << c.soundFlag << " enabled " << c.enabled << " x " << c.point.x);
    // Forgets the effects of the previous row, so the counts below belong to this touch alone.
    m_sound.clear();
    button->setSoundFlag(c.soundFlag);
    button->setEnabled(c.enabled);
    m_finger.down(c.point);
    // Checked while the finger is still down, which ties the sound to the touch and not to the
    // release.
    EXPECT_EQ(c.sounds ? std::vector<std::string> { "se_1000.mp3" } : std::vector<std::string> {},
              effectsPlayed());
    m_finger.up(c.point);
    EXPECT_EQ(c.sounds ? 1u : 0u, effectsPlayed().size()) << "nothing more on release";
  }
}

TEST_F(TapButtonsTest, HeldStillTheButtonTicksAtPointFourThenEveryPointThreeSeconds) {
  CCBPartsLongTapCountButton* button = showLongTap();
  ASSERT_NE(nullptr, button);
  down(kCentre);
  // Halfway between frames of interest: the third tick falls at 1.0 s and a fourth would come at
  // 1.3 s.
  holdUntil(1.05f);
  // Read before the finger lifts, because the release sets the count back to 0.
  EXPECT_EQ(3, button->getCount());
  m_finger.up(kCentre);
  // Three ticks and no entry of type 0: a release after ticks does not count as a tap as well.
  expectReports({ { 1, 0.4f }, { 1, 0.7f }, { 1, 1.0f } });
  EXPECT_EQ(0, button->getCount());
  EXPECT_FALSE(button->isTracking());

  // The rate stays the same however long the press goes on.
  m_reports.clear();
  down(kCentre);
  // 0.4 + 5 × 0.3 = 1.9 s is the sixth tick, and a seventh would come at 2.2 s.
  holdUntil(2.05f);
  m_finger.up(kCentre);
  expectReports({ { 1, 0.4f }, { 1, 0.7f }, { 1, 1.0f }, { 1, 1.3f }, { 1, 1.6f }, { 1, 1.9f } });
}

TEST_F(TapButtonsTest, AShortPressIsOneTapAndACancelledOneNothing) {
  CCBPartsLongTapCountButton* button = showLongTap();
  ASSERT_NE(nullptr, button);
  down(kCentre);
  // Short of the first tick at 0.4 s, so the release is what makes the report.
  holdUntil(0.2f);
  m_finger.up(kCentre);
  expectReports({ { 0, 0.2f } });

  m_reports.clear();
  down(kCentre);
  holdUntil(0.2f);
  m_finger.cancel(kCentre);
  // Runs on past 0.4 s and 0.7 s, where ticks would fall if the cancelled press were still being
  // timed.
  holdUntil(1.0f);
  EXPECT_TRUE(m_reports.empty());

  // A touch beside the button is not timed.
  down(CCPoint(20, 20));
  holdUntil(1.0f);
  m_finger.up(CCPoint(20, 20));
  EXPECT_TRUE(m_reports.empty());
}

TEST_F(TapButtonsTest, AFingerThatLeavesTheThirtyPointSquareEndsTheReportsOfItsPress) {
  CCBPartsLongTapCountButton* button = showLongTap();
  ASSERT_NE(nullptr, button);
  struct Case {
    CCPoint offset;
    float movedAt;
    float releasedAt;
    std::vector<std::pair<int, float>> reports;
  };
  // The limit is 30 points on each axis: 31 on one axis ends the press, while (30, -30) still
  // counts although it lies about 42 points away and beyond the button's half height of 20. In the
  // third row the finger leaves at 0.5 s, so the tick of 0.4 s stays and those of 0.7 s and 1.0 s
  // do not come.
  const Case cases[] = {
    { CCPoint(31, 0), 0.1f, 1.05f, {} },
    { CCPoint(0, -31), 0.1f, 0.2f, {} },  // no tap either
    { CCPoint(31, 0), 0.5f, 1.05f, { { 1, 0.4f } } },
    { CCPoint(30, -30), 0.1f, 1.05f, { { 1, 0.4f }, { 1, 0.7f }, { 1, 1.0f } } },
    { CCPoint(-20, 20), 0.1f, 0.2f, { { 0, 0.2f } } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "moved by " << c.offset.x << ", " << c.offset.y << " at " << c.movedAt);
    m_reports.clear();
    down(kCentre);
    holdUntil(c.movedAt);
    m_finger.move(kCentre + c.offset);
    holdUntil(c.releasedAt);
    // Lifted where it was moved to, so the release brings no further movement of its own.
    m_finger.up(kCentre + c.offset);
    expectReports(c.reports);
  }
}

}  // namespace
}  // namespace buttonstest
