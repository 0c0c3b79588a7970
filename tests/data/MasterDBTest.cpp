// @file Helpers of the master database: reads, upserts, failures and the transaction lock.
#include <atomic>
#include <thread>
#include <vector>

#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/db/SqlDatabase.h"
#include "data/db/SqlTransaction.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "tests/data/DataTestSupport.h"

namespace {

using Data::MasterDB;
using Data::STRMAP;

// Exercises the shared master database against real SQLite tables: reads into texts, numbers, maps
// and engine containers, writes that update or insert, refused names, failures, reopening, and
// transactions from several threads. Tables are made and filled through masterExec, and the
// results are read through db(). That helper asks for the shared instance at each call, so a test
// can destroy the instance and go on with a new one. Failures show in two places, the return value
// and the assertions kept by the log recorder, and the failure tests look at both.
class MasterDBTest : public datatest::DataTest {
 protected:
  MasterDB* db() { return MasterDB::sharedDB(); }
  void makeUserTable() { masterExec("CREATE TABLE IUser (userId INTEGER PRIMARY KEY, name TEXT, level INTEGER)"); }
};

TEST_F(MasterDBTest, EmptyResultsAreEmpty) {
  makeUserTable();
  EXPECT_TRUE(db()->getListFromQueryString("SELECT * FROM IUser").empty());
  EXPECT_TRUE(db()->getMapFromQueryString("SELECT * FROM IUser").empty());
  EXPECT_FALSE(db()->isExitFromQueryString("SELECT * FROM IUser"));
  // With no row the answer is 0, so a caller cannot tell a missing row from a stored 0. The text
  // reader below likewise answers "0", not an empty text.
  EXPECT_EQ(0, db()->getIntFromQueryString("SELECT level FROM IUser"));
  EXPECT_STREQ("0", db()->getStringFromQueryString("SELECT name FROM IUser")->getCString());
}

TEST_F(MasterDBTest, RowsAreMapsByColumnNameInRowOrder) {
  makeUserTable();
  masterExec("INSERT INTO IUser VALUES (2, 'b', 20), (1, NULL, 10)");
  const auto rows = db()->getListFromQueryString("SELECT * FROM IUser ORDER BY userId DESC");
  ASSERT_EQ(2u, rows.size());
  // Values arrive as texts whatever the column type: the integers 2 and 20 become "2" and "20".
  EXPECT_EQ((STRMAP { { "userId", "2" }, { "name", "b" }, { "level", "20" } }), rows[0]);
  // A NULL column keeps its key and holds an empty text; at() would throw if the key were left
  // out.
  EXPECT_EQ("", rows[1].at("name"));
  // The map reader keeps the first row, userId 2, while the number readers below end on the last
  // one. With the same descending order they therefore give 10, the level of userId 1.
  EXPECT_EQ("2", db()->getMapFromQueryString("SELECT * FROM IUser ORDER BY userId DESC").at("userId"));
  // The last row's first column.
  EXPECT_EQ(10, db()->getIntFromQueryString("SELECT level FROM IUser ORDER BY userId DESC"));
  EXPECT_DOUBLE_EQ(10.0, db()->getDoubleFromQueryString("SELECT level FROM IUser ORDER BY userId DESC"));
}

TEST_F(MasterDBTest, EngineContainersCarryTheRows) {
  makeUserTable();
  masterExec("INSERT INTO IUser VALUES (1, 'a', 10), (2, 'b', 20)");
  CCArray* texts = db()->getArrayTextFromQueryString("SELECT userId, name FROM IUser ORDER BY userId");
  // Two rows of two columns are laid out flat, row by row: 1, a, 2, b. Index 3 is thus the name of
  // the second row.
  ASSERT_EQ(4u, texts->count());
  EXPECT_STREQ("b", static_cast<CCString*>(texts->objectAtIndex(3))->getCString());
  CCDictionary* merged = db()->getDictionaryFromQueryString("SELECT * FROM IUser ORDER BY userId");
  // Rows are merged into one dictionary, so a later row overwrites the same column: "a" first,
  // then "b". This differs from getMapFromQueryString, which keeps the first row.
  EXPECT_STREQ("b", merged->valueForKey("name")->getCString());
  CCArray* rows = db()->getArrayFromQueryString("SELECT * FROM IUser ORDER BY userId");
  ASSERT_EQ(2u, rows->count());
  EXPECT_STREQ("a", static_cast<CCDictionary*>(rows->objectAtIndex(0))->valueForKey("name")->getCString());
}

TEST_F(MasterDBTest, UpsertUpdatesTheKeyRowOrInsertsAMissingOne) {
  makeUserTable();
  masterExec("INSERT INTO IUser VALUES (1, 'old', 10)");
  const std::string tricky = "O'Brien, \"the\" 'quoted', x); DROP TABLE IUser; --";
  // The text mixes both kinds of quotes, a comma and a statement end, and must come back unchanged
  // in the read below.
  EXPECT_EQ(1, db()->setMapFromSTRMAP("IUser", { "userId" }, { { "userId", "1" }, { "name", tricky }, { "level", "11" } }));
  // No row has userId 2, so this call inserts. It returns 1 just as the update did, so the result
  // does not tell which of the two happened.
  EXPECT_EQ(1, db()->setMapFromSTRMAP("IUser", { "userId" }, { { "userId", "2" }, { "name", "a,b" }, { "level", "5" } }));

  const auto rows = db()->getListFromQueryString("SELECT * FROM IUser ORDER BY userId");
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(tricky, rows[0].at("name"));
  EXPECT_EQ("11", rows[0].at("level"));
  EXPECT_EQ("a,b", rows[1].at("name"));
  // Decimal texts are stored as numbers in numeric columns.
  EXPECT_EQ(1, db()->getIntFromQueryString("SELECT count(*) FROM IUser WHERE level = 11 AND typeof(level) = 'integer'"));
}

TEST_F(MasterDBTest, UpsertWithSeveralKeyColumnsMatchesOnAllOfThem) {
  masterExec("CREATE TABLE IUserCard (userId INTEGER, cardId INTEGER, count INTEGER)");
  masterExec("INSERT INTO IUserCard VALUES (1, 1, 1), (1, 2, 1)");
  // Both columns must match: a condition on userId alone would also hit the row (1, 1).
  EXPECT_EQ(1, db()->setMapFromSTRMAP("IUserCard", { "userId", "cardId" }, { { "userId", "1" }, { "cardId", "2" }, { "count", "9" } }));
  // One list may mix both cases: (2, 2) is new and gets inserted, while (1, 1) exists and its
  // count goes from 1 to 4.
  EXPECT_EQ(1, db()->setListFromSTRMAP("IUserCard", { "userId", "cardId" },
                                       { { { "userId", "2" }, { "cardId", "2" }, { "count", "3" } },
                                         { { "userId", "1" }, { "cardId", "1" }, { "count", "4" } } }));
  EXPECT_EQ("1:1:4,1:2:9,2:2:3",
            std::string(db()->getStringFromQueryString(
                              "SELECT group_concat(userId || ':' || cardId || ':' || count) FROM "
                              "(SELECT * FROM IUserCard ORDER BY userId, cardId)")
                            ->getCString()));
}

// A write that fails reports 0 and leaves the table as it was.
TEST_F(MasterDBTest, FailedWritesReportFailureAndCommitNothing) {
  makeUserTable();
  // The trigger fires on updates only, so inserts into the same table still succeed. That lets one
  // list hold a write that works and one that fails.
  masterExec("CREATE TRIGGER refuse BEFORE UPDATE ON IUser BEGIN SELECT RAISE(ABORT, 'refused'); END");
  masterExec("INSERT INTO IUser VALUES (1, 'kept', 10)");
  EXPECT_EQ(0, db()->setMapFromSTRMAP("IUser", { "userId" }, { { "userId", "1" }, { "name", "lost" } }));
  EXPECT_EQ(1u, assertionsContaining("refused"));
  EXPECT_EQ(0, db()->setMapFromSTRMAP("Missing", { "id" }, { { "id", "1" } }));
  // The first map inserts row 5, then the second meets the trigger. The call returns 0 although
  // row 5 stays, so a 0 for a list does not mean that nothing was written.
  EXPECT_EQ(0, db()->setListFromSTRMAP("IUser", { "userId" },
                                       { { { "userId", "5" }, { "name", "new" } }, { { "userId", "1" }, { "name", "lost" } } }));
  EXPECT_EQ(0, db()->execQueryString("INSERT INTO Missing VALUES (1)"));
  EXPECT_EQ("kept", db()->getMapFromQueryString("SELECT name FROM IUser WHERE userId = 1").at("name"));
  // The writes that could be made were made.
  EXPECT_TRUE(db()->isExitFromQueryString("SELECT * FROM IUser WHERE userId = 5"));
  // An empty list has nothing to write and counts as success.
  EXPECT_EQ(1, db()->setListFromSTRMAP("IUser", { "userId" }, {}));
}

TEST_F(MasterDBTest, NamesThatAreNotPlainIdentifiersAreRefused) {
  makeUserTable();
  // SQL parameters can stand for values but not for table or column names, so names have to be
  // checked by their text. The cases cover a bad table name, a bad column name, an empty one and a
  // quoted one.
  const std::vector<std::pair<std::string, STRMAP>> cases = {
      { "IUser; DROP TABLE IUser", { { "userId", "1" } } },
      { "IUser", { { "userId", "1" }, { "name) VALUES (1); --", "x" } } },
      { "IUser", { { "userId", "1" }, { "", "x" } } },
      { "`IUser`", { { "userId", "1" } } },
  };
  for (const auto& [table, values] : cases) {
    // Cleared for each case, so that the single refusal counted below belongs to this case and not
    // to an earlier one.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(0, db()->setMapFromSTRMAP(table, { "userId" }, values)) << table;
    EXPECT_EQ(1u, assertionsContaining("SQL name refused")) << table;
  }
  // A key column missing from the map would widen the condition: refused too.
  EXPECT_EQ(0, db()->setMapFromSTRMAP("IUser", { "userId" }, { { "name", "x" } }));
  EXPECT_TRUE(db()->getListFromQueryString("SELECT * FROM IUser").empty());
}

TEST_F(MasterDBTest, APrepareFailureLogsAndAnswersNoRows) {
  // A failed statement gives the same empty list as a query without matches; only the log tells
  // them apart.
  EXPECT_TRUE(db()->getListFromQueryString("SELECT * FROM nowhere").empty());
  EXPECT_EQ(1u, assertionsContaining("no such table: nowhere"));
}

TEST_F(MasterDBTest, WrongPassphraseReadsNothing) {
  makeUserTable();
  masterExec("INSERT INTO IUser VALUES (1, 'a', 1)");
  // The open instance has to go before the passphrase is changed, so that the next db() call opens
  // the file with the new one.
  MasterDB::destroyInstance();
  Data::DatabaseSettings::setMasterPassphrase("AnotherPassphraseOf64CharactersAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  EXPECT_TRUE(db()->getListFromQueryString("SELECT * FROM IUser").empty());
  EXPECT_EQ(1u, assertionsContaining("file is encrypted or is not a database"));
  // No log line carries either passphrase.
  for (const auto& line : engine::LogRecorder::getInstance()->lines()) {
    EXPECT_EQ(std::string::npos, line.find("AnotherPassphrase"));
    EXPECT_EQ(std::string::npos, line.find(Data::DatabaseSettings::defaultMasterPassphrase()));
  }
  MasterDB::destroyInstance();
  Data::DatabaseSettings::setMasterPassphrase(Data::DatabaseSettings::defaultMasterPassphrase());
  EXPECT_EQ(1u, db()->getListFromQueryString("SELECT * FROM IUser").size());
}

TEST_F(MasterDBTest, ReopeningKeepsTheData) {
  makeUserTable();
  masterExec("INSERT INTO IUser VALUES (1, 'a', 1)");
  db()->deleteDBChache();
  EXPECT_EQ(1u, db()->getListFromQueryString("SELECT * FROM IUser").size());
}

// Transactions of several threads on the one connection never interleave: each worker's
// rows are committed whole, and no "transaction within a transaction" error arises.
TEST_F(MasterDBTest, TransactionsOfSeveralThreadsDoNotInterleave) {
  masterExec("CREATE TABLE rows (worker INTEGER, n INTEGER)");
  const std::string path = Data::DatabaseSettings::masterPath();
  std::atomic<int> committed { 0 };
  auto worker = [&](int id) {
    for (int batch = 0; batch < 20; ++batch) {
      Data::SqlDatabase database(path);
      // Declared after the database it refers to, so it is destroyed first at the end of each
      // batch.
      Data::SqlTransaction transaction(database);
      bool ok = transaction.isActive();
      for (int n = 0; n < 5 && ok; ++n) {
        ok = database.execute("INSERT INTO rows VALUES (" + std::to_string(id) + ", " + std::to_string(n) + ")");
      }
      // A failed insert ends the inner loop and skips the commit, so only batches with all five
      // rows are counted.
      if (ok && transaction.commit()) ++committed;
    }
  };
  std::vector<std::thread> threads;
  for (int id = 0; id < 4; ++id) threads.emplace_back(worker, id);
  for (auto& thread : threads) thread.join();
  // 4 workers with 20 batches each make 80 commits, and 5 rows per batch make the 400 rows below.
  // Both are read after the joins, when no worker is running.
  EXPECT_EQ(80, committed.load());
  EXPECT_EQ(400, db()->getIntFromQueryString("SELECT count(*) FROM rows"));
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->assertions().size());
}

}  // namespace
