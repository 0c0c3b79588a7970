// @file Tests of the device database: table creation, the device-table pattern and the read-mark and log objects.
#include <filesystem>
#include <set>
#include <string>

#include "data/db/DatabaseSettings.h"
#include "data/db/OtherDB.h"
#include "data/local/OtherDataManager.h"
#include "data/local/OtherTables.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEevee.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::OtherDataManager;

// Checks the objects behind OtherDataManager from two sides: their own getters, and plain SQL sent
// to OtherDB. A test takes an object from manager(), changes data through it or behind its back,
// then compares the object's answer with the rows in the file. restart() or clearOtherData()
// stands between writing and reading where a test has to show that data reached the file, and
// objects are fetched from the manager again after it. The order of accesses matters, because
// asking for an object creates its tables and a list may be read from the file during a getter.
std::set<std::string> otherTableNames() {
  std::set<std::string> names;
  for (const auto& row : Data::OtherDB::getListFromQueryString("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    names.insert(row.at("name"));
  }
  return names;
}

class DeviceTablesTest : public UserDataTest {
 protected:
  static OtherDataManager* manager() { return OtherDataManager::sharedManager(); }
};

TEST_F(DeviceTablesTest, EveryStatementCreatesItsTable) {
  using T = Data::OtherTables;
  const char* statements[] = {
      T::kOUserCardRead,   T::kOMyPageLogPromoPlay,  T::kOMyPageLogTime,        T::kOUserNovelRead,
      T::kOUserNovelReadPopup, T::kODLResourceVer,   T::kODLVoiceVer,           T::kODLCharacterVer,
      T::kODLQuestVer,     T::kODLCardVer,           T::kODLVothInteriorVer,    T::kODLVothGimmickVer,
      T::kODLVothCharacterVer, T::kSchoolMapVer,     T::kOShopArticleLog,       T::kUserAppointmentPush,
      T::kUserVothCommunicationPush, T::kOUserPurchase, T::kUserSetting,        T::kOUserTalkCache,
      T::kOUserTalk,       T::kOUserWishTreasureOpen, T::kCustomEnhanceSetting, T::kCustomSellSetting,
  };
  // Both runs must return 1, so a statement has to accept that its table is already there; a plain
  // CREATE TABLE would fail the second time.
  for (const char* statement : statements) {
    EXPECT_EQ(1, Data::OtherDB::execQueryString(statement)) << statement;
    EXPECT_EQ(1, Data::OtherDB::execQueryString(statement)) << statement;  // again: no error
  }
  // The names form a set, so the count of 24 is reached only when the statements name 24 different
  // tables and the database holds no other. An AUTOINCREMENT column would break it, since SQLite
  // then adds its own sqlite_sequence table.
  EXPECT_EQ(std::size(statements), otherTableNames().size());
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->assertions().size());
}

TEST_F(DeviceTablesTest, AFirstStartCreatesTheFileAndTheObjectsTables) {
  // Must come before the first manager() call: it shows that fetching the object, not the fixture,
  // creates the file.
  ASSERT_FALSE(std::filesystem::exists(Data::DatabaseSettings::otherPath()));
  Data::OMyPageLogData* log = manager()->getOMyPageLogData();
  EXPECT_TRUE(std::filesystem::exists(Data::DatabaseSettings::otherPath()));
  EXPECT_TRUE(log->isLoaded());
  const std::set<std::string> names = otherTableNames();
  EXPECT_TRUE(names.count("OMyPageLogPromoPlay"));
  EXPECT_TRUE(names.count("OMyPageLogTime"));
  EXPECT_TRUE(log->getOMyPageLogTimeListAll().empty());
  // A log type without a row yields null, not a zeroed row, so callers have to test the pointer
  // before reading it.
  EXPECT_EQ(nullptr, log->getOMyPageLogTime(7));
}

// The list serves as its own loaded mark: while it is empty each access queries the table, and
// once it holds a row it is used as it stands. Novel 12 is therefore found, while 13, inserted
// after 12 was loaded, stays unseen although it is in the file.
TEST_F(DeviceTablesTest, AnEmptyTableIsReadAgainOnEveryListAccess) {
  Data::ONovelReadData* read = manager()->getONovelReadData();
  EXPECT_TRUE(read->getOUserNovelReadListAll().empty());
  // Another writer of the file: the next access of the empty list sees it.
  Data::OtherDB::execQueryString("INSERT INTO oUserNovelRead (novelId) VALUES (12)");
  EXPECT_TRUE(read->isAlreadyNovel(12));
  Data::OtherDB::execQueryString("INSERT INTO oUserNovelRead (novelId) VALUES (13)");
  EXPECT_FALSE(read->isAlreadyNovel(13));  // not empty any more: not read again
}

