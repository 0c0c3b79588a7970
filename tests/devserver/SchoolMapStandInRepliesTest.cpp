// @file The stand-in server's school-map replies, read by the game's decoders: the road's place with two students, one with a chip chat whose master rows hold its lines, and the chat's rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

// Reads the reply files from disk without starting a server, and gives the tests either a parsed
// reply or one column of a master table.
class SchoolMapStandInRepliesTest : public ::testing::Test {
 protected:
  // Clears what the test left in the autorelease pool, so no parsed object carries over into the
  // next test.
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  // Uses only the naming rule of replyFileOf, so it reads the plain file of a path and never one
  // that asks for body fields. Null means that the path and body name no file.
  static CCDictionary* replyOf(const char* path, const std::string& body = "{}") {
    const std::optional<std::string> file = devserver::ReplyFolders::replyFileOf(path, body);
    if (!file) return nullptr;
    std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/" + *file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.str().c_str());
  }

  // The rows of a master table as the master reply holds them.
  static CCArray* masterRows(const std::string& table) {
    // For "MPlace" the body names data/master/get/MPlace.json, and the rows are then taken from
    // masterDataMap under the same name. A dynamic_cast of null gives null, so a missing or
    // wrongly typed step ends as a null array.
    CCDictionary* reply = replyOf("/data/master/get/", "{\"masterNameSet\":[\"" + table + "\"]}");
    auto* map = reply ? dynamic_cast<CCDictionary*>(reply->objectForKey("masterDataMap")) : nullptr;
    return map ? dynamic_cast<CCArray*>(map->objectForKey(table)) : nullptr;
  }

  // Gives one entry for each row, in row order. Null rows give an empty list, so a missing table
  // shows up as a failed comparison and not as a crash.
  static std::vector<std::string> valuesOf(CCArray* rows, const char* key) {
    std::vector<std::string> values;
    for (unsigned i = 0; rows && i < rows->count(); ++i) {
      auto* row = dynamic_cast<CCDictionary*>(rows->objectAtIndex(i));
      CCObject* value = row ? row->objectForKey(key) : nullptr;
      // Numbers and strings both become text, so an id of 100 and one of "100" compare the same.
      if (auto* number = dynamic_cast<CCNumber*>(value)) {
        values.push_back(std::to_string(number->getIntValue()));
        continue;
      }
      auto* text = dynamic_cast<CCString*>(value);
      // A value that is absent, or neither number nor string, becomes an empty string and keeps
      // its place, so later rows do not shift.
      values.push_back(text ? text->getCString() : "");
    }
    return values;
  }
};

TEST_F(SchoolMapStandInRepliesTest, TheStatusPutsTwoStudentsAtTheRoadsPlaceAndTheChatHasRewards) {
  CCDictionary* status = replyOf("/map/status2/");
  ASSERT_NE(nullptr, status);
  Work::SchoolStatusParam param;
  Work::WorkParameter::getSchoolStatusParamFromCCDictionary(status, &param);
  // The sizes are asserted before the elements are read, here and for the chat list below.
  ASSERT_EQ(1u, param.placeInfoList.size());
  EXPECT_EQ(100, param.placeInfoList[0].placeId);
  ASSERT_EQ(2u, param.placeInfoList[0].chatList.size());
  EXPECT_EQ("NOTHING", param.placeInfoList[0].chatList[0].chatType);
  EXPECT_EQ("CHAT", param.placeInfoList[0].chatList[1].chatType);

  CCDictionary* chat = replyOf("/map/chat/");
  ASSERT_NE(nullptr, chat);
  Work::MapChatParam rewards;
  Work::WorkParameter::getMapChatParamFromCCDictionary(chat, &rewards);
  EXPECT_EQ(2u, rewards.rewardList.size());
  CCDictionary* accept = replyOf("/map/appointment/accept/");
  ASSERT_NE(nullptr, accept);
  Work::MapAppointmentAcceptParam accepted;
  Work::WorkParameter::getMapAppointmentAcceptParamFromCCDictionary(accept, &accepted);
  // The decoded date is compared as text, exactly as the reply writes it.
  EXPECT_EQ("2026-12-30T12:30:00", accepted.appointmentEndDatetime);
  EXPECT_EQ(1u, accepted.appointmentList.size());
  CCDictionary* clear = replyOf("/map/appointment/clear/");
  ASSERT_NE(nullptr, clear);
  Work::MapAppointmentClearParam cleared;
  Work::WorkParameter::getMapAppointmentClearParamFromCCDictionary(clear, &cleared);
  EXPECT_EQ(1u, cleared.rewardList.size());
}

TEST_F(SchoolMapStandInRepliesTest, TheMasterRowsHoldThePlaceItsChatsAndTheChipChatsLines) {
  // The parentheses around the expected vector are needed: the macro would otherwise split its
  // arguments at the commas inside the braces.
  EXPECT_EQ((std::vector<std::string> { "100", "101" }), valuesOf(masterRows("MPlace"), "placeId"));
  // One map of two areas; only the first holds the places, so the map has an area to zoom to that
  // leads nowhere as well as the road's.
  EXPECT_EQ((std::vector<std::string> { "10", "11" }), valuesOf(masterRows("MArea"), "areaId"));
  EXPECT_EQ((std::vector<std::string> { "1", "1" }), valuesOf(masterRows("MArea"), "mapId"));
  // Both places name area 10, which ties them to the first MArea row and leaves area 11 without
  // any.
  EXPECT_EQ((std::vector<std::string> { "10", "10" }), valuesOf(masterRows("MPlace"), "areaId"));
  EXPECT_EQ((std::vector<std::string> { "100", "100" }), valuesOf(masterRows("MChat"), "placeId"));
  // The only detail row belongs to chat 2; chat 1 has none.
  EXPECT_EQ((std::vector<std::string> { "2" }), valuesOf(masterRows("MChatDetail"), "chatId"));
  EXPECT_EQ((std::vector<std::string> { "", "ChipIn" }), valuesOf(masterRows("MChatAnimation"), "otherActionType"));
  // Just the number of rows is checked, since valuesOf adds one entry for each row whatever it
  // holds.
  EXPECT_EQ(1u, valuesOf(masterRows("MNormalTimeZone"), "normalTimeZoneId").size());
  // The table must be present and empty. valuesOf would give an empty list for a missing table
  // too, so the pointer is checked first.
  ASSERT_NE(nullptr, masterRows("MDailyNovel"));
  EXPECT_EQ(0u, masterRows("MDailyNovel")->count());

  // The game start reply carries the list of master tables, and the tables of this map have to be
  // in it.
  CCDictionary* start = replyOf("/data/gamestart/get2/");
  ASSERT_NE(nullptr, start);
  CCArray* set = dynamic_cast<CCArray*>(start->objectForKey("masterNameSet"));
  ASSERT_NE(nullptr, set);
  std::vector<std::string> listed;
  for (unsigned i = 0; i < set->count(); ++i) {
    if (auto* name = dynamic_cast<CCString*>(set->objectAtIndex(i))) listed.push_back(name->getCString());
  }
  // Each name is searched for by itself, so the list may hold other tables and may be in any
  // order.
  for (const char* table : { "MNormalTimeZone", "MMap", "MArea", "MPlace", "MChat", "MChatDetail", "MChatAnimation",
                             "MSerif", "MWeather", "MMapWeather", "MDailyNovel" }) {
    EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), table)) << table;
  }
}

}  // namespace
