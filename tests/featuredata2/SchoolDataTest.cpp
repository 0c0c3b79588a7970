// @file Tests of the school map data: mission records, time zones, maps and places, chats and appointments, missions, daily stories and the device records.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/SchoolDataWork.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/featuredata2/RowText.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

// Builds rows by hand, reads them back through the school work object and the device stores, and
// checks which rows come back at which second. Rows enter through insertRow, which fills a
// database table, or through the work object's set methods; tests that use master or user tables
// create them first. Two time scales run side by side: utc() turns a Japan wall-clock text into
// its UTC moment, while gameTime() gives a value 32400 seconds larger for the same text. Mixing
// them up shifts a window by nine hours, so each call must get the scale its lookup reads.
long utc(const char* text) { return ZelvothTime::getTimeFromAPIFormatUTC(text); }

// 2020-06-15 00:00:00 in Japan, on the UTC scale: 2020-06-14 15:00:00 UTC.
constexpr long kJune15Utc = 1592146800;

// The bounds passed in are whole game times narrowed to int, not seconds of the day. They fit
// because times up to early 2038 stay below the int limit.
MNormalTimeZone normalZone(int id, int enableFlg, int startTime, int endTime) {
  MNormalTimeZone row;
  row.normalTimeZoneId = id;
  row.enableFlg = enableFlg;
  row.startTime = startTime;
  row.endTime = endTime;
  return row;
}

MPlace place(int placeId, int areaId, int dispNo) {
  MPlace row;
  row.placeId = placeId;
  row.areaId = areaId;
  row.dispNo = dispNo;
  return row;
}

// The internal number may repeat inside a group: chats 101 and 102 below share number 1 and differ
// by time zone, so it takes number and zone together to pick one chat.
MChat chat(int chatId, int groupId, int internalNumber, int normalTimeZoneId) {
  MChat row;
  row.chatId = chatId;
  row.chatGroupId = groupId;
  row.internalNumber = internalNumber;
  row.normalTimeZoneId = normalTimeZoneId;
  return row;
}

// The two texts bound the time in which the group is offered. Chats of a group without such a row,
// like group 2 below, are never listed.
MChatGroup chatGroup(int groupId, const char* start, const char* end) {
  MChatGroup row;
  row.chatGroupId = groupId;
  put(row.startDatetime, start);
  put(row.endDatetime, end);
  return row;
}

// The date has to be the full text with its time part, because the lookup by text compares the
// whole string.
MDailyNovel dailyNovel(const char* targetDate, int novelId) {
  MDailyNovel row;
  put(row.targetDate, targetDate);
  row.novelId = novelId;
  return row;
}

class SchoolDataTest : public UserDataTest {
 protected:
  // Rows are not tied to this object's lifetime: after the managers are cleared, the same object
  // reads the tables again.
  Data::SchoolDataWork work;
};

// ---- mission records

TEST_F(SchoolDataTest, MissionDetailsAreKeyedByAllThreeIdsAndSetsReplaceWholeRows) {
  createMasterTable<IUserMainMissionDetail>();
  IUserMainMissionDetail detail;
  detail.mainMissionId = 4;
  detail.userId = kMyUserId;
  detail.mainMissionConditionId = 1;
  detail.progress = 3;
  put(detail.insertDatetime, "2020-06-01T00:00:00");
  insertRow(detail);

  // Only the condition id differs from the stored row, so this must add a row. The count of 2 is
  // one row loaded from the database plus this one from memory.
  IUserMainMissionDetail other = detail;
  other.mainMissionConditionId = 2;
  work.setIUserMainMissionDetail(other);
  EXPECT_EQ(2u, work.getIUserMainMissionDetailListAll().size());

  // All three ids match the first row, so this replaces it. The emptied insert time shows that the
  // whole row is swapped rather than merged field by field; a merge would leave the June text in
  // place.
  IUserMainMissionDetail again = detail;
  again.progress = 9;
  std::memset(again.insertDatetime, 0, sizeof again.insertDatetime);
  work.setIUserMainMissionDetail(again);
  const std::vector<IUserMainMissionDetail> rows = work.getIUserMainMissionDetailListAll();
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(9, rows[0].progress);
  EXPECT_STREQ("", rows[0].insertDatetime);  // nothing of the old row survives
  // Memory only: the database keeps its row.
  Data::UserDataManager::sharedManager()->clearUserData();
  // Clearing the user data drops both set rows, and this access loads the table again: one row,
  // with the progress of 3 that was inserted at the start.
  ASSERT_EQ(1u, work.getIUserMainMissionDetailListAll().size());
  EXPECT_EQ(3, work.getIUserMainMissionDetailListAll()[0].progress);
}

