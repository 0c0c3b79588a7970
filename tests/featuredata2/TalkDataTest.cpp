// @file Tests of the talk data: room order, positional lookups, the sync test, the display cache's cap and the time lines.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/TalkDataWork.h"
#include "tests/featuredata2/RowText.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

// Checks how the talk work object joins the server's talks, the device's own copy and the cache of
// display lines for one room. Lookups go by position in the room's sorted list, counted from one,
// so tests that need a given talk keep ids running from 1 without gaps. The last argument of the
// device set methods decides whether a row also goes to the file; with false it stays in memory.
// The fixed clock stands at 2020-06-15 12:00:00, which is the limit the time line tests work
// against.
constexpr int kRoom = 40;

// An empty send or read text means that the talk has not been sent or read yet, so the defaults
// give an untouched talk.
IUserTalk talk(int talkId, const char* send = "", const char* read = "", int room = kRoom) {
  IUserTalk row;
  row.userId = kMyUserId;
  row.talkRoomId = room;
  row.talkId = talkId;
  put(row.sendDatetime, send);
  put(row.readDatetime, read);
  return row;
}

// Entries share one send time by default, so only the talk id tells which is older.
OUserTalkCache entry(int talkId, const char* send = "2020-06-15T10:00:00", int room = kRoom) {
  OUserTalkCache row;
  row.talkRoomId = room;
  row.talkId = talkId;
  put(row.sendDatetime, send);
  return row;
}

MTalk masterTalk(int talkId, int talkType = 1, int senderType = 1, int synchronizeFlg = 0) {
  MTalk row;
  row.talkRoomId = kRoom;
  row.talkId = talkId;
  row.talkType = talkType;
  row.talkSenderType = senderType;
  row.synchronizeFlg = synchronizeFlg;
  return row;
}

class TalkDataTest : public UserDataTest {
 protected:
  // The base set-up has to run before the tables are created. All six exist even where a test uses
  // only a few, because one lookup on talks may read several of them.
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<IUserTalk>();
    createMasterTable<IUserTalkRoomGroup>();
    createMasterTable<MTalk>();
    createMasterTable<MTalkDetail>();
    createMasterTable<MTalkRoom>();
    createMasterTable<MTalkRoomGroupMember>();
  }
  // Reaches the device store directly. Tests use it to bring a room into a state that the work
  // object, with its limit on entries, would not build.
  static Data::OUserTalkData* device() { return Data::OtherDataManager::sharedManager()->getOUserTalkData(); }
  // Reads the memory side, in room order. Compared with the ids stored in the file, it shows
  // whether a change reached both.
  std::vector<int> cachedTalkIds() {
    std::vector<int> ids;
    for (const OUserTalkCache* cached : work.getOUserTalkCacheListWithRoomId(kRoom)) ids.push_back(cached->talkId);
    return ids;
  }
  // Sorted by talk id so that the result can be compared with the room list as it is. The query
  // does not filter by room, so a test that uses it must keep its entries in one room.
  static std::vector<int> storedCacheTalkIds() {
    std::vector<int> ids;
    for (const auto& row : otherRows("SELECT talkId FROM OUserTalkCache ORDER BY talkId")) {
      ids.push_back(std::stoi(row.at("talkId")));
    }
    return ids;
  }
  // Sets the same room id each time, so a second call in a test switches the room over instead of
  // adding another. The active range, 2020 to 2030, contains the fixed clock; the other ended in
  // February 2019.
  void activeRoom(bool active) {
    MTalkRoom room;
    room.talkRoomId = kRoom;
    put(room.activeStartDatetime, active ? "2020-01-01T00:00:00" : "2019-01-01T00:00:00");
    put(room.activeEndDatetime, active ? "2030-01-01T00:00:00" : "2019-02-01T00:00:00");
    work.setMTalkRoom(room);
  }
  Data::TalkDataWork work;
};

