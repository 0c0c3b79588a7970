// @file The school work's model without requests: time zones, weather, locks, students, notifications and the small rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/scene/schoolMap/SchoolMapFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/master/school/MAppointmentClearAnimation.h"
#include "data/master/school/MChatDetail.h"
#include "data/master/school/MDailyNovel.h"
#include "data/master/school/MEventTimeZone.h"
#include "data/master/school/MMapWeather.h"
#include "data/master/school/MWeather.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/FeatureServices.h"
#include "platform/JavaClassNames.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/MasterRows.h"

namespace schoolmaptest {
namespace {

using Work::SchoolWork;
using testsupport::insertRow;

// Exercises SchoolWork on rows and records filled in by the tests, without sending a request. A
// test inserts master rows, sets the clock or player level, and then either asks a static rule
// directly or calls updateSchoolMap() and reads the rebuilt record(). The order matters: the
// rebuild works from the rows, clock and level it finds at that moment, so a change shows after
// the next one. The appointment tests also replace the Java bridge, so that a scheduled notice is
// recorded rather than sent.
constexpr int kDay = 86399;

// N is taken from the array itself, so the copy cannot run past the field. Clearing first and
// copying at most N - 1 characters keeps a terminating zero; a longer text is cut.
template <size_t N>
void put(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// Drops the success flag. When no zone is found the caller gets a record with its default values.
Data::SchoolMapTimeZoneData nowZone() {
  Data::SchoolMapTimeZoneData zone;
  SchoolWork::getNowTimeZone(zone);
  return zone;
}

// An enabled event zone that covers the whole day, so the two dates alone decide whether it is in
// force.
void eventZone(int id, const char* start, const char* end, const char* suffix) {
  MEventTimeZone row;
  row.eventTimeZoneId = id;
  row.enableFlg = 1;
  row.startTime = 0;
  row.endTime = kDay;
  put(row.startDate, start);
  put(row.endDate, end);
  put(row.fileSuffix, suffix);
  put(row.eventTimeZoneName, suffix);
  Data::SchoolDataWork().setMEventTimeZone(row);  // in memory: the table would read the times as dates
}

// The appointment id is ten times the chat id, so chat 4 is expected with appointment 40. For
// chats of another type the id is set as well, and the student test checks that it is not taken
// over.
Work::MapChat mapChat(int chatId, const char* type, int status = 0, int timeId = 0) {
  Work::MapChat chat;
  chat.chatId = chatId;
  chat.chatType = type;
  chat.appointmentStatus = status;
  chat.appointmentId = chatId * 10;
  chat.appointmentTimeId = timeId;
  return chat;
}

Work::AppointmentReward slot(int timeId, std::vector<Work::SchoolMapReward> rewards) {
  Work::AppointmentReward reward;
  reward.appointmentTimeId = timeId;
  reward.rewardList = std::move(rewards);
  return reward;
}

class SchoolWorkModelTest : public SchoolMapTest {
 protected:
  // Map 1 (the active one) in a zone of the whole day, with the weather of that layout on the
  // game day of 2020-06-15.
  static void weatherOnTheMap(const char* animationPath) {
    // A weather applies when its map, zone type and zone id all match the zone in force, so the
    // zone must be 1 like the one named in the weather row. The animation path sits in a second
    // table and is found through weather id 5.
    oneMapOneArea();
    normalZone(1, 0, kDay, "_day");
    MMapWeather weather;
    weather.mapId = 1;
    put(weather.targetDate, "2020-06-15T00:00:00");
    weather.timeZoneType = 1;
    weather.timeZoneId = 1;
    weather.weatherId = 5;
    insertRow(weather);
    MWeather kind;
    kind.weatherId = 5;
    put(kind.animationPath, animationPath);
    insertRow(kind);
    // The rebuild is told which map is active before the test calls it.
    record()->activeMapId = 1;
  }
};

// ---- time zones and weather

TEST_F(SchoolWorkModelTest, TheZoneIsReadAtTheJapanTimeOfDayAndAWrappingWindowHoldsBothSidesOfMidnight) {
  // The start is later than the end, so this window runs over midnight. The second one begins a
  // second after it ends and stops a second before it starts, so any time of day has exactly one
  // zone and neither the "Over" nor the "Noting" message may appear.
  normalZone(1, 79200, 14400, "_night");  // 22:00 to 04:00 in Japan
  normalZone(2, 14401, 79199, "_day");
  struct Case {
    const char* utc;
    int zoneId;
  };
  // Japan time 23:30, 03:59, 04:01 and 21:59.
  const Case cases[] = { { "2020-06-15T14:30:00", 1 }, { "2020-06-14T18:59:00", 1 }, { "2020-06-14T19:01:00", 2 },
                         { "2020-06-15T12:59:00", 2 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc);
    setNowUtc(c.utc);
    const Data::SchoolMapTimeZoneData zone = nowZone();
    EXPECT_EQ(Data::kTIME_ZONE_TYPE_NORMAL, zone.timeZoneType);
    EXPECT_EQ(c.zoneId, zone.timeZoneId);
  }
  // The clock still stands at the last case, 21:59 in Japan, which belongs to the second zone.
  EXPECT_STREQ("_day", nowZone().fileSuffix);
  EXPECT_EQ(0u, logged("Data 2 Over"));
  EXPECT_EQ(0u, logged("Data Noting"));
}

// On 15 June both event zones are in force along with the normal one. An event goes before a
// normal zone, and of two events the first, 7, is used after a log entry. Two overlapping normal
// zones are treated in the same way.
TEST_F(SchoolWorkModelTest, AnEventZoneInForceWinsAndTwoCandidatesLogAndTheFirstIsUsed) {
  normalZone(1, 0, kDay, "_day");
  eventZone(7, "2020-06-01T00:00:00", "2020-07-01T00:00:00", "_festival");
  eventZone(8, "2020-06-10T00:00:00", "2020-06-20T00:00:00", "_rain");
  setNowUtc("2020-06-15T12:00:00");
  Data::SchoolMapTimeZoneData zone = nowZone();
  EXPECT_EQ(Data::kTIME_ZONE_TYPE_EVENT, zone.timeZoneType);
  EXPECT_EQ(7, zone.timeZoneId);
  EXPECT_STREQ("_festival", zone.fileSuffix);
  EXPECT_EQ(1u, logged("!!![MEventTimeZone] Data 2 Over!!!"));
  // Both events are over by now, so the choice falls back to the normal zone.
  setNowUtc("2020-07-01T12:00:00");  // the event's end is not in it
  zone = nowZone();
  EXPECT_EQ(Data::kTIME_ZONE_TYPE_NORMAL, zone.timeZoneType);
  EXPECT_EQ(1, zone.timeZoneId);
  normalZone(3, 0, kDay, "_other");
  EXPECT_EQ(1, nowZone().timeZoneId);
  EXPECT_EQ(1u, logged("!!![MNormalTimeZone] Data 2 Over!!!"));
}

// A missing zone does not stop the rebuild: the map is still listed, with an empty zone and no
// weather.
TEST_F(SchoolWorkModelTest, WithoutAnyZoneTheRecordStaysEmptyAndTheRebuildGoesOn) {
  oneMapOneArea();
  record()->activeMapId = 1;
  Data::SchoolMapTimeZoneData zone;
  EXPECT_FALSE(SchoolWork::getNowTimeZone(zone));
  m_work.updateSchoolMap();
  // At least one, because the direct call and the rebuild both look for a zone.
  EXPECT_GE(logged("!!![MNormalTimeZone and MEventTimeZone] Data Noting!!!"), 1u);
  EXPECT_EQ(0, record()->timeZone.timeZoneType);
  EXPECT_STREQ("", record()->timeZone.fileSuffix);
  EXPECT_EQ(1u, record()->mapList.size());
  EXPECT_TRUE(record()->mapList[0].weatherAnimationPath.empty());
}

// The game day begins at four in the morning, so the weather of 15 June holds from 04:00:00 that
// day to 03:59:59 the next. The cases sit on the last and first second of each side and check both
// the direct query and the rebuilt map.
TEST_F(SchoolWorkModelTest, AWeatherHoldsFromFourOClockOfItsDayToJustBeforeFourTheNextMorning) {
  weatherOnTheMap("ccbi/weather_rain");
  struct Case {
    const char* jst;
    bool holds;
  };
  const Case cases[] = { { "2020-06-15T03:59:59", false },
                         { "2020-06-15T04:00:00", true },
                         { "2020-06-16T03:59:59", true },
                         { "2020-06-16T04:00:00", false } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jst);
    setNowJst(c.jst);
    EXPECT_EQ(c.holds, SchoolWork::getMapWeather(1, ZelvothTime::sharedTime()->getNowTimeJST(), nullptr));
    m_work.updateSchoolMap();
    ASSERT_EQ(1u, record()->mapList.size());
    EXPECT_EQ(c.holds ? "ccbi/weather_rain" : "", record()->mapList[0].weatherAnimationPath);
    // The rebuild also hands the path to the shared clock, from where the story stage reads it.
    // Outside the period the text must be emptied, or the old weather would stay on.
    EXPECT_EQ(c.holds ? "ccbi/weather_rain" : "", ZelvothTime::sharedTime()->getWeatherText());
    EXPECT_EQ("_day", ZelvothTime::sharedTime()->getTimeZoneSuffix());
  }
  // Another map has no weather.
  setNowJst("2020-06-15T12:00:00");
  EXPECT_TRUE(SchoolWork::getMapWeather(1, ZelvothTime::sharedTime()->getNowTimeJST(), nullptr));
  EXPECT_FALSE(SchoolWork::getMapWeather(2, ZelvothTime::sharedTime()->getNowTimeJST(), nullptr));
}

TEST_F(SchoolWorkModelTest, AWeatherLayoutThatCouldLeaveTheResourceFolderIsRefused) {
  weatherOnTheMap("../../secret/weather");
  setNowJst("2020-06-15T12:00:00");
  // An old value on the clock shows that a refused path clears the text and does not merely leave
  // it alone.
  ZelvothTime::sharedTime()->setWeatherText("stale");
  // Empties the log, so the single entry counted below comes from the rebuild.
  engine::LogRecorder::getInstance()->clear();
  m_work.updateSchoolMap();
  EXPECT_EQ(1u, logged("is refused"));
  EXPECT_TRUE(record()->mapList[0].weatherAnimationPath.empty());
  EXPECT_EQ("", ZelvothTime::sharedTime()->getWeatherText());
}

// Registering the feature connects the service to the clock. The second reading shows that the
// text is fetched at each call and not remembered from the first.
TEST_F(SchoolWorkModelTest, TheStoryStageReadsTheClocksWeather) {
  SchoolMapFeature::registerFeature();
  ZelvothTime::sharedTime()->setWeatherText("ccbi/weather_snow");
  EXPECT_EQ("ccbi/weather_snow", FeatureServices::get().currentWeatherLayout());
  ZelvothTime::sharedTime()->setWeatherText("");
  EXPECT_EQ("", FeatureServices::get().currentWeatherLayout());
}

// ---- places

TEST_F(SchoolWorkModelTest, TheOpenLevelComesBeforeTheOpenDate) {
  // Place 100 needs level 10 and its date has passed; 101 needs the same level and its date lies
  // ahead; 102 has neither condition. At level 9 place 101 fails on both counts and reports the
  // level, and at level 10 the date text takes over. The unknown place 999 counts as open.
  insertRow(place(100, 10, 10, "2020-01-01T00:00:00"));
  insertRow(place(101, 10, 10, "2030-01-01T00:00:00"));
  insertRow(place(102, 10, 0, ""));
  setNowUtc("2020-06-15T12:00:00");
  const long now = ZelvothTime::sharedTime()->getNowTimeUTC();
  struct Case {
    int level;
    int placeId;
    bool locked;
    const char* text;
  };
  const Case cases[] = {
    { 9, 100, true, "Lv.10で解放" }, { 9, 101, true, "Lv.10で解放" },  { 10, 100, false, "" },
    { 10, 101, true, "近日公開予定" }, { 1, 102, false, "" },             { 1, 999, false, "" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.placeId));
    setLevel(c.level);
    std::string text;
    EXPECT_EQ(c.locked, SchoolWork::checkPlaceLock(c.placeId, now, &text));
    EXPECT_EQ(c.text, text);
  }
  // The text is optional: with a null pointer the lock is still worked out.
  EXPECT_TRUE(SchoolWork::checkPlaceLock(101, now, nullptr));
}

TEST_F(SchoolWorkModelTest, APlaceOpensAtItsOpenDateToTheSecondOnTheUtcClock) {
  // The open date is written in Japan time and the level is 0, so the date alone decides. The
  // place is open from the very second given.
  insertRow(place(100, 10, 0, "2020-06-15T12:00:00"));  // Japan noon: 03:00 UTC
  struct Case {
    const char* utc;
    bool locked;
  };
  const Case cases[] = { { "2020-06-15T02:59:00", true }, { "2020-06-15T02:59:59", true },
                         { "2020-06-15T03:00:00", false } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc);
    setNowUtc(c.utc);
    EXPECT_EQ(c.locked, SchoolWork::checkPlaceLock(100, ZelvothTime::sharedTime()->getNowTimeUTC(), nullptr));
  }
  // The helper's UTC reading is the Japan reading nine hours earlier on the wall clock.
  setNowJst("2020-06-15T12:00:00");
  const long japan = ZelvothTime::sharedTime()->getNowTimeJST();
  // Both settings name the same moment, noon in Japan, so the two readings have to agree.
  setNowUtc("2020-06-15T03:00:00");
  EXPECT_EQ(japan, ZelvothTime::sharedTime()->getNowTimeJST());
}