TEST_F(DeviceTablesTest, SetAppendsAndInsertsThenUpdatesBoth) {
  Data::OMyPageLogData* log = manager()->getOMyPageLogData();
  OMyPageLogTime row;
  row.logType = 7;
  row.logDatetime = 1000;
  EXPECT_TRUE(log->setOMyPageLogTime(row));
  // The same logType with a later time: 1000 then 2000 for type 7 must leave a single entry
  // holding 2000, both in the list and in the table.
  row.logDatetime = 2000;
  EXPECT_TRUE(log->setOMyPageLogTime(row));
  ASSERT_EQ(1u, log->getOMyPageLogTimeListAll().size());
  EXPECT_EQ(2000, log->getOMyPageLogTime(7)->logDatetime);
  const auto stored = otherRows("SELECT * FROM OMyPageLogTime");
  ASSERT_EQ(1u, stored.size());
  // Raw query rows carry their columns as text, hence the comparison with a string.
  EXPECT_EQ("2000", stored[0].at("logDatetime"));
}

// Rows go in through three objects. Ids 5 and 6 are then looked up in both novel objects, so a
// mix-up of the two similar tables would show.
TEST_F(DeviceTablesTest, ClearingTheObjectsReadsTheFileAgain) {
  manager()->getONovelReadData()->insertAlreadyNovel(5);
  manager()->getONovelReadPopupData()->insertAlreadyNovelPopup(6);
  OMyPageLogPromoPlay played;
  played.promotionId = 3;
  manager()->getOMyPageLogData()->setOMyPageLogPromoPlay(played);
  manager()->clearOtherData();
  restart();
  EXPECT_TRUE(manager()->getONovelReadData()->isAlreadyNovel(5));
  EXPECT_FALSE(manager()->getONovelReadData()->isAlreadyNovel(6));
  EXPECT_TRUE(manager()->getONovelReadPopupData()->isAlreadyNovelPopup(6));
  EXPECT_FALSE(manager()->getONovelReadPopupData()->isAlreadyNovelPopup(5));
  // Proves that promotion 3 came back from the file; without it the null expected after the delete
  // would prove nothing.
  ASSERT_NE(nullptr, manager()->getOMyPageLogData()->getOMyPageLogPromoPlay(3));
  EXPECT_TRUE(manager()->getOMyPageLogData()->deleteAllPromoRecordData());
  EXPECT_EQ(nullptr, manager()->getOMyPageLogData()->getOMyPageLogPromoPlay(3));
  // The delete has to empty the table as well as the list, or the rows would return at the next
  // load.
  EXPECT_TRUE(otherRows("SELECT * FROM OMyPageLogPromoPlay").empty());
}

TEST_F(DeviceTablesTest, ShopArticleLogIsKeyedByArticle) {
  Data::OShopArticleLogData* log = manager()->getOShopArticleLogData();
  EXPECT_FALSE(log->setOShopArticleLog(nullptr));
  OShopArticleLog entry;
  entry.articleId = 40;
  entry.startDatetime = 500;
  entry.isNew = 1;
  EXPECT_TRUE(log->setOShopArticleLog(&entry));
  // The whole entry is written again with isNew changed from 1 to 0. Article 40 keeps a single
  // row, and startDatetime is still 500 because the entry still carries it.
  entry.isNew = 0;
  EXPECT_TRUE(log->setOShopArticleLog(&entry));
  restart();
  // Fetched again because the earlier pointer dates from before the restart.
  log = manager()->getOShopArticleLogData();
  ASSERT_EQ(1u, log->getOShopArticleLogListAll().size());
  EXPECT_EQ(0, log->getOShopArticleLog(40)->isNew);
  EXPECT_EQ(500, log->getOShopArticleLog(40)->startDatetime);
}

