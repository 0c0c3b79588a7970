// @file The touch script: its lines, the steps each gesture makes, and the errors of malformed lines.
#include <gtest/gtest.h>

#include "host/TouchScript.h"

namespace {

using host::TouchPhase;
using host::TouchScript;
using host::TouchStep;

// Parses short touch scripts and checks the steps, links and texts they turn into, and the error
// text for lines that are refused. Most tests go through this helper, which records a parse error
// as a failure and returns an empty script in its place. Because the script can be empty, the
// tests assert the sizes before they index into it. The refusal tests call parse or load directly,
// since there an empty result is what they want.
TouchScript parsed(const std::string& text) {
  std::string error;
  auto script = TouchScript::parse(text, error);
  EXPECT_TRUE(script.has_value()) << error;
  return script ? *script : TouchScript();
}

TEST(TouchScriptTest, TapBeginsAtItsFrameAndEndsOnTheNext) {
  TouchScript script = parsed("5 tap 10 20\n");
  ASSERT_EQ(script.steps().size(), 2u);
  EXPECT_EQ(script.steps()[0].frame, 5);
  EXPECT_EQ(script.steps()[0].phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(script.steps()[0].point.x, 10);
  EXPECT_FLOAT_EQ(script.steps()[0].point.y, 20);
  EXPECT_EQ(script.steps()[1].frame, 6);
  EXPECT_EQ(script.steps()[1].phase, TouchPhase::Ended);
}

TEST(TouchScriptTest, DragMovesInEvenStepsOneAFrameToItsEnd) {
  TouchScript script = parsed("1 drag 0 0 100 -50");
  const std::vector<TouchStep>& steps = script.steps();
  // One begin, kDragSteps moves and one end. The 10 points expected for each move fit 10 moves
  // over a distance of 100, which makes 12 steps on frames 1 to 12.
  ASSERT_EQ(steps.size(), static_cast<size_t>(TouchScript::kDragSteps + 2));
  EXPECT_EQ(steps.front().phase, TouchPhase::Began);
  for (int i = 1; i <= TouchScript::kDragSteps; ++i) {
    EXPECT_EQ(steps[i].phase, TouchPhase::Moved);
    EXPECT_EQ(steps[i].frame, 1 + i);
    EXPECT_FLOAT_EQ(steps[i].point.x, 10.0f * i);
  }
  // The last move already stands on the end point, so the end one frame later lifts the finger
  // without a jump.
  EXPECT_FLOAT_EQ(steps[TouchScript::kDragSteps].point.y, -50);
  EXPECT_EQ(steps.back().phase, TouchPhase::Ended);
  EXPECT_EQ(steps.back().frame, TouchScript::kDragSteps + 2);
  EXPECT_FLOAT_EQ(steps.back().point.x, 100);
}

TEST(TouchScriptTest, LongPressHoldsForItsSecondsAtSixtyFramesASecond) {
  const struct {
    const char* line;
    long endFrame;
  } cases[] = {{"10 longpress 5 5", 70}, {"10 longpress 5 5 0.5", 40}, {"10 longpress 5 5 2", 130}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TouchScript script = parsed(c.line);
    ASSERT_EQ(script.steps().size(), 2u);
    EXPECT_EQ(script.steps()[0].frame, 10);
    EXPECT_EQ(script.steps()[1].frame, c.endFrame);
    EXPECT_EQ(script.steps()[1].phase, TouchPhase::Ended);
  }
}

TEST(TouchScriptTest, StepsOfAllGesturesComeByFrameWithCommentsAndBlankLinesSkipped) {
  TouchScript script = parsed(
      "# a comment\n"
      "\n"
      "30 tap 1 1   # the second gesture\n"
      "  2 longpress 3 4 1\n");
  ASSERT_EQ(script.gestureCount(), 2);
  ASSERT_EQ(script.steps().size(), 4u);
  // Steps are sorted by frame, while the gesture number keeps the order of the lines. The tap is
  // gesture 0 with frames 30 and 31; the press is gesture 1 with frames 2 and 2 + 60 = 62, so it
  // encloses the tap.
  const long frames[] = {2, 30, 31, 62};
  const int gestures[] = {1, 0, 0, 1};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(script.steps()[i].frame, frames[i]);
    EXPECT_EQ(script.steps()[i].gesture, gestures[i]);
  }
  EXPECT_EQ(script.lastFrame(), 62);
}

TEST(TouchScriptTest, LinksComeByFrameBesideTheTouchesAndCountForTheLastFrame) {
  TouchScript script = parsed(
      "40 link action:changeScene/16009\n"
      "10 tap 1 1\n"
      "20 link https://game.example/page\n");
  ASSERT_EQ(script.links().size(), 2u);
  EXPECT_EQ(script.links()[0].frame, 20);
  EXPECT_EQ(script.links()[0].url, "https://game.example/page");
  EXPECT_EQ(script.links()[1].frame, 40);
  EXPECT_EQ(script.links()[1].url, "action:changeScene/16009");
  EXPECT_EQ(script.gestureCount(), 1) << "a link is no gesture";
  EXPECT_EQ(script.steps().size(), 2u);
  // The tap is over on frame 11, so the 40 can only come from the later link.
  EXPECT_EQ(script.lastFrame(), 40);
}

TEST(TouchScriptTest, TextTakesTheRestOfItsLineWithTheSpacesInsideKept) {
  // Spaces around the text and the comment after it are cut, while the two spaces inside it stay.
  TouchScript script = parsed("9 text  新しい  名前 # a rename\n4 text x\n2 tap 1 1\n");
  ASSERT_EQ(script.texts().size(), 2u);
  EXPECT_EQ(script.texts()[0].frame, 4);
  EXPECT_EQ(script.texts()[0].text, "x");
  EXPECT_EQ(script.texts()[1].frame, 9);
  EXPECT_EQ(script.texts()[1].text, "新しい  名前");
  EXPECT_EQ(script.steps().size(), 2u) << "a text step is no touch";
  // The tap of frame 2 ends on frame 3. The text on frame 9 does not count for the last frame,
  // unlike a link.
  EXPECT_EQ(script.lastFrame(), 3);
}

TEST(TouchScriptTest, MalformedLinesAreRefusedWithTheirLineNumber) {
  // Two cases get past a plain number conversion: the C library reads "nan" as a number, and the
  // twenty nines do not fit a 64-bit integer.
  const char* cases[] = {
      "tap 1 2",                 // no frame
      "0 tap 1 2",               // frames count from 1
      "-3 tap 1 2",
      "1.5 tap 1 2",
      "5 tap 1",                 // too few numbers
      "5 tap 1 2 3",             // too many
      "5 tap x 2",
      "5 drag 1 2 3",
      "5 longpress 1 2 0",       // no hold
      "5 longpress 1 2 -1",
      "5 longpress 1 2 1 9",
      "5 swipe 1 2 3 4",
      "5 link",                  // no address
      "5 link a b",              // an address is one word
      "5 text",                  // no text
      "5 text # only a comment",
      "5 tap nan 2",
      "99999999999999999999 tap 1 2",
  };
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    std::string error;
    EXPECT_FALSE(TouchScript::parse(std::string("1 tap 0 0\n") + line + "\n", error).has_value());
    // An rfind from position 0 matches only at the start, so the message has to begin with the
    // line number.
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
  }
}

TEST(TouchScriptTest, AMissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(TouchScript::load("/nonexistent/touches.txt", error).has_value());
  EXPECT_NE(error.find("/nonexistent/touches.txt"), std::string::npos);
}

}  // namespace
