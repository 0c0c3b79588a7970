// @file The school holder where it differs: Japan-time columns, its own event copy, lazy fevers, keys and private holders.
#include <cstring>
#include <string>

#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/event/MEventData.h"
#include "data/master/school/MSchoolData.h"
#include "data/master/school/MSchoolEventLayout.h"
#include "tests/data/MasterRowsSupport.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

using Data::MDataManager;

// Inserts rows into the master tables and checks what the school holder reads from them and how
// its setters change its lists. school() answers the manager's shared holder, while some tests
// build an MSchoolData of their own to get a first read at a chosen moment. A holder keeps the
// rows it has loaded, so the order of steps matters: tables are created and filled before the
// first read, and a row inserted after it stays unseen by that holder. Setters work on the rows in
// memory, where the table's key decides between changing a row and appending one.
class SchoolHolderTest : public datatest::MasterRowsTest {
 protected:
  Data::MSchoolData* school() { return MDataManager::sharedManager()->getMSchoolData(); }
};

// Every time starts at -1 because 0 is a real answer here: it is what an empty time text gives.
struct ReadTimes {
  int normalStart = -1;
  int normalEnd = -1;
  int eventStart = -1;
  int chatStart = -1;
  int chatEnd = -1;
  int appointmentStart = -1;
  int emptyStart = -1;
};

TEST_F(SchoolHolderTest, TimeColumnsAreReadAsJapanTimeWhateverTheDeviceZone) {
  createTableOf<MNormalTimeZone>();
  createTableOf<MEventTimeZone>();
  createTableOf<MChatDetail>();
  createTableOf<MChatAppointment>();
  insert("MNormalTimeZone", { { "normalTimeZoneId", "1" }, { "startTime", "2024-03-01T04:00:00" },
                              { "endTime", "2024-03-01T05:30:00" } });
  // This row has an empty start time and no end time at all; it is the second in the list, read as
  // normal[1].
  insert("MNormalTimeZone", { { "normalTimeZoneId", "2" }, { "startTime", "" } });
  insert("MEventTimeZone", { { "eventTimeZoneId", "1" }, { "startTime", "2024-12-31T23:59:59" }, { "startDate", "2024-12-31" } });
  insert("MChatDetail", { { "chatId", "1" }, { "startTime", "2024-03-01T00:00:00" }, { "endTime", "2024-03-02T00:00:00" } });
  insert("MChatAppointment", { { "chatId", "1" }, { "startTime", "2025-01-01T00:00:00" } });

  // Each call builds a new holder after setting the zone. A holder reused from the first call
  // would answer its rows already parsed, and the second zone would never be tried.
  auto readUnder = [](const char* zone) {
    testsupport::ScopedTimeZone timeZone(zone);
    Data::MSchoolData holder;
    ReadTimes times;
    const auto normal = holder.getMNormalTimeZoneListAll();
    times.normalStart = normal[0]->startTime;
    times.normalEnd = normal[0]->endTime;
    times.emptyStart = normal[1]->startTime;
    times.eventStart = holder.getMEventTimeZoneListAll()[0]->startTime;
    times.chatStart = holder.getMChatDetailListAll()[0]->startTime;
    times.chatEnd = holder.getMChatDetailListAll()[0]->endTime;
    times.appointmentStart = holder.getMChatAppointmentListAll()[0]->startTime;
    return times;
  };
  // Tokyo is nine hours ahead of UTC, so times read in the device's zone would differ by 32400
  // seconds between the two runs.
  const ReadTimes tokyo = readUnder("Asia/Tokyo");
  const ReadTimes utc = readUnder("UTC");

  EXPECT_EQ(tokyo.normalStart, utc.normalStart);
  EXPECT_EQ(tokyo.eventStart, utc.eventStart);
  EXPECT_EQ(tokyo.chatStart, utc.chatStart);
  EXPECT_EQ(tokyo.appointmentStart, utc.appointmentStart);
  // Equal numbers alone would also come from a wrong but fixed zone; formatting them back pins
  // them to the texts that were stored.
  EXPECT_EQ("2024-03-01T04:00:00", ZelvothTime::getAPIFormat(utc.normalStart));
  EXPECT_EQ("2024-12-31T23:59:59", ZelvothTime::getAPIFormat(utc.eventStart));
  EXPECT_EQ("2025-01-01T00:00:00", ZelvothTime::getAPIFormat(utc.appointmentStart));
  // From 04:00 to 05:30 is 90 minutes, 5400 seconds; the chat below spans one whole day, 86400.
  EXPECT_EQ(5400, utc.normalEnd - utc.normalStart);
  EXPECT_EQ(86400, utc.chatEnd - utc.chatStart);
  EXPECT_EQ(0, utc.emptyStart);
  EXPECT_TRUE(engine::LogRecorder::getInstance()->assertions().empty());
}