// A stored flag per place remembers the lock between rebuilds: -1 once the place has been seen
// locked, 1 after it has been announced as open. Place 100 goes from locked to open and is listed
// for one rebuild. Place 101 was open from the start and is not listed.
TEST_F(SchoolWorkModelTest, APlaceSeenLockedAndThenOpenIsNewlyOpenedOnTheNextRebuildOnly) {
  oneMapOneArea();
  insertRow(place(100, 10, 10, ""));
  insertRow(place(101, 10, 0, ""));
  record()->activeMapId = 1;
  setLevel(9);
  m_work.updateSchoolMap();
  const Data::SchoolMapPlaceData* locked = SchoolWork::getPlaceDataForId(1, 10, 100);
  // The pointer is read here, before the next updateSchoolMap() builds the list again.
  ASSERT_NE(nullptr, locked);
  EXPECT_TRUE(locked->locked);
  EXPECT_EQ("Lv.10で解放", locked->lockText);
  EXPECT_EQ(-1, CCUserDefault::sharedUserDefault()->getIntegerForKey("schoolMapPlaceLockFlagKey100", 0));
  EXPECT_TRUE(SchoolWork::getOpenPlaceList(record()->mapList).empty()) << "a place never locked is not new";

  setLevel(10);
  m_work.updateSchoolMap();
  const std::vector<Data::SchoolMapPlaceData> open = SchoolWork::getOpenPlaceList(record()->mapList);
  ASSERT_EQ(1u, open.size());
  EXPECT_EQ(100, open[0].place.placeId);
  EXPECT_FALSE(open[0].locked);
  // The same rebuild that lists the place also moves the flag on, which is why the one after it
  // finds nothing new.
  EXPECT_EQ(1, CCUserDefault::sharedUserDefault()->getIntegerForKey("schoolMapPlaceLockFlagKey100", 0));

  m_work.updateSchoolMap();
  EXPECT_TRUE(SchoolWork::getOpenPlaceList(record()->mapList).empty());
  EXPECT_EQ(100, SchoolWork::getPlaceDataInBeingArea(SchoolWork::getAreaDataForAreaId(1, 10))->place.placeId);
  EXPECT_EQ(nullptr, SchoolWork::getAreaDataForAreaId(1, 11));
  EXPECT_EQ(1, SchoolWork::getActiveMapData()->map.mapId);
}

