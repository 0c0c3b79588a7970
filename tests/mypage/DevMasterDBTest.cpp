// @file The development master database: keyed as the app opens it, with the tables of the road's replies made from their row layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/TalkWork.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/master/card/MCard.h"
#include "data/master/common/MConfig.h"
#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "data/master/dicegame/MRaiseCard.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/master/guild/MGuildRole.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestBoss.h"
#include "data/master/quest/MQuestCardVariety.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestEnemy.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/master/talk/MTalk.h"
#include "data/master/talk/MTalkRoom.h"
#include "data/master/wish/MWishBingoSheet.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/master/wish/MWishChallengeItem.h"
#include "data/master/wish/MWishItem.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "data/user/IUserStatus.h"
#include "data/user/IUserTalk.h"
#include "engine/base/CCLog.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/TempDir.h"
#include "tools/dev-layouts/DevMasterDB.h"

namespace {

// Writes the development database into a temporary folder, points the settings at it and reads it
// back through the app's own MasterDB. The order matters: folder and passphrase must be set before
// the first sharedDB() call of a test, which opens the database with them. Table checks compare
// the written columns with the row layouts the app uses, so a layout change that does not reach
// the database shows up here.
class DevMasterDBTest : public ::testing::Test {
 protected:
  // The instance goes before the settings are restored, and both happen before the fixture's
  // members are destroyed, so the database is released before its temporary folder goes. Restoring
  // the defaults keeps the folder and the changed passphrase out of later tests.
  void TearDown() override {
    Data::MasterDB::destroyInstance();
    Data::DatabaseSettings::resetToDefaults();
  }
  // The columns of the table in the database written, in order.
  std::vector<std::string> columnsOf(const std::string& table) {
    std::vector<std::string> columns;
    for (const auto& row : Data::MasterDB::sharedDB()->getListFromQueryString("PRAGMA table_info(\"" + table + "\")"))
      columns.push_back(row.at("name"));
    return columns;
  }
  // Only column names and their order are compared, not their types. The expectation does not
  // abort the test, so one run reports all the tables that differ, with the table name in the
  // message.
  template <class Row>
  void expectTableOf() {
    const Data::TableLayout& layout = Data::MasterRowLayout<Row>::get();
    std::vector<std::string> expected;
    for (const auto& field : layout.fields()) expected.push_back(field.column);
    EXPECT_EQ(expected, columnsOf(layout.table())) << layout.table();
  }
  testsupport::TempDir m_folder { "dev-master-db" };
};

TEST_F(DevMasterDBTest, HoldsTheTablesOfTheGameStartAndMasterRepliesKeyedByTheSetting) {
  ASSERT_TRUE(devlayouts::writeMasterDB(m_folder.path()));
  Data::DatabaseSettings::setFolder(m_folder.path());
  // This first access opens the file with the default passphrase; a null handle stops the test
  // here, before the table checks could fail one by one for the same reason.
  ASSERT_NE(nullptr, Data::MasterDB::sharedDB()->getMasterDB());
  expectTableOf<MConfig>();
  expectTableOf<MCard>();
  expectTableOf<IUserStatus>();
  expectTableOf<IUserCard>();
  expectTableOf<IUserDeck>();
  expectTableOf<IUserDeckCard>();
  // The home's new-talk count reads these.
  expectTableOf<MTalkRoom>();
  expectTableOf<MTalk>();
  expectTableOf<IUserTalk>();
  expectTableOf<MShop>();
  expectTableOf<MShopDisplay>();
  expectTableOf<MShopArticle>();
  expectTableOf<MShopItem>();
  expectTableOf<IUserShopPurchaseCount>();
  expectTableOf<MGuildRole>();
  // The quests' chapter, areas, boss, reward cards, enemies, stories and the player's rows.
  expectTableOf<MQuestChapter>();
  expectTableOf<MQuestArea>();
  expectTableOf<MQuestBoss>();
  expectTableOf<MQuestCardVariety>();
  expectTableOf<MQuestEnemy>();
  expectTableOf<MQuestNovel>();
  expectTableOf<IUserQuest>();
  // The dice event's raise card, its ladders, levels and copies, and its novels.
  expectTableOf<MRaiseCard>();
  expectTableOf<MRaiseCardPoint>();
  expectTableOf<MRaiseLevel>();
  expectTableOf<MRaiseLevelDistributionCount>();
  expectTableOf<MDicegameNovel>();
  expectTableOf<MDicegameCharacterNovel>();
  // The wish quest's materials and the create challenge's rows, which the wish road fills.
  expectTableOf<MWishItem>();
  expectTableOf<MWishChallenge>();
  expectTableOf<MWishChallengeGroup>();
  expectTableOf<MWishChallengeItem>();
  expectTableOf<MWishBingoSheet>();
  // The tables are created without rows. The road's replies fill them, so rows written here would
  // distort the row counts checked there.
  EXPECT_EQ(0, Data::MasterDB::sharedDB()->getIntFromQueryString("SELECT count(*) FROM \"MConfig\""));
  EXPECT_EQ(0, Data::MasterDB::sharedDB()->getIntFromQueryString("SELECT count(*) FROM \"MTalkRoom\""));
}

// With empty tables the count is 0, but that number alone would not tell an empty table from a
// query that failed, so the log is searched for SQLite's message as well.
TEST_F(DevMasterDBTest, TheHomesNewTalkCountReadsItWithoutAMissingTable) {
  ASSERT_TRUE(devlayouts::writeMasterDB(m_folder.path()));
  Data::DatabaseSettings::setFolder(m_folder.path());
  // Cleared after the database is written, so only messages from the count onwards are considered.
  engine::LogRecorder::getInstance()->clear();
  OUserTalkCache record;
  EXPECT_EQ(0, Work::TalkWork::sharedWork()->getNewTalkAllRoom(&record, 1));
  // The count brings up the talk work and data singletons, which are taken down here so they do
  // not outlive this test's database. The log is read afterwards, so messages logged while they go
  // are covered too.
  Work::TalkWork::destroyInstance();
  testsupport::destroyDataSingletons();
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("no such table"));
}

// The second write meets the file of the first and must still succeed and leave a readable
// database. One table stands for the rest, as the full list is checked above.
TEST_F(DevMasterDBTest, WritingAgainReplacesTheEarlierFile) {
  ASSERT_TRUE(devlayouts::writeMasterDB(m_folder.path()));
  ASSERT_TRUE(devlayouts::writeMasterDB(m_folder.path()));
  Data::DatabaseSettings::setFolder(m_folder.path());
  expectTableOf<MConfig>();
}

// The file is written under the default passphrase and opened under another one. The same column
// query that lists MConfig's columns in the tests above must then return nothing.
TEST_F(DevMasterDBTest, AnotherPassphraseCannotReadIt) {
  ASSERT_TRUE(devlayouts::writeMasterDB(m_folder.path()));
  Data::DatabaseSettings::setFolder(m_folder.path());
  // Set after writing, so the file keeps the default key, and before the first sharedDB() call
  // inside columnsOf, so the opening uses the changed one.
  Data::DatabaseSettings::setMasterPassphrase("AnotherPassphraseOf64CharactersAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  EXPECT_TRUE(columnsOf("MConfig").empty());
}

}  // namespace
