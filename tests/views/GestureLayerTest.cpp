// @file The gesture layer: swipes, long taps, taps and double taps at their distance and time limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/customView/XTLayer.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"

namespace viewstest {
namespace {

using testsupport::TouchSimulator;

// Records the gestures it hears, in order, as short words.
class GestureLog : public XTLayer {
 public:
  static GestureLog* create() {
    return engine::createAutoreleased<GestureLog>([](GestureLog* layer) { return layer->init(); });
  }
  void xtTouchesBegan(CCPoint /*position*/) override { beganAt = millisecondNow(); }
  void xtTouchesEnded(CCPoint /*position*/) override { events.push_back("ended"); }
  void xtTapGesture(CCPoint /*position*/) override { events.push_back("tap"); }
  void xtDoubleTapGesture(CCPoint /*position*/) override { events.push_back("double"); }
  void xtLongTapGesture(CCPoint /*position*/) override { events.push_back("long"); }
  void xtSwipeGesture(XTTouchDirection direction, float distance, float /*speed*/) override {
    events.push_back("swipe" + std::to_string(direction));
    distances.push_back(distance);
  }
  int64_t beganAt { 0 };
  std::vector<std::string> events;
  std::vector<float> distances;
};

class GestureLayerTest : public testsupport::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    m_layer = GestureLog::create();
    m_layer->setTouchMode(kCCTouchesOneByOne);
    m_layer->setTouchEnabled(true);
    scene()->addChild(m_layer);
  }
  // Lifts the finger at `to` when exactly `millis` have passed since it went down at `from`.
  void pressFor(const CCPoint& from, const CCPoint& to, int64_t millis, bool moveFirst = true) {
    m_finger.down(from);
    if (moveFirst) m_finger.move(to);
    const int64_t passed = XTLayer::millisecondNow() - m_layer->beganAt;
    m_clock.advance(static_cast<double>(millis - passed) / 1000.0);
    m_finger.up(to);
  }
  // Lets the double-tap interval run out.
  static void waitForTapDecision() { testsupport::advanceFrames(20); }

  testsupport::ManualClock m_clock;
  TouchSimulator m_finger;
  GestureLog* m_layer { nullptr };
};

TEST_F(GestureLayerTest, SwipesNeedMoreThanThirtyPercentOfTheWindowInUnderHalfASecond) {
  // The design window is 320 x 544: 30 % is 96 points across and 163.2 up.
  struct Case {
    CCPoint to;
    int64_t millis;
    std::string expected;
  } cases[] = {
      { CCPoint(197, 200), 100, "swipe0" },  // 97 to the right
      { CCPoint(3, 200), 100, "swipe1" },    // 97 to the left
      { CCPoint(196, 200), 100, "tap" },     // exactly 30 %: falls through to the tap rule
      { CCPoint(197, 200), 500, "tap" },     // exactly 500 ms
      { CCPoint(197, 200), 499, "swipe0" },
      { CCPoint(100, 364), 100, "swipe3" },  // 164 up
      { CCPoint(100, 36), 100, "swipe2" },   // 164 down
      { CCPoint(300, 400), 100, "tap" },     // |dx| = |dy|: neither direction
  };
  for (const Case& c : cases) {
    m_layer->events.clear();
    pressFor(CCPoint(100, 200), c.to, c.millis);
    waitForTapDecision();
    // A moved single tap reports no tap: only the end hook remains for the fall-through cases.
    std::vector<std::string> expected;
    if (c.expected != "tap") expected.push_back(c.expected);
    expected.push_back("ended");
    EXPECT_EQ(expected, m_layer->events) << c.to.x << "," << c.to.y << " in " << c.millis;
  }
}

TEST_F(GestureLayerTest, ASwipeReportsItsDistanceBeforeTheEndHook) {
  pressFor(CCPoint(200, 200), CCPoint(50, 210), 200);
  ASSERT_EQ((std::vector<std::string> { "swipe1", "ended" }), m_layer->events);
  EXPECT_FLOAT_EQ(150, m_layer->distances[0]);
}

TEST_F(GestureLayerTest, AHoldOfTwoSecondsIsALongTapOnReleaseAndNoTap) {
  pressFor(CCPoint(100, 100), CCPoint(100, 100), 1999, false);
  waitForTapDecision();
  EXPECT_EQ((std::vector<std::string> { "ended", "tap" }), m_layer->events);
  m_layer->events.clear();
  pressFor(CCPoint(100, 100), CCPoint(100, 100), 2000, false);
  waitForTapDecision();
  EXPECT_EQ((std::vector<std::string> { "long", "ended" }), m_layer->events);
}

TEST_F(GestureLayerTest, TapsAreCountedUntilTheIntervalEnds) {
  m_finger.tap(CCPoint(50, 50));
  EXPECT_EQ((std::vector<std::string> { "ended" }), m_layer->events);
  waitForTapDecision();
  EXPECT_EQ((std::vector<std::string> { "ended", "tap" }), m_layer->events);

  m_layer->events.clear();
  m_finger.doubleTap(CCPoint(50, 50));
  waitForTapDecision();
  EXPECT_EQ((std::vector<std::string> { "ended", "ended", "double" }), m_layer->events);

  m_layer->events.clear();
  for (int i = 0; i < 3; ++i) m_finger.tap(CCPoint(50, 50));
  waitForTapDecision();
  EXPECT_EQ((std::vector<std::string> { "ended", "ended", "ended" }), m_layer->events);
}

TEST_F(GestureLayerTest, MovementCancelsASingleTapButNotADoubleTap) {
  m_finger.drag(CCPoint(50, 50), CCPoint(52, 50), 1);
  waitForTapDecision();
  EXPECT_EQ((std::vector<std::string> { "ended" }), m_layer->events);

  m_layer->events.clear();
  m_finger.drag(CCPoint(50, 50), CCPoint(52, 50), 1);
  m_finger.drag(CCPoint(50, 50), CCPoint(52, 50), 1);
  waitForTapDecision();
  EXPECT_EQ((std::vector<std::string> { "ended", "ended", "double" }), m_layer->events);
}

}  // namespace
}  // namespace viewstest