TEST_F(SchoolDataTest, AnEmptyMissionTableIsQueriedAgainOnEveryAccess) {
  createMasterTable<IUserEventMission>();
  // This first read finds nothing. If an empty result were remembered as loaded, the row inserted
  // next would stay invisible until the data was cleared.
  EXPECT_TRUE(work.getIUserEventMissionListAll().empty());
  IUserEventMission mission;
  mission.userId = kMyUserId;
  mission.eventMissionId = 8;
  insertRow(mission);
  ASSERT_EQ(1u, work.getIUserEventMissionListAll().size());
}

TEST_F(SchoolDataTest, UserMissionLookupsTakeTheUserFirst) {
  createMasterTable<IUserMainMission>();
  IUserMainMission mission;
  mission.mainMissionId = 12;
  mission.userId = kMyUserId;
  mission.statusType = 2;
  insertRow(mission);
  IUserMainMission found;
  ASSERT_TRUE(work.getIUserMainMission(&found, kMyUserId, 12));
  EXPECT_EQ(2, found.statusType);
  // A marker value no row holds, so the check after the miss can tell an untouched output from one
  // that was reset or filled again.
  found.statusType = 77;
  // The ids are swapped here. Both are plain integers, so the compiler accepts either order and
  // only the result shows which one comes first.
  EXPECT_FALSE(work.getIUserMainMission(&found, 12, kMyUserId));
  EXPECT_EQ(77, found.statusType);  // untouched on a miss
}

// ---- time zones, maps, places, weather

TEST_F(SchoolDataTest, NormalTimeZonesHoldTheirJapanDailyWindowBothEndsIncludedWhateverTheDatesOfTheTexts) {
  createMasterTable<MNormalTimeZone>();
  // Keeps the full date in the bound instead of reducing it to seconds of the day, so the lookup
  // itself has to take the time of day out of it.
  const auto clockOf = [](const char* text) { return static_cast<int>(gameTime(text)); };
  // 22:00 to 04:00 over midnight, the texts' dates far apart and in either order.
  work.setMNormalTimeZone(normalZone(1, 1, clockOf("2024-03-01T22:00:00"), clockOf("2019-11-30T04:00:00")));
  // Start and end are equal, which makes a window of exactly one second: 10:00:00 matches and
  // 10:00:01 does not. It is neither empty nor a whole day.
  work.setMNormalTimeZone(normalZone(2, 1, clockOf("2020-06-15T10:00:00"), clockOf("2020-06-15T10:00:00")));
  // This window spans the whole day but its flag is 0, so id 3 must not turn up in any case below.
  work.setMNormalTimeZone(normalZone(3, 0, clockOf("2020-06-15T00:00:00"), clockOf("2020-06-15T23:59:59")));
  // The time given is the UTC moment of the Japan wall-clock text.
  const auto zonesAt = [&](const char* japanText) {
    std::vector<int> ids;
    for (const MNormalTimeZone& zone : work.getNormalTimeZone(utc(japanText))) ids.push_back(zone.normalTimeZoneId);
    return ids;
  };
  struct Case {
    const char* japan;
    std::vector<int> ids;
  };
  // Zone 1 runs from 22:00:00 to 04:00:00. Its start is later than its end, so a time matches when
  // it is at or after the start or at or before the end: 23:30 passes the first test, 03:59 the
  // second, and 21:59 neither.
  const Case cases[] = {
    { "2020-06-15T23:30:00", { 1 } }, { "2020-06-15T03:59:00", { 1 } }, { "2020-06-15T04:00:00", { 1 } },
    { "2020-06-15T04:01:00", {} },    { "2020-06-15T21:59:00", {} },    { "2020-06-15T22:00:00", { 1 } },
    { "2020-06-15T10:00:00", { 2 } }, { "2020-06-15T10:00:01", {} },    { "2020-06-15T12:00:00", {} },
  };
  for (const Case& c : cases) EXPECT_EQ(c.ids, zonesAt(c.japan)) << c.japan;
}

