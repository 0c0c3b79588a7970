// @file Tests of the mini-room table set and facade: read-once tables, deck and item joins, gimmick lists, usable characters, voices and level experience.
#include <cstring>
#include <string>
#include <vector>

#include "data/user/UserDataManager.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/MiniVothGimmickCategory.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::MiniVothDataWork;

IUserMinivothDeck deck(int deckNo, int minivothCharacterId) {
  IUserMinivothDeck row;
  row.userId = kMyUserId;
  row.deckNo = deckNo;
  row.minivothCharacterId = minivothCharacterId;
  return row;
}

// Places one owned item in a deck by its string id. The frame type and the display number give the
// position, and a slot may name an item that is no longer owned.
IUserMinivothDeckItem slot(int deckNo, int frameType, int dispNo, const char* userMinivothItemId) {
  IUserMinivothDeckItem row;
  row.userId = kMyUserId;
  row.deckNo = deckNo;
  row.minivothDeckFrameType = frameType;
  row.dispNo = dispNo;
  std::strcpy(row.userMinivothItemId, userMinivothItemId);
  return row;
}

// Links the user's own item id, a string, to the numeric id of the master item. The deck joins go
// through this row.
IUserMinivothItem owned(const char* userMinivothItemId, int minivothItemId) {
  IUserMinivothItem row;
  row.userId = kMyUserId;
  std::strcpy(row.userMinivothItemId, userMinivothItemId);
  row.minivothItemId = minivothItemId;
  return row;
}

MMinivothItem item(int minivothItemId) {
  MMinivothItem row;
  row.minivothItemId = minivothItemId;
  return row;
}

// Works for any row type with a minivothItemId field, so user items and master items can be
// compared as the same kind of id list.
template <class Row>
std::vector<int> itemIds(const std::vector<Row>& rows) {
  std::vector<int> ids;
  for (const Row& row : rows) ids.push_back(row.minivothItemId);
  return ids;
}

class MiniVothDataWorkTest : public UserDataTest {
 protected:
  // Creates the tables but leaves them empty, because some tests depend on whether a row is
  // inserted before or after the first read.
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<IUserMinivothDeck>();
    createMasterTable<IUserMinivothDeckItem>();
    createMasterTable<IUserMinivothItem>();
    createMasterTable<IUserMinivothCharacterVoice>();
    createMasterTable<IUserMinivothGimmick>();
    createMasterTable<MMinivothItem>();
  }
  // Fetched on each call because the clear replaces the table set; a pointer kept across it would
  // refer to the old one.
  static Data::IUserMiniVothData* rows() { return Data::UserDataManager::sharedManager()->getUserMiniVothData(); }
  MiniVothDataWork room;
};

TEST_F(MiniVothDataWorkTest, OwnedItemsAndDecksAreReadOnceEvenEmpty) {
  // These two reads matter for the rest of the test: they mark both tables as read, so the rows
  // inserted next stay unseen.
  EXPECT_TRUE(room.getIUserMinivothItemListAll().empty());
  EXPECT_TRUE(room.getIUserMinivothDeckListAll().empty());
  insertRow(owned("u1", 5));
  insertRow(deck(1, 30));
  EXPECT_TRUE(room.getIUserMinivothItemListAll().empty());  // read once, even empty
  // Read once too: a deck erased to the last row does not come back from the database.
  EXPECT_TRUE(room.getIUserMinivothDeckListAll().empty());

  room.setIUserMinivothItem(owned("u2", 6));
  room.setIUserMinivothItem(owned("u2", 7));  // the same id: replaced in place
  ASSERT_EQ(1u, room.getIUserMinivothItemListAll().size());
  EXPECT_EQ(7, room.getIUserMinivothItemListAll()[0].minivothItemId);
  // The user's item id decides what is erased; the master id of 0 matches nothing and does not
  // hinder it.
  EXPECT_TRUE(room.eraseIUserMinivothItem(owned("u2", 0)));
  EXPECT_TRUE(room.getIUserMinivothItemListAll().empty());

  // A deck row is replaced by user and number, whatever its character, and erased only with it.
  room.setIUserMinivothDeck(deck(1, 31));
  ASSERT_EQ(1u, room.getIUserMinivothDeckListAll().size());
  // Setting ignores the character but erasing compares it: deck 1 now belongs to 31, so asking
  // with 30 fails and leaves the row for the next call.
  EXPECT_FALSE(rows()->eraseIUserMinivothDeck(deck(1, 30)));
  EXPECT_TRUE(rows()->eraseIUserMinivothDeck(deck(1, 31)));

  // A new table set after the clear reads the items again.
  Data::UserDataManager::sharedManager()->clearUserData();
  // What comes back is u1, the row that was inserted after the first read and hidden until now.
  EXPECT_EQ(1u, room.getIUserMinivothItemListAll().size());
}

