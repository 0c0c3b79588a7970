// @file Quest and PvP points recovering toward their maximum, and the beginner period.
#include <gtest/gtest.h>

#include "Classes/Work/MyUserWork.h"

namespace {

using Work::MyUserWork;
using Work::RecoveryPointData;

// The time is passed into each computation, so the results do not depend on the clock.
constexpr long kNow = 1000000;
constexpr int kMax = 100;

TEST(RecoveryPointTest, QuestPoints) {
  struct Case {
    const char* name;
    long fullTime;
    int interval;
    // The returned count may exceed the maximum, while the one stored in data stops there: 116
    // against 100 in the "long since full" case.
    int points;
    int current;
    double secondsUntilFull;
  };
  // Seconds left are fullTime + 5 - now, not below 0. With 301 left, 301 / 300 truncates to 1
  // point missing, giving 99. An interval of 0 or -1 counts as 1 second per point, so 50 seconds
  // mean 50 points missing.
  const Case cases[] = {
    // The 5-second margin puts full 2 seconds ahead and the truncating division misses none.
    { "full 3 s ago", kNow - 3, 300, kMax, kMax, 2 },
    { "301 s to go", kNow + 301 - 5, 300, kMax - 1, kMax - 1, 301 },
    { "long since full", kNow - 5000, 300, kMax + 16, kMax, 0 },
    { "interval not set", kNow + 50 - 5, -1, kMax - 50, kMax - 50, 50 },
    { "interval 0", kNow + 50 - 5, 0, kMax - 50, kMax - 50, 50 },
    { "far away", kNow + 1000000, 60, 0, 0, 1000005 },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RecoveryPointData data;
    EXPECT_EQ(test.points, MyUserWork::computeQuestPoint(kNow, test.fullTime, kMax, test.interval, &data));
    EXPECT_EQ(test.current, data.currentPoints);
    EXPECT_DOUBLE_EQ(test.secondsUntilFull, data.secondsUntilFull);
  }
}

TEST(RecoveryPointTest, PvpPointsRoundUpAndNeverGoBelowZero) {
  struct Case {
    const char* name;
    long fullTime;
    int interval;
    int current;
    double secondsUntilFull;
  };
  // There is no 5-second margin here, and a started interval counts as a whole missing point: 301
  // / 300 rounds up to 2, so 5 - 2 = 3, and 1 second left gives 4.
  const Case cases[] = {
    { "full now", kNow, 300, 5, 0 },
    { "full long ago", kNow - 10, 300, 5, 0 },
    { "301 s to go", kNow + 301, 300, 3, 301 },
    { "1 s to go", kNow + 1, 300, 4, 1 },
    { "interval not set", kNow + 3, -1, 2, 3 },
    // Nothing stops the count below zero in the plain computation; it stays at 0 like quest points.
    { "far away", kNow + 100000, 300, 0, 100000 },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RecoveryPointData data;
    MyUserWork::computePvpPoint(kNow, test.fullTime, 5, test.interval, &data);
    EXPECT_EQ(test.current, data.currentPoints);
    EXPECT_DOUBLE_EQ(test.secondsUntilFull, data.secondsUntilFull);
  }
  // A null result pointer must be accepted; the call passes by not crashing.
  MyUserWork::computePvpPoint(kNow, kNow + 10, 5, 1, nullptr);
}

TEST(RecoveryPointTest, BeginnerPeriod) {
  // The term is in hours, 24 * 3600 = 86400 seconds. The period ends exactly at that age: one
  // second short still counts, the full 86400 does not.
  EXPECT_TRUE(MyUserWork::computeBeginner(kNow, kNow - 3600 * 24 + 1, 24));
  EXPECT_FALSE(MyUserWork::computeBeginner(kNow, kNow - 3600 * 24, 24));
  EXPECT_FALSE(MyUserWork::computeBeginner(kNow, kNow, 0)) << "a term of 0 makes no player a beginner";
  EXPECT_FALSE(MyUserWork::computeBeginner(kNow, kNow, -1)) << "nor does a term that is not set";
}

}  // namespace