TEST_F(SchoolDataTest, EventTimeZonesNeedTheirDatesAndTheirDailyWindow) {
  createMasterTable<MEventTimeZone>();
  MEventTimeZone zone;
  zone.eventTimeZoneId = 5;
  zone.enableFlg = 1;
  put(zone.startDate, "2020-06-15T00:00:00");
  put(zone.endDate, "2020-06-16T00:00:00");
  // The daily window covers all 86400 seconds of the day, so the dates alone decide the results
  // below.
  zone.startTime = static_cast<int>(gameTime("2020-01-01T00:00:00"));
  zone.endTime = static_cast<int>(gameTime("2020-01-01T23:59:59"));
  work.setMEventTimeZone(zone);
  EXPECT_EQ(1u, work.getEventTimeZone(kJune15Utc).size());
  // One second before the start is 23:59:59 on 14 June, inside the daily window but before the
  // first date.
  EXPECT_EQ(0u, work.getEventTimeZone(kJune15Utc - 1).size());
  // This is exactly the end date, 16 June 00:00:00. The end of the date range is excluded, unlike
  // the end of the daily window.
  EXPECT_EQ(0u, work.getEventTimeZone(kJune15Utc + 86400).size());
}

TEST_F(SchoolDataTest, MapsAndBoardMessagesAreShownFromTheirStartUntilBeforeTheirEnd) {
  createMasterTable<MMap>();
  createMasterTable<MMapBordMessage>();
  MMap map;
  map.mapId = 1;
  put(map.startDatetime, "2020-06-15T00:00:00");
  put(map.endDatetime, "2020-06-15T12:00:00");
  insertRow(map);
  EXPECT_EQ(1u, work.getMap(kJune15Utc).size());
  // 43200 seconds after midnight is 12:00:00, the very end of the map's range, and the map is
  // already gone.
  EXPECT_EQ(0u, work.getMap(kJune15Utc + 43200).size());
  EXPECT_EQ(0u, work.getMap(kJune15Utc - 1).size());

  MMapBordMessage message;
  message.messageId = 3;
  put(message.startDatetime, "2020-06-15T00:00:00");
  put(message.endDatetime, "2020-06-16T00:00:00");
  insertRow(message);
  EXPECT_EQ(0u, work.getBordMessage(kJune15Utc).size());  // not in use
  // Setting the row with the same message id takes the place of the one already loaded, so the
  // count becomes 1 rather than 2.
  message.enableFlg = 1;
  work.setMMapBordMessage(message);
  EXPECT_EQ(1u, work.getBordMessage(kJune15Utc).size());
}

TEST_F(SchoolDataTest, NeighbourPlacesWrapAtTheEndsOfTheArea) {
  createMasterTable<MPlace>();
  insertRow(place(11, 1, 1));
  insertRow(place(12, 1, 2));
  insertRow(place(13, 1, 3));
  insertRow(place(21, 2, 1));
  struct Case {
    int areaId, placeId, left, right;
  };
  // The order in area 1 is 11, 12, 13. Going left from 11 wraps to 13 and going right from 13
  // wraps to 11. An id that is not in the area gives 0 on both sides instead of some edge place.
  const Case cases[] = {
      {1, 11, 13, 12}, {1, 12, 11, 13}, {1, 13, 12, 11},
      {2, 21, 21, 21},  // one place: its own neighbour
      {1, 99, 0, 0},    // unknown place
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.left, work.getLeftPlaceId(c.areaId, c.placeId)) << c.placeId;
    EXPECT_EQ(c.right, work.getRightPlaceId(c.areaId, c.placeId)) << c.placeId;
  }
}

