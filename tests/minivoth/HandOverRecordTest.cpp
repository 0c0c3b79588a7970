// @file Tests of the mini room's hand-over record in the game-data manager.
#include <gtest/gtest.h>

#include "Classes/core/GameDataManager.h"

namespace {

// Fills one hand-over record with recognisable values, stores it in the game-data manager and
// checks what comes back. The test walks through the record's life in order: nothing stored,
// stored whole, one list replaced on its own, then cleared through its group. Each step relies on
// the state left by the one before, since all of them work on the same shared manager. The
// getter's bool tells whether a record exists, and the copy it fills in is what gets compared.
Data::MinivothGameData everyFieldSet() {
  Data::MinivothGameData record;
  record.roomGet.miniCoin = 10;
  record.roomGet.miniCharaMedal = 11;
  record.roomGet.likeCount = 12;
  record.roomGet.roomResourceVersion = 13;
  Work::MinivothInteriorPosition floor;
  floor.positionType = 3;
  Work::MinivothInterior placed;
  placed.minivothInteriorId = 300;
  placed.userMinivothInteriorId = "i1";
  // push_back copies, so the interior has to be complete before it goes into the floor, and the
  // floor before it goes into the record.
  floor.interiorList.push_back(placed);
  record.roomGet.interiorPositionList.push_back(floor);
  Work::MinivothDeck deck;
  deck.deckNo = 2;
  deck.minivothCharacter.minivothCharacterId = 5;
  deck.minivothCharacter.minivothGimmickIdList = { 70 };
  record.roomGet.minivothDeckList.push_back(deck);
  record.roomVisit.targetUserId = 77;
  record.roomVisit.targetUserName = "ゲスト";
  record.roomVisit.alreadyLikeFlg = true;
  // The same deck was already copied into roomGet, so the two lists hold separate but equal decks.
  record.roomVisit.minivothDeckList.push_back(deck);
  record.roomDownloadError = true;
  record.visitDownloadError = true;
  record.deckInfo.deckNo = 3;
  record.deckInfo.charaInfo.mMinivothCharacter.minivothCharacterId = 5;
  // Creates the element first, because indexing an empty vector does not add one.
  record.deckInfo.mainItemList.resize(1);
  record.deckInfo.mainItemList[0].minivothItemId = 600;
  record.editDeckNo = 4;
  // Differs from the default of 1 checked at the end of the test, so a field that was not carried
  // over cannot pass as a match.
  record.deckFrameType = 2;
  record.selectedItemIdByDeckNo[1] = 600;
  record.dressChangeWalkers = { 0, 3 };
  // The values are articleId 1, startDatetime 100 and a third field of 1.
  record.interiorShopArticleLogList = { { 1, 100, 1 } };
  record.trialShopArticleId = 20;
  record.trialInteriorId = 21;
  record.trialCategory = 22;
  record.trialFlg = true;
  record.trialSettingFlg = true;
  record.trialPlacedFlg = true;
  record.trialNeedsSettingFlg = true;
  record.placeInteriorId = 30;
  record.placeUserInteriorId = "i2";
  record.placeCategory = 31;
  record.placeFlg = true;
  return record;
}

class MinivothHandOverTest : public ::testing::Test {
 protected:
  // Drops the shared instance and with it the stored record, so a later test does not start with
  // this one's data.
  void TearDown() override { Data::GameDataManager::destroyInstance(); }
  // Looks the manager up on each call, so the fixture keeps no pointer that would dangle after
  // destroyInstance().
  Data::GameDataManager* manager() { return Data::GameDataManager::sharedManager(); }
};

TEST_F(MinivothHandOverTest, TheRecordComesBackWholeAndItsGroupClearsIt) {
  Data::MinivothGameData out;
  EXPECT_FALSE(manager()->getMinivothGameData(&out));
  const Data::MinivothGameData record = everyFieldSet();
  manager()->setMinivothGameData(&record);
  ASSERT_TRUE(manager()->getMinivothGameData(&out));
  EXPECT_EQ(12, out.roomGet.likeCount);
  EXPECT_EQ(13, out.roomGet.roomResourceVersion);
  ASSERT_EQ(1u, out.roomGet.interiorPositionList.size());
  EXPECT_EQ("i1", out.roomGet.interiorPositionList[0].interiorList[0].userMinivothInteriorId);
  ASSERT_EQ(1u, out.roomGet.minivothDeckList.size());
  EXPECT_EQ(std::vector<int> { 70 }, out.roomGet.minivothDeckList[0].minivothCharacter.minivothGimmickIdList);
  EXPECT_EQ("ゲスト", out.roomVisit.targetUserName);
  EXPECT_TRUE(out.roomVisit.alreadyLikeFlg);
  EXPECT_TRUE(out.roomDownloadError && out.visitDownloadError);
  EXPECT_EQ(3, out.deckInfo.deckNo);
  // at() throws if the list came back empty, where operator[] would read past its end.
  EXPECT_EQ(600, out.deckInfo.mainItemList.at(0).minivothItemId);
  EXPECT_EQ(4, out.editDeckNo);
  EXPECT_EQ(2, out.deckFrameType);
  EXPECT_EQ(record.selectedItemIdByDeckNo, out.selectedItemIdByDeckNo);
  EXPECT_EQ(record.dressChangeWalkers, out.dressChangeWalkers);
  ASSERT_EQ(1u, out.interiorShopArticleLogList.size());
  EXPECT_EQ(100, out.interiorShopArticleLogList[0].startDatetime);
  EXPECT_TRUE(out.trialFlg && out.trialSettingFlg && out.trialPlacedFlg && out.trialNeedsSettingFlg);
  EXPECT_EQ(22, out.trialCategory);
  EXPECT_EQ("i2", out.placeUserInteriorId);
  EXPECT_TRUE(out.placeFlg);

  // The new list takes the place of the old one and is not appended: one entry becomes two, and
  // the first now has articleId 2 instead of 1.
  manager()->setMinivothInteriorShopArticleLogList({ { 2, 200, 0 }, { 3, 300, 1 } });
  ASSERT_TRUE(manager()->getMinivothGameData(&out));
  ASSERT_EQ(2u, out.interiorShopArticleLogList.size());
  EXPECT_EQ(2, out.interiorShopArticleLogList[0].articleId);
  EXPECT_EQ(4, out.editDeckNo);  // the rest stays

  manager()->clearGroup(Data::GameDataManager::GAME_DATA_GROUP_MINIVOTH);
  EXPECT_FALSE(manager()->getMinivothGameData(&out));
  EXPECT_EQ(1, Data::MinivothGameData {}.deckFrameType);
}

}  // namespace