TEST_F(SchoolHolderTest, ItsEventCopyNeverReadsTheRoundFlag) {
  createTableOf<MEvent>();
  // The flag is stored as 1, so the 0 read back by the school holder can only mean that its layout
  // skips the column.
  insert("MEvent", { { "eventId", "7" }, { "roundFlg", "1" }, { "eventName", "学園祭" }, { "enableFlg", "1" } });
  const auto schoolEvents = school()->getMEventListAll();
  ASSERT_EQ(1u, schoolEvents.size());
  EXPECT_EQ(0, schoolEvents[0]->roundFlg);
  EXPECT_EQ(7, schoolEvents[0]->eventId);
  EXPECT_EQ(1, schoolEvents[0]->enableFlg);
  EXPECT_STREQ("学園祭", schoolEvents[0]->eventName);
  // The event holder keeps its own rows, with the flag.
  const auto events = MDataManager::sharedManager()->getMEventData()->getMEventListAll();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(1, events[0]->roundFlg);
  // Different pointers show that the two holders own separate row objects, so a set in one does
  // not touch the other.
  EXPECT_NE(events[0], schoolEvents[0]);
  // The copy still upserts on the event id.
  MEvent changed = *schoolEvents[0];
  // The changed flag plays no part in the key: the event id is the same, so the list keeps its
  // single row.
  changed.roundFlg = 1;
  school()->setMEvent(changed);
  EXPECT_EQ(1u, school()->getMEventListAll().size());
  EXPECT_EQ(Data::MSchoolEventLayout::get().fields().size() + 1, Data::MasterRowLayout<MEvent>::get().fields().size());
}

TEST_F(SchoolHolderTest, LoadMasterDataLeavesTheFeversForTheirFirstRead) {
  createTableOf<MMap>();
  createTableOf<MFever>();
  insert("MMap", { { "mapId", "1" } });
  insert("MFever", { { "feverId", "1" } });
  school()->loadMasterData();
  // These rows arrive after the load. The maps were read by it and stay at one row, while the
  // fevers are first read below and find both.
  insert("MMap", { { "mapId", "2" } });
  insert("MFever", { { "feverId", "2" } });
  EXPECT_EQ(1u, school()->getMMapListAll().size());
  EXPECT_EQ(2u, school()->getMFeverListAll().size());
}

TEST_F(SchoolHolderTest, SetKeysOfTheSchoolTables) {
  createTableOf<MChatDetail>();
  createTableOf<MDailyNovel>();
  createTableOf<MMapWeather>();
  createTableOf<MEventMissionOccurrenceCondition>();
  insert("MChatDetail", { { "chatId", "1" }, { "startTime", "2024-03-01T00:00:00" }, { "chip", "1" } });
  insert("MDailyNovel", { { "novelId", "5" } });
  insert("MMapWeather", { { "mapId", "1" }, { "weatherId", "1" } });
  insert("MEventMissionOccurrenceCondition", { { "eventMissionId", "1" }, { "eventMissionOccurrenceConditionId", "1" } });

  // A chat detail is one period of a chat: the parsed start time is part of the key.
  MChatDetail detail = *school()->getMChatDetailListAll()[0];
  // Only `chip` changes, so this set lands on the loaded row. The next one moves the start by an
  // hour, which makes a new key and appends: two rows in all, where a first set that appended
  // would have given three.
  detail.chip = 9;
  school()->setMChatDetail(detail);
  detail.startTime += 3600;
  school()->setMChatDetail(detail);
  const auto details = school()->getMChatDetailListAll();
  ASSERT_EQ(2u, details.size());
  EXPECT_EQ(9, details[0]->chip);

  // Daily novels have no key: every set appends.
  MDailyNovel novel = *school()->getMDailyNovelListAll()[0];
  // One loaded row and two sets of an identical novel make three.
  school()->setMDailyNovel(novel);
  school()->setMDailyNovel(novel);
  EXPECT_EQ(3u, school()->getMDailyNovelListAll().size());

  // One weather row per map.
  MMapWeather weather {};
  weather.mapId = 1;
  // The weather id differs from the stored 1 but is not part of the key, so map 1's row takes the
  // new weather and no second row appears.
  weather.weatherId = 3;
  school()->setMMapWeather(weather);
  ASSERT_EQ(1u, school()->getMMapWeatherListAll().size());
  EXPECT_EQ(3, school()->getMMapWeatherListAll()[0]->weatherId);

  // A set on a list never read loads the table first.
  MEventMissionOccurrenceCondition condition {};
  condition.eventMissionId = 1;
  condition.eventMissionOccurrenceConditionId = 2;
  // The table holds condition 1 and the set brings condition 2 of the same mission. Two rows mean
  // that the stored one was loaded and that the mission id alone does not decide the key.
  Data::MSchoolData fresh;
  fresh.setMEventMissionOccurrenceCondition(condition);
  EXPECT_EQ(2u, fresh.getMEventMissionOccurrenceConditionListAll().size());
}

TEST_F(SchoolHolderTest, APrivateHolderReadsTheTablesAfreshEachTime) {
  createTableOf<MMissionConditionType>();
  insert("MMissionConditionType", { { "missionConditionType", "1" }, { "conditionText", "クエストをクリア" } });
  {
    Data::MSchoolData album;
    ASSERT_EQ(1u, album.getMMissionConditionTypeListAll().size());
    EXPECT_STREQ("クエストをクリア", album.getMMissionConditionTypeListAll()[0]->conditionText);
  }
  // The first holder is gone by now. The second one finds this row because loaded rows belong to
  // each holder and are not shared between them.
  insert("MMissionConditionType", { { "missionConditionType", "2" } });
  Data::MSchoolData album;
  EXPECT_EQ(2u, album.getMMissionConditionTypeListAll().size());
}

}  // namespace
