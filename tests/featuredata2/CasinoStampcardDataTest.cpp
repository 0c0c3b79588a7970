// @file Tests of the casino and stamp-card data: the player's tables and the lookups of both facades.
#include <cstring>
#include <string>

#include "data/user/UserDataManager.h"
#include "data/work/CasinoDataWork.h"
#include "data/work/StampcardDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

// Makes a row owned by the test player. The tests look rows up by userId and tableId, so two rows
// built with the same tableId stand for one entry, and highScore tells which of them was read.
IUserCasinoTable casinoTable(int tableId, int highScore) {
  IUserCasinoTable row;
  row.userId = kMyUserId;
  row.casinoGameTableId = tableId;
  row.highScore = highScore;
  return row;
}

// The type and the id are passed apart because the lookup goes by stampcardType: a card with id 6
// and type 2 is found under 2, not 6.
IUserStampcard stampcard(int stampcardId, int stampcardType, int dayCount) {
  IUserStampcard row;
  row.userId = kMyUserId;
  row.stampcardId = stampcardId;
  row.stampcardType = stampcardType;
  row.dayCount = dayCount;
  return row;
}

class CasinoDataTest : public UserDataTest {
 protected:
  Data::CasinoDataWork work;
};

// An empty result must not be remembered as the answer. The first request finds no rows, then row
// 3 goes straight into the database, and the next request has to show it without a clear or a load
// in between.
TEST_F(CasinoDataTest, AnEmptyPlayerTableIsReadAgainOnEveryRequest) {
  createMasterTable<IUserCasinoTable>();
  EXPECT_TRUE(work.getIUserCasinoTableListAll().empty());
  insertRow(casinoTable(3, 100));
  ASSERT_EQ(1u, work.getIUserCasinoTableListAll().size());
  EXPECT_EQ(100, work.getIUserCasinoTableListAll()[0].highScore);
}

TEST_F(CasinoDataTest, TheSetReadsTheTableFirstSoAStoredRowIsOverwritten) {
  createMasterTable<IUserCasinoTable>();
  insertRow(casinoTable(3, 100));
  insertRow(casinoTable(4, 50));
  // Empties the cache, so the set that follows has to fetch both stored rows itself. If it only
  // appended to an empty list, the list would hold one row instead of two, and table 4 would be
  // lost from view.
  Data::UserDataManager::sharedManager()->clearUserData();
  work.setIUserCasinoTable(casinoTable(3, 900));
  ASSERT_EQ(2u, work.getIUserCasinoTableListAll().size());
  IUserCasinoTable found;
  ASSERT_TRUE(work.getIUserCasinoTable(kMyUserId, 3, &found));
  EXPECT_EQ(900, found.highScore);
  // A miss returns false and leaves the caller's record as it was: found still holds the 900 of
  // the lookup before.
  EXPECT_FALSE(work.getIUserCasinoTable(kMyUserId, 5, &found));
  EXPECT_EQ(900, found.highScore);
}

TEST_F(CasinoDataTest, ATableIdOfTwoGamesNeedsBothIds) {
  createMasterTable<MCasinoTable>();
  MCasinoTable poker;
  poker.casinoGameId = 1;
  poker.casinoGameTableId = 7;
  poker.betNum = 10;
  // The copy keeps casinoGameTableId 7, so the two rows differ only in game and bet. A lookup that
  // ignored the game would give the same bet for both, where 50 is expected for game 2 and 10 for
  // game 1.
  MCasinoTable doubleUp = poker;
  doubleUp.casinoGameId = 2;
  doubleUp.betNum = 50;
  insertRow(poker);
  insertRow(doubleUp);
  MCasinoTable found;
  ASSERT_TRUE(work.getMCasinoTable(2, 7, &found));
  EXPECT_EQ(50, found.betNum);
  ASSERT_TRUE(work.getMCasinoTable(1, 7, &found));
  EXPECT_EQ(10, found.betNum);
  EXPECT_FALSE(work.getMCasinoTable(3, 7, &found));
}