TEST_F(SchoolDataTest, WeatherListKeepsTheFirstOfEachAnimationAndMapWeatherNeedsEveryKey) {
  createMasterTable<MWeather>();
  createMasterTable<MMapWeather>();
  MWeather sun;
  sun.weatherId = 1;
  put(sun.animationPath, "sun");
  // Same animation path under another id. The list compares the path, so weather 2 is dropped and
  // weather 1, which came first, stays.
  MWeather sunAgain = sun;
  sunAgain.weatherId = 2;
  MWeather rain;
  rain.weatherId = 3;
  put(rain.animationPath, "rain");
  insertRow(sun);
  insertRow(sunAgain);
  insertRow(rain);
  const std::vector<MWeather> weather = work.getWeatherList();
  ASSERT_EQ(2u, weather.size());
  EXPECT_EQ(1, weather[0].weatherId);
  EXPECT_EQ(3, weather[1].weatherId);

  MMapWeather day;
  day.mapId = 4;
  put(day.targetDate, "2020-06-15T00:00:00");
  day.timeZoneType = 1;
  day.timeZoneId = 2;
  day.weatherId = 3;
  insertRow(day);
  MMapWeather found;
  EXPECT_TRUE(work.getMMapWeather(&found, 4, kJune15Utc, 1, 2));
  EXPECT_EQ(3, found.weatherId);
  // Only the time zone id differs from the stored row, and that alone makes the lookup miss.
  EXPECT_FALSE(work.getMMapWeather(&found, 4, kJune15Utc, 1, 5));
  // The date key has to be the exact midnight moment; one second later there is no match. Callers
  // must cut a time down to the start of its Japan day first.
  EXPECT_FALSE(work.getMMapWeather(&found, 4, kJune15Utc + 1, 1, 2));
}

// ---- chats and appointments

TEST_F(SchoolDataTest, ChatDetailsAreFoundByTheirDailyWindow) {
  createMasterTable<MChatDetail>();
  MChatDetail morning;
  morning.chatId = 7;
  morning.startTime = 21600;  // 06:00
  morning.endTime = 43199;    // 11:59:59
  morning.chip = 1;
  // The two windows meet without a gap or an overlap: the morning row ends at 43199 and the night
  // row starts at 43200, the night row ends at 21599 and the morning row starts at 21600. Every
  // second therefore has exactly one row.
  MChatDetail night = morning;
  night.startTime = 43200;  // 12:00
  night.endTime = 21599;    // 05:59:59, over midnight
  night.chip = 2;
  work.setMChatDetail(morning);
  work.setMChatDetail(night);
  MChatDetail found;
  // 03:00 is second 10800. The night row starts after it ends, so the window wraps past midnight,
  // and 10800 is at or before its end of 21599.
  ASSERT_TRUE(work.getMChatDetailInTime(&found, 7, utc("2020-06-15T03:00:00")));
  EXPECT_EQ(2, found.chip);
  ASSERT_TRUE(work.getMChatDetailInTime(&found, 7, utc("2020-06-15T09:00:00")));
  EXPECT_EQ(1, found.chip);
  found.chip = 55;
  // Chat 8 has no rows. The call must return false and leave the marker in the output as it was.
  EXPECT_FALSE(work.getMChatDetailInTime(&found, 8, utc("2020-06-15T09:00:00")));
  EXPECT_EQ(55, found.chip);
  // Here the last argument is a number of seconds, 43200, which is the start of the night row, and
  // not a moment in time.
  ASSERT_TRUE(work.getMChatDetail(&found, 7, 43200));
  EXPECT_EQ(2, found.chip);

  createMasterTable<MChatAppointment>();
  MChatAppointment offer;
  offer.chatId = 7;
  offer.appointmentId = 30;
  // 36000 to 39600 is 10:00:00 to 11:00:00. The end second still counts, and 11:00:01 is the first
  // to miss.
  offer.startTime = 36000;
  offer.endTime = 39600;
  work.setMChatAppointment(offer);
  MChatAppointment appointment;
  EXPECT_TRUE(work.getMChatAppointmentInTime(&appointment, 7, utc("2020-06-15T11:00:00")));
  EXPECT_EQ(30, appointment.appointmentId);
  EXPECT_FALSE(work.getMChatAppointmentInTime(&appointment, 7, utc("2020-06-15T11:00:01")));

  // Master rows keep the bounds as date-time texts read into game time: only their times of day count.
  offer.chatId = 9;
  offer.startTime = static_cast<int>(gameTime("2019-01-01T10:00:00"));
  offer.endTime = static_cast<int>(gameTime("2024-01-01T11:00:00"));
  work.setMChatAppointment(offer);
  EXPECT_TRUE(work.getMChatAppointmentInTime(&appointment, 9, utc("2020-06-15T10:30:00")));
  EXPECT_FALSE(work.getMChatAppointmentInTime(&appointment, 9, utc("2020-06-15T11:00:01")));
}