TEST_F(SchoolWorkModelTest, OnlyMapsInTheirPeriodAreBuiltAndNoneLogs) {
  oneMapOneArea();
  record()->activeMapId = 1;
  // Beyond the map's period. The list comes out empty with one log entry, yet the update time is
  // still taken from the clock.
  setNowUtc("2031-01-01T00:00:00");
  m_work.updateSchoolMap();
  EXPECT_TRUE(record()->mapList.empty());
  EXPECT_EQ(1u, logged("!!![MMap] Data Noting!!!"));
  EXPECT_EQ(ZelvothTime::sharedTime()->getNowTimeUTC(), record()->updateTime);
}

// ---- students

TEST_F(SchoolWorkModelTest, EachChatBecomesAStudentByItsTypeAndStatus) {
  // Character ids are 30 plus the chat id, so a student joined to the wrong chat shows up in the
  // comparison. Chat 99 gets no row here on purpose.
  for (int id : { 1, 2, 3, 4, 5, 6, 7, 8 }) insertRow(chat(id, 100, 30 + id));
  MChatDetail morning;
  morning.chatId = 2;
  morning.startTime = 0;
  morning.endTime = 43199;
  morning.chip = 10;
  // Chat 2 has two details that split the day at noon, with 10 chips before and 20 after. The
  // record's update time of 13:00 picks the second, so the student is expected with 20.
  Data::SchoolDataWork().setMChatDetail(morning);
  MChatDetail afternoon = morning;
  afternoon.startTime = 43200;
  afternoon.endTime = kDay;
  afternoon.chip = 20;
  Data::SchoolDataWork().setMChatDetail(afternoon);

  Work::MapChat unread = mapChat(2, "CHAT");
  Work::MapChat read = mapChat(3, "CHAT");
  read.chatReadFlg = true;
  // The server's states 0, 2 and 3 become the student states 3, 4 and 5. The 9 is unknown: it is
  // logged, and the student is kept with state 0, still carrying its appointment id and choices.
  std::vector<Work::MapChat> appointments = { mapChat(4, "APPOINTMENT", 0, 2), mapChat(5, "APPOINTMENT", 2, 2),
                                              mapChat(6, "APPOINTMENT", 3, 1), mapChat(7, "APPOINTMENT", 9, 1) };
  for (Work::MapChat& chat : appointments) {
    // All four get the same two slots. Slot 2 puts a reward of another kind before the chips, so
    // its chip count of 8 is found by type and not by position.
    chat.appointmentRewardList = { slot(1, { { 40, 0, 5 } }), slot(2, { { 10, 0, 99 }, { 40, 0, 8 } }) };
  }
  Work::PlaceInfo info;
  info.placeId = 100;
  info.chatList = { mapChat(1, "NOTHING"), unread, read };
  info.chatList.insert(info.chatList.end(), appointments.begin(), appointments.end());
  info.chatList.push_back(mapChat(8, "WALK"));
  info.chatList.push_back(mapChat(99, "CHAT"));
  record()->placeInfoList = { info };
  record()->updateTime = ZelvothTime::getTimeFromAPIFormatJST("2020-06-15T13:00:00");  // 13:00 of the UTC scale

  const std::vector<Data::SchoolMapCharacterData> students = SchoolWork::createSchoolCharacterDataList(100);
  struct Row {
    int chatId;
    int status;
    bool flag;
    int chip;
    int appointmentId;
    int timeId;
    size_t choices;
  };
  // Of the appointments, chat 5 alone has a chip count: its time is 2 and that slot gives 8. Chat
  // 4 also names time 2, but in its state neither the time nor the chips are taken over. The read
  // chat 3 loses its flag and gets no chips. "WALK" is an unknown type, so chat 8 remains with
  // state 0.
  const Row expected[] = {
    { 1, 1, false, 0, 0, 0, 0 },   { 2, 2, true, 20, 0, 0, 0 },    { 3, 2, false, 0, 0, 0, 0 },
    { 4, 3, false, 0, 40, 0, 2 },  { 5, 4, true, 8, 50, 2, 2 },    { 6, 5, true, 0, 60, 1, 2 },
    { 7, 0, false, 0, 70, 0, 2 },  { 8, 0, false, 0, 0, 0, 0 },
  };
  ASSERT_EQ(8u, students.size()) << "the chat without a master row is left out";
  for (size_t i = 0; i < students.size(); ++i) {
    const Row& row = expected[i];
    SCOPED_TRACE(row.chatId);
    EXPECT_EQ(row.chatId, students[i].chat.chatId);
    EXPECT_EQ(30 + row.chatId, students[i].chat.characterId);
    EXPECT_EQ(row.status, students[i].characterStatus);
    EXPECT_EQ(row.flag, students[i].flag);
    EXPECT_EQ(row.chip, students[i].chipCount);
    EXPECT_EQ(row.appointmentId, students[i].appointmentId);
    EXPECT_EQ(row.timeId, students[i].appointmentTimeId);
    EXPECT_EQ(row.choices, students[i].choicesList.size());
  }
  ASSERT_EQ(2u, students[3].choicesList[1].rewardList.size());
  EXPECT_EQ(99, students[3].choicesList[1].rewardList[0].count) << "rewards in order";
  EXPECT_EQ(1u, logged("Illegal appointmentStatus = 9"));
  EXPECT_EQ(1u, logged("nothing chatType = WALK"));
  EXPECT_EQ(1u, logged("nothing chatId = 99"));
  // A place without an entry in the record has no students.
  EXPECT_TRUE(SchoolWork::createSchoolCharacterDataList(101).empty());
}