TEST_F(TalkDataTest, RoomListsAreInTalkOrderAndPositionsCountFromOne) {
  // Inserted out of order on purpose: the sorting must come from the list, not from the table. The
  // next row has the same talk id in another room and must not appear here.
  for (int id : {3, 1, 5, 2, 4}) insertRow(talk(id));
  insertRow(talk(1, "", "", kRoom + 1));
  std::vector<int> order;
  for (const IUserTalk* row : work.getIUserTalkListWithRoomId(kRoom)) order.push_back(row->talkId);
  EXPECT_EQ(std::vector<int>({1, 2, 3, 4, 5}), order);
  IUserTalk found;
  ASSERT_TRUE(work.getIUserTalk(0, kRoom, 3, &found));
  EXPECT_EQ(3, found.talkId);
  EXPECT_FALSE(work.getIUserTalk(0, kRoom, 0, &found));
  EXPECT_FALSE(work.getIUserTalk(0, kRoom, 6, &found));
  // Id 0 sorts before the others, so position 1 now gives talk 0 and each later talk moves up by
  // one position.
  work.setIUserTalk(talk(0));  // a new talk joins its room in order
  ASSERT_TRUE(work.getIUserTalk(0, kRoom, 1, &found));
  EXPECT_EQ(0, found.talkId);
}

TEST_F(TalkDataTest, ATalkNeedsSyncingWhenReadOnTheDeviceAndNotCompleteOnTheServer) {
  struct Case {
    const char* serverSend;
    const char* serverRead;
    const char* deviceSend;
    const char* deviceRead;
    bool needed;
  };
  // Needed means read on the device and not read on the server, whether or not the server has a
  // send time. The third case is unread on the device, and the fourth is read on both sides.
  const Case cases[] = {
      {"2020-06-15T10:00:00", "", "2020-06-15T10:00:00", "2020-06-15T10:01:00", true},
      {"", "", "2020-06-15T10:00:00", "2020-06-15T10:01:00", true},
      {"2020-06-15T10:00:00", "", "2020-06-15T10:00:00", "", false},
      {"2020-06-15T10:00:00", "2020-06-15T10:01:00", "2020-06-15T10:00:00", "2020-06-15T10:01:00", false},
  };
  // Ids start at 1 and rise by one, so that each id is also the talk's position in both lists.
  int id = 1;
  for (const Case& c : cases) {
    work.setIUserTalk(talk(id, c.serverSend, c.serverRead));
    work.setOUserTalk(talk(id, c.deviceSend, c.deviceRead), false);
    EXPECT_EQ(c.needed, work.isNeedSyncOUserTalk(kMyUserId, kRoom, id)) << id;
    ++id;
  }
  EXPECT_FALSE(work.isNeedSyncOUserTalk(kMyUserId, kRoom, id));  // no such talk
  const std::vector<IUserTalk> unsent = work.getOUserTalkListForNoMatchOtherData(kRoom);
  ASSERT_EQ(2u, unsent.size());
  EXPECT_EQ(1, unsent[0].talkId);
  EXPECT_EQ(2, unsent[1].talkId);
}

TEST_F(TalkDataTest, TalksMissingOnEitherSide) {
  for (int id : {1, 2, 3}) work.setIUserTalk(talk(id));
  work.setOUserTalk(talk(1), true);
  std::vector<int> missing;
  for (const IUserTalk& row : work.getIUserTalkListForNoOtherData(kRoom)) missing.push_back(row.talkId);
  EXPECT_EQ(std::vector<int>({2, 3}), missing);

  // With false these stay in memory, which is why the table still has only talk 1 further down.
  work.setOUserTalk(talk(2), false);
  work.setOUserTalk(talk(3), false);
  work.setOUserTalk(talk(4), false);  // no server talk at position 4
  EXPECT_TRUE(work.getOUserTalkListForNoMatchOtherData(kRoom).empty());
  EXPECT_EQ(1u, assertionsContaining("対応するIUserTalkがありません!!!"));
  EXPECT_EQ(1u, otherRows("SELECT * FROM OUserTalk").size());  // only the saved talk
  // The list version does write to the file: talks 2 and 3 join talk 1 and make three rows. Talk 4
  // was set in memory only and is not among them.
  work.setOUserTalkList({talk(2), talk(3)});
  EXPECT_EQ(3u, otherRows("SELECT * FROM OUserTalk").size());
}

