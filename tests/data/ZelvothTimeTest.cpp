// @file The game clock: Japan time whatever the machine's zone, texts and day rules.
#include "Classes/core/ZelvothTime.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "engine/platform/DeviceClock.h"

namespace {

// 2024-03-01T00:00:00 in Japan is 2024-02-29T15:00:00 UTC.
constexpr long kMarch1Utc = 1709218800;
// Game time is UTC seconds moved forward by Japan's offset of 32400 seconds, so 1709218800 becomes
// 1709251200. Read as plain UTC, that sum is 2024-03-01 00:00:00, the Japan wall clock, which is
// why no machine zone has to enter into it.
constexpr long kMarch1Game = kMarch1Utc + ZelvothTime::kJapanOffsetSeconds;

// Pins the device clock to Japan midnight on 1 March 2024 before each test, so that every result
// that depends on now is exact. Both the game clock and the device clock are shared single
// instances, so the fixture has to put both back after each test.
class ZelvothTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::DeviceClock::getInstance()->setFixedTime(kMarch1Utc); }
  void TearDown() override {
    // Drops the shared clock together with any server time a test gave it. Without this, a later
    // test that reads the clock before setting it would start from the previous test's time.
    ZelvothTime::destroyInstance();
    engine::DeviceClock::getInstance()->useSystemTime();
  }
  static long at(const char* text) { return ZelvothTime::getTimeFromAPIFormatJST(text); }
};

TEST_F(ZelvothTimeTest, ApiTextsReadAsJapanTimeInAnyZone) {
  const char* savedZone = std::getenv("TZ");
  // Copied before the first setenv, since changing TZ may invalidate the text getenv returned.
  // Afterwards savedZone serves only to tell whether TZ was set at all.
  const std::string saved = savedZone ? savedZone : "";
  // The zones lie behind, ahead of and at UTC, so a conversion that used the machine's local time
  // would differ in at least one pass.
  for (const char* zone : { "UTC", "America/Los_Angeles", "Asia/Tokyo", "Europe/Berlin" }) {
    setenv("TZ", zone, 1);
    // The C library takes up a changed TZ only after tzset. The EXPECT checks below do not stop
    // the test on failure, so the loop still reaches the code that restores the zone.
    tzset();
    EXPECT_EQ(kMarch1Game, at("2024-03-01T00:00:00")) << zone;
    // The same Japan text gives true UTC seconds here, 32400 less than the game time of the line
    // above.
    EXPECT_EQ(kMarch1Utc, ZelvothTime::getTimeFromAPIFormatUTC("2024-03-01T00:00:00")) << zone;
    EXPECT_EQ("2024-03-01T00:00:00", ZelvothTime::getAPIFormat(kMarch1Game)) << zone;
    EXPECT_EQ("2024/03/01 00:00:00", ZelvothTime::getExpireTimeFormat(kMarch1Game)) << zone;
  }
  if (savedZone) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
}

TEST_F(ZelvothTimeTest, TextConversionsAndTheirLimits) {
  EXPECT_EQ(0, at(""));
  EXPECT_EQ(0, at(nullptr));
  // Years past the limit are cut back to the start of 2037 instead of overflowing or being
  // refused.
  EXPECT_EQ("2037-01-01T00:00:00", ZelvothTime::getAPIFormat(at("2040-01-01T00:00:00")));
  // Fields the text lacks keep those of now (Japan time 2024-03-01 00:00:00).
  EXPECT_EQ("2024-03-01T13:14:15", ZelvothTime::getAPIFormat(at("13:14:15")));
  // Midnight here comes from the pinned clock, not from a rule for bare dates: the missing hour,
  // minute and second are taken from now, which is 00:00:00.
  EXPECT_EQ("2025-12-24T00:00:00", ZelvothTime::getAPIFormat(at("2025-12-24")));
  // Reading and writing must cancel out: the last second of a leap day, a date in the previous
  // century, and one shortly before the 2037 limit.
  for (const char* text : { "2024-02-29T23:59:59", "1999-12-31T00:00:01", "2036-07-04T12:30:00" }) {
    EXPECT_EQ(text, ZelvothTime::getAPIFormat(at(text)));
  }
}

TEST_F(ZelvothTimeTest, TheClockRunsOnTheDeviceClockFromTheServerTime) {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  // Before any server time is set, the clock is expected to return the device's seconds as they
  // are, so kMarch1Utc and not kMarch1Game.
  EXPECT_EQ(kMarch1Utc, clock->getNowTimeJST());
  clock->setNowTimeServer("2024-03-01T10:00:00");
  EXPECT_EQ(at("2024-03-01T10:00:00"), clock->getNowTimeJST());
  // Only the device clock moves. The game clock must add those 90 seconds to the server time by
  // itself, giving 10:01:30.
  engine::DeviceClock::getInstance()->advance(90);
  EXPECT_EQ(at("2024-03-01T10:01:30"), clock->getNowTimeJST());
  EXPECT_EQ(at("2024-03-01T10:01:30") - 32400, clock->getNowTimeUTC());
  EXPECT_EQ("2024-03-01T10:01:30", clock->getNowTimeAPIFormat());
  EXPECT_EQ("2024-03-01 10:01:30", clock->getNowTime());
  // The limit itself counts as reached: true at the very second, false when the limit is one
  // second ahead.
  EXPECT_TRUE(clock->beyondTime(at("2024-03-01T10:01:30")));
  EXPECT_FALSE(clock->beyondTime(at("2024-03-01T10:01:31")));
  // From 28 February 10:00 to 1 March 10:01:30 is two days and 90 seconds, as 2024 has a 29
  // February. The day count gives 3 for this span while the last-login text gives 2, so the two
  // are not interchangeable.
  EXPECT_EQ(3, clock->numberOfDaysElepsed(at("2024-02-28T10:00:00")));
  EXPECT_EQ("2", clock->getLastLoginTime(at("2024-02-28T10:00:00")));
}