// The first reward of type 40 counts, and later ones are not added: slot 2 gives 9 and not 20. A
// slot without chips, an unknown slot and an empty list all give 0.
TEST_F(SchoolWorkModelTest, TheChipOfASlotIsItsFirstChipReward) {
  std::vector<Data::AppointmentChoicesData> list(3);
  list[0] = { 1, { { 10, 0, 5 }, { 40, 0, 7 } } };
  list[1] = { 2, { { 40, 0, 9 }, { 40, 0, 11 } } };
  list[2] = { 3, { { 10, 0, 4 } } };
  EXPECT_EQ(7, SchoolWork::searchChipInAppointmentRewardList(list, 1));
  EXPECT_EQ(9, SchoolWork::searchChipInAppointmentRewardList(list, 2));
  EXPECT_EQ(0, SchoolWork::searchChipInAppointmentRewardList(list, 3));
  EXPECT_EQ(0, SchoolWork::searchChipInAppointmentRewardList(list, 4));
  EXPECT_EQ(0, SchoolWork::searchChipInAppointmentRewardList({}, 1));
}

TEST_F(SchoolWorkModelTest, TheDeeperAnAreaTheLowerItsOrderAndAllAreasSortByX) {
  std::vector<Data::PartsSchoolMapAreaData> areas(3);
  // The highest y gets order 0: 30 is first, 20 second and 10 third, so the result in input order
  // is 2, 0, 1.
  const int ys[] = { 10, 30, 20 };
  for (int i = 0; i < 3; ++i) {
    areas[i].area.areaId = i + 1;
    areas[i].area.positionY = ys[i];
  }
  EXPECT_EQ((std::vector<int> { 2, 0, 1 }), SchoolWork::calcZOrderAreaList(areas));
  EXPECT_TRUE(SchoolWork::calcZOrderAreaList({}).empty());

  for (int id : { 1, 2, 3 }) {
    MArea area;
    area.areaId = id;
    area.mapId = 1;
    // A higher id gets a smaller x, 90, 80 and 70, so the sorted list runs against the order of
    // insertion.
    area.positionX = 100 - id * 10;
    insertRow(area);
  }
  std::vector<int> order;
  for (const Data::PartsSchoolMapAreaData& area : m_work.createAllAreaDataList()) order.push_back(area.area.areaId);
  EXPECT_EQ((std::vector<int> { 3, 2, 1 }), order);
}