TEST_F(SchoolDataTest, ChatsOfTheDayCycleThroughTheGroupsChatNumbers) {
  createMasterTable<MChatGroup>();
  createMasterTable<MChat>();
  insertRow(chatGroup(1, "2020-01-01T00:00:00", "2030-01-01T00:00:00"));
  insertRow(chat(101, 1, 1, 5));
  // Same group and number as chat 101 but another time zone. It must neither raise the count of
  // numbers nor appear in the lists for zone 5.
  insertRow(chat(102, 1, 1, 6));
  insertRow(chat(103, 1, 2, 5));
  insertRow(chat(104, 1, 3, 5));
  insertRow(chat(201, 2, 1, 5));  // a group not offered
  // Counts three numbers although the group has four chats, because 101 and 102 share one. A group
  // without chats gives 0, which must not be used as a divisor when cycling.
  EXPECT_EQ(3, work.getChatInternalNumber(1));
  EXPECT_EQ(0, work.getChatInternalNumber(9));

  // A day whose number (time / 86400) is a multiple of the group's three chat numbers.
  const long firstDay = (kJune15Utc / (3 * 86400)) * (3 * 86400);
  // The integer division in firstDay gives 6142 times 259200, or 1592006400, which is day 18426.
  // 18426 modulo 3 is 0 and selects number 1; the next two days give 2 and 3, and the fourth
  // starts over at 1.
  const int expected[] = { 1, 2, 3, 1 };
  for (int day = 0; day < 4; ++day) {
    // The final 0 asks for the number of the day. The extra 3600 seconds stay within the same
    // 86400-second day, so they do not change the pick.
    const std::vector<MChat> chats = work.getEnableMChatList(firstDay + day * 86400 + 3600, 5, 0);
    ASSERT_EQ(1u, chats.size()) << day;
    EXPECT_EQ(expected[day], chats[0].internalNumber) << day;
  }
  // A final argument other than 0 asks for that number directly. By the day alone, firstDay would
  // give number 1, but this returns chat 103, which has number 2.
  const std::vector<MChat> second = work.getEnableMChatList(firstDay, 5, 2);
  ASSERT_EQ(1u, second.size());
  EXPECT_EQ(103, second[0].chatId);
  // No group offered at the time: nothing, whatever number is asked for.
  EXPECT_TRUE(work.getEnableMChatList(utc("2035-01-01T00:00:00"), 5, 1).empty());
  EXPECT_TRUE(work.getEnableMChatList(utc("2035-01-01T00:00:00"), 5, 0).empty());
}

