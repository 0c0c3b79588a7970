// @file The event holders where they differ: dice game, election, produce event, mini room, wish and casino.
#include <cmath>
#include <cstring>
#include <string>

#include "data/master/MDataManager.h"
#include "data/master/casino/MCasinoData.h"
#include "data/master/dicegame/MDicegameData.h"
#include "data/master/election/MElectionData.h"
#include "data/master/minivoth/MMiniVothData.h"
#include "data/master/produceevent/MProduceEventData.h"
#include "data/master/wish/MWishData.h"
#include "tests/data/MasterTestSupport.h"

namespace {

using Data::MDataManager;

// The tests here follow one scheme: create tables, insert rows as text, then read or set through a
// holder. Where an insert comes after a load or a read, its place matters, since it shows whether
// the next read is answered from memory or from the database. Expected indexes rely on rows
// keeping their table order, with a row under a new key added at the end.
class EventHoldersTest : public datatest::MasterTableTest {
 protected:
  MDataManager* manager() { return MDataManager::sharedManager(); }
};

// The set is the first call on the holder, with no read before it. If it did not load the table
// itself, levels 2 and 3 would be put into an empty list and the row for level 1 would be missing
// from the result.
TEST_F(EventHoldersTest, DiceSetsLoadTheTableFirst) {
  createTableOf<MRaiseLevel>();
  insert("MRaiseLevel", { { "raiseLevel", "1" }, { "raiseExp", "10" } });
  insert("MRaiseLevel", { { "raiseLevel", "2" }, { "raiseExp", "20" } });
  MRaiseLevel level {};
  level.raiseLevel = 2;
  level.raiseExp = 25;
  Data::MDicegameData* dice = manager()->getMDicegameData();
  dice->setMRaiseLevel(level);
  // No stored row has level 3, so this set appends instead of replacing. raiseExp is still 25 from
  // the set before.
  level.raiseLevel = 3;
  dice->setMRaiseLevel(level);
  const auto levels = dice->getMRaiseLevelListAll();
  // Two rows come from the table and one from the second set. ASSERT ends the test on a wrong
  // count, so the index reads below cannot run past the end of the list.
  ASSERT_EQ(3u, levels.size());
  EXPECT_EQ(10, levels[0]->raiseExp);
  // The stored 20 was overwritten in place, which is why level 2 is still at index 1.
  EXPECT_EQ(25, levels[1]->raiseExp);
  EXPECT_EQ(3, levels[2]->raiseLevel);
}

// The float coordinates belong to the key and are compared without tolerance.
TEST_F(EventHoldersTest, DiceDecorationsKeyOnExactPositions) {
  createTableOf<MDicegameMapDecoration>();
  insert("MDicegameMapDecoration", { { "eventId", "1" }, { "dicegameMapId", "2" }, { "massX", "1.5" }, { "massY", "0.1" },
                                     { "resourceId", "tree" } });
  Data::MDicegameData* dice = manager()->getMDicegameData();
  // Dereferencing copies the row, so the edits below reach the holder through the set alone.
  MDicegameMapDecoration decoration = *dice->getMDicegameMapDecorationListAll()[0];
  std::strcpy(decoration.resourceId, "rock");
  dice->setMDicegameMapDecoration(decoration);
  // nextafter gives the closest float above 0.1f, about 0.0000000075 higher. A comparison with any
  // tolerance would take both positions for one key and leave a single row.
  decoration.massY = std::nextafter(decoration.massY, 1.0f);
  dice->setMDicegameMapDecoration(decoration);
  const auto decorations = dice->getMDicegameMapDecorationListAll();
  ASSERT_EQ(2u, decorations.size());
  EXPECT_STREQ("rock", decorations[0]->resourceId);
  // EXPECT_FLOAT_EQ accepts values up to four float steps apart, so it would pass for the
  // neighbouring position too. The row count above is what shows that the two keys were kept
  // apart.
  EXPECT_FLOAT_EQ(0.1f, decorations[0]->massY);
}

// loadMasterData fills the event list but leaves the cleared-map rewards to their getter. The two
// inserts after the load make the difference visible: the event list still has one row, while the
// reward list has both.
TEST_F(EventHoldersTest, DiceLoadsTheClearedMapRewardsOnFirstRead) {
  createTableOf<MDicegameEvent>();
  createTableOf<MDicegameClearMapReward>();
  insert("MDicegameEvent", { { "eventId", "1" }, { "feverModeEffectValue", "1.25" } });
  insert("MDicegameClearMapReward", { { "clearMapCount", "1" } });
  Data::MDicegameData* dice = manager()->getMDicegameData();
  dice->loadMasterData();
  insert("MDicegameEvent", { { "eventId", "2" } });
  insert("MDicegameClearMapReward", { { "clearMapCount", "2" } });
  ASSERT_EQ(1u, dice->getMDicegameEventListAll().size());
  EXPECT_FLOAT_EQ(1.25f, dice->getMDicegameEventListAll()[0]->feverModeEffectValue);
  EXPECT_EQ(2u, dice->getMDicegameClearMapRewardListAll().size());
}

// A load replaces what an earlier load read. If it appended, the second call would leave two
// copies of the single row in each list.
TEST_F(EventHoldersTest, ElectionLoadsStartOver) {
  createTableOf<MElectionEvent>();
  createTableOf<MElectionVotingSerif>();
  insert("MElectionEvent", { { "eventId", "1" } });
  insert("MElectionVotingSerif", { { "eventId", "1" }, { "characterId", "3" } });
  Data::MElectionData* election = manager()->getMElectionData();
  election->loadMasterData();
  election->loadMasterData();
  EXPECT_EQ(1u, election->getMElectionEventListAll().size());
  EXPECT_EQ(1u, election->getMElectionVotingSerifListAll().size());
  // The empty braces zero the fields that are not assigned below.
  MElectionVotingSerif serif {};
  serif.eventId = 1;
  // The event is the same as in the stored row and the character differs, 4 against 3. The set
  // therefore adds a row, which shows that the event alone is not the key.
  serif.characterId = 4;
  election->setMElectionVotingSerif(serif);
  EXPECT_EQ(2u, election->getMElectionVotingSerifListAll().size());
}

// The events are read by loadMasterData and the rank rewards by their first getter call, so of the
// two rows inserted after the load just the reward is seen.
TEST_F(EventHoldersTest, ProduceRankRewardsWaitForTheirFirstRead) {
  createTableOf<MProduceEvent>();
  createTableOf<MProduceRankingRankReward>();
  insert("MProduceEvent", { { "eventId", "1" } });
  insert("MProduceRankingRankReward", { { "eventId", "1" }, { "fromRank", "1" }, { "toRank", "10" }, { "internalNumber", "1" } });
  Data::MProduceEventData* produce = manager()->getMProduceEventData();
  produce->loadMasterData();
  insert("MProduceEvent", { { "eventId", "2" } });
  insert("MProduceRankingRankReward", { { "eventId", "1" }, { "fromRank", "11" }, { "toRank", "20" }, { "internalNumber", "1" } });
  EXPECT_EQ(1u, produce->getMProduceEventListAll().size());
  EXPECT_EQ(2u, produce->getMProduceRankingRankRewardListAll().size());

  // The four key fields together.
  MProduceRankingRankReward reward = *produce->getMProduceRankingRankRewardListAll()[1];
  // count is outside the key, so this set overwrites the row for ranks 11 to 20 at index 1.
  reward.count = 9;
  produce->setMProduceRankingRankReward(reward);
  // With event and both ranks unchanged, a new internalNumber is enough for a new key: two rows
  // from the table plus this one make three.
  reward.internalNumber = 2;
  produce->setMProduceRankingRankReward(reward);
  const auto rewards = produce->getMProduceRankingRankRewardListAll();
  ASSERT_EQ(3u, rewards.size());
  EXPECT_EQ(9, rewards[1]->count);
}

// A set loads the list it changes and leaves the holder's other lists unread.
TEST_F(EventHoldersTest, ProduceSetsTouchOnlyTheirOwnTable) {
  createTableOf<MProduceMemoriesReward>();
  createTableOf<MProduceMemoriesLevelReward>();
  createTableOf<MProduceSpecialCard>();
  insert("MProduceMemoriesReward", { { "eventId", "1" }, { "produceQuestId", "1" }, { "communicationType", "1" }, { "successType", "1" } });
  insert("MProduceMemoriesLevelReward", { { "eventId", "1" } });
  insert("MProduceSpecialCard", { { "cardId", "5" }, { "successType", "1" }, { "effectValue", "10" } });

  Data::MProduceEventData produce;  // a private holder, as the produce-event work makes
  MProduceMemoriesReward memories {};
  memories.eventId = 1;
  memories.produceQuestId = 1;
  memories.communicationType = 1;
  memories.successType = 1;
  // The four values above equal those of the inserted row, so the set overwrites its gauge and the
  // list stays at one row.
  memories.memoriesGage = 7;
  produce.setMProduceMemoriesReward(memories);
  ASSERT_EQ(1u, produce.getMProduceMemoriesRewardListAll().size());
  EXPECT_EQ(7, produce.getMProduceMemoriesRewardListAll()[0]->memoriesGage);

  // The level rewards were not read by that set; a later insert is still seen.
  insert("MProduceMemoriesLevelReward", { { "eventId", "2" } });
  // Had the earlier set loaded this list as well, it would have been held with one row and the
  // later insert would not appear.
  EXPECT_EQ(2u, produce.getMProduceMemoriesLevelRewardListAll().size());

  // Special cards match on all six key fields.
  MProduceSpecialCard card = *produce.getMProduceSpecialCardListAll()[0];
  // effectValue is not part of the key, so 20 replaces 10 in the stored row. The changed
  // successType below then makes a second row.
  card.effectValue = 20;
  produce.setMProduceSpecialCard(card);
  card.successType = 2;
  produce.setMProduceSpecialCard(card);
  const auto cards = produce.getMProduceSpecialCardListAll();
  ASSERT_EQ(2u, cards.size());
  EXPECT_EQ(20, cards[0]->effectValue);
}

// Unlike the election holder, a second load here leaves filled lists as they are. The costume and
// common gimmicks are among the lists that loadMasterData skips, so they are read by their
// getters.
TEST_F(EventHoldersTest, MiniRoomLoadsOnlyTheEmptyListsAndLeavesFourForLater) {
  createTableOf<MMinivothGimmickCategory>();
  createTableOf<MMinivothCostumeGimmick>();
  createTableOf<MMinivothCommonGimmick>();
  insert("MMinivothGimmickCategory", { { "minivothGimmickCategoryId", "1" } });
  insert("MMinivothCostumeGimmick", { { "costumeGimmickType", "1" } });
  insert("MMinivothCommonGimmick", { { "minivothCommonGimmickId", "1" } });

  Data::MMiniVothData* room = manager()->getMMiniVothData();
  room->loadMasterData();
  insert("MMinivothGimmickCategory", { { "minivothGimmickCategoryId", "2" } });
  room->loadMasterData();  // clears nothing: the loaded list is not read again
  EXPECT_EQ(1u, room->getMMinivothGimmickCategoryListAll().size());

  insert("MMinivothCostumeGimmick", { { "costumeGimmickType", "2" } });
  insert("MMinivothCommonGimmick", { { "minivothCommonGimmickId", "2" } });
  // Neither load above read these two lists. The first read happens here, after the second
  // inserts, and so finds both rows.
  EXPECT_EQ(2u, room->getMMinivothCostumeGimmickListAll().size());
  EXPECT_EQ(2u, room->getMMinivothCommonGimmickListAll().size());

  // The manager's clear runs clearAll and drops the holder.
  manager()->clearMasterData();
  // The holder has to be fetched from the manager again, because the pointer in room does not
  // outlive the clear. The new holder reads both categories, including the one that the second
  // load passed over.
  EXPECT_EQ(2u, manager()->getMMiniVothData()->getMMinivothGimmickCategoryListAll().size());
}

TEST_F(EventHoldersTest, MiniRoomKeysIncludeTextAndThreePartKeys) {
  createTableOf<MMinivothAbsent>();
  createTableOf<MMinivothCharacterBoardStone>();
  insert("MMinivothAbsent", { { "minivothCharacterId", "1" }, { "startDatetime", "2024-01-01T00:00:00" } });
  insert("MMinivothCharacterBoardStone", { { "minivothCharacterId", "1" }, { "minivothCharacterBoardNumber", "1" }, { "stoneNumber", "1" } });
  Data::MMiniVothData* room = manager()->getMMiniVothData();

  MMinivothAbsent absent = *room->getMMinivothAbsentListAll()[0];
  // The end date is outside the key, so the first set changes the stored row. The text is 19
  // characters long, and strcpy needs room in the field for those and the closing zero byte.
  std::strcpy(absent.endDatetime, "2024-01-02T00:00:00");
  room->setMMinivothAbsent(absent);
  // The start date is key text: a different string under the same character adds a second absence.
  std::strcpy(absent.startDatetime, "2024-02-01T00:00:00");
  room->setMMinivothAbsent(absent);
  const auto absences = room->getMMinivothAbsentListAll();
  ASSERT_EQ(2u, absences.size());
  EXPECT_STREQ("2024-01-02T00:00:00", absences[0]->endDatetime);

  MMinivothCharacterBoardStone stone = *room->getMMinivothCharacterBoardStoneListAll()[0];
  // boardPoint is outside the key, so the stone with character 1, board 1 and number 1 is updated
  // in place.
  stone.boardPoint = 5;
  room->setMMinivothCharacterBoardStone(stone);
  stone.minivothCharacterBoardNumber = 2;
  room->setMMinivothCharacterBoardStone(stone);
  // Going back to board 1 leaves the stone number as the one difference from the stored key. The
  // three keys are then 1-1-1, 1-2-1 and 1-1-2; if the board or the stone number were ignored, one
  // of the sets would overwrite a row and the count would be below three.
  stone.minivothCharacterBoardNumber = 1;
  stone.stoneNumber = 2;
  room->setMMinivothCharacterBoardStone(stone);
  const auto stones = room->getMMinivothCharacterBoardStoneListAll();
  ASSERT_EQ(3u, stones.size());
  EXPECT_EQ(5, stones[0]->boardPoint);
}

// A filled list keeps answering from memory even after the table has changed, while an empty one
// goes back to the database on its next read.
TEST_F(EventHoldersTest, WishCachedTablesShowTheStateOfTheirFirstRead) {
  createTableOf<IUserWish>();
  createTableOf<IGuildWishBingo>();
  insert("IUserWish", { { "eventId", "1" }, { "userId", "9" }, { "currentGauge", "10" } });

  Data::MWishData* wish = manager()->getMWishData();
  ASSERT_EQ(10, wish->getIUserWishListAll()[0]->currentGauge);
  // The server client saves a newer state: the holder keeps what it read.
  masterExec("UPDATE IUserWish SET currentGauge = 20");
  EXPECT_EQ(10, wish->getIUserWishListAll()[0]->currentGauge);
  // A table still empty is read again, so its first state arrives.
  EXPECT_TRUE(wish->getIGuildWishBingoListAll().empty());
  insert("IGuildWishBingo", { { "eventId", "1" }, { "guildId", std::string(300, 'g') }, { "roundId", "1" } });
  ASSERT_EQ(1u, wish->getIGuildWishBingoListAll().size());
  // The 300 letters are cut to 255. With a std::string on one side the comparison is of contents;
  // two character pointers would be compared by address.
  EXPECT_EQ(std::string(255, 'g'), wish->getIGuildWishBingoListAll()[0]->guildId);
  // After a clear the newer state is read.
  manager()->clearMasterData();
  // The holder is asked for again, since the clear has dropped the one behind wish.
  EXPECT_EQ(20, manager()->getMWishData()->getIUserWishListAll()[0]->currentGauge);
}

TEST_F(EventHoldersTest, WishSetsKeyOnEventAndPlayerOrGuild) {
  createTableOf<IUserWish>();
  createTableOf<IGuildWishBingo>();
  createTableOf<MWishSpecialCard>();
  insert("IUserWish", { { "eventId", "1" }, { "userId", "9" } });
  insert("IGuildWishBingo", { { "eventId", "1" }, { "guildId", "G1" } });
  insert("MWishSpecialCard", { { "effectValue", "1.5" } });
  insert("MWishSpecialCard", { { "effectValue", "strong" } });
  Data::MWishData* wish = manager()->getMWishData();

  IUserWish state = *wish->getIUserWishListAll()[0];
  // storedRoulette is outside the key and changes the stored row; the new eventId below gives the
  // same player a second row.
  state.storedRoulette = 3;
  wish->setIUserWish(state);
  state.eventId = 2;
  wish->setIUserWish(state);
  const auto states = wish->getIUserWishListAll();
  ASSERT_EQ(2u, states.size());
  EXPECT_EQ(3, states[0]->storedRoulette);

  IGuildWishBingo bingo = *wish->getIGuildWishBingoListAll()[0];
  bingo.sheetCount = 4;
  wish->setIGuildWishBingo(bingo);
  // The event stays 1 and the guild text changes, so this set adds a row instead of overwriting
  // the four sheets of G1.
  std::strcpy(bingo.guildId, "G2");
  wish->setIGuildWishBingo(bingo);
  ASSERT_EQ(2u, wish->getIGuildWishBingoListAll().size());
  EXPECT_EQ(4, wish->getIGuildWishBingoListAll()[0]->sheetCount);

  const auto cards = wish->getMWishSpecialCardListAll();
  ASSERT_EQ(2u, cards.size());
  EXPECT_EQ(1.5f, cards[0]->effectValue);
  // Text that does not start with a number reads as zero and the row is kept. The other value can
  // be compared exactly, as 1.5 has an exact float form.
  EXPECT_EQ(0.0f, cards[1]->effectValue);
}

// Fetching the holder is enough to fill its lists, with no load call. The table inserted right
// after that is therefore not seen, and the count stays at one.
TEST_F(EventHoldersTest, CasinoLoadsWhenMade) {
  createTableOf<MCasinoTable>();
  createTableOf<MCasinoDoubleup>();
  insert("MCasinoTable", { { "casinoGameId", "1" }, { "casinoGameTableId", "1" }, { "betNum", "10" } });
  insert("MCasinoDoubleup", { { "doubleupOddsId", "3.9" } });
  insert("MCasinoDoubleup", { { "doubleupOddsId", "-1" } });
  Data::MCasinoData* casino = manager()->getMCasinoData();
  insert("MCasinoTable", { { "casinoGameId", "1" }, { "casinoGameTableId", "2" } });
  ASSERT_EQ(1u, casino->getMCasinoTableListAll().size());

  const auto doubleups = casino->getMCasinoDoubleupListAll();
  ASSERT_EQ(2u, doubleups.size());
  // The field is unsigned: 3.9 loses its fraction and becomes 3, and -1 becomes 0 instead of
  // wrapping round to a huge number.
  EXPECT_EQ(3u, doubleups[0]->doubleupOddsId);
  EXPECT_EQ(0u, doubleups[1]->doubleupOddsId);

  MCasinoTable table = *casino->getMCasinoTableListAll()[0];
  // The bet is outside the key of game and table, so 50 replaces the 10 that was read and no row
  // is added.
  table.betNum = 50;
  casino->setMCasinoTable(table);
  ASSERT_EQ(1u, casino->getMCasinoTableListAll().size());
  EXPECT_EQ(50, casino->getMCasinoTableListAll()[0]->betNum);
}

// The three reserved fields are 0 after a read, yet reservedKey takes part in matching rows on a
// set.
TEST_F(EventHoldersTest, PokerOddsKeyOnAFieldNoColumnFills) {
  createTableOf<MPokerHandOdds>();
  insert("MPokerHandOdds", { { "pokerHandOddsId", "1" }, { "rate", "0.25" }, { "handType", "2" } });
  Data::MCasinoData* casino = manager()->getMCasinoData();
  MPokerHandOdds odds = *casino->getMPokerHandOddsListAll()[0];
  EXPECT_EQ(0, odds.reserved1);
  EXPECT_EQ(0, odds.reservedKey);
  EXPECT_EQ(0, odds.reserved2);
  EXPECT_FLOAT_EQ(0.25f, odds.rate);
  // handType is not in the key: the set finds the stored row by its zero reservedKey and replaces
  // the 2 with 5.
  odds.handType = 5;
  casino->setMPokerHandOdds(odds);
  // Changing reservedKey alone is enough to make the set append a second row.
  odds.reservedKey = 1;
  casino->setMPokerHandOdds(odds);
  const auto rows = casino->getMPokerHandOddsListAll();
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(5, rows[0]->handType);
}

}  // namespace
