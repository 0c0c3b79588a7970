// @file The dice banners' rules without a scene: the digit row and its shifts, a value's difficulty, the condition titles and the difficulty's digit frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/DiceMojiRules.h"

namespace {

using namespace DiceMojiRules;

// One value with the digits expected for it. The digits run from the ones upwards, so { 2, 1 }
// stands for 12.
struct RowCase {
  int value;
  int maxDigits;
  std::vector<int> digits;
  bool overflow;
};

// A row holds at most maxDigits digits and drops the higher ones. 1234567 in six places loses its
// leading 1 and sets overflow, while 123456 fills the six places exactly and does not. A negative
// value gives a single 0 without overflow.
TEST(DiceMojiRules, DigitRowKeepsTheLowerDigitsOnesFirst) {
  const RowCase cases[] = {
    { 7, 3, { 7 }, false },
    { 0, 3, { 0 }, false },
    { 12, 3, { 2, 1 }, false },
    { 100, 3, { 0, 0, 1 }, false },
    { 1000, 3, { 0, 0, 0 }, true },
    { 123456, 6, { 6, 5, 4, 3, 2, 1 }, false },
    { 1234567, 6, { 7, 6, 5, 4, 3, 2 }, true },
    { -4, 3, { 0 }, false },
  };
  for (const RowCase& c : cases) {
    // The cases share the two checks below, so the trace names the value that failed.
    SCOPED_TRACE(c.value);
    const DigitRow row = digitRow(c.value, c.maxDigits);
    EXPECT_EQ(row.digits, c.digits);
    EXPECT_EQ(row.overflow, c.overflow);
  }
}

TEST(DiceMojiRules, ExtraDigitsShiftThePlusLeftAndTheNodeRightByHalf) {
  const DigitRow one = digitRow(7, 3);
  EXPECT_EQ(one.extra(), 0);
  EXPECT_FLOAT_EQ(one.nodeShift(20), 0);
  EXPECT_FLOAT_EQ(one.plusShift(20), 0);

  const DigitRow three = digitRow(345, 3);
  EXPECT_EQ(three.extra(), 2);
  // A digit stands its index times the width left of the start: 57 - 1 * 20 = 37, then 57 - 2 * 20
  // = 17.
  EXPECT_FLOAT_EQ(three.digitX(57, 1, 20), 37);
  EXPECT_FLOAT_EQ(three.digitX(57, 2, 20), 17);
  // Two extra digits of width 20 move the plus by the full 40 to the left and the node by half of
  // that, 20, to the right.
  EXPECT_FLOAT_EQ(three.plusShift(20), -40);
  EXPECT_FLOAT_EQ(three.nodeShift(20), 20);
}

TEST(DiceMojiRules, DigitFramesTakeTheDigitInTheirFormat) {
  EXPECT_EQ(digitFrame("event_sugoroku_nokoriNumber_%02d", 7), "event_sugoroku_nokoriNumber_07");
  EXPECT_EQ(digitFrame("rank_%d", 3), "rank_3");
}

TEST(DiceMojiRules, DifficultyCountsTheReachedThresholdsAtLeastOne) {
  const std::array<int, 5> thresholds { 10, 20, 30, 40, 50 };
  EXPECT_EQ(difficulty(0, thresholds), 1);
  EXPECT_EQ(difficulty(9, thresholds), 1);
  EXPECT_EQ(difficulty(10, thresholds), 1);
  EXPECT_EQ(difficulty(20, thresholds), 2);
  // 49 has reached 10, 20, 30 and 40, hence 4. Below the first threshold none is reached, yet the
  // result stays 1, the same as at 10.
  EXPECT_EQ(difficulty(49, thresholds), 4);
  EXPECT_EQ(difficulty(50, thresholds), 5);
  EXPECT_EQ(difficulty(500, thresholds), 5);
}

TEST(DiceMojiRules, ConditionTitlesOfTheKnownTypesOnly) {
  const ConditionTitle branch = conditionTitle(1);
  EXPECT_TRUE(branch.known);
  EXPECT_EQ(branch.frame, "event_sugoroku_bunkiChallenge");
  EXPECT_EQ(branch.sheet, "sugoroku_material.plist");
  EXPECT_FLOAT_EQ(branch.scale, 0.92f);
  EXPECT_EQ(conditionTitle(2).sheet, "sugoroku_material03.plist");
  EXPECT_EQ(conditionTitle(4).frame, "event_sugoroku_koeyou");
  EXPECT_EQ(conditionTitle(5).frame, "event_sugoroku_miman");
  // 3 lies between known types, so a plain range check from 1 to 5 would not pass here.
  EXPECT_FALSE(conditionTitle(3).known);
  EXPECT_FALSE(conditionTitle(0).known);
}

TEST(DiceMojiRules, DifficultyPicksItsDigitFamily) {
  // The formats are C strings, so STREQ compares their text where EXPECT_EQ would compare
  // pointers.
  EXPECT_STREQ(difficultyDigits(1).format, "dicenumber_blue_%d");
  EXPECT_STREQ(difficultyDigits(2).format, "ikusei_%d");
  EXPECT_STREQ(difficultyDigits(3).format, "event_sugoroku_bunkiChallenge%02d");
  EXPECT_STREQ(difficultyDigits(4).sheet, "sugoroku_material02.plist");
  EXPECT_STREQ(difficultyDigits(5).format, "dicenumber_gold_%d");
}

}  // namespace
