// @file The election's rules on a device outside Japan: phase names, the first counting day and the once-a-day post.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/Work/ElectionWork/ElectionCommon.h"
#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/event/MEvent.h"
#include "data/master/sns/MSnsCampaign.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using ElectionCommon::kSnsTypeTwitter;

// 2020-01-01 23:59:30 in Japan.
constexpr int64_t kLateEvening = testsupport::ManualClock::kDefaultTime + 14 * 3600 + 59 * 60 + 30;
// The saved post time is written under this key by hand in one test, so it has to be the same key
// that `isSnsPostEnable` reads.
constexpr const char* kPostKey = "electionTwitterPostTime_1";

// Runs the rules on a settable clock, with the event and campaign tables created but empty.
class ElectionRulesTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The device's day must differ from Japan's for the tests to mean anything: 23:59:30 in Japan
    // is 06:59:30 of the same date here, so midnight in Japan changes no local date.
    m_clock->setTimeZone("America/Los_Angeles");
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MSnsCampaign>();
  }
  // Sets the device's clock and drops the shared time object, so the next reading of the game's
  // time starts from the new clock.
  void at(int64_t deviceSeconds) {
    m_clock->set(deviceSeconds);
    ZelvothTime::destroyInstance();
  }
  // An election whose public window holds now and whose voting ended `seconds` ago.
  static void electionEndedAgo(long seconds) {
    MEvent event;
    event.eventId = 40;
    event.eventType = 8;
    // Read once, so that all four dates are counted from the same second.
    const long present = now();
    const auto text = [](char* field, size_t size, long time) {
      std::snprintf(field, size, "%s", ZelvothTime::getAPIFormat(time).c_str());
    };
    // The public window reaches ten days to either side of now, so only the end of voting decides
    // the answer.
    text(event.startDatetime, sizeof event.startDatetime, present - 864000);
    text(event.endDatetime, sizeof event.endDatetime, present - seconds);
    text(event.publicStartDatetime, sizeof event.publicStartDatetime, present - 864000);
    text(event.publicEndDatetime, sizeof event.publicEndDatetime, present + 864000);
    testsupport::insertRow(event);
  }
};

TEST_F(ElectionRulesTest, PhaseNamesGiveTheirNumbers) {
  EXPECT_EQ(0, ElectionCommon::getElectionStatus("VOTING"));
  EXPECT_EQ(1, ElectionCommon::getElectionStatus("CALC"));
  EXPECT_EQ(2, ElectionCommon::getElectionStatus("RESULT"));
  // An empty or null name gives -1, which is none of the phases.
  EXPECT_EQ(-1, ElectionCommon::getElectionStatus(""));
  EXPECT_EQ(-1, ElectionCommon::getElectionStatus(nullptr));
  EXPECT_FALSE(Work::ElectionWork::isCalcFirstDay()) << "no election event";
}

TEST_F(ElectionRulesTest, TheFirstCountingDayLastsADayFromTheEventsEnd) {
  // One second short of a day since the end of voting.
  electionEndedAgo(86399);
  EXPECT_TRUE(Work::ElectionWork::isCalcFirstDay());
  // At exactly 86,400 s the day is over, so its last second is the one before. This day is counted
  // from the event's end and not by the calendar.
  m_clock->advance(1);
  EXPECT_FALSE(Work::ElectionWork::isCalcFirstDay()) << "86,400 s after the end";
}

TEST_F(ElectionRulesTest, APostBlocksTheRestOfItsCalendarDayInJapan) {
  at(kLateEvening);
  EXPECT_TRUE(ElectionCommon::isSnsPostEnable(kSnsTypeTwitter)) << "a fresh install may post";
  ElectionCommon::updateSnsPostTime(kSnsTypeTwitter);
  EXPECT_FALSE(ElectionCommon::isSnsPostEnable(kSnsTypeTwitter));
  at(kLateEvening + 29);
  EXPECT_FALSE(ElectionCommon::isSnsPostEnable(kSnsTypeTwitter)) << "23:59:59";
  at(kLateEvening + 30);
  EXPECT_TRUE(ElectionCommon::isSnsPostEnable(kSnsTypeTwitter)) << "00:00:00 of the next day";

  // A post at 00:00 blocks until the end of that day, past the game day's 04:00.
  ElectionCommon::updateSnsPostTime(kSnsTypeTwitter);
  // 05:00 in Japan on the day of the post. A day that changed at 04:00 would already allow the
  // next post.
  at(kLateEvening + 30 + 5 * 3600);
  EXPECT_FALSE(ElectionCommon::isSnsPostEnable(kSnsTypeTwitter));
}

TEST_F(ElectionRulesTest, APostTimeStoredAsAFloatStillCounts) {
  at(kLateEvening);
  // A float near 1.58 billion can only hold steps of 128 s, so the stored time may be off by up to
  // about a minute. Twelve hours back lies near noon, where such an error can't move it to another
  // day.
  CCUserDefault::sharedUserDefault()->setFloatForKey(kPostKey, static_cast<float>(now() - 12 * 3600));
  EXPECT_FALSE(ElectionCommon::isSnsPostEnable(kSnsTypeTwitter));
  at(kLateEvening + 30);
  EXPECT_TRUE(ElectionCommon::isSnsPostEnable(kSnsTypeTwitter));
}

TEST_F(ElectionRulesTest, TheCampaignTermIsThatOfACampaignOfTheType) {
  EXPECT_FALSE(Work::ElectionWork::isSnsCampaignTerm(kSnsTypeTwitter)) << "no campaign";
  // `from` and `to` are seconds relative to now.
  const auto campaign = [](int id, int type, long from, long to) {
    MSnsCampaign row;
    row.snsCampaignId = id;
    row.snsCampaignType = type;
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", ZelvothTime::getAPIFormat(now() + from).c_str());
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", ZelvothTime::getAPIFormat(now() + to).c_str());
    testsupport::insertRow(row);
  };
  // The master table is read once it has rows: every row goes in before the next look.
  campaign(1, 2, -3600, 86400);
  campaign(2, 1, -3600, 3600);
  EXPECT_TRUE(Work::ElectionWork::isSnsCampaignTerm(kSnsTypeTwitter));
  m_clock->advance(3601);
  EXPECT_FALSE(Work::ElectionWork::isSnsCampaignTerm(kSnsTypeTwitter)) << "past its end; another type's term is not asked";
}

}  // namespace
