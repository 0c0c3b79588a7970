// @file The game-data manager: hand-over records, the data groups that clear them, and clearAll.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "tests/appshell/AppShellTest.h"

namespace appshelltest {
namespace {

using Data::GameDataManager;

// Checks how the game data manager holds records that one scene leaves for another. Records are
// set and read back through copies, and a getter's return value tells whether a record exists. The
// tests then drop records by group number, by a record's own clear method or by clearAll, and look
// at what is gone, what stays and which defaults return. The helpers ask for the shared manager on
// each use, because clearAll leaves a fresh one behind.
class GameDataManagerTest : public AppShellTest {
 protected:
  GameDataManager* data() const { return GameDataManager::sharedManager(); }
  bool hasPvp() const {
    Data::PvpGameData pvp;
    return data()->getPvpGameData(&pvp);
  }
  void setPvp() {
    Data::PvpGameData pvp;
    data()->setPvpGameData(&pvp);
  }
  bool hasKizuna() const {
    Data::KizunaBurstResponseGameData kizuna;
    return data()->getKizunaBurstResponseGameData(&kizuna);
  }
};

// The answer depends on both groups and on the direction: 2 to 6 keeps the data while 6 to 4
// clears it, and 24 to 1 keeps it while 1 to 24 clears it.
TEST_F(GameDataManagerTest, LeavingAGroupClearsItExceptForTheStoryAndTheOverlays) {
  struct Change {
    int from;
    int to;
    bool clears;
  };
  const Change changes[] = {
    { 2, 6, false },   // a story between two card screens keeps the card state
    { 24, 1, false },  // album and card detail open on top of other features
    { 24, 2, false },
    { 2, 2, false },
    { 2, 8, true },
    { 4, 1, true },
    { 6, 4, true },    // the story's own data goes when it ends
    { 1, 24, true },
  };
  for (const Change& change : changes) {
    EXPECT_EQ(change.clears, GameDataManager::shouldClearGroupOnChange(change.from, change.to))
        << change.from << " -> " << change.to;
  }
}

TEST_F(GameDataManagerTest, EachGroupClearsItsOwnRecordsOnly) {
  data()->setNovelGameDataWithNovelId(7, 1000, 1000);
  Data::DeckGameData deck;
  deck.deckId = 3;
  data()->setDeckGameData(&deck);
  Data::KizunaBurstResponseGameData kizuna;
  kizuna.entries.push_back({ 1, 2, 3 });
  data()->setKizunaBurstResponseGameData(&kizuna);
  Data::GachaGameDataStruct gacha;
  data()->setGachaGameData(&gacha);
  data()->setCardSelectSortType(5);

  // Groups without records (gacha 8, home 1, and numbers above 33) clear nothing.
  for (int group : { 0, 1, 8, 24, 34 }) data()->clearGroup(group);
  // All four records must still be there, which shows that the groups cleared above own none of
  // them.
  Data::NovelGameData novel;
  EXPECT_TRUE(data()->getNovelGameData(&novel));
  EXPECT_TRUE(data()->getDeckGameData(&deck));
  EXPECT_TRUE(hasKizuna());
  EXPECT_TRUE(data()->getGachaGameData(&gacha));

  // From here each clear is checked for what it removes and for a neighbour it must leave: group 6
  // takes the novel but not the deck, and the deck goes with group 13.
  data()->clearGroup(6);
  EXPECT_FALSE(data()->getNovelGameData(&novel));
  EXPECT_TRUE(data()->getDeckGameData(&deck));
  data()->clearGroup(13);
  EXPECT_FALSE(data()->getDeckGameData(&deck));
  data()->clearGroup(2);
  EXPECT_FALSE(hasKizuna());
  // The chosen sort type outlives group 2, which drops the bond burst record; group 12 is the one
  // that puts it back to its default of 18.
  EXPECT_EQ(5, data()->getCardSelectSortType());
  data()->clearGroup(12);
  EXPECT_EQ(18, data()->getCardSelectSortType());
  // The gacha record has outlived every clear in this test, so it needs clearGachaGameData or
  // clearAll to go.
  EXPECT_TRUE(data()->getGachaGameData(&gacha));
}

// Each clear uses up one unit of the keep count instead of deleting the record. With a count of 1
// the first clear brings it to 0 and the second deletes.
TEST_F(GameDataManagerTest, ThePvpKeepCountSparesTheRecordOnce) {
  setPvp();
  data()->setPvpGameDataKeepCount(1);
  data()->clearGroup(5);
  EXPECT_TRUE(hasPvp());
  EXPECT_EQ(0, data()->getPvpGameDataKeepCount());
  data()->clearGroup(5);
  EXPECT_FALSE(hasPvp());

  setPvp();
  data()->setPvpGameDataKeepCount(2);
  // The direct clear follows the same rule as group 5: a count of 2 spares the record twice, and
  // the third call deletes it. The count ends at 0 and does not go below.
  data()->clearPvpGameData();
  data()->clearPvpGameData();
  EXPECT_TRUE(hasPvp());
  data()->clearPvpGameData();
  EXPECT_FALSE(hasPvp());
  EXPECT_EQ(0, data()->getPvpGameDataKeepCount());
}

TEST_F(GameDataManagerTest, ClearAllStartsAFreshManager) {
  data()->setCardThumbStatusType(4);
  data()->setCardSelectSortType(3);
  data()->setMoveStoryChapterNo(12);
  data()->setDramaNextSceneId(1000);
  data()->setTokenText("abc");
  data()->setCardDetailData("u-1", 5);
  setPvp();
  data()->setPvpGameDataKeepCount(1);
  Data::MissionGameData mission;
  data()->setMissionGameData(&mission);
  // Makes the manager look for the running event before it is cleared.
  data()->getCurrentOpenEventType();
  // Moves the clock away from the time the manager was made, so the start time checked at the end
  // can only match if clearAll took a new one.
  m_clock.advance(100);

  GameDataManager::clearAll();
  EXPECT_EQ(0, data()->getCardThumbStatusType());
  // Several defaults are not zero, such as 18 for the sort types, -1 for the chapter and 2 for the
  // scene after a drama, so a manager that was merely zeroed would fail here.
  EXPECT_EQ(18, data()->getCardSelectSortType());
  EXPECT_EQ(18, data()->getWarehouseSortType());
  EXPECT_EQ(-1, data()->getMoveStoryChapterNo());
  EXPECT_EQ(2, data()->getDramaNextSceneId());
  EXPECT_EQ("dummy", data()->getTokenText());
  EXPECT_EQ(14000, data()->getRaidDeckReturnSceneId());
  // The keep count spares the PvP record once, inside clearAll; the fresh manager holds nothing.
  EXPECT_FALSE(hasPvp());
  EXPECT_FALSE(data()->getMissionGameData(&mission));
  Data::CardDetailData detail;
  EXPECT_FALSE(data()->getCardDetailData(&detail));
  EXPECT_EQ(ZelvothTime::sharedTime()->getNowTimeJST(), data()->getNowTimeAtStart());
}

// Raid, battle and wish round state describes running events and not a scene's hand-over, so no
// group clear may touch it.
TEST_F(GameDataManagerTest, TheRunningEventsStayUntilClearAll) {
  Data::RaidEventInfoData raid;
  raid.appearsBossId = 4;
  raid.reliefRequestFlg = true;
  data()->setRaidEventInfo(raid);
  data()->setGvgEventRunning(true);
  // Longer than the record's text: 300 characters come back as 255. The entry time below is given
  // as null and comes back as an empty string, so both getters return a usable string.
  const std::string longTime(300, '9');
  data()->setGvgBattleInfo(true, longTime.c_str());
  data()->setGvgEntryInfo(true, nullptr);
  data()->setWishRoundData({ true, "2024-05-03T12:00:00", 2 });
  EXPECT_EQ(255u, std::strlen(data()->getGvgBattleDateTime())) << "cut to the record's text";
  EXPECT_STREQ("", data()->getGvgEntryDateTime());

  // Walks every number from the first group to the last, including any that have no records of
  // their own.
  for (int group = GameDataManager::GAME_DATA_GROUP_NONE; group <= GameDataManager::GAME_DATA_GROUP_WISH; ++group) {
    data()->clearGroup(group);
  }
  EXPECT_TRUE(data()->isRaidBossAppear());
  EXPECT_TRUE(data()->isGvgEventRunning());
  EXPECT_TRUE(data()->isGvgMatchStart());
  EXPECT_EQ(2, data()->getWishRoundData().roundId);

  GameDataManager::clearAll();
  EXPECT_FALSE(data()->isRaidBossAppear());
  EXPECT_FALSE(data()->isRaidReliefRequest());
  // The attribute falls back to -1 and not to 0, unlike the boss id, where 0 stands for no boss.
  EXPECT_EQ(-1, data()->getRaidEventInfo().appearsBossAttribute);
  EXPECT_FALSE(data()->isGvgEventRunning());
  EXPECT_FALSE(data()->isGvgMatchStart());
  EXPECT_STREQ("", data()->getGvgBattleDateTime());
  EXPECT_FALSE(data()->isGvgEntryStart());
  EXPECT_FALSE(data()->getWishRoundData().roundStartFlg);
  EXPECT_EQ(0, data()->getWishRoundData().roundId);
}

// The manager keeps its own copy: the deck is stored with id 4, the local one is then changed to
// 9, and reading gives 4.
TEST_F(GameDataManagerTest, HeldRecordsCopyInAndOut) {
  Data::DeckGameData deck;
  EXPECT_FALSE(data()->getDeckGameData(&deck));
  // Setting null is ignored and does not create an empty record; reading into null below returns
  // false, even though a record is held.
  data()->setDeckGameData(nullptr);
  EXPECT_FALSE(data()->getDeckGameData(&deck));
  deck.deckId = 4;
  data()->setDeckGameData(&deck);
  deck.deckId = 9;
  Data::DeckGameData out;
  EXPECT_TRUE(data()->getDeckGameData(&out));
  EXPECT_EQ(4, out.deckId);
  EXPECT_FALSE(data()->getDeckGameData(nullptr));
}

// Unlike the deck or novel setters, this one appends to the held record. Setting the same data
// twice gives two results and two entries, so a caller that wants only new results must clear the
// old ones first.
TEST_F(GameDataManagerTest, BondBurstResultsAccumulate) {
  Data::KizunaBurstResponseGameData one;
  one.results.push_back({});
  one.results[0][13] = 42;
  one.entries.push_back({ 1, 2, 3 });
  data()->setKizunaBurstResponseGameData(&one);
  data()->setKizunaBurstResponseGameData(&one);
  Data::KizunaBurstResponseGameData held;
  ASSERT_TRUE(data()->getKizunaBurstResponseGameData(&held));
  EXPECT_EQ(2u, held.results.size());
  EXPECT_EQ(2u, held.entries.size());
  EXPECT_EQ(42, held.results[1][13]);
}

// Badge and album getters succeed without a set before them because they create the record with
// its defaults. For these the return value does not tell whether anything was stored, while the
// PvP getter still reports a missing record.
TEST_F(GameDataManagerTest, SomeRecordsAreMadeWhenFirstAskedFor) {
  Data::BadgeGameData badge;
  EXPECT_TRUE(data()->getBadgeGameData(&badge));
  Data::AlbumGameData album;
  ASSERT_TRUE(data()->getAlbumGameData(&album));
  EXPECT_EQ(1, album.value1);
  EXPECT_EQ(100, album.value6);
  EXPECT_FLOAT_EQ(-1.0f, album.position);
  Data::AlbumCollaboGameData collabo;
  EXPECT_TRUE(data()->getAlbumCollaboGameData(&collabo));
  EXPECT_FALSE(hasPvp());

  data()->setAlbumGameDataNovel(33, 2, true);
  // Resets only the episode value and the flag; the opened id of 33 stays.
  data()->clearAlbumGameDataNovel();
  ASSERT_TRUE(data()->getAlbumGameData(&album));
  EXPECT_EQ(33, album.openedId);
  EXPECT_EQ(0, album.episodeValue);
  EXPECT_FALSE(album.flag);
  data()->clearAlbumGameData();
  // Null is ignored here too, so the getter makes a new record after the clear, and its opened id
  // is 0 again.
  data()->setAlbumGameData(nullptr);
  ASSERT_TRUE(data()->getAlbumGameData(&album));
  EXPECT_EQ(0, album.openedId);
}

// Each setter discards what the one before left, so fields it does not fill hold their defaults:
// the script path is empty once the id list is set.
TEST_F(GameDataManagerTest, NovelSettersStartFromAFreshRecord) {
  data()->setNovelGameDataWithScriptPath("story/a.spt", 1000, 2000);
  data()->setNovelGameDataWithNovelIdList({ 11, 12, 13 }, 7000, 7005);
  Data::NovelGameData novel;
  ASSERT_TRUE(data()->getNovelGameData(&novel));
  EXPECT_EQ("", novel.scriptPath);
  EXPECT_EQ(0, novel.chainIndex);
  EXPECT_EQ(7000, novel.fromSceneId);
  EXPECT_EQ(7005, novel.nextSceneId);
  EXPECT_EQ((std::vector<unsigned int> { 11, 12, 13 }), novel.novelIdList);
  // Moves the chain on to 2 so that the next setter has something to undo. A list starts its chain
  // at 0, while a single novel has no list and gets -1.
  data()->setNovelChainIndex(2);
  data()->setNovelGameDataWithNovelId(21, 1, 2);
  ASSERT_TRUE(data()->getNovelGameData(&novel));
  EXPECT_EQ(21u, novel.novelId);
  EXPECT_EQ(-1, novel.chainIndex);
  EXPECT_TRUE(novel.novelIdList.empty());
}

// Clearing group 21 does not remove this record but resets it, so the getter still succeeds. The
// event id returns to 0 and the quest id to 1, and only the kept words 5 and 6 are carried over.
TEST_F(GameDataManagerTest, TheProduceEventClearKeepsItsLastTwoWords) {
  Data::ProduceEventData produce;
  produce.produceEventId = 8;
  produce.produceEventQuestId = 80;
  produce.keptWords = { 5, 6 };
  data()->setProduceEventGameData(&produce);
  data()->clearGroup(21);
  Data::ProduceEventData out;
  ASSERT_TRUE(data()->getProduceEventGameData(&out));
  EXPECT_EQ(0, out.produceEventId);
  EXPECT_EQ(1, out.produceEventQuestId) << "back to the record's default quest";
  EXPECT_EQ(5, out.keptWords[0]);
  EXPECT_EQ(6, out.keptWords[1]);
}

TEST_F(GameDataManagerTest, MissingRecordsThatCallersRelyOnAreLogged) {
  Data::CardDetailData detail;
  EXPECT_FALSE(data()->getCardDetailData(&detail));
  // The getter reports the missing record in the log as well as in its return value.
  EXPECT_EQ(1u, assertionsContaining("pCardDetailData_ is nullptr."));
  data()->setCardDetailData("u-1", 10);
  // A second set replaces the first, so only "u-2" with card 20 is left.
  data()->setCardDetailData("u-2", 20);
  ASSERT_TRUE(data()->getCardDetailData(&detail));
  EXPECT_EQ("u-2", detail.userCardId);
  EXPECT_EQ(20u, detail.cardId);

  data()->setSchoolMapMode(2);
  data()->setSchoolMapNowTimeName("放課後");
  // Both setters log one assertion each and create nothing, which is why the getter still gives
  // null. The map record has to be set before its mode or time name.
  EXPECT_EQ(2u, assertionsContaining("学園データが未生成"));
  EXPECT_EQ(nullptr, data()->getSchoolMapGameData());
  Data::SchoolMapGameData map;
  data()->setSchoolMapGameData(&map);
  data()->setSchoolMapMode(2);
  data()->setSchoolMapNowTimeName(std::string(300, 'x').c_str());
  ASSERT_NE(nullptr, data()->getSchoolMapGameData());
  EXPECT_EQ(2, data()->getSchoolMapGameData()->mapMode);
  // The name is cut from 300 characters to 255, as with the battle time.
  EXPECT_EQ(255u, std::string(data()->getSchoolMapGameData()->nowTimeName).size());
}

TEST_F(GameDataManagerTest, TheElectionTabNeedsAnElectionRecord) {
  // Without an election record the value is dropped silently, and the getter answers false.
  data()->setElectionIsDailyTab(true);
  EXPECT_FALSE(data()->getElectionIsDailyTab());
  Data::ElectionGameData election;
  data()->setElectionGameData(&election);
  data()->setElectionIsDailyTab(true);
  EXPECT_TRUE(data()->getElectionIsDailyTab());
  // The tab choice is part of the election record and goes with it when group 29 is cleared.
  data()->clearGroup(29);
  EXPECT_FALSE(data()->getElectionIsDailyTab());
}

// In contrast to the election tab, this setter creates the wish record when there is none, so no
// set is needed before it. Clearing group 33 then deletes the whole record.
TEST_F(GameDataManagerTest, TheWishRouletteMakesItsRecord) {
  data()->setWishRoletteInfo(3, 4);
  Data::WishGameData wish;
  ASSERT_TRUE(data()->getWishGameData(&wish));
  EXPECT_EQ(3, wish.rouletteInfo.currentGage);
  EXPECT_EQ(4, wish.rouletteInfo.storedCount);
  data()->clearGroup(33);
  EXPECT_FALSE(data()->getWishGameData(&wish));
}

// Every part of the wish record comes back as it went in, and a fresh record knows no sheet.
TEST_F(GameDataManagerTest, TheWholeWishRecordSurvivesASetAndAGet) {
  Data::WishGameData fresh;
  EXPECT_EQ(-1, fresh.currentBingo.bingoSheetCount);
  EXPECT_EQ(-1, fresh.previousBingo.bingoSheetCount);
  Data::WishGameData wish;
  wish.currentBingo.bingoSheetCount = 4;
  wish.currentBingo.clearedBingoMassList = { 1, 5, 9 };
  wish.previousBingo.bingoSheetCount = 3;
  wish.sheetChangedFlg = true;
  wish.ownLastBingoFlg = true;
  wish.rouletteInfo.storedCount = 2;
  wish.pvpTargetUser.userId = 77;
  wish.pvpResult.normalGetCount = 5;
  wish.pvpResult.superCooperationSkillActionList.resize(2);
  wish.pvpResult.superCooperationSerifMap[3].resize(1);
  wish.challengeGet.rankingPoint = 120;
  wish.challengeExecute.wishChallengeList.resize(1);
  wish.usedMaterialList = { { 4, 2 } };
  wish.challengeParameterList.resize(1);
  wish.challengeParameterList[0].challenge.challengeId = 9;
  wish.challengeParameterList[0].items[2].itemId = 31;
  wish.challengeParameterList[0].needCounts[2] = 3;
  wish.bingoLineFlags[7] = 1;
  wish.newBingoCount = 2;
  wish.roundResultHistory.roundResultHistoryList.resize(3);
  data()->setWishGameData(&wish);
  // Overwrites the two roulette numbers after the record is stored: the count went in as 2 and
  // must read 1, while every other part has to come back unchanged.
  data()->setWishRoletteInfo(8, 1);
  Data::WishGameData back;
  ASSERT_TRUE(data()->getWishGameData(&back));
  EXPECT_EQ(4, back.currentBingo.bingoSheetCount);
  EXPECT_EQ((std::vector<int> { 1, 5, 9 }), back.currentBingo.clearedBingoMassList);
  EXPECT_EQ(3, back.previousBingo.bingoSheetCount);
  EXPECT_TRUE(back.sheetChangedFlg);
  EXPECT_TRUE(back.ownLastBingoFlg);
  EXPECT_EQ(8, back.rouletteInfo.currentGage) << "the roulette setter writes into the held record";
  EXPECT_EQ(1, back.rouletteInfo.storedCount);
  EXPECT_EQ(77, back.pvpTargetUser.userId);
  EXPECT_EQ(5, back.pvpResult.normalGetCount);
  EXPECT_EQ(2u, back.pvpResult.superCooperationSkillActionList.size());
  EXPECT_EQ(1u, back.pvpResult.superCooperationSerifMap[3].size());
  EXPECT_EQ(120, back.challengeGet.rankingPoint);
  EXPECT_EQ(1u, back.challengeExecute.wishChallengeList.size());
  // The fatal size checks stop the test before an element of an empty list is read.
  ASSERT_EQ(1u, back.usedMaterialList.size());
  EXPECT_EQ(2, back.usedMaterialList[0].count);
  ASSERT_EQ(1u, back.challengeParameterList.size());
  EXPECT_EQ(9, back.challengeParameterList[0].challenge.challengeId);
  EXPECT_EQ(31, back.challengeParameterList[0].items[2].itemId);
  EXPECT_EQ(3, back.challengeParameterList[0].needCounts[2]);
  EXPECT_EQ(1, back.bingoLineFlags[7]);
  EXPECT_EQ(2, back.newBingoCount);
  EXPECT_EQ(3u, back.roundResultHistory.roundResultHistoryList.size());
}

// Without any running event both the type and the id are 0. The clear makes the manager look
// again, and that must give the same answer.
TEST_F(GameDataManagerTest, TheCurrentEventIsLookedForOnceUntilCleared) {
  EXPECT_EQ(0, data()->getCurrentOpenEventType());
  EXPECT_EQ(0, data()->getCurrentOpenEventId());
  data()->clearCurrentOpenEventIdAndType();
  EXPECT_EQ(0, data()->getCurrentOpenEventId());
}

// These records exist from the start, so their getters succeed before any set and hand out
// defaults such as 1 for the third value and -10000 for the event story position.
TEST_F(GameDataManagerTest, InlineRecordsStartWithTheirDefaults) {
  Data::StorySelectGameData story;
  ASSERT_TRUE(data()->getStorySelectGameData(&story));
  EXPECT_EQ(1, story.values[2]);
  Data::EventStorySelectGameData eventStory;
  ASSERT_TRUE(data()->getEventStorySelectGameData(&eventStory));
  EXPECT_TRUE(eventStory.flag);
  EXPECT_FLOAT_EQ(-10000.0f, eventStory.position);
  Data::EventStoryTopData top;
  ASSERT_TRUE(data()->getEventStoryTopData(&top));
  EXPECT_EQ(1, top.values[2]);
  EXPECT_FLOAT_EQ(1.0f, data()->getWarehouseViewPosY());
  Data::CardGameData cards;
  cards.warehouseCount = 3;
  cards.warehouseUserCardIds = { "a", "b", "c" };
  cards.selectedUserCardIds = { "x" };
  cards.warehouseViewPosY = 0.5f;
  data()->setCardGameData(&cards);
  // Empties the warehouse count and ids and puts the view position back to 1, but leaves the
  // selected card ids alone.
  data()->clearCardGameDataWarehouseSelection();
  ASSERT_TRUE(data()->getCardGameData(&cards));
  EXPECT_EQ(0, cards.warehouseCount);
  EXPECT_TRUE(cards.warehouseUserCardIds.empty());
  EXPECT_FLOAT_EQ(1.0f, cards.warehouseViewPosY);
  EXPECT_EQ(1u, cards.selectedUserCardIds.size());
  EXPECT_FALSE(data()->isRaidBossAppear());
  // This accessor hands out the held record itself and not a copy, so writing through it changes
  // the manager at once. A boss counts as appeared once its id is no longer 0: the check is false
  // before this line and true with 9.
  data()->raidGameData().eventInfo.appearsBossId = 9;
  EXPECT_TRUE(data()->isRaidBossAppear());
}

TEST_F(GameDataManagerTest, TheGachaRecordComesBackWhole) {
  Data::GachaGameDataStruct fresh;
  // A failed read leaves the caller's record as it was, so the two values below are the struct's
  // own defaults.
  EXPECT_FALSE(data()->getGachaGameData(&fresh));
  EXPECT_EQ(102, fresh.requestKind);
  EXPECT_EQ(0, fresh.diceResultFlag);

  // The fields get different numbers, from 1 up to 26 in order, so two fields swapped in the copy
  // would show up; the request kind and the flags are the exception. A field added to the struct
  // belongs here and in the comparison below.
  Data::GachaGameDataStruct gacha;
  gacha.gachaId = 1;
  gacha.cardSelectGachaId = 2;
  gacha.cardSelectNumber = 3;
  gacha.cardSelectTicketCount = 4;
  gacha.cardSelectTicketItemId = 5;
  gacha.drawValues = { 6, 7, 8, 9, 10, 11 };
  gacha.mixerCardList.requiredNumber = 12;
  gacha.mixerCardList.mixerUserCardList.push_back({ "card-1", true });
  IUserMinivothCharacter character {};
  character.minivothCharacterId = 13;
  gacha.minivothCharacterList.push_back(character);
  gacha.minivothPrizeList.push_back({ { 14 }, { 15, 16 }, { 17 } });
  gacha.cardSelectText = "select";
  gacha.tutorialDraw = true;
  gacha.presentationValues = { 18, 19, 20 };
  gacha.pageText = "page";
  gacha.requestKind = 105;
  // A result flag of 1 is what makes isDiceResultPending answer true further down; the default is
  // 0.
  gacha.diceResultFlag = 1;
  gacha.pageValues = { 21, 22 };
  gacha.drawnGacha.resultRewardIds = { 23 };
  gacha.drawnGacha.bonusRewardIds = { 24 };
  std::strcpy(gacha.drawnGacha.title, "title");
  std::strcpy(gacha.drawnGacha.imagePath, "image.png");
  gacha.drawnGacha.gachaMachineId = 25;
  gacha.drawnGacha.drawCount = 26;
  data()->setGachaGameData(&gacha);

  Data::GachaGameDataStruct back;
  ASSERT_TRUE(data()->getGachaGameData(&back));
  EXPECT_EQ(1, back.gachaId);
  EXPECT_EQ(2, back.cardSelectGachaId);
  EXPECT_EQ(3, back.cardSelectNumber);
  EXPECT_EQ(4, back.cardSelectTicketCount);
  EXPECT_EQ(5, back.cardSelectTicketItemId);
  EXPECT_EQ(gacha.drawValues, back.drawValues);
  EXPECT_EQ(12, back.mixerCardList.requiredNumber);
  ASSERT_EQ(1u, back.mixerCardList.mixerUserCardList.size());
  EXPECT_EQ("card-1", back.mixerCardList.mixerUserCardList[0].userCardId);
  EXPECT_TRUE(back.mixerCardList.mixerUserCardList[0].availableFlg);
  ASSERT_EQ(1u, back.minivothCharacterList.size());
  EXPECT_EQ(13, back.minivothCharacterList[0].minivothCharacterId);
  ASSERT_EQ(1u, back.minivothPrizeList.size());
  EXPECT_EQ(std::vector<int>{ 14 }, back.minivothPrizeList[0].characterIds);
  EXPECT_EQ((std::vector<int>{ 15, 16 }), back.minivothPrizeList[0].itemIds);
  EXPECT_EQ(std::vector<int>{ 17 }, back.minivothPrizeList[0].interiorIds);
  EXPECT_EQ("select", back.cardSelectText);
  EXPECT_TRUE(back.tutorialDraw);
  EXPECT_EQ(gacha.presentationValues, back.presentationValues);
  EXPECT_EQ("page", back.pageText);
  EXPECT_EQ(105, back.requestKind);
  EXPECT_EQ(1, back.diceResultFlag);
  EXPECT_TRUE(back.isDiceResultPending());
  EXPECT_EQ(gacha.pageValues, back.pageValues);
  EXPECT_EQ(gacha.drawnGacha.resultRewardIds, back.drawnGacha.resultRewardIds);
  EXPECT_EQ(gacha.drawnGacha.bonusRewardIds, back.drawnGacha.bonusRewardIds);
  EXPECT_STREQ("title", back.drawnGacha.title);
  EXPECT_STREQ("image.png", back.drawnGacha.imagePath);
  EXPECT_EQ(25, back.drawnGacha.gachaMachineId);
  EXPECT_EQ(26, back.drawnGacha.drawCount);
}

// The production and chance-up data are kept in records of their own, each with its own setter and
// getter, and both are absent at first.
TEST_F(GameDataManagerTest, ClearingTheGachaRecordDeletesItsPresentationRecords) {
  CharaGachaUtil::GachaProduction production;
  ChanceUpGachaUtil::ChanceUpGachaAnimeInfo chanceUp;
  EXPECT_FALSE(data()->getGachaProductionData(&production));
  EXPECT_FALSE(data()->getGachaChanceUpInfoData(&chanceUp));

  // One value is set in each kind of field, a slot of the array, the list and the end values, so
  // the copy is checked in all three.
  production.values[12] = 7;
  production.list = { 1, 2 };
  production.endValues = { 3, 4 };
  data()->setGachaProductionData(&production);
  chanceUp.text = "chance";
  chanceUp.secondList = { 5 };
  chanceUp.lastValue = 6;
  data()->setGachaChanceUpInfoData(&chanceUp);

  CharaGachaUtil::GachaProduction productionBack;
  ASSERT_TRUE(data()->getGachaProductionData(&productionBack));
  EXPECT_EQ(7, productionBack.values[12]);
  EXPECT_EQ(production.list, productionBack.list);
  EXPECT_EQ(production.endValues, productionBack.endValues);
  ChanceUpGachaUtil::ChanceUpGachaAnimeInfo chanceUpBack;
  ASSERT_TRUE(data()->getGachaChanceUpInfoData(&chanceUpBack));
  EXPECT_EQ("chance", chanceUpBack.text);
  EXPECT_EQ(chanceUp.secondList, chanceUpBack.secondList);
  EXPECT_EQ(6, chanceUpBack.lastValue);

  // No gacha record was ever set in this test, so this clear has to remove the two presentation
  // records even when the main one is missing.
  data()->clearGachaGameData();
  EXPECT_FALSE(data()->getGachaProductionData(&productionBack));
  EXPECT_FALSE(data()->getGachaChanceUpInfoData(&chanceUpBack));
}

}  // namespace
}  // namespace appshelltest