// Cards 10 and 11 belong to character 3 and share limitBreakGroupId 1 with types 1 and 2. Card 20
// has no MCardEevee row and so covers the plain case.
TEST_F(DeviceTablesTest, CardMarksCoverTheBranchForms) {
  createMasterTable<MCard>();
  createMasterTable<MCardEevee>();
  for (int id : { 10, 11, 20 }) {
    MCard card;
    card.cardId = id;
    card.characterId = id == 20 ? 5 : 3;
    insertRow(card);
  }
  for (int id : { 10, 11 }) {
    MCardEevee eevee;
    eevee.cardId = id;
    eevee.limitBreakGroupId = 1;
    eevee.limitBreakType = id == 10 ? 1 : 2;
    insertRow(eevee);
  }
  Data::OCardReadData* read = manager()->getOCardReadData();
  EXPECT_TRUE(read->insertAlreadyCard(3, 10, 1));
  EXPECT_TRUE(read->insertAlreadyCard(5, 20, 0));
  EXPECT_TRUE(read->isAlreadyCard(10, 1));
  // Card 11 was never passed to insertAlreadyCard: marking card 10 with 1 as the last argument
  // marks its sibling too.
  EXPECT_TRUE(read->isAlreadyCard(11, 1));
  // The last argument is part of the key, so a mark made with 1 does not answer for 0.
  EXPECT_FALSE(read->isAlreadyCard(10, 0));
  EXPECT_TRUE(read->isAlreadyCard(20, 0));
  // Three rows: cards 10 and 11 from the first call, card 20 from the second.
  EXPECT_EQ(3u, otherRows("SELECT * FROM oUserCardRead").size());
}

TEST_F(DeviceTablesTest, PurchaseCountsLastOneGameDay) {
  // The game day of 2020-06-15 12:00 runs from 04:00 that day to 04:00 the next.
  Data::OUserPurchaseData* purchases = manager()->getOUserPurchaseData();
  EXPECT_TRUE(purchases->addArticlePurchase(8, 2));
  // Counts of one article add up within the day: 2 + 3 = 5.
  EXPECT_TRUE(purchases->addArticlePurchase(8, 3));
  OUserPurchase today;
  ASSERT_TRUE(purchases->getOUserPurchase(8, &today));
  EXPECT_EQ(5, today.count);
  EXPECT_EQ(now(), today.purchase_time);

  advanceSeconds(15 * 3600 + 59 * 60 + 59);  // 03:59:59 the next morning: the same game day
  // A null output is accepted when only the yes or no is wanted.
  EXPECT_TRUE(purchases->getOUserPurchase(8, nullptr));
  advanceSeconds(1);  // 04:00:00: a new game day
  EXPECT_FALSE(purchases->getOUserPurchase(8, &today));
  // An outdated purchase does not just read as missing; its row has left the file by the time the
  // lookup has answered.
  EXPECT_TRUE(otherRows("SELECT * FROM OUserPurchase").empty());
  EXPECT_TRUE(purchases->addArticlePurchase(8, 1));
  ASSERT_TRUE(purchases->getOUserPurchase(8, &today));
  // Counting starts anew on the new day: 1, not 5 + 1 = 6.
  EXPECT_EQ(1, today.count);
}

TEST_F(DeviceTablesTest, RowsOfEarlierDaysAreDroppedOnLoad) {
  manager()->getOUserPurchaseData()->addArticlePurchase(1, 4);
  // Written past the object, so only the load after the restart meets it. 86400 seconds back is
  // noon of the previous day, before the 04:00 start of the current game day, so that load must
  // drop the row from the list and from the file.
  Data::OtherDB::execQueryString("INSERT INTO OUserPurchase (article_id, count, purchase_time) VALUES (2, 9, " +
                                 std::to_string(now() - 86400) + ")");
  restart();
  Data::OUserPurchaseData* purchases = manager()->getOUserPurchaseData();
  EXPECT_EQ(1u, purchases->getOUserPurchaseListAll().size());
  EXPECT_EQ(1u, otherRows("SELECT * FROM OUserPurchase").size());
}

TEST_F(DeviceTablesTest, AFailedWriteIsLoggedAndMemoryKeepsTheChange) {
  // Has to be fetched before the DROP, because fetching the object is what creates its table.
  Data::ONovelReadData* read = manager()->getONovelReadData();
  Data::OtherDB::execQueryString("DROP TABLE oUserNovelRead");
  // Empties the recorder so that the count below covers the failed insert alone.
  engine::LogRecorder::getInstance()->clear();
  EXPECT_FALSE(read->insertAlreadyNovel(3));
  EXPECT_GT(engine::LogRecorder::getInstance()->assertions().size(), 0u);
  // The novel is added to the list even though the insert returned false. As the list is no longer
  // empty, this check does not go back to the file, so memory and file differ from here on.
  EXPECT_TRUE(read->isAlreadyNovel(3));
}

}  // namespace
}  // namespace userdatatest