TEST_F(MiniVothDataWorkTest, AFramesMasterItemsComeInSlotOrderWithoutSoldItems) {
  insertRow(deck(1, 30));
  insertRow(deck(2, 31));
  // Display number 3 is inserted before 1 on purpose, so that slot order and table order give
  // different lists below.
  insertRow(slot(1, 1, 3, "u3"));
  insertRow(slot(1, 1, 1, "u1"));
  insertRow(slot(1, 1, 2, "sold"));  // no owned item any more
  insertRow(slot(1, 2, 1, "u4"));
  insertRow(slot(2, 1, 1, "u5"));
  for (const auto& o : { owned("u1", 101), owned("u3", 103), owned("u4", 104), owned("u5", 105) }) insertRow(o);
  for (int id : { 101, 103, 104, 105 }) insertRow(item(id));

  // Each slot leads to an owned item and from there to a master item. The result is sorted by
  // display number, and the sold slot drops out because it has no owned row.
  EXPECT_EQ((std::vector<int> { 101, 103 }), itemIds(room.getMMinivothItemListByDeckNoType(kMyUserId, 1, 1)));
  // The user rows of the same frame keep the order of the slot table, so 103 comes before 101
  // here.
  EXPECT_EQ((std::vector<int> { 103, 101 }), itemIds(room.getIUserMinivothItemListInUserDeck(kMyUserId, 1, 1)));
  // Starts from the character instead of the deck: 30 leads to deck 1, and the items of both frame
  // types are gathered, again in table order.
  EXPECT_EQ((std::vector<int> { 103, 101, 104 }), itemIds(room.getUserMinivothItemListAll(kMyUserId, 30)));
  EXPECT_TRUE(room.getUserMinivothItemListAll(kMyUserId, 32).empty());  // in no deck
  EXPECT_TRUE(room.isInDeckMinivothItem("u4"));
  EXPECT_FALSE(room.isInDeckMinivothItem("u9"));
  // The first argument matches neither the user nor a deck number used here, yet character 30 is
  // still found.
  EXPECT_TRUE(room.isInDeckMinivothCharacter(0, 30));

  room.eraseIUserMinivothDeckAndItem(kMyUserId, 3);  // no such deck: nothing changes
  // All five slots remain, including the one whose item was sold, since that row is still stored.
  EXPECT_EQ(5u, room.getIUserMinivothDeckItemListAll().size());
  // Deck 1 goes together with its four slots, the sold one among them; deck 2 and its single slot
  // must not be touched.
  room.eraseIUserMinivothDeckAndItem(kMyUserId, 1);
  ASSERT_EQ(1u, room.getIUserMinivothDeckListAll().size());
  EXPECT_EQ(2, room.getIUserMinivothDeckListAll()[0].deckNo);
  ASSERT_EQ(1u, room.getIUserMinivothDeckItemListAll().size());
  EXPECT_EQ(2, room.getIUserMinivothDeckItemListAll()[0].deckNo);
}

