// @file The dice items' rules without a scene: recovered points and their label, the throw's readiness, and the carousel's look, snap and index wrap.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/dice/dice/DiceItemRules.h"

namespace {

using namespace DiceItemRules;

// One row of the recovery table: the seconds left until all points are back, then the points,
// label and look expected for them. `waiting` marks the rows with no points, which show a
// countdown.
struct RecoveryCase {
  long rest;
  int points;
  const char* text;
  bool waiting;
};

// A point still recovering counts as missing, so the seconds are rounded up to whole points. With
// 5 points at 600 seconds each, 600 left means one missing and 4 shown, 1199 means two missing and
// 3 shown, and 2401 means five missing and the countdown 40:01. Minutes are not folded into hours:
// 9000 seconds read 150:00.
TEST(DiceItemRules, RecoveryDisplayFollowsTheRestWithTheDefaults) {
  const RecoveryCase cases[] = {
    { -1, 5, "所持数：5/5", false },
    { 0, 5, "所持数：5/5", false },
    { 599, 4, "所持数：4/5", false },
    { 600, 4, "所持数：4/5", false },
    { 1199, 3, "所持数：3/5", false },
    { 2400, 1, "所持数：1/5", false },
    { 2401, 0, "全回復まで 40:01", true },
    { 3000, 0, "全回復まで 50:00", true },
    { 9000, 0, "全回復まで 150:00", true },
  };
  for (const RecoveryCase& c : cases) {
    // Names the rest in a failure message, since all the rows share the same checks.
    SCOPED_TRACE(c.rest);
    const RecoveryDisplay display = recoveryDisplay(c.rest, kDefaultPointMax, kDefaultSecondsPerPoint);
    EXPECT_EQ(display.points, c.points);
    EXPECT_EQ(display.text, c.text);
    const ccColor3B expected = c.waiting ? ccColor3B { 238, 162, 0 } : ccColor3B { 255, 255, 255 };
    EXPECT_EQ(display.color.r, expected.r);
    EXPECT_EQ(display.color.g, expected.g);
    EXPECT_EQ(display.color.b, expected.b);
    EXPECT_EQ(display.background,
              c.waiting ? "ui_sugoroku_event_btn_desable.png" : "ui_sugoroku_event_btn_blue.png");
    EXPECT_EQ(display.enableImage, c.waiting ? "ui_sugoroku_event_btn_blue_text1_desable.png"
                                             : "ui_sugoroku_event_btn_blue_text1.png");
  }
}

TEST(DiceItemRules, RecoveredPointsUseTheConfiguredMaximumAndPace) {
  EXPECT_EQ(recoveredPoints(-5, 8, 60), 8);
  EXPECT_EQ(recoveredPoints(0, 8, 60), 8);
  // 479 seconds at 60 a point round up to 8 missing points, so none of the 8 is left; 419 round up
  // to 7 and leave one.
  EXPECT_EQ(recoveredPoints(479, 8, 60), 0);
  EXPECT_EQ(recoveredPoints(419, 8, 60), 1);
  EXPECT_EQ(recoveredPoints(480, 8, 60), 0);
  // A broken pace of 0 seconds never divides by zero.
  EXPECT_EQ(recoveredPoints(10, 5, 0), 0);
}

TEST(DiceItemRules, ThrowIsReadyExactlyAtTheThrowDistance) {
  // The arguments are the upward distance, the distance that must be exceeded before anything
  // moves, and the throw distance. A rise of exactly 10 does not exceed 10, so nothing moves.
  const ThrowPreparation still = prepareThrow(10, 10, 100);
  EXPECT_FALSE(still.moved);

  const ThrowPreparation atThreshold = prepareThrow(100, 10, 100);
  EXPECT_TRUE(atThreshold.moved);
  EXPECT_TRUE(atThreshold.ready);
  EXPECT_EQ(atThreshold.guideOpacity, 255);
  EXPECT_FLOAT_EQ(atThreshold.height, 100);

  const ThrowPreparation oneShort = prepareThrow(99, 10, 100);
  EXPECT_FALSE(oneShort.ready);
  // The opacity grows with the distance and drops its fraction: 99 of 100 points give 252.45, so
  // 252.
  EXPECT_EQ(oneShort.guideOpacity, 252);
  EXPECT_FLOAT_EQ(oneShort.height, 99);

  const ThrowPreparation beyond = prepareThrow(250, 10, 100);
  EXPECT_TRUE(beyond.ready);
  EXPECT_FLOAT_EQ(beyond.height, 100);

  // With a long throw distance one point short still passes 254.
  EXPECT_TRUE(prepareThrow(299, 10, 300).ready);
}

// Scale and height are compared for hidden slots too, so those rows need their values as well.
struct LookCase {
  float x;
  bool visible;
  float scale;
  float y;
};

// The slot is largest at x 75 and loses 1/70 of its size for each point away from it, until it
// drops to 0 near the ends: 55 and 95 both lie 20 away and give 1 - 20/70, and 110 lies 35 away
// and gives 0.5. At 5 and 145 themselves the slot is hidden.
TEST(DiceItemRules, SlotLookShrinksAndLowersAwayFromRest) {
  const LookCase cases[] = {
    { 5, false, 0, 35 },      { 145, false, 0, 35 },  { 6, true, 0, 35 },    { 75, true, 1, 75 },
    { 55, true, 1 - 20.0f / 70, 75 }, { 95, true, 1 - 20.0f / 70, 75 },     { 110, true, 0.5f, 57.5f },
    { 40, true, 0.5f, 57.5f }, { 137, true, 1 - 62.0f / 70, 35 }, { 140, true, 0, 35 },          { 143, true, 0, 35 },
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.x);
    const SlotLook look = slotLook(c.x);
    EXPECT_EQ(look.visible, c.visible);
    EXPECT_NEAR(look.scale, c.scale, 1e-5);
    EXPECT_NEAR(look.y, c.y, 1e-4);
  }
}