TEST_F(TalkDataTest, AFullRoomRefusesOlderEntriesAndTheTrimKeepsTheNewest) {
  // Ids 10 to 20 are eleven entries, enough for the room to count as full.
  for (int id = 10; id <= 20; ++id) EXPECT_TRUE(work.setOUserTalkCache(entry(id), true));
  EXPECT_EQ(11u, cachedTalkIds().size());
  // Talk 5 is older than all eleven, so it is refused and the call returns false. Talk 21 is newer
  // and is taken, which brings the room to twelve.
  EXPECT_FALSE(work.setOUserTalkCache(entry(5), true));
  EXPECT_EQ(11u, cachedTalkIds().size());
  EXPECT_TRUE(work.setOUserTalkCache(entry(21), true));
  EXPECT_EQ(12u, cachedTalkIds().size());
  // Trims twelve entries down to eleven by dropping talk 10, in memory and in the file alike.
  work.shirinkOUserTalkCacheList(kRoom);
  const std::vector<int> kept = cachedTalkIds();
  ASSERT_EQ(11u, kept.size());
  EXPECT_EQ(11, kept.front());
  EXPECT_EQ(kept, storedCacheTalkIds());
}

TEST_F(TalkDataTest, StoringIntoARoomOfTwelveDeletesItsOldestFromMemoryAndFile) {
  // Goes past the work object so that the room starts with twelve entries. Storing the thirteenth
  // then drops talk 1 and keeps 2 to 13; the limit on storing is thus one higher than the eleven
  // left by the explicit trim.
  for (int id = 1; id <= 12; ++id) device()->setOUserTalkCache(entry(id), true);
  EXPECT_TRUE(work.setOUserTalkCache(entry(13), true));
  const std::vector<int> kept = cachedTalkIds();
  ASSERT_EQ(12u, kept.size());
  EXPECT_EQ(2, kept.front());
  EXPECT_EQ(13, kept.back());
  EXPECT_EQ(kept, storedCacheTalkIds());
  // Without saving, nothing is trimmed.
  EXPECT_TRUE(work.setOUserTalkCache(entry(14), false));
  EXPECT_EQ(13u, cachedTalkIds().size());
}

TEST_F(TalkDataTest, ACacheEntryRemovedByItsOwnStoredRowIsDeletedFromTheFileToo) {
  device()->setOUserTalkCache(entry(1), true);
  device()->setOUserTalkCache(entry(2), true);
  OUserTalkCache* stored = work.getOUserTalkCacheListWithRoomId(kRoom).front();
  // The argument refers to the very row being deleted. The delete needs its ids for the file as
  // well, so they must be read before the row leaves memory.
  EXPECT_TRUE(device()->deleteOUserTalkCacheData(*stored, true));
  EXPECT_EQ(std::vector<int>({2}), cachedTalkIds());
  EXPECT_EQ(std::vector<int>({2}), storedCacheTalkIds());
}