// ---- appointments

class AppointmentPushTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    // The replaced Java call returns 42. That number is stored as the push id and must come back
    // when the notice is cancelled.
    m_java.recorder().onStatic(kJavaBridgeClass, kSchedule, "(Ljava/lang/String;Ljava/lang/String;I)I",
                               engine::JavaValue(42));
    m_java.recorder().onStatic(kJavaBridgeClass, "cancelLocalNotification", "(I)V");
    insertRow(chat(7, 100, 30));
    // Chat 8 points to character 31, which has no row; character 30, added below, belongs to chat
    // 7. The pair lets a test tell a missing character from a missing chat.
    insertRow(chat(8, 100, 31));
    character(30, "アリス");
    setNowJst("2020-06-15T12:00:00");
  }
  void TearDown() override {
    // One test turns the notice off in the shared user defaults. It is turned on again here so
    // that later tests can schedule.
    CCUserDefault::sharedUserDefault()->setBoolForKey("AppointmentNoticeEnable", true);
    SchoolMapTest::TearDown();
  }
  static Data::OUserAppointmentPushData* pushes() {
    return Data::OtherDataManager::sharedManager()->getOUserAppointmentPushData();
  }
  static constexpr const char* kSchedule = "addLocalNotificationSchedule";
  // The meeting is six hours after the noon that SetUp sets, so the notice lies in the future.
  const long m_end = ZelvothTime::getTimeFromAPIFormatJST("2020-06-15T18:00:00");
};

