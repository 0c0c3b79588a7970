// @file The place screens' rules: the time choice's titles, rewards and windows, the remaining-time and reward texts, the due count and the student list's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/SchoolWork/SchoolPlaceRules.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/school/MChatAppointment.h"
#include "data/work/SchoolDataWork.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/MasterRows.h"

namespace schoolmaptest {
namespace {

using Work::SchoolPlaceRules;

// Checks the rules behind the place screens by calling SchoolPlaceRules with hand-built rows and
// comparing the texts, flags and orders it returns. Most tests pass their data directly; the
// lookup test stores zone, invitation and margin first and lets the rule find them. The clock is
// set to 10:00 in Japan wherever a result depends on the time, and window bounds are seconds of
// the day. Log counts add up over a test, so a second expected message raises the number to 2.
constexpr int kHour = 3600;

// Turns a date-time text into game time, which still contains the date. The window test uses it to
// show that the time of day alone decides.
int clockOf(const char* text) { return static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST(text)); }

// The wait is in minutes: 30 gives the title "30分後".
MAppointmentTime timeRow(int id, int minutes) {
  MAppointmentTime row;
  row.appointmentTimeId = id;
  row.wateTime = minutes;
  return row;
}

Data::AppointmentChoicesData choice(int timeId, std::vector<Data::SchoolMapRewardData> rewards) {
  Data::AppointmentChoicesData data;
  data.appointmentTimeId = timeId;
  data.rewardList = std::move(rewards);
  return data;
}

// Bounds are seconds of the day, and the end belongs to the window. A start later than the end
// describes a window over midnight. The id 3 is the one the lookup test puts into its student's
// chat.
MNormalTimeZone zoneWindow(int start, int end) {
  MNormalTimeZone zone;
  zone.normalTimeZoneId = 3;
  zone.startTime = start;
  zone.endTime = end;
  return zone;
}

// Chat 7 is the invited student of the lookup test, so this row is found for that student once it
// is stored.
MChatAppointment invitationWindow(int start, int end) {
  MChatAppointment row;
  row.chatId = 7;
  row.startTime = start;
  row.endTime = end;
  return row;
}

Data::SchoolMapCharacterData student(int chatId, int status, int chip = 0) {
  Data::SchoolMapCharacterData data;
  data.chat.chatId = chatId;
  data.characterStatus = status;
  data.chipCount = chip;
  return data;
}

// Reads the first student of the first place, which is enough because a list record holds exactly
// one of each. at() throws on an empty record, so a malformed list fails the test instead of
// reading past the end.
std::vector<int> chatIdsOf(const std::vector<Data::PartsSchoolMapAreaData>& list) {
  std::vector<int> ids;
  for (const Data::PartsSchoolMapAreaData& record : list) {
    ids.push_back(record.placeList.at(0).characterList.at(0).chat.chatId);
  }
  return ids;
}

class SchoolPlaceRulesTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    // Creates the table without rows, so the lookup test can begin with a missing invitation.
    testsupport::createMasterTable<MChatAppointment>();
  }

  // 10:00 Japan time, the wall clock the windows are read in.
  static long tenOClock() {
    setNowJst("2020-06-15T10:00:00");
    // The choice rows are measured from this UTC reading, while the due count further down is
    // given the Japan reading.
    return ZelvothTime::sharedTime()->getNowTimeUTC();
  }
};

// One-digit numbers get a leading space, in the hours as well as in the minutes. From 60 minutes
// on hours are split off, and a minute part of 0 is dropped: 120 gives " 2時間後", 605 is 10 hours
// and 5 minutes and gives "10時間 5分後".
TEST_F(SchoolPlaceRulesTest, WaitTitlesRightAlignTheirNumbersInTwoPlaces) {
  struct Case {
    int minutes;
    const char* title;
  } cases[] = {
      { 30, "30分後" }, { 5, " 5分後" }, { 59, "59分後" }, { 60, " 1時間後" },
      { 120, " 2時間後" }, { 90, " 1時間30分後" }, { 605, "10時間 5分後" },
  };
  for (const Case& c : cases) EXPECT_EQ(c.title, SchoolPlaceRules::waitTitle(c.minutes)) << c.minutes;
}

TEST_F(SchoolPlaceRulesTest, ChoiceRowsShowTwoRewardsAndHideMissingRows) {
  const long now = tenOClock();
  const std::vector<MAppointmentTime> times { timeRow(1, 30), timeRow(2, 120), timeRow(3, 90) };
  // Choices are matched by time id and not by position: the first one here belongs to time 2 and
  // appears in the second row. It has three rewards, of which the row shows the first two.
  const std::vector<Data::AppointmentChoicesData> choices {
      choice(2, { { 10, 0, 500 }, { 40, 0, 3 }, { 17, 0, 1 } }),
      choice(3, {}),
  };
  // Both windows cover the whole day, so a row can be hidden here just for lack of a time row.
  const auto rows = SchoolPlaceRules::appointmentChoiceRows(times, choices, now, 0, zoneWindow(0, 86399),
                                                            invitationWindow(0, 86399));
  ASSERT_EQ(4u, rows.size());
  EXPECT_EQ("30分後", rows[0].title);
  EXPECT_EQ("", rows[0].rewardText);  // no choice matches time 1
  EXPECT_EQ(" 2時間後", rows[1].title);
  EXPECT_EQ("ゴールド ×500\nチップ ×3", rows[1].rewardText);
  EXPECT_EQ(3, rows[2].appointmentTimeId);
  EXPECT_TRUE(rows[0].shown && rows[1].shown && rows[2].shown);
  EXPECT_FALSE(rows[3].shown);  // no fourth time row
}