// The hits and misses differ in the last key alone: odds (1, 2) are found and (1, 3) are not, and
// double-up (4, 1, 3) is found while (4, 1, 2) is not. Dropping that key from a lookup would turn
// the miss into a hit.
TEST_F(CasinoDataTest, PokerAndDoubleUpLookupsUseEveryKey) {
  createMasterTable<MPokerHandOdds>();
  createMasterTable<MCasinoDoubleup>();
  createMasterTable<MCasinoSerif>();
  MPokerHandOdds pair;
  pair.pokerHandOddsId = 1;
  pair.handType = 2;
  pair.rate = 300;
  insertRow(pair);
  MPokerHandOdds odds;
  ASSERT_TRUE(work.getMPokerHandOdds(1, 2, &odds));
  EXPECT_EQ(300, odds.rate);
  EXPECT_FALSE(work.getMPokerHandOdds(1, 3, &odds));

  MCasinoDoubleup doubleup;
  doubleup.doubleupGroupId = 4;
  doubleup.doubleupType = 1;
  doubleup.fromCount = 3;
  doubleup.doubleupOddsId = 8;
  insertRow(doubleup);
  MCasinoDoubleup foundDoubleup;
  ASSERT_TRUE(work.getMCasinoDoubleup(4, 1, 3, &foundDoubleup));
  EXPECT_EQ(8, foundDoubleup.doubleupOddsId);
  EXPECT_FALSE(work.getMCasinoDoubleup(4, 1, 2, &foundDoubleup));

  MCasinoSerif line;
  line.casinoId = 1;
  line.casinoDispType = 2;
  line.internalNumber = 3;
  // The text goes directly into the record's fixed array, which needs room for these six
  // characters and the terminating zero.
  std::strcpy(line.serif, "all in");
  insertRow(line);
  MCasinoSerif foundLine;
  ASSERT_TRUE(work.getMCasinoSerif(1, 2, 3, &foundLine));
  EXPECT_STREQ("all in", foundLine.serif);
  EXPECT_EQ(1u, work.getMCasinoSerifListAll().size());
}

class StampcardDataTest : public UserDataTest {
 protected:
  Data::StampcardDataWork work;
};

// This set has no "already loaded" shortcut: loading with false must drop a cached change just as
// loading with true does. The dice game set behaves differently and keeps its cache unless the
// load is forced.
TEST_F(StampcardDataTest, EveryLoadReadsTheTableAgainWhateverItsArgument) {
  createMasterTable<IUserStampcard>();
  insertRow(stampcard(1, 1, 3));
  Data::IUserStampcardData* cards = Data::UserDataManager::sharedManager()->getUserStampcardData();
  for (bool force : {false, true}) {
    // Has to be inside the loop, because the load of the previous round has put 3 back. The set
    // changes the cache only: dayCount reads 4 until the load, then 3 again from the untouched
    // database row.
    work.setIUserStampcard(stampcard(1, 1, 4));
    IUserStampcard found;
    ASSERT_TRUE(work.getIUserStampcard(&found, kMyUserId, 1));
    EXPECT_EQ(4, found.dayCount);
    cards->loadUserData(force);
    ASSERT_TRUE(work.getIUserStampcard(&found, kMyUserId, 1));
    EXPECT_EQ(3, found.dayCount) << force;
  }
}

TEST_F(StampcardDataTest, OneRowPerKindOfCardAndLongDatesAreCut) {
  createMasterTable<IUserStampcard>();
  // The row is given as column texts because the date is 200 characters long, more than the
  // record's own field keeps. The userId text must equal kMyUserId, or the lookups below would
  // miss the row.
  insertMaster("IUserStampcard", {{"userId", "1001"},
                                  {"stampcardId", "1"},
                                  {"stampcardType", "2"},
                                  {"lastAcquiringDate", std::string(200, '7')}});
  work.setIUserStampcard(stampcard(6, 2, 1));  // a second card of the same kind
  ASSERT_EQ(1u, work.getIUserStampcardListAll().size());
  IUserStampcard found;
  ASSERT_TRUE(work.getIUserStampcard(&found, kMyUserId, 2));
  EXPECT_EQ(6, found.stampcardId);

  work.loadMasterData();
  ASSERT_TRUE(work.getIUserStampcard(&found, kMyUserId, 2));
  EXPECT_EQ(1, found.stampcardId);  // the reload shows the database row again
  // Of the 200 stored characters 127 are kept, and the text still ends with a zero, so an overlong
  // value is shortened instead of running past its field.
  EXPECT_EQ(127u, std::strlen(found.lastAcquiringDate));
}

// The argument order differs between the two lookups: the reward detail takes the record to fill
// first, the selectable reward takes it last. Both need their full key, so changing just the final
// number, 3 to 4 or 2 to 1, finds nothing.
TEST_F(StampcardDataTest, LookupsWithTheRecordFirstOrLast) {
  createMasterTable<MStampcardRewardDetail>();
  createMasterTable<MStampcardSelectReward>();
  MStampcardRewardDetail item;
  item.stampcardId = 1;
  item.dayCount = 2;
  item.internalNo = 3;
  item.rewardId = 44;
  insertRow(item);
  MStampcardRewardDetail foundItem;
  ASSERT_TRUE(work.getMStampcardRewardDetail(&foundItem, 1, 2, 3));
  EXPECT_EQ(44, foundItem.rewardId);
  EXPECT_FALSE(work.getMStampcardRewardDetail(&foundItem, 1, 2, 4));

  MStampcardSelectReward option;
  option.selectRewardGroupId = 5;
  option.selectNo = 2;
  option.rewardId = 66;
  insertRow(option);
  MStampcardSelectReward foundOption;
  ASSERT_TRUE(work.getMStampcardSelectReward(5, 2, &foundOption));
  EXPECT_EQ(66, foundOption.rewardId);
  EXPECT_FALSE(work.getMStampcardSelectReward(5, 1, &foundOption));
}

}  // namespace
}  // namespace userdatatest