TEST_F(MiniVothDataWorkTest, AnItemInNoDeckHasNoDeckEvenWhenDeckZeroIsCached) {
  // Number 0 is a real deck here, so a lookup that finds no slot and goes on with a default number
  // of 0 would wrongly answer with this row.
  insertRow(deck(0, 30));
  insertRow(deck(2, 31));
  insertRow(slot(2, 1, 1, "u1"));
  IUserMinivothDeck found;
  // A marker that shows whether the failed lookup wrote to the output.
  found.deckNo = 99;
  EXPECT_FALSE(room.getIUserMinivothDeckFromUserMinivothItemId(kMyUserId, "loose", &found));
  EXPECT_EQ(99, found.deckNo);
  ASSERT_TRUE(room.getIUserMinivothDeckFromUserMinivothItemId(kMyUserId + 1, "u1", &found));
  EXPECT_EQ(31, found.minivothCharacterId);  // the user id takes no part
  // A null item id is refused and answered like an item in no deck.
  EXPECT_FALSE(room.getIUserMinivothDeckFromUserMinivothItemId(kMyUserId, nullptr, &found));
}

TEST_F(MiniVothDataWorkTest, UnlockedVoicesAndGimmicksOfACharacter) {
  createMasterTable<MMinivothCharacterVoice>();
  for (int voice : { 1, 2, 3 }) {
    MMinivothCharacterVoice master;
    master.minivothCharacterVoiceId = voice;
    // Voice 2 goes to character 41 so that the list for 40 has something to leave out.
    master.minivothCharacterId = voice == 2 ? 41 : 40;
    insertRow(master);
  }
  for (int voice : { 3, 2, 9, 1 }) {  // 9 has no master row
    IUserMinivothCharacterVoice unlocked;
    unlocked.userId = kMyUserId;
    unlocked.minivothCharacterVoiceId = voice;
    insertRow(unlocked);
  }
  // The order is that of the unlocked rows, 3 before 1, not that of the voice ids. Voice 2 belongs
  // to another character, and 9 cannot be assigned to one without a master row.
  EXPECT_EQ((std::vector<int> { 3, 1 }), room.getIUserMinivothCharacterVoiceList(40));

  for (int gimmick : { 7, 8 }) {
    IUserMinivothGimmick unlocked;
    unlocked.userId = kMyUserId;
    // An unlocked gimmick names its character in the user row itself, so unlike the voices it
    // needs no master table.
    unlocked.minivothCharacterId = gimmick == 7 ? 40 : 41;
    unlocked.minivothGimmickId = gimmick;
    insertRow(unlocked);
  }
  EXPECT_EQ((std::vector<int> { 7 }), room.getGimmickIdListByIUserMinivothGimmickList(40));
}

TEST(MiniVothGimmickCategoryTest, CategoryIdsFallInRangesOfAThousand) {
  struct Case {
    int id;
    int type;
  };
  // Ids 1 to 6000 give (id - 1) / 1000 + 1: 1000 is still type 1, 1001 is type 2 and 3500 is type
  // 4. Zero, negative ids and anything above 6000 fall into type 100, up to the largest int.
  const Case cases[] = { { 1, 1 },    { 1000, 1 }, { 1001, 2 }, { 2000, 2 }, { 3500, 4 },   { 5001, 6 },
                         { 6000, 6 }, { 6001, 100 }, { 0, 100 }, { -5, 100 }, { 2147483647, 100 } };
  for (const Case& c : cases) {
    EXPECT_EQ(c.type, Data::MiniVothGimmickCategory::getGimmickCategoryType(c.id)) << c.id;
  }
}

// Creates no tables of its own; each test makes the master tables that its lookups read.
class MiniVothMasterTest : public UserDataTest {
 protected:
  MiniVothDataWork room;
};

