// @file The quest parts' plain rules: the treasure opening's quest-point test and texts, the roulette
// wheel's segments, stop nudge, speed stages and stop delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/WishRouletteWheel.h"
#include "Classes/ccb/parts/wish/WishTreasureQuep.h"
#include "Classes/ccb/parts/wish/WishTreasureTexts.h"

namespace wishtest {
namespace {

using Wheel = WishRouletteWheel;

// The share is rate × maximum / 100 with the fraction dropped: 30% of 55 is 16.5, so 16 points are
// enough and 15 are not. A rate of zero or below gives a threshold of 0, which even an empty gauge
// meets; the negative row keeps the unsigned result from wrapping to a huge number.
TEST(WishTreasureQuep, ThresholdIsTheTruncatedSinglePrecisionShareOfTheMaximum) {
  struct Case {
    int rate;
    int maxQuep;
    int quep;
    unsigned threshold;
    bool enough;
  };
  const std::vector<Case> cases {
      { 30, 55, 16, 16u, true },
      { 30, 55, 15, 16u, false },
      { 0, 55, 0, 0u, true },
      { 100, 55, 55, 55u, true },
      { 100, 55, 54, 55u, false },
      // A share that is whole in decimals stays whole in single precision.
      { 7, 100, 7, 7u, true },
      { -10, 55, 0, 0u, true },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(c.threshold, WishTreasureQuep::threshold(c.rate, c.maxQuep));
    EXPECT_EQ(c.enough, WishTreasureQuep::enough(c.rate, c.maxQuep, c.quep));
  }
}

TEST(WishTreasureTexts, BannerLinesAndChestCounts) {
  EXPECT_EQ("3回はクエP消費0", WishTreasureTexts::freeLine(3));
  EXPECT_EQ("クエP30%消費で1つ開けられるよ", WishTreasureTexts::costLine(30));
  struct Case {
    Work::Reward reward;
    std::string label;
    bool thumb;
  };
  // The first number of a reward is the one the label prints, so 12 becomes "x12" and 0 is still
  // written as "x0". The reward shown as a card thumbnail has an empty label.
  const std::vector<Case> cases {
      { { 1, 2, 5001 }, "", true },
      { { 12, 1, 301 }, "x12", false },
      { { 0, 3, 7 }, "x0", false },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.label, WishTreasureTexts::countLabel(c.reward)) << c.reward.rewardType;
    EXPECT_EQ(c.thumb, WishTreasureTexts::showsCardThumb(c.reward)) << c.reward.rewardType;
  }
}

// The lower edge belongs to the segment: 30.0 is already 1 while 29.9 is still 0. Adding 30,
// dividing by 60 and taking the whole part modulo 6 gives each expected number; 359.9 yields 6 and
// so returns to 0.
TEST(WishRouletteWheel, SegmentsAreCentredOnMultiplesOfSixtyDegrees) {
  const std::vector<std::pair<float, int>> cases {
      { 329.5f, 5 }, { 330.0f, 0 }, { 29.9f, 0 }, { 30.0f, 1 }, { 0.0f, 0 },
      { 89.9f, 1 }, { 90.0f, 2 }, { 269.9f, 4 }, { 359.9f, 0 },
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, Wheel::segment(c.first)) << c.first;
}

// The correction is a whole number of degrees, so the fraction survives. 88.5 lies 58 whole
// degrees into the segment that starts at 30, and going back 4 to reach 54 gives 84.5; 35.5 lies 5
// in and moves 1 to 36.5. An angle already well inside, such as 60, stays put.
TEST(WishRouletteWheel, StopNudgeKeepsTheNeedleSixDegreesInsideItsSegment) {
  const std::vector<std::pair<float, float>> cases {
      { 31.0f, 36.0f }, { 88.5f, 84.5f }, { 60.0f, 60.0f },
      { 30.0f, 36.0f }, { 335.0f, 336.0f }, { 329.0f, 324.0f }, { 35.5f, 36.5f },
  };
  for (const auto& c : cases) {
    const float rested = Wheel::nudge(c.first);
    EXPECT_FLOAT_EQ(c.second, rested) << c.first;
    EXPECT_EQ(Wheel::segment(c.first), Wheel::segment(rested)) << c.first;
  }
}

TEST(WishRouletteWheel, SpeedFollowsTheStagesAndTheNeedleTurnsOncePerFrame) {
  Wheel wheel;
  // The last two numbers are the speeds reached at the end of Accel1 and Accel2. Half way through
  // Accel2 the speed is 10 + 0.5 × (40 − 10) = 25.
  wheel.setTuning({ 1.0f, 2.0f, 10.0f, 40.0f });
  wheel.setRotation(0.0f);
  EXPECT_FALSE(wheel.frame()) << "a still wheel does not turn";
  EXPECT_FLOAT_EQ(0.0f, wheel.rotation());

  wheel.setStage(Wheel::Accel1);
  EXPECT_FLOAT_EQ(0.0f, wheel.currentSpeed());
  wheel.setProgress(0.5f);
  EXPECT_FLOAT_EQ(5.0f, wheel.currentSpeed());
  wheel.frame();
  EXPECT_FLOAT_EQ(5.0f, wheel.rotation());

  wheel.setStage(Wheel::Accel2);
  // Entering a stage starts its progress at 0 again; if the 0.5 from Accel1 were kept, this would
  // read 25.
  EXPECT_FLOAT_EQ(10.0f, wheel.currentSpeed());
  wheel.setProgress(0.5f);
  EXPECT_FLOAT_EQ(25.0f, wheel.currentSpeed());

  wheel.setStage(Wheel::Cruise);
  wheel.setProgress(0.1f);
  EXPECT_FLOAT_EQ(40.0f, wheel.currentSpeed()) << "cruising ignores the control node";

  // Past a full turn the angle wraps below 360.
  wheel.setRotation(350.0f);
  // 350 + 40 = 390 wraps to 30, the first angle of segment 1, so the frame reports a change.
  EXPECT_TRUE(wheel.frame());
  EXPECT_FLOAT_EQ(30.0f, wheel.rotation());
  EXPECT_EQ(1, wheel.currentSegment());

  wheel.setRotation(31.0f);
  // Stopping also applies the nudge, which moves the needle from 31 to 36.
  wheel.stop();
  EXPECT_EQ(Wheel::Still, wheel.stage());
  EXPECT_FLOAT_EQ(0.0f, wheel.currentSpeed());
  EXPECT_FLOAT_EQ(36.0f, wheel.rotation());
  wheel.reset();
  EXPECT_FLOAT_EQ(0.0f, wheel.rotation());
}

TEST(WishRouletteWheel, EachSegmentChangeIsReportedOnce) {
  Wheel wheel;
  wheel.setTuning({ 1.0f, 1.0f, 7.0f, 7.0f });
  wheel.setStage(Wheel::Cruise);
  int changes = 0;
  // 7 degrees a frame for 103 frames: 721 degrees, starting in segment 0 at angle 0.
  for (int i = 0; i < 103; ++i) changes += wheel.frame() ? 1 : 0;
  // Edges lie at 30, 90 and so on up to 690, which makes 12 within 721 degrees. At 7 degrees a
  // frame no segment is jumped over, and the wheel ends at 1 degree.
  EXPECT_EQ(12, changes);
  EXPECT_EQ(0, wheel.currentSegment());
}

TEST(WishRouletteWheel, StopDelayAndSelectedNumber) {
  // The delay is (n mod 50 + 1) hundredths of a second: 1073 leaves 23 and gives 0.24. A negative
  // number has to wrap upwards, −1 to 49, because the plain C++ remainder would give a delay of 0.
  EXPECT_FLOAT_EQ(0.01f, Wheel::stopDelay(0));
  EXPECT_FLOAT_EQ(0.50f, Wheel::stopDelay(49));
  EXPECT_FLOAT_EQ(0.01f, Wheel::stopDelay(50));
  EXPECT_FLOAT_EQ(0.24f, Wheel::stopDelay(1073));
  EXPECT_FLOAT_EQ(0.50f, Wheel::stopDelay(-1));

  std::vector<Work::WishRouletteReward> prizes(4);
  for (size_t i = 0; i < prizes.size(); ++i) prizes[i].internalNo = 101 + static_cast<int>(i);
  EXPECT_EQ(101, Wheel::selectedNumber(0, prizes));
  EXPECT_EQ(104, Wheel::selectedNumber(3, prizes));
  // The wheel has six segments but only four prizes are listed here, so segments 4 and 5 have no
  // entry and must yield -1 instead of reading past the end.
  EXPECT_EQ(-1, Wheel::selectedNumber(4, prizes));
  EXPECT_EQ(-1, Wheel::selectedNumber(5, prizes));
}

}  // namespace
}  // namespace wishtest