TEST_F(SchoolDataTest, AppointmentOrdersSortTimesUpAndClearAnimationsDown) {
  std::vector<MAppointmentTime> times(3);
  times[0].appointmentTimeId = 3;
  times[1].appointmentTimeId = 1;
  times[2].appointmentTimeId = 2;
  std::sort(times.begin(), times.end(), Data::SchoolDataWork::appointTimeListSort);
  EXPECT_EQ(1, times[0].appointmentTimeId);
  EXPECT_EQ(2, times[1].appointmentTimeId);
  EXPECT_EQ(3, times[2].appointmentTimeId);
  // std::sort needs a strict order, so comparing an element with itself has to be false. A
  // comparison that used less-or-equal would make the sort undefined.
  EXPECT_FALSE(Data::SchoolDataWork::appointTimeListSort(times[0], times[0]));

  std::vector<MAppointmentClearAnimation> animations(3);
  animations[0].elapsedMinute = 0;
  animations[1].elapsedMinute = 60;
  animations[2].elapsedMinute = 30;
  std::sort(animations.begin(), animations.end(), Data::SchoolDataWork::appointmentClearAnimationListSort);
  EXPECT_EQ(60, animations[0].elapsedMinute);
  EXPECT_EQ(30, animations[1].elapsedMinute);
  EXPECT_EQ(0, animations[2].elapsedMinute);
}

// ---- missions and daily stories

TEST_F(SchoolDataTest, MissionsOpenWhenTheClockReachesTheirUtcOpeningTime) {
  createMasterTable<MCharacterMission>();
  createMasterTable<MMainMission>();
  MCharacterMission mission;
  mission.characterMissionId = 1;
  put(mission.openDatetime, "2020-06-16T00:00:00");
  insertRow(mission);
  MMainMission main;
  main.mainMissionId = 2;
  put(main.openDatetime, "2020-06-16T00:00:00");
  insertRow(main);
  // The opening text is read on the UTC scale and compared with the game clock.
  ZelvothTime::sharedTime()->setNowTimeServer(utc("2020-06-16T00:00:00") - 1);
  EXPECT_TRUE(work.getCharaMission().empty());
  EXPECT_TRUE(work.getMainMission().empty());
  // The clock now equals the opening time exactly, and both missions are open: the opening second
  // itself counts.
  advanceSeconds(1);
  EXPECT_EQ(1u, work.getCharaMission().size());
  EXPECT_EQ(1u, work.getMainMission().size());
}

TEST_F(SchoolDataTest, DailyMissionsByWindowOrByWeekday) {
  createMasterTable<MDailyMission>();
  MDailyMission monday;
  monday.dailyMissionId = 1;
  monday.targetDayOfWeek = 1;
  put(monday.startDatetime, "2020-06-15T00:00:00");
  put(monday.endDatetime, "2020-06-16T00:00:00");
  // The copy keeps the weekday but moves the dates to a single day in 2019, so the two lookups
  // have to disagree about it.
  MDailyMission oldMonday = monday;
  oldMonday.dailyMissionId = 2;
  put(oldMonday.startDatetime, "2019-01-01T00:00:00");
  put(oldMonday.endDatetime, "2019-01-02T00:00:00");
  insertRow(monday);
  insertRow(oldMonday);
  ASSERT_EQ(1u, work.getDailyMission(kJune15Utc).size());
  EXPECT_EQ(1, work.getDailyMission(kJune15Utc)[0].dailyMissionId);
  EXPECT_TRUE(work.getDailyMission(kJune15Utc + 86400).empty());
  // The weekday lookup ignores the date ranges and returns the expired row too. A caller that
  // wants only running missions has to use the lookup by time.
  EXPECT_EQ(2u, work.getDailyMissionListFromWeek(1).size());
  EXPECT_TRUE(work.getDailyMissionListFromWeek(2).empty());
}