// Pairs the config text with the seconds it should add to the end time.
struct Margin {
  const char* config;
  long added;
};

class AppointmentMarginTest : public AppointmentPushTest, public ::testing::WithParamInterface<Margin> {};

TEST_P(AppointmentMarginTest, TheNoticeFiresAfterTheMarginAndItsRowIsCancelledWithTheClear) {
  config("PUSH_MARGIN_APPOINTMENT", GetParam().config);
  // The same value is checked twice: as formatted text in the Java call and as plain seconds in
  // the stored row.
  const long fire = m_end + GetParam().added;
  SchoolWork::setAppointmentLocalPush(7, m_end);
  const auto calls = m_java.recorder().callsTo(kSchedule);
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ("約束の時間です。アリスがあなたのことを待っています！", calls[0].arguments[0].asString());
  EXPECT_EQ(ZelvothTime::getLocalPushTimeFormat(fire), calls[0].arguments[1].asString());
  OUserAppointmentPush row;
  ASSERT_TRUE(pushes()->getAppointmentPush(7, &row));
  EXPECT_EQ(42, row.push_id);
  EXPECT_EQ(fire, row.end_datetime) << "game seconds, as the table's expiry reads them";

  // Cancelling needs the chat id alone: the push id is read from the stored row, and the row is
  // then removed. That is why the second cancel below finds nothing and makes no further Java
  // call.
  SchoolWork::cancelAppointmentLocalPush(7);
  const auto cancels = m_java.recorder().callsTo("cancelLocalNotification");
  ASSERT_EQ(1u, cancels.size());
  EXPECT_EQ(42, cancels[0].arguments[0].asInt());
  EXPECT_FALSE(pushes()->getAppointmentPush(7, &row));
  SchoolWork::cancelAppointmentLocalPush(7);
  EXPECT_EQ(1u, m_java.recorder().callsTo("cancelLocalNotification").size()) << "nothing left to cancel";
}

