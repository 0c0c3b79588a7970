// @file The game clock: Japan time whatever the machine's zone, day windows, conversions and texts.
#include "Classes/core/ZelvothTime.h"

#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "tests/support/ManualClock.h"

namespace {

// 2024-03-01T00:00:00 in Japan is 2024-02-29T15:00:00 UTC.
constexpr long kMarch1Utc = 1709218800;
// Game time is the UTC count moved forward by nine hours, so splitting it as if it were UTC gives
// Japan's wall clock: 1709218800 + 32400 = 1709251200, which reads 2024-03-01T00:00:00.
constexpr long kMarch1Game = kMarch1Utc + ZelvothTime::kJapanOffsetSeconds;

// Each test runs with the machine in Tokyo and in UTC (and for the zone test, further zones).
class ZelvothTimeTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    m_clock.setTimeZone(GetParam());
    engine::LogRecorder::getInstance()->setEcho(false);
    engine::LogRecorder::getInstance()->clear();
  }
  void TearDown() override {
    // The instance holds the server time a test has set. Destroying it lets the next test start
    // again from the device clock.
    ZelvothTime::destroyInstance();
    engine::LogRecorder::getInstance()->setEcho(true);
  }
  // Turns a Japan wall-clock text into game time, the unit that the other conversions and
  // comparisons here take.
  static long at(const char* text) { return ZelvothTime::getTimeFromAPIFormatJST(text); }

  testsupport::ManualClock m_clock { kMarch1Utc };
};

// Each TEST_P below runs once per zone. The list has zones ahead of and behind UTC, and one with a
// half-hour offset.
INSTANTIATE_TEST_SUITE_P(Zones, ZelvothTimeTest,
                         ::testing::Values("Asia/Tokyo", "UTC", "America/Los_Angeles", "Asia/Kolkata"));

TEST_P(ZelvothTimeTest, ApiTextsReadAsJapanTime) {
  EXPECT_EQ(kMarch1Game, at("2024-03-01T00:00:00"));
  // The same text read as UTC comes out 32400 seconds lower than the Japan reading on the line
  // above.
  EXPECT_EQ(kMarch1Utc, ZelvothTime::getTimeFromAPIFormatUTC("2024-03-01T00:00:00"));
  EXPECT_EQ("2024-03-01T00:00:00", ZelvothTime::getAPIFormat(kMarch1Game));
  EXPECT_EQ("2024/03/01 00:00:00", ZelvothTime::getExpireTimeFormat(kMarch1Game));
  EXPECT_EQ("2024/03/01 00:00:00", ZelvothTime::getLocalPushTimeFormat(kMarch1Game));
}

TEST_P(ZelvothTimeTest, TextConversionsAndTheirLimits) {
  // Empty and null texts both give 0 instead of failing, so a 0 can also mean that there was no
  // time to read.
  EXPECT_EQ(0, at(""));
  EXPECT_EQ(0, at(nullptr));
  // A year of 2040 is brought down to 2037.
  EXPECT_EQ("2037-01-01T00:00:00", ZelvothTime::getAPIFormat(at("2040-01-01T00:00:00")));
  // Fields the text lacks keep those of now (Japan time 2024-03-01 00:00:00).
  EXPECT_EQ("2024-03-01T13:14:15", ZelvothTime::getAPIFormat(at("13:14:15")));
  // The clock stands at 00:00:00 in Japan, so a date without a time comes out as midnight.
  EXPECT_EQ("2025-12-24T00:00:00", ZelvothTime::getAPIFormat(at("2025-12-24")));
  // These have to survive the trip to a number and back unchanged: a leap day, the last day of
  // 1999, a year just under the limit, and 02:30 on a date when some zones skip that hour.
  for (const char* text : { "2024-02-29T23:59:59", "1999-12-31T00:00:01", "2036-07-04T12:30:00", "2024-03-31T02:30:00" }) {
    EXPECT_EQ(text, ZelvothTime::getAPIFormat(at(text)));
  }
}

TEST_P(ZelvothTimeTest, TextsOfAnotherFormAreRefusedWithOneLoggedErrorEach) {
  for (const char* text : { "2020-01-02 03:04:05", "2020/01/02 03:04:05", "2020-01-02T03:04:05Z", "79200", "T", "2020-01" }) {
    SCOPED_TRACE(text);
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(0, at(text));
    EXPECT_EQ(0, ZelvothTime::getTimeFromAPIFormatUTC(text));
    // Two lines, one from each of the two readers. The recorder is cleared in every round so that
    // the count belongs to this text alone.
    EXPECT_EQ(2u, engine::LogRecorder::getInstance()->countContaining("is not a server date-time text"));
  }
}

