// @file Playing a touch script: design points to frame pixels, the touch switches, fingers and their ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/CCEGLView.h"
#include "host/TouchPlayer.h"
#include "tests/support/SceneTest.h"

namespace {

using host::TouchPlayer;
using host::TouchScript;

// Plays parsed touch scripts frame by frame into recording callbacks and checks which touch events
// and texts come out, and at which frame. Each test builds a player from script text, then calls
// play with rising frame numbers. The callbacks append to the fixture's vectors, and the
// assertions read those. Tests flip the switches after the player is built, so they rely on the
// player seeing the fixture's own switches and not a snapshot.
struct Delivered {
  std::string kind;
  int id;
  float x, y;
};

class TouchPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::resetScene();
    // 640 × 1136 pixels showing 320 × 480 points: 2 pixels a point, 88 pixels above and below.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, 1136);
    CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
  }
  void TearDown() override { testsupport::resetScene(); }

  // A script that does not parse is recorded as a failure but does not stop the test: the player
  // then runs an empty script. The callbacks capture the fixture, so a player must not outlive it.
  TouchPlayer player(const std::string& text) {
    std::string error;
    auto script = TouchScript::parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    host::TouchSink sink;
    // `kind` is kept as a bare pointer, which holds up because string literals are passed in.
    auto recorder = [this](const char* kind) {
      return [this, kind](int id, float x, float y) { m_delivered.push_back(Delivered { kind, id, x, y }); };
    };
    sink.begin = recorder("begin");
    sink.move = recorder("move");
    sink.end = recorder("end");
    sink.cancel = recorder("cancel");
    sink.text = [this](const std::string& text) { m_texts.push_back(text); };
    return TouchPlayer(script ? *script : TouchScript(), m_switches, sink,
                       [this](const std::string& line) { m_reports.push_back(line); });
  }

  // Each event leaves a trailing space, so a tap by finger 0 reads "begin0 end0 ".
  std::string kinds() const {
    std::string all;
    for (const Delivered& d : m_delivered) all += d.kind + std::to_string(d.id) + " ";
    return all;
  }

  host::TouchSwitches m_switches;
  std::vector<Delivered> m_delivered;
  std::vector<std::string> m_texts;
  std::vector<std::string> m_reports;
};

TEST_F(TouchPlayerTest, DesignPointsBecomeFramePixelsThroughTheShowAllMapping) {
  // Design y runs up from the bottom and pixel y runs down from the top. For (10, 470), x is 10 ×
  // 2 = 20 and y is 88 + (480 − 470) × 2 = 108.
  const struct {
    CCPoint design;
    CCPoint pixel;
  } cases[] = {{{0, 0}, {0, 1048}}, {{160, 240}, {320, 568}}, {{320, 480}, {640, 88}}, {{10, 470}, {20, 108}}};
  for (const auto& c : cases) {
    CCPoint pixel = TouchPlayer::designToFramePixel(c.design);
    EXPECT_FLOAT_EQ(pixel.x, c.pixel.x);
    EXPECT_FLOAT_EQ(pixel.y, c.pixel.y);
    // And back through the view's own touch mapping (view points run down from the top).
    CCPoint view = CCEGLView::sharedOpenGLView()->frameToView(pixel);
    EXPECT_FLOAT_EQ(view.x, c.design.x);
    EXPECT_FLOAT_EQ(480 - view.y, c.design.y);
  }
}

TEST_F(TouchPlayerTest, StepsAreDeliveredBeforeTheirFrame) {
  TouchPlayer touches = player("3 tap 160 240\n");
  touches.play(1);
  touches.play(2);
  EXPECT_TRUE(m_delivered.empty());
  // The tap begins on frame 3 and ends on frame 4, so this call delivers the begin alone.
  touches.play(3);
  ASSERT_EQ(kinds(), "begin0 ");
  EXPECT_FLOAT_EQ(m_delivered[0].x, 320);
  EXPECT_FLOAT_EQ(m_delivered[0].y, 568);
  touches.play(4);
  EXPECT_EQ(kinds(), "begin0 end0 ");
  // One report for the begin and one for the end.
  EXPECT_EQ(m_reports.size(), 2u);
}

TEST_F(TouchPlayerTest, TextsCloseTheEditDialogBeforeTheirFrame) {
  TouchPlayer touches = player("2 text 新しい 名前\n2 tap 10 10\n5 text x\n");
  touches.play(1);
  EXPECT_TRUE(m_texts.empty());
  // Jumping from frame 1 to 4 still delivers the steps of the frames between: the text of frame 2
  // and the tap of frames 2 and 3.
  touches.play(4);
  EXPECT_EQ(m_texts, std::vector<std::string>{ "新しい 名前" });
  EXPECT_EQ(kinds(), "begin0 end0 ");
  touches.play(5);
  EXPECT_EQ(m_texts, (std::vector<std::string>{ "新しい 名前", "x" }));
  EXPECT_NE(std::find(m_reports.begin(), m_reports.end(), "text: frame 2 \"新しい 名前\""), m_reports.end());
}

TEST_F(TouchPlayerTest, NoTouchReachesTheGameWhileTouchIsOff) {
  TouchPlayer touches = player("1 tap 10 10\n5 tap 20 20\n");
  m_switches.touch = false;
  // Both steps of the first tap, at frames 1 and 2, fall due while touch is off. They are dropped
  // and not saved up: after touch is back, only the second tap arrives.
  touches.play(2);
  EXPECT_TRUE(m_delivered.empty());
  EXPECT_NE(m_reports.at(0).find("touch is off"), std::string::npos);
  m_switches.touch = true;
  touches.play(6);
  EXPECT_EQ(kinds(), "begin0 end0 ");
}

TEST_F(TouchPlayerTest, AGestureUnderWayWhenTouchGoesOffIsCancelled) {
  TouchPlayer touches = player("1 drag 0 0 100 0\n");
  touches.play(2);
  EXPECT_EQ(kinds(), "begin0 move0 ");
  m_switches.touch = false;
  touches.play(3);
  m_switches.touch = true;
  // The drag would have ended on frame 12. Touch is on again for most of it, yet no move or end
  // follows the cancel.
  touches.play(20);
  EXPECT_EQ(kinds(), "begin0 move0 cancel0 ");
}

TEST_F(TouchPlayerTest, ASecondFingerWaitsForMultiTouch) {
  // The press holds finger 0 from frame 1 to 61, so the tap at frames 2 and 3 falls inside it.
  // Without multi-touch that tap is lost, even though play runs on to frame 100.
  const char* script = "1 longpress 10 10 1\n2 tap 50 50\n";
  {
    TouchPlayer touches = player(script);
    touches.play(100);
    EXPECT_EQ(kinds(), "begin0 end0 ");
  }
  // Both players record into the same vector, so the first run's events must go before the second
  // is compared.
  m_delivered.clear();
  m_switches.multiTouch = true;
  TouchPlayer touches = player(script);
  touches.play(100);
  EXPECT_EQ(kinds(), "begin0 begin1 end1 end0 ");
}

}  // namespace