// A margin of 300 delays the notice by five minutes. A margin of -1 adds nothing, so the notice
// fires at the end time itself and not a second earlier.
INSTANTIATE_TEST_SUITE_P(Margins, AppointmentMarginTest,
                         ::testing::Values(Margin { "300", 300 }, Margin { "-1", 0 }));

TEST_F(AppointmentPushTest, AMissingChatOrCharacterOrASwitchedOffNoticeRecordsNothing) {
  SchoolWork::setAppointmentLocalPush(9, m_end);  // no chat row
  SchoolWork::setAppointmentLocalPush(8, m_end);  // no character row
  EXPECT_TRUE(m_java.recorder().callsTo(kSchedule).empty());
  CCUserDefault::sharedUserDefault()->setBoolForKey("AppointmentNoticeEnable", false);
  // Chat 7 has both its rows, so the switch is the one thing that keeps this notice back.
  SchoolWork::setAppointmentLocalPush(7, m_end);
  EXPECT_TRUE(m_java.recorder().callsTo(kSchedule).empty());
  OUserAppointmentPush row;
  EXPECT_FALSE(pushes()->getAppointmentPush(7, &row));
  EXPECT_FALSE(pushes()->getAppointmentPush(8, &row));
}

TEST_F(SchoolWorkModelTest, TheClearAnimationIsTheLongestPassedElseTheShortest) {
  // Inserted out of order on purpose, so the result cannot depend on the order of the rows. The
  // group is 100 plus the minutes and shows which row was chosen.
  for (int minutes : { 30, 0, 60 }) {
    MAppointmentClearAnimation row;
    row.appointmentId = 3;
    row.elapsedMinute = minutes;
    row.chatAnimationGroupId = 100 + minutes;
    insertRow(row);
  }
  setNowJst("2020-06-15T12:00:00");
  struct Case {
    const char* start;
    int group;
  };
  // At noon, 45 minutes have passed since 11:15 and the 30-minute row is the longest one reached.
  // Two hours reach the 60-minute row. A start at 12:10 is still ahead, so no row is reached and
  // the shortest, 0, is used.
  const Case cases[] = { { "2020-06-15T11:15:00", 130 }, { "2020-06-15T10:00:00", 160 }, { "2020-06-15T12:10:00", 100 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    MAppointmentClearAnimation found;
    ASSERT_TRUE(SchoolWork::getMAppointmentClearAnimation(&found, 3, c.start));
    EXPECT_EQ(c.group, found.chatAnimationGroupId);
  }
  MAppointmentClearAnimation none;
  // An appointment without any rows gives false, since there is no shortest one to fall back on.
  EXPECT_FALSE(SchoolWork::getMAppointmentClearAnimation(&none, 4, "2020-06-15T11:15:00"));
}

TEST_F(SchoolWorkModelTest, TheDailyNovelTurnsAtFourInJapan) {
  MDailyNovel first;
  put(first.targetDate, "2020-06-15T00:00:00");
  first.novelId = 15;
  insertRow(first);
  MDailyNovel second = first;
  put(second.targetDate, "2020-06-16T00:00:00");
  second.novelId = 16;
  insertRow(second);
  // One second before four o'clock still belongs to 14 June, which has no novel, so the id is 0. A
  // day later the same second still gives the novel of the 15th, and the next one turns to that of
  // the 16th.
  setNowJst("2020-06-15T03:59:59");
  EXPECT_EQ(0, SchoolWork::getNormalDailyNovelId());
  setNowJst("2020-06-16T03:59:59");
  EXPECT_EQ(15, SchoolWork::getNormalDailyNovelId());
  setNowJst("2020-06-16T04:00:00");
  EXPECT_EQ(16, SchoolWork::getNormalDailyNovelId());
}

}  // namespace
}  // namespace schoolmaptest