// Both borders, 40 and 110, still belong to the middle; one point further out sends the slot to
// that end.
TEST(DiceItemRules, ReleaseSettlesByTheCentresPlace) {
  EXPECT_EQ(snapTarget(39), kLeftEnd);
  EXPECT_EQ(snapTarget(40), kRestX);
  EXPECT_EQ(snapTarget(110), kRestX);
  EXPECT_EQ(snapTarget(111), kRightEnd);

  // The snap moves 15 points a frame and never overshoots.
  EXPECT_FLOAT_EQ(stepTowards(39, 5, kSnapStep), 24);
  EXPECT_FLOAT_EQ(stepTowards(24, 5, kSnapStep), 9);
  // Just 4 points remain, less than a step of 15, so the move lands on the target instead of
  // passing it.
  EXPECT_FLOAT_EQ(stepTowards(9, 5, kSnapStep), 5);
  EXPECT_FLOAT_EQ(stepTowards(120, 145, kSnapStep), 135);
  EXPECT_FLOAT_EQ(stepTowards(140, 145, kSnapStep), 145);
  // 15 lies 10 points from the target and still counts as near; 15.5 does not.
  EXPECT_TRUE(nearTarget(15, 5));
  EXPECT_FALSE(nearTarget(15.5f, 5));
}

TEST(DiceItemRules, IndicesWrapAndAnEmptyListStaysAtZero) {
  // Settling at the right end brings in the previous entry and at the left end the next one, so 0
  // of 3 wraps back to 2 and 2 of 3 wraps on to 0.
  EXPECT_EQ(indexAfterSnap(0, 3, kRightEnd), 2);
  EXPECT_EQ(indexAfterSnap(2, 3, kLeftEnd), 0);
  EXPECT_EQ(indexAfterSnap(1, 3, kLeftEnd), 2);
  EXPECT_EQ(indexAfterSnap(1, 3, kRestX), 1);
  EXPECT_EQ(previousIndex(0, 1), 0);
  EXPECT_EQ(nextIndex(0, 1), 0);
  // With no entries both directions answer 0, so the wrap must not take a remainder by the count.
  EXPECT_EQ(previousIndex(0, 0), 0);
  EXPECT_EQ(nextIndex(0, 0), 0);
}

}  // namespace