TEST_F(ZelvothTimeTest, SpansAndTimesOfDay) {
  const long s = at("2024-03-01T10:00:00");
  // The start belongs to the span and the end does not.
  EXPECT_TRUE(ZelvothTime::betweenTime(s, s, s + 10));
  EXPECT_FALSE(ZelvothTime::betweenTime(s + 10, s, s + 10));
  // Times of day are seconds since midnight. A start later than its end, 79200 against 7200, means
  // a span that runs over midnight: 23:30 and 01:00 are inside, 03:00 is outside.
  const unsigned int from = 22 * 3600;
  const unsigned int to = 2 * 3600;
  EXPECT_TRUE(ZelvothTime::betweenTimeUINT(at("2024-03-01T23:30:00"), from, to));
  EXPECT_TRUE(ZelvothTime::betweenTimeUINT(at("2024-03-01T01:00:00"), from, to));
  // Unlike betweenTime, the end second is included, both here and in the span within one day that
  // ends at 12:00 below.
  EXPECT_TRUE(ZelvothTime::betweenTimeUINT(at("2024-03-01T02:00:00"), from, to));
  EXPECT_FALSE(ZelvothTime::betweenTimeUINT(at("2024-03-01T03:00:00"), from, to));
  EXPECT_TRUE(ZelvothTime::betweenTimeUINT(at("2024-03-01T12:00:00"), 9 * 3600, 12 * 3600));
  // Finds the next time the given hour comes round. At 06:00 the 05:00 change has passed, so the
  // answer is tomorrow; the 07:00 change is still ahead, so it falls on the same day.
  EXPECT_EQ(at("2024-03-02T05:00:00"), ZelvothTime::getChangeStartTime(at("2024-03-01T06:00:00"), 5 * 3600));
  EXPECT_EQ(at("2024-03-01T07:00:00"), ZelvothTime::getChangeStartTime(at("2024-03-01T06:00:00"), 7 * 3600));
  EXPECT_EQ(at("2024-03-01T00:00:00"), ZelvothTime::timeConvertDay(at("2024-03-01T18:20:00")));
}

TEST_F(ZelvothTimeTest, AGameDayRunsFromFourToFour) {
  // The calendar date is the same, yet 03:00 still belongs to the game day that began on 29
  // February.
  EXPECT_FALSE(ZelvothTime::matchDayTime(at("2024-03-01T03:00:00"), at("2024-03-01T05:00:00")));
  EXPECT_TRUE(ZelvothTime::matchDayTime(at("2024-03-01T05:00:00"), at("2024-03-02T03:00:00")));
  // The earlier time may be the second argument, and 04:00:00 sharp already opens the new game
  // day.
  EXPECT_TRUE(ZelvothTime::matchDayTime(at("2024-03-01T03:00:00"), at("2024-02-29T04:00:00")));
  EXPECT_FALSE(ZelvothTime::matchDayTime(at("2024-03-01T05:00:00"), at("2024-03-01T03:59:59")));
  EXPECT_FALSE(ZelvothTime::matchDayTime(at("2024-03-01T05:00:00"), at("2024-03-02T03:59:59")));
}

TEST_F(ZelvothTimeTest, DisplayTexts) {
  const long t = at("2024-03-03T09:05:07");  // a Sunday
  EXPECT_EQ("2024/03/03 09:05", ZelvothTime::getGiftTimeFormat(t));
  EXPECT_EQ("2024/03/03", ZelvothTime::getYearTimeFormat(t));
  EXPECT_EQ("20240303", ZelvothTime::getYearTimeFormatNotSlash(t));
  EXPECT_EQ("03/03", ZelvothTime::getDayTimeFormat(t));
  EXPECT_EQ("03/03 09:05", ZelvothTime::getMinTimeFormat(t));
  EXPECT_EQ("09:05", ZelvothTime::getMinSenTimeFormat(t));
  // The caller's format receives month, day, hour and minute as integers in that order, so its
  // placeholders must match in number and type.
  EXPECT_EQ("3月03日 09:05", ZelvothTime::getMinTimeFormatAddDay(t, "%d月%02d日 %02d:%02d"));
  // Here the weekday text comes third, between the day and the hour, and needs a %s in that place.
  EXPECT_EQ("3/3(日)09:05", ZelvothTime::getMinTimeFormatAddDaytype(t, "%d/%d(%s)%02d:%02d"));
  EXPECT_EQ("2024.03.03", ZelvothTime::getSecTimeFormat(t, "%04d.%02d.%02d"));

  ZelvothTime* clock = ZelvothTime::sharedTime();
  clock->setNowTimeServer(t);
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. With less than a day left, as with 3661, the
  // day part is left out rather than shown as zero.
  EXPECT_EQ("1日 01時間 01分 01秒", clock->getRestTimeTimeFormat(t + 90061));
  EXPECT_EQ("01時間 01分 01秒", clock->getRestTimeTimeFormat(t + 3661));
}

TEST_F(ZelvothTimeTest, RemainingSecondsOfAClockText) {
  // 1 * 3600 + 2 * 60 + 3 = 3723.
  EXPECT_EQ(3723, ZelvothTime::getRemainSecondFromString("1:02:03"));
  // Cleared first so that the count below covers only the text with a missing field. Such a text
  // gives 0 and logs the number of fields found.
  engine::LogRecorder::getInstance()->clear();
  EXPECT_EQ(0, ZelvothTime::getRemainSecondFromString("12:30"));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("timeList.size() = 2"));
}

}  // namespace