TEST_F(MiniVothMasterTest, GimmicksByCategoryTypeAndCommonSlots) {
  createMasterTable<MMinivothGimmick>();
  struct Gimmick {
    int id;
    int categoryId;
    int targetType;
  };
  // The category ids 5 and 999 both give type 1, 1500 gives type 2, and 7000 lies past the ranges
  // and gives 100. Gimmicks 1 and 3 share a type but differ in target, which the second lookup
  // needs.
  const Gimmick gimmicks[] = { { 1, 5, 1 }, { 2, 1500, 1 }, { 3, 999, 2 }, { 4, 7000, 1 } };
  for (const Gimmick& g : gimmicks) {
    MMinivothGimmick row;
    row.minivothGimmickId = g.id;
    row.minivothGimmickCategoryId = g.categoryId;
    row.gimmickTargetType = g.targetType;
    insertRow(row);
  }
  EXPECT_EQ((std::vector<int> { 1, 3 }), room.getGimmickIdListByCategoryType(1));
  EXPECT_EQ((std::vector<int> { 3 }), room.getGimmickIdListByCategoryTypeWithGimmickTargetType(1, 2));
  EXPECT_EQ((std::vector<int> { 4 }), room.getGimmickIdListByCategoryType(100));

  createMasterTable<MMinivothCommonGimmick>();
  createMasterTable<MMinivothCharacterCommonGimmick>();
  // Slots 1 to 3 get the shared gimmicks 101 to 103, which apply to a character that has no row of
  // its own for the slot.
  for (int slotId : { 1, 2, 3 }) {
    MMinivothCommonGimmick common;
    common.minivothCommonGimmickId = slotId;
    common.minivothGimmickId = 100 + slotId;
    insertRow(common);
  }
  MMinivothCharacterCommonGimmick own;
  own.minivothCharacterId = 40;
  own.minivothCommonGimmickId = 2;
  own.minivothGimmickId = 202;
  insertRow(own);
  own.minivothGimmickId = 203;  // a second row of the slot: the first stands
  insertRow(own);
  // The character's own gimmick 202 takes the place of 102 without changing the slot order, while
  // character 41 keeps all three shared ones.
  EXPECT_EQ((std::vector<int> { 101, 202, 103 }), room.getGimmickIdListByCommonGimmick(40));
  EXPECT_EQ((std::vector<int> { 101, 102, 103 }), room.getGimmickIdListByCommonGimmick(41));
}

TEST_F(MiniVothMasterTest, TheCharactersThatCanUseAnItem) {
  createMasterTable<MMinivothCharacter>();
  createMasterTable<MMinivothItemGimmick>();
  createMasterTable<MMinivothCharacterItemGimmick>();
  for (int id : { 40, 41, 42 }) {
    MMinivothCharacter character;
    character.minivothCharacterId = id;
    insertRow(character);
  }
  MMinivothItemGimmick itemGimmick;
  itemGimmick.minivothItemId = 1;  // item 1 has item gimmicks, item 2 has none
  itemGimmick.minivothGimmickId = 9;
  insertRow(itemGimmick);
  // Item 1 has gimmicks of its own and no character rows yet, so all the characters can use it.
  EXPECT_EQ((std::vector<int> { 40, 41, 42 }), room.getCharacterIdListByItemId(1));

  struct Row {
    int characterId;
    int itemId;
    int gimmickId;
  };
  // A row with the excluding id shuts its character out of the item; other ids grant a gimmick.
  // Character 42 gets two rows for item 2, which tests for repeats.
  for (const Row& r : { Row { 41, 1, MiniVothDataWork::kExcludingGimmickId }, Row { 42, 2, 5 }, Row { 40, 2, 6 },
                        Row { 42, 2, 7 }, Row { 41, 2, MiniVothDataWork::kExcludingGimmickId } }) {
    MMinivothCharacterItemGimmick row;
    row.minivothCharacterId = r.characterId;
    row.minivothItemId = r.itemId;
    row.minivothGimmickId = r.gimmickId;
    insertRow(row);
  }
  // For an item with its own gimmicks the list starts from all characters and loses the excluded
  // ones, here 41.
  EXPECT_EQ((std::vector<int> { 40, 42 }), room.getCharacterIdListByItemId(1));
  // Without item gimmicks only characters with a row of their own count, in order of first
  // appearance. 42 is listed once despite its two rows, and 41 is excluded.
  EXPECT_EQ((std::vector<int> { 42, 40 }), room.getCharacterIdListByItemId(2));
  EXPECT_TRUE(room.minivothItemHasGimmick(1));
  // The rows that give single characters a gimmick for item 2 do not count here; the question is
  // about the item's own gimmicks.
  EXPECT_FALSE(room.minivothItemHasGimmick(2));
  EXPECT_EQ((std::vector<int> { 5, 7 }), room.getGimmickIdListByCharaIdItemId(42, 2));
}