// From 10:00 the meetings fall at 10:30, 11:00 and 12:00. A meeting exactly at the end is still
// shown. The margin is added before comparing: with 15 minutes they count as 10:45, 11:15 and
// 12:15, and an end at 11:00 leaves the first. Both windows must hold, so an invitation ending at
// 10:45 cuts the list even if the zone lasts all day.
TEST_F(SchoolPlaceRulesTest, MeetingsAfterTheZoneOrInvitationEndAreHiddenAndTheMarginCutsEarlier) {
  const long now = tenOClock();
  const std::vector<MAppointmentTime> times { timeRow(1, 30), timeRow(2, 60), timeRow(3, 120) };
  struct Case {
    const char* what;
    int margin;
    MNormalTimeZone zone;
    MChatAppointment invitation;
    // Covers the three time rows; the unused fourth row is not compared.
    std::vector<bool> shown;
  } cases[] = {
      { "zone ends 11:00", 0, zoneWindow(9 * kHour, 11 * kHour), invitationWindow(0, 86399), { true, true, false } },
      { "margin 15 minutes", 15, zoneWindow(9 * kHour, 11 * kHour), invitationWindow(0, 86399),
        { true, false, false } },
      { "invitation ends 10:45", 0, zoneWindow(0, 86399), invitationWindow(9 * kHour, 10 * kHour + 2700),
        { true, false, false } },
      { "zone over midnight", 0, zoneWindow(20 * kHour, 11 * kHour), invitationWindow(0, 86399),
        { true, true, false } },
      // Master rows keep the bounds as date-time texts read into game time: their dates do not count.
      { "bounds read from texts", 0, zoneWindow(clockOf("2019-03-01T09:00:00"), clockOf("2024-12-31T11:00:00")),
        invitationWindow(clockOf("2020-01-01T09:00:00"), clockOf("2020-01-01T23:00:00")), { true, true, false } },
  };
  for (const Case& c : cases) {
    const auto rows = SchoolPlaceRules::appointmentChoiceRows(times, {}, now, c.margin, c.zone, c.invitation);
    for (size_t j = 0; j < c.shown.size(); ++j) EXPECT_EQ(c.shown[j], rows[j].shown) << c.what << " row " << j;
  }
}

TEST_F(SchoolPlaceRulesTest, LookedUpWindowsFilterAndMissingRowsLogAndChangeNothing) {
  tenOClock();
  const std::vector<MAppointmentTime> times { timeRow(1, 30), timeRow(2, 120) };
  Data::SchoolMapCharacterData invited = student(7, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER);
  invited.chat.normalTimeZoneId = 3;

  // One row with a known title, to show that a failed lookup leaves the caller's list as it was.
  std::vector<SchoolPlaceRules::ChoiceRow> rows(1);
  rows[0].title = "as laid out";
  EXPECT_FALSE(SchoolPlaceRules::appointmentChoiceRowsNow(invited, times, &rows));
  EXPECT_EQ(1u, logged(SchoolPlaceRules::kZoneMissingText));
  EXPECT_EQ("as laid out", rows[0].title);

  // The invitation alone is not enough. The lookup fails again with the same text, and the list is
  // still untouched.
  Data::SchoolDataWork().setMChatAppointment(invitationWindow(9 * kHour, 12 * kHour));
  EXPECT_FALSE(SchoolPlaceRules::appointmentChoiceRowsNow(invited, times, &rows));  // the zone is still missing
  EXPECT_EQ(2u, logged(SchoolPlaceRules::kZoneMissingText));

  normalZone(3, 9 * kHour, 11 * kHour, "daytime");
  // The margin is now read from the config: 20 minutes are added to each meeting before it is held
  // against the windows.
  config("APPOINTMENT_ACCEPT_TIME_MARGIN", "20");
  ASSERT_TRUE(SchoolPlaceRules::appointmentChoiceRowsNow(invited, times, &rows));
  // On success the old single row is replaced by the four rows of the screen.
  ASSERT_EQ(4u, rows.size());
  EXPECT_TRUE(rows[0].shown);   // 10:50
  EXPECT_FALSE(rows[1].shown);  // 12:20, past the zone's 11:00
}

