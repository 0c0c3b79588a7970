// @file The throw animations' rules without a scene: the three faces of a total, the total's digit frames and the fever count-down text.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/dice/animation/DiceThrowRules.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"

namespace {

using namespace DiceThrowRules;

// Checks plain functions that turn a number into dice faces, digit frames or a count-down text.
// getListFromSum() draws on the random source in Util, which a test seeds when it needs a
// repeatable split, and writes a log line when it clamps a sum. The fixture empties the log
// recorder before each test, so a count covers that test alone, and switches the echo off until
// the test is over.
class DiceThrowRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogRecorder::getInstance()->setEcho(false);
    engine::LogRecorder::getInstance()->clear();
  }
  void TearDown() override { engine::LogRecorder::getInstance()->setEcho(true); }
};

TEST_F(DiceThrowRulesTest, TheEndsOfTheRangeHaveOneSplit) {
  // 3 and 18 can be split in only one way, so no seed is needed here, and as the ends belong to
  // the range they log nothing.
  EXPECT_EQ(getListFromSum(3), (std::array<int, 3> { 1, 1, 1 }));
  EXPECT_EQ(getListFromSum(18), (std::array<int, 3> { 6, 6, 6 }));
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("clamped"), 0u);
}

TEST_F(DiceThrowRulesTest, EverySplitAddsUpWithFacesOneToSix) {
  // The source is seeded once for all 16 sums, so the later sums also meet later states of the
  // same sequence.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Util::resetRandomSeed(seed);
    for (int sum = 3; sum <= 18; ++sum) {
      const std::array<int, 3> faces = getListFromSum(sum);
      EXPECT_EQ(faces[0] + faces[1] + faces[2], sum) << "seed " << seed;
      for (int face : faces) {
        EXPECT_GE(face, 1);
        EXPECT_LE(face, 6);
      }
    }
  }
}

TEST_F(DiceThrowRulesTest, ASeedRepeatsItsSplit) {
  // A sum of 11 has 27 ordered splits, so two equal results hardly come about by chance.
  Util::resetRandomSeed(77);
  const std::array<int, 3> first = getListFromSum(11);
  Util::resetRandomSeed(77);
  EXPECT_EQ(getListFromSum(11), first);
}

TEST_F(DiceThrowRulesTest, SumsOutsideTheRangeAreClampedWithOneLogLine) {
  EXPECT_EQ(getListFromSum(19), (std::array<int, 3> { 6, 6, 6 }));
  // The searched text contains the sum itself, so the line for 19 and the one for 2 are counted
  // apart.
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("dice sum 19 outside 3 to 18, clamped"), 1u);
  EXPECT_EQ(getListFromSum(2), (std::array<int, 3> { 1, 1, 1 }));
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("dice sum 2 outside 3 to 18, clamped"), 1u);
  EXPECT_EQ(getListFromSum(-40), (std::array<int, 3> { 1, 1, 1 }));
  EXPECT_EQ(getListFromSum(1000), (std::array<int, 3> { 6, 6, 6 }));
}

TEST_F(DiceThrowRulesTest, TotalDigitsMoveTheOnesRightAboveNine) {
  // 10 is the first total with a tens digit, which pushes the ones from x 2 to x 32.
  const ResultDigits ten = resultDigits(10);
  EXPECT_EQ(ten.onesFrame, "event_sugoroku_nokoriNumber_00");
  EXPECT_TRUE(ten.showTens);
  EXPECT_EQ(ten.tensFrame, "event_sugoroku_nokoriNumber_01");
  EXPECT_FLOAT_EQ(ten.onesX, 32);

  const ResultDigits nine = resultDigits(9);
  EXPECT_EQ(nine.onesFrame, "event_sugoroku_nokoriNumber_09");
  EXPECT_FALSE(nine.showTens);
  EXPECT_FLOAT_EQ(nine.onesX, 2);

  // Only the two lower digits are shown.
  const ResultDigits large = resultDigits(123);
  // 123 gives 3 for the ones and 2 for the tens; the hundreds are dropped.
  EXPECT_EQ(large.onesFrame, "event_sugoroku_nokoriNumber_03");
  EXPECT_EQ(large.tensFrame, "event_sugoroku_nokoriNumber_02");
}

TEST_F(DiceThrowRulesTest, FeverTextShowsMinutesAndSecondsUpToNinetyNineMinutes) {
  EXPECT_EQ(feverText(-30), "00:00");
  EXPECT_EQ(feverText(0), "00:00");
  EXPECT_EQ(feverText(61), "01:01");
  EXPECT_EQ(feverText(99 * 60 + 59), "99:59");
  // 5999 seconds is the last value with a text; from 6000 on the result is empty and not "100:00".
  EXPECT_EQ(feverText(100 * 60), "");
}

}  // namespace