TEST_F(TalkDataTest, ACacheEntryTakesTheLineOfTheChosenAnswer) {
  MTalkDetail first;
  first.talkRoomId = kRoom;
  first.talkId = 6;
  first.selectNo = 1;
  put(first.talkValue, "first answer");
  MTalkDetail second = first;
  second.selectNo = 2;
  put(second.talkValue, "second answer");
  work.setMTalkDetail(first);
  work.setMTalkDetail(second);
  // Talks are found by their position in the room, so the room holds talks 1 and 2.
  work.setOUserTalk(talk(1), false);
  IUserTalk source = talk(2);
  // The choice was made on talk 2, and the line to show belongs to talk 6: the lookup takes the
  // answer number 2 from here and reads talk 6's detail with that number.
  source.selectNo = 2;
  work.setOUserTalk(source, false);

  MTalk reply = masterTalk(6, 1, 1, 1);
  reply.selectSourceTalkId = 2;
  reply.characterId = 8;
  IUserTalk shown = talk(6, "2020-06-15T10:00:00");
  // The talk's own answer number differs from the source's, so the text shows which of the two was
  // used.
  shown.selectNo = 1;
  OUserTalkCache cached;
  work.getOuserTalkCacheFromOtherData(reply, shown, true, &cached);
  EXPECT_STREQ("second answer", cached.talkValue);  // from the source talk's choice
  EXPECT_STREQ("2020-06-15T10:00:00", cached.sendDatetime);
  EXPECT_EQ(8, cached.characterId);
  EXPECT_TRUE(cached.syncNeedFlg);
  EXPECT_TRUE(cached.syncCompFlg);

  MTalk choice = reply;
  choice.talkType = 3;
  work.getOuserTalkCacheFromOtherData(choice, shown, false, &cached);
  EXPECT_STREQ("first answer", cached.talkValue);  // a choice talk keeps its own answer
  reply.selectSourceTalkId = 9;                     // no such device talk: the talk's own answer
  work.getOuserTalkCacheFromOtherData(reply, shown, false, &cached);
  EXPECT_STREQ("first answer", cached.talkValue);
  // No detail has number 5. The line becomes empty, and the text left from the call before must
  // not remain in the reused output.
  shown.selectNo = 5;
  work.getOuserTalkCacheFromOtherData(reply, shown, false, &cached);
  EXPECT_STREQ("", cached.talkValue);
}

TEST_F(TalkDataTest, TimeLineShowsSentEntriesAndHidesUnsyncedOnesOfInactiveRooms) {
  OUserTalkCache due = entry(1, "2020-06-15T11:00:00");
  OUserTalkCache unsent = entry(2, "");
  // One second past the clock, so it is not shown yet. The waiting entry, sent at exactly
  // 12:00:00, is already due.
  OUserTalkCache future = entry(3, "2020-06-15T12:00:01");
  OUserTalkCache system = entry(4, "2020-06-15T11:00:00");
  system.talkSenderType = 3;
  OUserTalkCache waiting = entry(5, "2020-06-15T12:00:00");
  // Sync is needed and not marked complete. In an active room the entry is still shown; once the
  // room is inactive it disappears.
  waiting.syncNeedFlg = true;
  for (const OUserTalkCache& row : {due, unsent, future, system, waiting}) device()->setOUserTalkCache(row, false);

  const auto shown = [&](bool excludeSenders) {
    std::vector<int> ids;
    for (const OUserTalkCache* row :
         work.removeOUserTalkCacheListForTimeLine(work.getOUserTalkCacheListWithRoomId(kRoom), excludeSenders)) {
      ids.push_back(row->talkId);
    }
    return ids;
  };
  activeRoom(true);
  EXPECT_EQ(std::vector<int>({1, 4, 5}), shown(false));
  EXPECT_EQ(std::vector<int>({1, 5}), shown(true));
  activeRoom(false);
  EXPECT_EQ(std::vector<int>({1, 4}), shown(false));
  EXPECT_TRUE(work.removeOUserTalkCacheListForTimeLine({}, false).empty());
}