// The story of day D stands from D 04:00:00 up to and including D+1 03:59:59; then the story of
// D+1 takes over, so no second of the day is without its story.
TEST_F(SchoolDataTest, DailyStoryWindowCoversEverySecondOfTheStoryDay) {
  createMasterTable<MDailyNovel>();
  insertRow(dailyNovel("2020-06-15T00:00:00", 15));
  insertRow(dailyNovel("2020-06-16T00:00:00", 16));
  struct Case {
    long offset;  // from 2020-06-15 00:00:00 (UTC scale)
    std::vector<int> novels;
  };
  // Times before 04:00 belong to the story of the day before. Offset 14400 is the first second of
  // story 15, 100799 its last, and 100800 the first of story 16. Nothing stands before 14400,
  // because 14 June has no row.
  const Case cases[] = {
      {3 * 3600 + 3599, {}},                // D 03:59:59
      {4 * 3600, {15}},                     // D 04:00:00
      {24 * 3600 + 3 * 3600 + 3598, {15}},  // D+1 03:59:58
      {24 * 3600 + 3 * 3600 + 3599, {15}},  // D+1 03:59:59
      {24 * 3600 + 4 * 3600, {16}},         // D+1 04:00:00
  };
  for (const Case& c : cases) {
    std::vector<int> novels;
    for (const MDailyNovel& novel : work.getDailyNovel(kJune15Utc + c.offset)) novels.push_back(novel.novelId);
    EXPECT_EQ(c.novels, novels) << c.offset;
  }
}

TEST_F(SchoolDataTest, DailyStoryLookupsByWholeTextAndByJapanTime) {
  createMasterTable<MDailyNovel>();
  insertRow(dailyNovel("2020-06-15T00:00:00", 15));
  MDailyNovel found;
  EXPECT_TRUE(work.getMDailyNovel(&found, "2020-06-15T00:00:00"));
  EXPECT_EQ(15, found.novelId);
  EXPECT_FALSE(work.getMDailyNovel(&found, "2020-06-15"));
  // The cast selects the overload that takes a text. A null text counts as a miss.
  EXPECT_FALSE(work.getMDailyNovel(&found, static_cast<const char*>(nullptr)));
  // This overload reads its number on the game scale, where 15 June 00:00:00 is 1592179200. The
  // UTC moment checked next is nine hours less, which reads as 15:00 on 14 June and finds no
  // story.
  EXPECT_TRUE(work.getMDailyNovel(&found, gameTime("2020-06-15T00:00:00")));
  EXPECT_FALSE(work.getMDailyNovel(&found, kJune15Utc));
}

// ---- the conversions do not depend on the machine's time zone

class SchoolTimeZoneTest : public SchoolDataTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SchoolTimeZoneTest, UtcAndJapanConversionsAndDailyWindowsIgnoreTheMachineZone) {
  // Declared first so that the conversions below all run under the zone of this parameter.
  testsupport::ScopedTimeZone zone(GetParam());
  EXPECT_EQ(kJune15Utc, utc("2020-06-15T00:00:00"));
  EXPECT_EQ(kJune15Utc + 32400, gameTime("2020-06-15T00:00:00"));
  // 79200 is 22:00:00 and 14399 is 03:59:59, so the window wraps past midnight: 23:30 lies inside
  // it and noon outside.
  EXPECT_TRUE(ZelvothTime::betweenTimeUINT(gameTime("2020-06-15T23:30:00"), 79200, 14399));
  EXPECT_FALSE(ZelvothTime::betweenTimeUINT(gameTime("2020-06-15T12:00:00"), 79200, 14399));
  createMasterTable<MDailyNovel>();
  insertRow(dailyNovel("2020-06-15T00:00:00", 15));
  EXPECT_TRUE(work.getDailyNovel(kJune15Utc + 4 * 3600 - 1).empty());
  EXPECT_EQ(1u, work.getDailyNovel(kJune15Utc + 4 * 3600).size());
}

// New York has daylight saving, and Chatham and Kolkata have offsets that are not whole hours, so
// an error that rounds to hours or adds the local offset shows up in at least one zone.
INSTANTIATE_TEST_SUITE_P(Zones, SchoolTimeZoneTest,
                         ::testing::Values("America/New_York", "Pacific/Chatham", "Asia/Kolkata", "UTC"));

// ---- device records