TEST_P(ZelvothTimeTest, TheClockRunsOnTheDeviceClockFromTheServerTime) {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  // Before the server's time arrives, game time is the device's time in Japan.
  EXPECT_EQ(kMarch1Game, clock->getNowTimeJST());
  EXPECT_EQ(kMarch1Utc, clock->getNowTimeUTC());
  // The device clock still says midnight in Japan, so the game clock now runs ten hours ahead of
  // it. From here the device clock only supplies the seconds that pass: 90 of them give 10:01:30.
  clock->setNowTimeServer("2024-03-01T10:00:00");
  EXPECT_EQ(at("2024-03-01T10:00:00"), clock->getNowTimeJST());
  m_clock.advance(90);
  EXPECT_EQ(at("2024-03-01T10:01:30"), clock->getNowTimeJST());
  EXPECT_EQ(at("2024-03-01T10:01:30") - 32400, clock->getNowTimeUTC());
  EXPECT_EQ("2024-03-01T10:01:30", clock->getNowTimeAPIFormat());
  EXPECT_EQ("2024-03-01 10:01:30", clock->getNowTime());
  // The limit itself counts as reached: true at the equal second, false for one second later.
  EXPECT_TRUE(clock->beyondTime(at("2024-03-01T10:01:30")));
  EXPECT_FALSE(clock->beyondTime(at("2024-03-01T10:01:31")));
  EXPECT_TRUE(clock->betweenTime(at("2024-03-01T10:00:00"), at("2024-03-01T10:01:31")));
  // Two days and 90 seconds lie between the times, since 2024 has a 29 February.
  // numberOfDaysElepsed gives 3 for that span, while getLastLoginTime gives "2" as text.
  EXPECT_EQ(3, clock->numberOfDaysElepsed(at("2024-02-28T10:00:00")));
  EXPECT_EQ("2", clock->getLastLoginTime(at("2024-02-28T10:00:00")));
  // Moving the device clock back moves game time back until the next synchronisation.
  m_clock.advance(-3600);
  EXPECT_EQ(at("2024-03-01T09:01:30"), clock->getNowTimeJST());
}

TEST_P(ZelvothTimeTest, SpansAndTimesOfDay) {
  const long s = at("2024-03-01T10:00:00");
  // The span includes its start and excludes its end, so s + 10 is already outside.
  EXPECT_TRUE(ZelvothTime::betweenTime(s, s, s + 10));
  EXPECT_FALSE(ZelvothTime::betweenTime(s + 10, s, s + 10));
  EXPECT_FALSE(ZelvothTime::betweenTime(s - 1, s, s + 10));
  // The start, 79200, is greater than the end, 7200, which makes the window run over midnight:
  // 23:30 and 01:00 are inside, 03:00 is not.
  const unsigned int from = 22 * 3600;
  const unsigned int to = 2 * 3600;
  EXPECT_TRUE(ZelvothTime::betweenTimeUINT(at("2024-03-01T23:30:00"), from, to));
  EXPECT_TRUE(ZelvothTime::betweenTimeUINT(at("2024-03-01T01:00:00"), from, to));
  // Unlike betweenTime, the time-of-day window includes its end second: 02:00:00 is inside here,
  // and below 12:00:00 is inside while 12:00:01 is not.
  EXPECT_TRUE(ZelvothTime::betweenTimeUINT(at("2024-03-01T02:00:00"), from, to));
  EXPECT_FALSE(ZelvothTime::betweenTimeUINT(at("2024-03-01T03:00:00"), from, to));
  EXPECT_TRUE(ZelvothTime::betweenTimeUINT(at("2024-03-01T12:00:00"), 9 * 3600, 12 * 3600));
  EXPECT_FALSE(ZelvothTime::betweenTimeUINT(at("2024-03-01T12:00:01"), 9 * 3600, 12 * 3600));
  // At 06:00 the 05:00 change has passed, so the result is tomorrow's. The 07:00 change is still
  // ahead and stays on the same day.
  EXPECT_EQ(at("2024-03-02T05:00:00"), ZelvothTime::getChangeStartTime(at("2024-03-01T06:00:00"), 5 * 3600));
  EXPECT_EQ(at("2024-03-01T07:00:00"), ZelvothTime::getChangeStartTime(at("2024-03-01T06:00:00"), 7 * 3600));
  // Cuts back to midnight in Japan, and a time that is already midnight stays as it is.
  EXPECT_EQ(at("2024-03-01T00:00:00"), ZelvothTime::timeConvertDay(at("2024-03-01T18:20:00")));
  EXPECT_EQ(at("2024-03-01T00:00:00"), ZelvothTime::timeConvertDay(at("2024-03-01T00:00:00")));
}

