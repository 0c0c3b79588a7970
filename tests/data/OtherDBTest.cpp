// @file Helpers of the device-local database: upserts, batch replace-writes and deletes.
#include "data/db/OtherDB.h"

#include <string>

#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "data/db/DatabaseSettings.h"
#include "tests/data/DataTestSupport.h"

namespace {

using Data::OtherDB;
using Data::STRMAP;
using Data::STRMAPList;

// Exercises the device-local database through the static calls of OtherDB: single and batched
// writes, deletes, table creation, reads, and the answers given on failure. Tests make a table,
// write maps of texts and read them back; no instance is held, so what carries over from call to
// call is the database content and the log. The fixture supplies rows with predictable values and
// a counter that reads the table back. Writes and deletes answer 1 for success and 0 for a failure
// or a refusal, with the reason left in the log.
class OtherDBTest : public datatest::DataTest {
 protected:
  // The table is made only if absent, so a loop may call this on every pass; rows from an earlier
  // pass stay in it.
  void makeTalkTable() {
    ASSERT_EQ(1, OtherDB::execQueryString(
                     "CREATE TABLE IF NOT EXISTS OTalk (talkId INTEGER PRIMARY KEY, roomId INTEGER, "
                     "body TEXT, speaker TEXT, readFlg INTEGER)"));
  }
  // Ids run from 0 to count - 1 and rooms repeat from 0 to 6. Row 9, for example, has room 2 and
  // speaker "s9". The body carries a comma and quotes to test how values are passed.
  STRMAPList talkRows(int count) {
    STRMAPList rows;
    for (int i = 0; i < count; ++i) {
      const std::string id = std::to_string(i);
      rows.push_back({ { "talkId", id }, { "roomId", std::to_string(i % 7) }, { "body", "line " + id + ", 'quoted'" },
                       { "speaker", "s" + id }, { "readFlg", "0" } });
    }
    return rows;
  }
  // The condition must bring its own WHERE. A failed query gives no row and answers -1, which
  // cannot be mistaken for an empty table.
  int count(const std::string& where = "") {
    const auto row = OtherDB::getMapFromQueryString("SELECT count(*) AS n FROM OTalk " + where);
    return row.empty() ? -1 : std::stoi(row.begin()->second);
  }
};

TEST_F(OtherDBTest, UpsertUpdatesOrInserts) {
  makeTalkTable();
  EXPECT_EQ(1, OtherDB::setMapFromSTRMAP("OTalk", { "talkId" }, { { "talkId", "1" }, { "body", "first" } }));
  EXPECT_EQ(1, OtherDB::setMapFromSTRMAP("OTalk", { "talkId" }, { { "talkId", "1" }, { "body", "it's, second" } }));
  EXPECT_EQ(1, OtherDB::setListFromSTRMAP("OTalk", { "talkId" }, { { { "talkId", "2" }, { "body", "x" } } }));
  const auto rows = OtherDB::getListFromQueryString("SELECT talkId, body FROM OTalk ORDER BY talkId");
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ("it's, second", rows[0].at("body"));
  EXPECT_TRUE(OtherDB::isExitFromQueryString("SELECT * FROM OTalk WHERE talkId = 2"));
  EXPECT_FALSE(OtherDB::isExitFromQueryString("SELECT * FROM OTalk WHERE talkId = 3"));
}

// 500 rows of 5 columns would bind 2,500 values: batches are cut to stay within 999.
TEST_F(OtherDBTest, BatchWritesKeepEveryRowInOrder) {
  // The rows per batch are 999 divided by the columns, rounded down and capped at 500. One column
  // hits the cap, 2 give 499 and 5 give 199. With 1000 columns not even one row fits, hence 0.
  EXPECT_EQ(500u, OtherDB::batchRowsFor(1));
  EXPECT_EQ(499u, OtherDB::batchRowsFor(2));
  EXPECT_EQ(199u, OtherDB::batchRowsFor(5));
  EXPECT_EQ(1u, OtherDB::batchRowsFor(999));
  EXPECT_EQ(0u, OtherDB::batchRowsFor(1000));

  // The sizes sit around the limits for 5 columns: 199 fills one batch, 200 spills one row into a
  // second, and 1250 needs six full batches and one of 56.
  for (int rows : { 1, 199, 200, 500, 501, 1250 }) {
    makeTalkTable();
    // Rows of the previous, smaller pass would otherwise still be there.
    ASSERT_EQ(1, OtherDB::deleteAllRecord("OTalk"));
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(1, OtherDB::setMapFromSTRMAPList("OTalk", {}, talkRows(rows))) << rows;
    EXPECT_EQ(rows, count()) << rows;
    EXPECT_EQ(0u, engine::LogRecorder::getInstance()->assertions().size()) << rows;
    const auto last = OtherDB::getMapFromQueryString("SELECT * FROM OTalk WHERE talkId = " + std::to_string(rows - 1));
    EXPECT_EQ("line " + std::to_string(rows - 1) + ", 'quoted'", last.at("body"));
  }
  // Later rows replace earlier ones with the same key.
  EXPECT_EQ(1, OtherDB::setMapFromSTRMAPList("OTalk", {}, { { { "talkId", "3" }, { "body", "new" }, { "roomId", "1" } } }));
  // The write was given an empty second argument, so it is the table's own primary key that makes
  // the new row replace the old one with talkId 3.
  EXPECT_EQ("new", OtherDB::getMapFromQueryString("SELECT body FROM OTalk WHERE talkId = 3").at("body"));
}

TEST_F(OtherDBTest, BatchWriteFailureIsReported) {
  EXPECT_EQ(0, OtherDB::setMapFromSTRMAPList("Missing", {}, talkRows(3)));
  EXPECT_EQ(1u, assertionsContaining("setMapFromSTRMAPList"));
  EXPECT_EQ(0, OtherDB::setMapFromSTRMAPList("OTalk; DROP TABLE x", {}, talkRows(3)));
  // An empty list is a success, as there is nothing to write.
  EXPECT_EQ(1, OtherDB::setMapFromSTRMAPList("OTalk", {}, {}));

  // A batch in the middle fails: the others are still written, and the result says so.
  ASSERT_EQ(1, OtherDB::execQueryString("CREATE TABLE OChecked (talkId INTEGER PRIMARY KEY, roomId INTEGER, "
                                        "body TEXT, speaker TEXT, readFlg INTEGER CHECK (talkId <> 300))"));
  engine::LogRecorder::getInstance()->clear();
  // The batches hold ids 0 to 198, 199 to 397 and 398 to 499. Id 300 breaks the CHECK and takes
  // the whole second batch with it, which leaves 199 + 102 = 301 rows and a single log entry.
  EXPECT_EQ(0, OtherDB::setMapFromSTRMAPList("OChecked", {}, talkRows(500)));
  EXPECT_EQ(1u, assertionsContaining("setMapFromSTRMAPList"));
  EXPECT_EQ(301u, OtherDB::getListFromQueryString("SELECT talkId FROM OChecked").size());
  EXPECT_TRUE(OtherDB::isExitFromQueryString("SELECT * FROM OChecked WHERE talkId = 499"));
}

TEST_F(OtherDBTest, DeletesMatchTheirMaps) {
  makeTalkTable();
  ASSERT_EQ(1, OtherDB::setMapFromSTRMAPList("OTalk", {}, talkRows(30)));
  // The columns of one map must all match: room 0 and readFlg 0 select the rows 0, 7, 14, 21 and
  // 28.
  EXPECT_EQ(1, OtherDB::deleteRecord("OTalk", { { "roomId", "0" }, { "readFlg", "0" } }));
  EXPECT_EQ(0, count("WHERE roomId = 0"));
  // Each map in the list is a condition of its own. The second matches row 9 only: row 2 is in
  // room 2 as well, but its speaker is "s2", so it stays.
  EXPECT_EQ(1, OtherDB::deleteRecordList("OTalk", { { { "talkId", "1" } }, { { "roomId", "2" }, { "speaker", "s9" } } }));
  EXPECT_FALSE(OtherDB::isExitFromQueryString("SELECT * FROM OTalk WHERE talkId IN (1, 9)"));
  EXPECT_TRUE(OtherDB::isExitFromQueryString("SELECT * FROM OTalk WHERE talkId = 2"));
  EXPECT_EQ(1, OtherDB::deleteRecordWithWhere("OTalk", "talkId >= 20"));
  EXPECT_EQ(0, count("WHERE talkId >= 20"));
  // More conditions than one statement may bind: still one transaction, every match gone.
  STRMAPList many;
  // Ids from 30 to 1199 were never in the table; a condition without a match is not a failure.
  for (int i = 0; i < 1200; ++i) many.push_back({ { "talkId", std::to_string(i) } });
  EXPECT_EQ(1, OtherDB::deleteRecordList("OTalk", many));
  EXPECT_EQ(0, count());
  // An empty condition would delete everything: refused.
  EXPECT_EQ(0, OtherDB::deleteRecord("OTalk", {}));
  // The table name must be a plain identifier, so a condition cannot be slipped in behind it. The
  // bare name below is accepted.
  EXPECT_EQ(0, OtherDB::deleteAllRecord("OTalk WHERE 1"));
  EXPECT_EQ(1, OtherDB::deleteAllRecord("OTalk"));
}

TEST_F(OtherDBTest, CreateTableCheckCreatesOnce) {
  OtherDB::createTableCheck("OSetting", "key TEXT PRIMARY KEY, value TEXT");
  ASSERT_EQ(1, OtherDB::execQueryString("INSERT INTO OSetting VALUES ('a', '1')"));
  // The table exists by now, so this call leaves it and its row alone.
  OtherDB::createTableCheck("OSetting", "key TEXT PRIMARY KEY, value TEXT");
  EXPECT_EQ(1u, OtherDB::getListFromQueryString("SELECT * FROM OSetting").size());
  OtherDB::createTableCheck("x'; DROP TABLE OSetting; --", "a TEXT");
  EXPECT_EQ(1u, assertionsContaining("SQL name refused"));
  EXPECT_EQ(1u, OtherDB::getListFromQueryString("SELECT * FROM OSetting").size());
}

TEST_F(OtherDBTest, FailuresAnswerTheirEmptyResults) {
  EXPECT_TRUE(OtherDB::getListFromQueryString("SELECT * FROM nowhere").empty());
  EXPECT_TRUE(OtherDB::getMapFromQueryString("SELECT * FROM nowhere").empty());
  EXPECT_FALSE(OtherDB::isExitFromQueryString("SELECT * FROM nowhere"));
  EXPECT_EQ(0, OtherDB::execQueryString("DELETE FROM nowhere"));
  EXPECT_EQ(0, OtherDB::setMapFromSTRMAP("nowhere", { "id" }, { { "id", "1" } }));
  EXPECT_EQ(0, OtherDB::deleteRecord("nowhere", { { "id", "1" } }));
  // Six calls above name the missing table and each must log it. The check is a lower bound, so a
  // call may log the error more than once.
  EXPECT_GE(assertionsContaining("no such table: nowhere"), 6u);
}

TEST_F(OtherDBTest, ReadsOfAnyFileAndTheDump) {
  makeTalkTable();
  ASSERT_EQ(1, OtherDB::setMapFromSTRMAPList("OTalk", {}, talkRows(2)));
  const std::string path = Data::DatabaseSettings::otherPath();
  // These two readers take the path of the database file first. Rows are merged in order, so "s1"
  // of the second row replaces "s0".
  CCDictionary* merged = OtherDB::getDictionaryFromQueryString(path, "SELECT * FROM OTalk ORDER BY talkId");
  EXPECT_STREQ("s1", merged->valueForKey("speaker")->getCString());
  CCArray* rows = OtherDB::getArrayFromQueryString(path, "SELECT * FROM OTalk ORDER BY talkId");
  EXPECT_EQ(2u, rows->count());
  OtherDB::dumpAllDB();
  // The dump reports through the log, where the line gives the table's name and its row count.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("table OTalk: 2 rows"));
}

}  // namespace