TEST_F(SchoolDataTest, MapLoginRecordOverwritesTheFirstRowAndWritesByItsId) {
  Data::OSchoolData* school = Data::OtherDataManager::sharedManager()->getOSchoolData();
  EXPECT_TRUE(school->getSchoolMapVerListAll().empty());
  SchoolMapVer record;
  record.dataId = 1;
  record.loginFlg = true;
  record.updateDatetime = static_cast<int>(now());
  school->clearData();
  EXPECT_TRUE(school->setSchoolMapVer(record));
  ASSERT_EQ(1u, school->getSchoolMapVerListAll().size());
  ASSERT_EQ(1u, otherRows("SELECT * FROM SchoolMapVer").size());
  EXPECT_EQ("1", otherRows("SELECT * FROM SchoolMapVer")[0].at("loginFlg"));

  // Memory and file part ways here. The list holds one record, which the new one overwrites
  // although its id differs, while the table is written by id and so gains a second row.
  SchoolMapVer second = record;
  second.dataId = 2;
  second.timeChangePopupcheckFlg = true;
  EXPECT_TRUE(school->setSchoolMapVer(second));
  ASSERT_EQ(1u, school->getSchoolMapVerListAll().size());
  EXPECT_EQ(2, school->getSchoolMapVerListAll()[0]->dataId);
  EXPECT_EQ(2u, otherRows("SELECT * FROM SchoolMapVer").size());

  // Loading from the file brings back both rows, so the list is longer after the restart than
  // before it. The store is fetched again so that the checks read the newly loaded data.
  restart();
  school = Data::OtherDataManager::sharedManager()->getOSchoolData();
  ASSERT_EQ(2u, school->getSchoolMapVerListAll().size());
  EXPECT_TRUE(school->getSchoolMapVerListAll()[1]->timeChangePopupcheckFlg);
}

TEST_F(SchoolDataTest, AppointmentNotificationsThatHaveFiredGoAtTheNextLoad) {
  Data::OUserAppointmentPushData* pushes = Data::OtherDataManager::sharedManager()->getOUserAppointmentPushData();
  const auto push = [](int chatId, int pushId, long at) {
    OUserAppointmentPush row;
    row.chat_id = chatId;
    row.push_id = pushId;
    row.end_datetime = static_cast<int>(at);
    return row;
  };
  EXPECT_TRUE(pushes->addAppointmentPush(push(1, 10, now() + 60)));
  EXPECT_TRUE(pushes->addAppointmentPush(push(2, 20, now() + 61)));
  // Rows are keyed by chat, not by push id: push 11 takes the place of push 10, and the table
  // holds two rows for three calls.
  EXPECT_TRUE(pushes->addAppointmentPush(push(1, 11, now() + 60)));  // replaces the chat's row
  OUserAppointmentPush found;
  ASSERT_TRUE(pushes->getAppointmentPush(1, &found));
  EXPECT_EQ(11, found.push_id);
  EXPECT_EQ(2u, otherRows("SELECT * FROM user_appointment_push").size());

  advanceSeconds(60);  // chat 1 fires now, chat 2 a second later
  restart();
  pushes = Data::OtherDataManager::sharedManager()->getOUserAppointmentPushData();
  // The end time of chat 1 equals the clock, and that already counts as fired. Chat 2 is one
  // second ahead and stays. The row count checked next shows that the fired row has left the file
  // as well.
  EXPECT_FALSE(pushes->getAppointmentPush(1, &found));
  EXPECT_TRUE(pushes->getAppointmentPush(2, &found));
  ASSERT_EQ(1u, otherRows("SELECT * FROM user_appointment_push").size());

  // Removing a chat that has no row still reports success, so the result does not tell whether
  // anything was deleted.
  EXPECT_TRUE(pushes->removeAppointmentPush(3));  // no row: nothing changes
  EXPECT_EQ(1u, pushes->getOUserAppointmentPushListAll().size());
  EXPECT_TRUE(pushes->removeAppointmentPush(2));
  EXPECT_TRUE(pushes->getOUserAppointmentPushListAll().empty());
  EXPECT_TRUE(otherRows("SELECT * FROM user_appointment_push").empty());
}

}  // namespace
}  // namespace userdatatest
