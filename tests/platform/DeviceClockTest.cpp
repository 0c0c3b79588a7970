// @file The device clock, the libc-style time calls and local time under fixed time zones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/platform/DeviceClock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

using engine::DeviceClock;
using testsupport::ManualClock;

// Pins the device clock to chosen instants and checks that the engine's libc-style calls read it
// and that local time conversion follows the process time zone. A ManualClock holds the time fixed
// while it is in scope and system time returns after it, so the object has to outlive the calls it
// governs. Wall time may move backwards, but the steady counter only grows and carries on from one
// clock to the next, so the tests compare it with an earlier reading.
TEST(DeviceClockTest, FixedTimeIsWhatEveryCallReads) {
  ManualClock clock(1700000000, 250000);
  EXPECT_EQ(1700000000, engine::time(nullptr));
  time_t out = 0;
  engine::time(&out);
  EXPECT_EQ(1700000000, out);
  timeval tv {};
  EXPECT_EQ(0, engine::gettimeofday(&tv, nullptr));
  EXPECT_EQ(1700000000, tv.tv_sec);
  EXPECT_EQ(250000, tv.tv_usec);
}

TEST(DeviceClockTest, AdvanceCarriesMicrosecondsAndMovesTheSteadyCounter) {
  ManualClock clock(1000, 800000);
  uint64_t steady = clock.steadyMillis();
  clock_t ticks = engine::clock();
  EXPECT_EQ(steady, clock.steadyMillis());

  // 1000.8 s plus 1.5 s is 1002.3 s: the parts 800000 and 500000 pass a million, so one second is
  // carried and 300000 microseconds remain.
  clock.advance(1.5);
  EXPECT_EQ(1002, clock.now().seconds);
  EXPECT_EQ(300000, clock.now().microseconds);
  EXPECT_EQ(steady + 1500, clock.steadyMillis());
  EXPECT_EQ(ticks + static_cast<clock_t>(1.5 * CLOCKS_PER_SEC), engine::clock());

  // Setting the clock back moves the wall clock only; the steady counter never goes back.
  clock.advance(-10.0);
  EXPECT_EQ(992, clock.now().seconds);
  EXPECT_EQ(steady + 1500, clock.steadyMillis());
  clock.set(500);
  EXPECT_EQ(500, engine::time(nullptr));
  EXPECT_EQ(steady + 1500, clock.steadyMillis());
}

TEST(DeviceClockTest, SixtyFrameStepsMoveTheSteadyCounterOneSecond) {
  ManualClock clock(1700000000);
  uint64_t start = DeviceClock::getInstance()->steadyMillis();
  // One step is 16.67 ms. Cutting each to whole milliseconds would give 960 and rounding each
  // would give 1020, so the fraction has to be carried from step to step.
  for (int frame = 0; frame < 60; ++frame) DeviceClock::getInstance()->advance(1.0 / 60);
  EXPECT_EQ(DeviceClock::getInstance()->steadyMillis() - start, 1000u);
}

TEST(DeviceClockTest, TimesBeforeTheEpochKeepMicrosecondsInRange) {
  ManualClock clock(0, 0);
  // A quarter second before the epoch is second -1 plus 750000 microseconds, because the seconds
  // round down and the microseconds stay in 0..999999.
  clock.advance(-0.25);
  EXPECT_EQ(-1, clock.now().seconds);
  EXPECT_EQ(750000, clock.now().microseconds);
}

TEST(DeviceClockTest, SystemTimeComesBackAndTheSteadyCounterGoesOn) {
  uint64_t frozen = 0;
  {
    ManualClock clock(100);
    clock.advance(3600.0);
    frozen = clock.steadyMillis();
  }
  EXPECT_FALSE(DeviceClock::getInstance()->isFixed());
  time_t system = ::time(nullptr);
  // The two clocks are read at slightly different moments, hence the tolerance of two seconds.
  EXPECT_LE(std::abs(static_cast<long>(engine::time(nullptr) - system)), 2L);
  EXPECT_GE(DeviceClock::getInstance()->steadyMillis(), frozen);

  // The running clock can be moved too, and useSystemTime undoes it.
  DeviceClock::getInstance()->advance(86400.0);
  EXPECT_GE(engine::time(nullptr), system + 86400);
  EXPECT_GE(DeviceClock::getInstance()->steadyMillis(), frozen + 86400000);
  DeviceClock::getInstance()->useSystemTime();
  EXPECT_LE(std::abs(static_cast<long>(engine::time(nullptr) - ::time(nullptr))), 2L);
}

struct ZoneCase {
  const char* zone;
  int year, month, day, hour, minute;
};

// 2020-01-01 00:00:00 UTC, then back and forth between zones in one process.
TEST(DeviceClockTest, LocalTimeAndMktimeFollowTheProcessTimeZone) {
  ManualClock clock(1577836800);
  const std::vector<ZoneCase> cases = {
    { "Asia/Tokyo", 2020, 1, 1, 9, 0 },
    { "UTC", 2020, 1, 1, 0, 0 },
    { "Asia/Tokyo", 2020, 1, 1, 9, 0 },
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.zone);
    testsupport::ScopedTimeZone zone(entry.zone);
    time_t now = engine::time(nullptr);
    tm* local = engine::localtime(&now);
    ASSERT_NE(nullptr, local);
    EXPECT_EQ(entry.year, local->tm_year + 1900);
    EXPECT_EQ(entry.month, local->tm_mon + 1);
    EXPECT_EQ(entry.day, local->tm_mday);
    EXPECT_EQ(entry.hour, local->tm_hour);
    EXPECT_EQ(entry.minute, local->tm_min);

    // mktime may rewrite the fields it is given, so the round trip runs on a copy.
    tm copy = *local;
    EXPECT_EQ(now, engine::mktime(&copy));
    // Midnight local time is 15:00 UTC the day before in Tokyo.
    tm midnight {};
    // tm counts years from 1900 and months from 0, so this is 1 January 2020; the -1 leaves
    // daylight saving for mktime to work out.
    midnight.tm_year = 120;
    midnight.tm_mon = 0;
    midnight.tm_mday = 1;
    midnight.tm_isdst = -1;
    EXPECT_EQ(std::string(entry.zone) == "UTC" ? 1577836800 : 1577836800 - 9 * 3600, engine::mktime(&midnight));
  }
}

TEST(DeviceClockTest, ManualClockRestoresTheTimeZoneItSet) {
  testsupport::ScopedTimeZone outer("UTC");
  {
    ManualClock clock(1577836800);
    clock.setTimeZone("Asia/Tokyo");
    // The repeated call must not record Tokyo as the zone to go back to; after the scope the hour
    // has to be 0 again, as in UTC.
    clock.setTimeZone("Asia/Tokyo");
    time_t now = engine::time(nullptr);
    EXPECT_EQ(9, engine::localtime(&now)->tm_hour);
  }
  time_t fixed = 1577836800;
  EXPECT_EQ(0, engine::localtime(&fixed)->tm_hour);
}

}  // namespace