TEST_F(TalkDataTest, DeviceTimeLineDropsTalksWaitingForSyncInAnInactiveRoom) {
  work.setMTalk(masterTalk(1));
  // Sender type 4 is left out when senders are excluded, just as type 3 is in the cache test
  // above.
  work.setMTalk(masterTalk(2, 1, 4));
  work.setMTalk(masterTalk(3, 1, 1, 1));
  // The server's copy of the room: talk 3 sent but not read.
  work.setIUserTalk(talk(1, "2020-06-15T11:00:00"));
  work.setIUserTalk(talk(2, "2020-06-15T11:00:00"));
  work.setIUserTalk(talk(3, "2020-06-15T11:00:00"));
  work.setOUserTalk(talk(1, "2020-06-15T11:00:00"), false);
  work.setOUserTalk(talk(2, "2020-06-15T11:00:00"), false);
  // Read on the device but not on the server, and its master row asks for syncing. Only both
  // together make the talk wait, so talks 1 and 2 stay visible in the inactive room.
  work.setOUserTalk(talk(3, "2020-06-15T11:00:00", "2020-06-15T11:30:00"), false);
  // Sent a day after the clock, so it appears in none of the lists.
  work.setOUserTalk(talk(4, "2020-06-16T11:00:00"), false);
  const auto shown = [&](bool excludeSenders) {
    std::vector<int> ids;
    for (const IUserTalk* row : work.getOUserTalkListForTimeLine(kRoom, excludeSenders)) ids.push_back(row->talkId);
    return ids;
  };
  activeRoom(true);
  EXPECT_EQ(std::vector<int>({1, 2, 3}), shown(false));
  EXPECT_EQ(std::vector<int>({1, 3}), shown(true));
  activeRoom(false);
  EXPECT_EQ(std::vector<int>({1, 2}), shown(false));
}

TEST_F(TalkDataTest, ACharactersRoomIsTheRoomOfItsOwnChat) {
  const auto member = [](int groupId, int characterId) {
    MTalkRoomGroupMember row;
    row.talkRoomGroupId = groupId;
    row.characterId = characterId;
    return row;
  };
  // Character 7 is in both groups. Group 1 has two members and counts as a group chat; group 2 has
  // 7 alone, and the room of type 1 belongs to it.
  work.setMTalkRoomGroupMember(member(1, 7));
  work.setMTalkRoomGroupMember(member(1, 8));
  work.setMTalkRoomGroupMember(member(2, 7));
  MTalkRoom own;
  own.talkRoomId = 77;
  own.talkRoomGroupId = 2;
  own.talkRoomType = 1;
  work.setMTalkRoom(own);
  EXPECT_TRUE(work.isGroupTalk(1));
  EXPECT_FALSE(work.isGroupTalk(2));
  EXPECT_EQ(77, work.getCharacterTalkRoomId(7, 1));
  // The room type must match too: 77 has type 1, so asking for type 2 gives 0.
  EXPECT_EQ(0, work.getCharacterTalkRoomId(7, 2));
  EXPECT_EQ(0, work.getCharacterTalkRoomId(8, 1));  // only in the group chat, which has no such room
  EXPECT_EQ(0, work.getCharacterTalkRoomId(9, 1));
  EXPECT_EQ(1u, assertionsContaining("talkRoomGroupIdList.size is zero! characterId = 9"));
}

TEST_F(TalkDataTest, ClearingTheTalkDataEmptiesBothDeviceTablesAcrossARestart) {
  work.setOUserTalk(talk(1), true);
  work.setOUserTalkCache(entry(1), true);
  // Both rows were stored with saving on, so the counts after the restart come from the file.
  // Without this step the test could not tell saved rows from rows still in memory.
  restart();
  EXPECT_EQ(1u, work.getOUserTalkListAll().size());
  EXPECT_EQ(1u, work.getOUserTalkCacheListAll().size());
  Data::OtherDataManager::sharedManager()->clearTalkData();
  EXPECT_TRUE(otherRows("SELECT * FROM OUserTalk").empty());
  EXPECT_TRUE(otherRows("SELECT * FROM OUserTalkCache").empty());
  EXPECT_TRUE(work.getOUserTalkListAll().empty());
}

}  // namespace
}  // namespace userdatatest