TEST_P(ZelvothTimeTest, AGameDayRunsFromFourToFourInJapan) {
  struct Case {
    const char* a;
    const char* b;
    bool sameDay;
  };
  // 03:00 on 1 March belongs to the game day that began on 29 February at 04:00, so it matches
  // 02-29T04:00:00 but not one second earlier. Some pairs appear in both orders because the answer
  // must not depend on which time comes first.
  const Case cases[] = {
    { "2024-03-01T03:00:00", "2024-03-01T05:00:00", false },
    { "2024-03-01T05:00:00", "2024-03-02T03:00:00", true },
    { "2024-03-01T03:00:00", "2024-02-29T04:00:00", true },
    { "2024-03-01T03:00:00", "2024-02-29T03:59:59", false },
    { "2024-03-01T05:00:00", "2024-03-01T03:59:59", false },
    { "2024-03-01T04:00:00", "2024-03-01T04:00:00", true },
    { "2024-03-01T04:00:00", "2024-03-02T04:00:00", false },
    // The day's last second, 03:59:59, belongs to the day it ends.
    { "2024-03-01T05:00:00", "2024-03-02T03:59:59", true },
    { "2024-03-02T03:59:59", "2024-03-01T04:00:00", true },
    // Across midnight.
    { "2024-03-01T23:59:59", "2024-03-02T00:00:00", true },
    { "2024-03-02T00:00:00", "2024-03-01T23:59:59", true },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.sameDay, ZelvothTime::matchDayTime(at(c.a), at(c.b))) << c.a << " / " << c.b;
  }
}

TEST_P(ZelvothTimeTest, DisplayTextsAreJapanWallClock) {
  const long t = at("2024-03-03T09:05:07");  // a Sunday
  EXPECT_EQ("2024/03/03 09:05", ZelvothTime::getGiftTimeFormat(t));
  EXPECT_EQ("2024/03/03", ZelvothTime::getYearTimeFormat(t));
  EXPECT_EQ("20240303", ZelvothTime::getYearTimeFormatNotSlash(t));
  EXPECT_EQ("03/03", ZelvothTime::getDayTimeFormat(t));
  EXPECT_EQ("03/03 09:05", ZelvothTime::getMinTimeFormat(t));
  EXPECT_EQ("03/03 09:05", ZelvothTime::getVoteAcceptingTimeFormat(t));
  EXPECT_EQ("09:05", ZelvothTime::getMinSenTimeFormat(t));
  // The caller's format receives month, day, hour and minute in that order and decides the
  // padding: %d gives "3" for March, %02d gives "03".
  EXPECT_EQ("3月03日 09:05", ZelvothTime::getMinTimeFormatAddDay(t, "%d月%02d日 %02d:%02d"));
  EXPECT_EQ("03月03日 09:05", ZelvothTime::getMinTimeFormatAddDay(t, "%02d月%02d日 %02d:%02d"));
  // Here the third value is the weekday as text, so the format needs %s in that place. One day
  // later, 日 turns into 月.
  EXPECT_EQ("3/3(日)09:05", ZelvothTime::getMinTimeFormatAddDaytype(t, "%d/%d(%s)%02d:%02d"));
  EXPECT_EQ("3/4(月)09:05", ZelvothTime::getMinTimeFormatAddDaytype(t + 86400, "%d/%d(%s)%02d:%02d"));
  EXPECT_EQ("2024.03.03", ZelvothTime::getSecTimeFormat(t, "%04d.%02d.%02d"));

  ZelvothTime* clock = ZelvothTime::sharedTime();
  clock->setNowTimeServer(t);
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. With less than a day left, as in the next
  // check, the day part is dropped.
  EXPECT_EQ("1日 01時間 01分 01秒", clock->getRestTimeTimeFormat(t + 90061));
  EXPECT_EQ("01時間 01分 01秒", clock->getRestTimeTimeFormat(t + 3661));
}

TEST_P(ZelvothTimeTest, RemainingSecondsOfAClockText) {
  // 1 × 3600 + 2 × 60 + 3 = 3723. A text with only two parts is not read as minutes and seconds
  // but gives 0 and logs one error.
  EXPECT_EQ(3723, ZelvothTime::getRemainSecondFromString("1:02:03"));
  EXPECT_EQ(0, ZelvothTime::getRemainSecondFromString("12:30"));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("timeList.size()が不正です。 timeList.size() = 2"));
}

}  // namespace
