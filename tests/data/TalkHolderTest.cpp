// @file The talk holder's indexes: the talks of a room and the lines of a talk, kept sorted through loads and sets.
#include <string>
#include <vector>

#include "data/master/MDataManager.h"
#include "data/master/talk/MTalkData.h"
#include "tests/data/MasterTestSupport.h"

namespace {

using Data::MDataManager;

// Fills the talk tables and checks the lists that the holder answers per room and per talk.
// addTalk() and addLine() write to the database only, so their rows appear when the holder next
// loads; setMTalk() and setMTalkDetail() change the holder's rows and must keep its sorted indexes
// in step. talkIds() and selectNos() reduce the answered rows to their numbers, which lets a test
// compare order and length at once.
class TalkHolderTest : public datatest::MasterTableTest {
 protected:
  void SetUp() override {
    MasterTableTest::SetUp();
    createTableOf<MTalk>();
    createTableOf<MTalkDetail>();
  }
  Data::MTalkData* talk() { return MDataManager::sharedManager()->getMTalkData(); }
  void addTalk(int room, int id) { insert("MTalk", { { "talkRoomId", std::to_string(room) }, { "talkId", std::to_string(id) } }); }
  void addLine(int room, int id, int selectNo) {
    insert("MTalkDetail", { { "talkRoomId", std::to_string(room) }, { "talkId", std::to_string(id) },
                            { "selectNo", std::to_string(selectNo) }, { "talkValue", "line" + std::to_string(selectNo) } });
  }
  static std::vector<int> talkIds(const std::vector<const MTalk*>& talks) {
    std::vector<int> ids;
    for (const MTalk* row : talks) ids.push_back(row->talkId);
    return ids;
  }
  static std::vector<int> selectNos(const std::vector<const MTalkDetail*>& lines) {
    std::vector<int> numbers;
    for (const MTalkDetail* row : lines) numbers.push_back(row->selectNo);
    return numbers;
  }
};

TEST_F(TalkHolderTest, TheTalksOfARoomStayInTalkOrder) {
  // The ids go in unsorted, with a talk of another room between them, so the order 10, 20, 30 has
  // to come from the index.
  addTalk(1, 30);
  addTalk(1, 10);
  addTalk(2, 5);
  addTalk(1, 20);
  EXPECT_EQ((std::vector<int> { 10, 20, 30 }), talkIds(talk()->getMTalkListWithRoomId(1)));
  EXPECT_EQ((std::vector<int> { 5 }), talkIds(talk()->getMTalkListWithRoomId(2)));

  MTalk added {};
  added.talkRoomId = 1;
  added.talkId = 15;
  talk()->setMTalk(added);
  EXPECT_EQ((std::vector<int> { 10, 15, 20, 30 }), talkIds(talk()->getMTalkListWithRoomId(1)));

  // A set on an existing talk changes it in place; the room keeps its length.
  const MTalk* before = talk()->getMTalkListWithRoomId(1)[2];
  MTalk changed = *before;
  changed.characterId = 42;
  talk()->setMTalk(changed);
  const auto room = talk()->getMTalkListWithRoomId(1);
  ASSERT_EQ(4u, room.size());
  // The same pointer as before the set: the row was overwritten where it stands, so pointers
  // handed out earlier see the new character.
  EXPECT_EQ(before, room[2]);
  EXPECT_EQ(42, room[2]->characterId);
  // Four talks in room 1 and one in room 2.
  EXPECT_EQ(5u, talk()->getMTalkListAll().size());

  // Talk ids are ordered as unsigned numbers.
  added.talkId = -1;
  // As an unsigned number -1 is 4294967295, the largest there is, so this talk goes last instead
  // of first.
  talk()->setMTalk(added);
  EXPECT_EQ((std::vector<int> { 10, 15, 20, 30, -1 }), talkIds(talk()->getMTalkListWithRoomId(1)));

  // A room without talks answers an empty list.
  EXPECT_TRUE(talk()->getMTalkListWithRoomId(9).empty());
}

TEST_F(TalkHolderTest, TheLinesOfATalkAreFoundByRoomAndTalk) {
  addLine(1, 2, 3);
  addLine(1, 2, 1);
  // Room 2, talk 1 mirrors room 1, talk 2; an index that mixed up the two ids would answer the
  // wrong lines.
  addLine(2, 1, 7);
  EXPECT_EQ((std::vector<int> { 1, 3 }), selectNos(talk()->getMTalkDetailListWithRoomIdAndTalkId(1, 2)));
  EXPECT_EQ((std::vector<int> { 7 }), selectNos(talk()->getMTalkDetailListWithRoomIdAndTalkId(2, 1)));
  EXPECT_TRUE(talk()->getMTalkDetailListWithRoomIdAndTalkId(2, 2).empty());

  MTalkDetail line {};
  line.talkRoomId = 1;
  line.talkId = 2;
  line.selectNo = 2;
  talk()->setMTalkDetail(line);
  EXPECT_EQ((std::vector<int> { 1, 2, 3 }), selectNos(talk()->getMTalkDetailListWithRoomIdAndTalkId(1, 2)));
  EXPECT_EQ((std::vector<int> { 7 }), selectNos(talk()->getMTalkDetailListWithRoomIdAndTalkId(2, 1)));
  EXPECT_STREQ("line3", talk()->getMTalkDetailListWithRoomIdAndTalkId(1, 2)[2]->talkValue);

  line.selectNo = 3;
  talk()->setMTalkDetail(line);
  const auto lines = talk()->getMTalkDetailListWithRoomIdAndTalkId(1, 2);
  ASSERT_EQ(3u, lines.size());
  EXPECT_STREQ("", lines[2]->talkValue);
}

TEST_F(TalkHolderTest, ClearingEmptiesTheIndexesWithTheRows) {
  addTalk(1, 1);
  addLine(1, 1, 1);
  ASSERT_EQ(1u, talk()->getMTalkListWithRoomId(1).size());
  ASSERT_EQ(1u, talk()->getMTalkDetailListWithRoomIdAndTalkId(1, 1).size());
  talk()->loadMasterData();
  // Loading twice must not enter the same rows in the indexes twice; the counts below stay at one.
  talk()->loadMasterData();
  // The talk is in the table but came after the load, so the room still answers one talk until the
  // holder is cleared.
  addTalk(1, 2);
  EXPECT_EQ(1u, talk()->getMTalkListWithRoomId(1).size());
  EXPECT_EQ(1u, talk()->getMTalkDetailListWithRoomIdAndTalkId(1, 1).size());
  // After the clear the next read loads the table again and now finds talk 2 as well.
  talk()->clearMasterData();
  EXPECT_EQ((std::vector<int> { 1, 2 }), talkIds(talk()->getMTalkListWithRoomId(1)));
  EXPECT_EQ(1, talk()->getMTalkDetailListWithRoomIdAndTalkId(1, 1)[0]->selectNo);
}

TEST_F(TalkHolderTest, IndexKeysOrderByTalkThenRoom) {
  const Data::TalkIndexKey roomOneTalkTwo(1, 2);
  const Data::TalkIndexKey roomTwoTalkOne(2, 1);
  // The talk decides first: talk 1 of room 2 comes before talk 2 of room 1, although its room
  // number is higher.
  EXPECT_TRUE(roomTwoTalkOne < roomOneTalkTwo);
  EXPECT_FALSE(roomOneTalkTwo < roomTwoTalkOne);
  EXPECT_FALSE(roomOneTalkTwo == roomTwoTalkOne);
  // With equal talks the room decides, and it compares as a signed number: -1 comes before 1,
  // unlike the talk ids within a room.
  EXPECT_TRUE(Data::TalkIndexKey(-1, 2) < roomOneTalkTwo);
  EXPECT_TRUE(roomOneTalkTwo == Data::TalkIndexKey(1, 2));
}

}  // namespace