TEST_F(MiniVothMasterTest, LevelExperienceAddsUpToTheLevelAndVoicesOpenByLevel) {
  createMasterTable<MMinivothCharacterLevel>();
  // An empty level table gives 0, and the rows inserted next are still seen by the later calls.
  EXPECT_EQ(0, room.getTotalExpMinivothLevel(1));
  // Inserted out of order, so the sum has to compare levels and cannot stop at the first row that
  // matches.
  for (int level : { 3, 1, 2, 4 }) {
    MMinivothCharacterLevel row;
    row.level = level;
    row.exp = level * 10;
    insertRow(row);
  }
  struct Case {
    int level;
    int total;
  };
  // The level itself is included: level 3 gives 10 + 20 + 30 = 60. A level past the table, such as
  // 9, gets the sum of all four rows, 100.
  for (const Case& c : { Case { 1, 10 }, Case { 2, 30 }, Case { 3, 60 }, Case { 4, 100 }, Case { 9, 100 } }) {
    EXPECT_EQ(c.total, room.getTotalExpMinivothLevel(c.level)) << c.level;
  }

  createMasterTable<MMinivothCharacterLevelVoice>();
  for (int level : { 1, 3, 5 }) {
    MMinivothCharacterLevelVoice row;
    row.minivothCharacterId = 40;
    row.level = level;
    row.minivothCharacterVoiceId = level * 11;
    insertRow(row);
  }
  // Levels 1 and 3 open the voices 11 and 33; the limit is included, and voice 55 waits for level
  // 5.
  EXPECT_EQ((std::vector<int> { 11, 33 }), room.getMMinivothCharacterVoiceIdListByLevel(40, 3));
  EXPECT_TRUE(room.getMMinivothCharacterVoiceIdListByLevel(41, 5).empty());
}

TEST_F(MiniVothMasterTest, SpecialCommunicationsRunInTheirPeriod) {
  createMasterTable<MMinivothCharacterSpecialCommunication>();
  struct Row {
    int communicationId;
    const char* start;
    const char* end;
    int absentFlg;
  };
  // Now is 2020-06-15 12:00:00. The first row starts in this second and runs, the third ends in it
  // and does not. An empty start counts as started, whereas an empty end means the row does not
  // run.
  for (const Row& r : { Row { 1, "2020-06-15T12:00:00", "2020-06-16T00:00:00", 0 },
                        Row { 2, "2020-06-01T00:00:00", "", 0 },  // no end: never
                        Row { 3, "2020-06-01T00:00:00", "2020-06-15T12:00:00", 0 },
                        Row { 4, "", "2020-06-16T00:00:00", 1 },
                        Row { 1, "2020-07-01T00:00:00", "2020-07-02T00:00:00", 0 } }) {
    MMinivothCharacterSpecialCommunication row;
    row.minivothCharacterId = 40;
    row.minivothCommunicationId = r.communicationId;
    std::strcpy(row.startDatetime, r.start);
    std::strcpy(row.endDatetime, r.end);
    row.absentFlg = r.absentFlg;
    insertRow(row);
  }
  std::vector<int> ids;
  for (const auto& row : room.getMMinivothCharacterSpecialCommunicationEnableList(40, false)) {
    ids.push_back(row.minivothCommunicationId);
  }
  EXPECT_EQ((std::vector<int> { 1 }), ids);
  // One row and not two: the flag selects the rows marked absent instead of adding them to the
  // others.
  EXPECT_EQ(1u, room.getMMinivothCharacterSpecialCommunicationEnableList(40, true).size());
  MMinivothCharacterSpecialCommunication last;
  // This lookup takes no account of the period: communication 1 has a running row, yet the July
  // row is answered because it comes last.
  ASSERT_TRUE(room.getMMinivothSpecialCommunication(40, 1, &last));
  EXPECT_STREQ("2020-07-01T00:00:00", last.startDatetime);  // the last matching row
}

}  // namespace
}  // namespace userdatatest