// A time already past reads as zero instead of negative. Hours are not turned into days, so 26
// hours stay 26, and the remaining 65 seconds become 1 minute and 5 seconds.
TEST_F(SchoolPlaceRulesTest, RemainingTimeAndChatRewardTexts) {
  EXPECT_EQ("0時間0分0秒", SchoolPlaceRules::remainingTimeText(0));
  EXPECT_EQ("0時間0分0秒", SchoolPlaceRules::remainingTimeText(-90));
  EXPECT_EQ("26時間1分5秒", SchoolPlaceRules::remainingTimeText(26 * kHour + 65));

  // The count comes first and the type second here, unlike the map rewards above, where { 10, 0,
  // 500 } starts with the type and ends with the count. Type 40 is the chip in both.
  const std::vector<Work::Reward> rewards {
      { 500, 10, 0 },  // gold: the count first
      { 3, 40, 0 },    // chips: the name first
      { 0, 17, 0 },    // no count
      { 4, 3, 1 },     // no name: left out
      { 2, 11, 0 },
  };
  EXPECT_EQ("500ゴールド獲得!\nチップ x 3獲得!\nメダル獲得!\n2コイン獲得!", SchoolPlaceRules::chatRewardText(rewards));
  EXPECT_EQ("", SchoolPlaceRules::chatRewardText({}));
}

// An end time equal to the present second is already due: 09:59:59 and 10:00:00 count, 10:00:01
// does not.
TEST_F(SchoolPlaceRulesTest, OnlyReachedAppointmentsCountAsDue) {
  setNowJst("2020-06-15T10:00:00");
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  std::vector<Work::MapAppointment> appointments(3);
  appointments[0].appointmentEndDatetime = "2020-06-15T09:59:59";
  appointments[1].appointmentEndDatetime = "2020-06-15T10:00:00";
  appointments[2].appointmentEndDatetime = "2020-06-15T10:00:01";
  EXPECT_EQ(2, SchoolPlaceRules::countDueAppointments(appointments, now));
  EXPECT_EQ(0, SchoolPlaceRules::countDueAppointments({}, now));
}

// Accepted appointments come first, then offers, chats, students with nothing to say, finished
// appointments and last those without a status. Among chats a student with a chip goes ahead, so 5
// stands before 2. Student 7, without a status, is in the full list but in neither of the two
// partial ones.
TEST_F(SchoolPlaceRulesTest, StudentListsSplitByStatusAndSortByPriority) {
  using namespace Data;
  PartsSchoolMapAreaData hall;
  hall.area.areaId = 10;
  SchoolMapPlaceData library;
  library.place.placeId = 100;
  library.characterList = { student(1, kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_DONE),
                            student(2, kSCHOOL_MAP_CHARACTER_STATUS_CHAT),
                            student(3, kSCHOOL_MAP_CHARACTER_STATUS_NOTHING) };
  SchoolMapPlaceData garden;
  garden.place.placeId = 101;
  garden.characterList = { student(4, kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER),
                           student(5, kSCHOOL_MAP_CHARACTER_STATUS_CHAT, 1),
                           student(6, kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED),
                           student(7, kSCHOOL_MAP_CHARACTER_STATUS_NONE) };
  // The places are copied into the area, so both must be filled in before this line.
  hall.placeList = { library, garden };

  const SchoolPlaceRules::StudentLists lists = SchoolPlaceRules::buildStudentLists({ hall });
  EXPECT_EQ((std::vector<int> { 6, 4, 5, 2, 3, 1, 7 }), chatIdsOf(lists.all));
  EXPECT_EQ((std::vector<int> { 6, 4 }), chatIdsOf(lists.appointments));
  EXPECT_EQ((std::vector<int> { 5, 2, 3, 1 }), chatIdsOf(lists.chats));
  EXPECT_EQ(1, lists.chipCount);

  // Each record is the area with only the student's place and only that student.
  const PartsSchoolMapAreaData& first = lists.all.front();
  EXPECT_EQ(10, first.area.areaId);
  ASSERT_EQ(1u, first.placeList.size());
  EXPECT_EQ(101, first.placeList[0].place.placeId);
  EXPECT_EQ(1u, first.placeList[0].characterList.size());
}

TEST_F(SchoolPlaceRulesTest, BackgroundNamesFallBackToDaytimeAndRefuseUnsafeKeys) {
  // Stands in for the check whether a picture exists. It knows the night picture alone, so the
  // evening case gets the daytime name although that name would not be found either.
  const auto onlyNight = [](const std::string& name) { return name == "bg_novel_hall_night.jpg"; };
  struct Case {
    const char* key;
    const char* zone;
    const char* expected;
  } cases[] = {
      { "hall", "night", "bg_novel_hall_night.jpg" },
      { "hall", "evening", "bg_novel_hall_daytime.jpg" },  // no evening picture
      { "../hall", "night", "" },
      { "hall", "..", "" },
      { "", "night", "" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "/" + c.zone);
    EXPECT_EQ(c.expected, SchoolPlaceRules::backgroundFileName(c.key, c.zone, onlyNight));
  }
  // One message for each of the three refused cases: a parent path in the key, one in the zone,
  // and an empty key.
  EXPECT_EQ(3u, logged("Assert failed: createBgFileName, unsafe background key"));
}

}  // namespace
}  // namespace schoolmaptest
