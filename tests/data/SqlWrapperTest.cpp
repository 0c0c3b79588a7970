// @file The data layer's database objects: the shared master connection and the no-throw rules.
#include <SQLiteCpp/Database.h>

#include <filesystem>

#include "data/db/MasterDB.h"
#include "data/db/SqlConnection.h"
#include "data/db/SqlDatabase.h"
#include "data/db/SqlStatement.h"
#include "data/db/SqlTransaction.h"
#include "tests/data/DataTestSupport.h"

namespace {

using Data::SqlDatabase;
using Data::SqlStatement;
using Data::SqlTransaction;

class SqlWrapperTest : public datatest::DataTest {
 protected:
  std::string plainPath() const { return folder() + "plain.db"; }
  int plainFlags() const { return SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE; }
};

TEST_F(SqlWrapperTest, PathsContainingTheMasterNameShareOneConnection) {
  auto first = std::make_unique<SqlDatabase>(folder() + "MasterDB.db", SQLite::OPEN_READONLY);
  SqlDatabase second("/somewhere/else/copy_of_MasterDB.db.bak");
  ASSERT_TRUE(first->isOpen());
  ASSERT_TRUE(second.isOpen());
  EXPECT_EQ(first->connection(), second.connection());
  EXPECT_EQ(Data::MasterDB::sharedDB()->sharedConnection().get(), second.connection());
  // Nothing was opened at the second path.
  EXPECT_FALSE(std::filesystem::exists("/somewhere/else/copy_of_MasterDB.db.bak"));

  // Read-only flags do not apply: the shared connection is the writable one.
  EXPECT_TRUE(first->execute("CREATE TABLE shared (id INTEGER)"));
  first.reset();
  EXPECT_TRUE(second.execute("INSERT INTO shared VALUES (7)"));
  EXPECT_EQ(7, SqlDatabase(folder() + "MasterDB.db").execAndGet("SELECT id FROM shared").getInt());
  EXPECT_EQ(1u, Data::MasterDB::sharedDB()->getListFromQueryString("SELECT * FROM shared").size());
}

TEST_F(SqlWrapperTest, OtherPathsOpenTheirOwnConnection) {
  SqlDatabase first(plainPath(), plainFlags());
  SqlDatabase second(plainPath(), plainFlags());
  ASSERT_TRUE(first.isOpen());
  EXPECT_NE(first.connection(), second.connection());
  EXPECT_NE(Data::MasterDB::sharedDB()->sharedConnection().get(), first.connection());
}

TEST_F(SqlWrapperTest, FailedOpenLogsAndHoldsNoConnection) {
  SqlDatabase missing(folder() + "no/such/folder/file.db", SQLite::OPEN_READONLY);
  EXPECT_FALSE(missing.isOpen());
  EXPECT_EQ(1u, assertionsContaining("unable to open database file"));
  // Every later operation answers its empty result.
  EXPECT_FALSE(missing.execute("SELECT 1"));
  EXPECT_EQ(0, missing.exec("SELECT 1"));
  EXPECT_TRUE(missing.execAndGet("SELECT 1").isNull());
  EXPECT_FALSE(missing.tableExists("anything"));
}

// Every failure of the wrapper logs its text and goes on with its empty result.
TEST_F(SqlWrapperTest, EveryFailureLogsItsTextAndAnswersItsEmptyResult) {
  SqlDatabase database(plainPath(), plainFlags());
  ASSERT_TRUE(database.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)"));
  ASSERT_TRUE(database.execute("INSERT INTO t VALUES (1, 'one')"));

  // exec with a bad statement: logged, answers the changed-row count.
  EXPECT_EQ(database.getChanges(), database.exec("INSERT INTO missing VALUES (1)"));
  EXPECT_EQ(1u, assertionsContaining("no such table: missing"));

  // A statement that fails to prepare has no rows and no columns.
  SqlStatement broken(database, "SELEC nothing");
  EXPECT_FALSE(broken.isPrepared());
  EXPECT_EQ(0, broken.getColumnCount());
  EXPECT_FALSE(broken.executeStep());
  EXPECT_EQ(1u, assertionsContaining("syntax error"));

  // bind outside the parameters.
  SqlStatement select(database, "SELECT name FROM t WHERE id = ?");
  select.bind(2, std::string("x"));
  EXPECT_EQ(1u, assertionsContaining("column index out of range"));
  select.bind(1, 1);

  // Reading before the first step.
  EXPECT_TRUE(select.getColumn(0).isNull());
  EXPECT_TRUE(select.isColumnNull(0));
  EXPECT_EQ(2u, assertionsContaining("No row to get a column from"));

  ASSERT_TRUE(select.executeStep());
  EXPECT_EQ("one", select.getColumn(0).getText());
  EXPECT_EQ("", select.getColumn(5).getText());
  EXPECT_EQ(1u, assertionsContaining("Column index out of range"));

  // Stepping past the end, then once more.
  EXPECT_FALSE(select.executeStep());
  EXPECT_TRUE(select.isDone());
  EXPECT_FALSE(select.executeStep());
  EXPECT_EQ(1u, assertionsContaining("Statement need to be reseted"));
  select.reset();
  EXPECT_TRUE(select.executeStep());

  // exec of a statement that yields a row.
  SqlStatement rows(database, "SELECT * FROM t");
  EXPECT_EQ(database.getChanges(), rows.exec());
  EXPECT_EQ(1u, assertionsContaining("exec() does not expect results"));

  // A step error: no row, and not done.
  ASSERT_TRUE(database.execute("CREATE TABLE u (id INTEGER PRIMARY KEY)"));
  SqlStatement duplicate(database, "INSERT INTO u VALUES (1), (1)");
  EXPECT_FALSE(duplicate.executeStep());
  EXPECT_FALSE(duplicate.isDone());
  EXPECT_TRUE(duplicate.hasFailed());
  EXPECT_EQ(1u, assertionsContaining("UNIQUE constraint failed"));
  // reset reports the error of the failed step once more.
  duplicate.reset();
  EXPECT_EQ(2u, assertionsContaining("UNIQUE constraint failed"));

  // Committing twice.
  SqlTransaction transaction(database);
  EXPECT_TRUE(transaction.commit());
  EXPECT_FALSE(transaction.commit());
  EXPECT_EQ(1u, assertionsContaining("Transaction already commited"));
}

TEST_F(SqlWrapperTest, TransactionRollsBackWhenNotCommitted) {
  SqlDatabase database(plainPath(), plainFlags());
  ASSERT_TRUE(database.execute("CREATE TABLE t (id INTEGER)"));
  {
    SqlTransaction transaction(database);
    ASSERT_TRUE(transaction.isActive());
    ASSERT_TRUE(database.execute("INSERT INTO t VALUES (1)"));
  }
  {
    SqlTransaction transaction(database);
    ASSERT_TRUE(database.execute("INSERT INTO t VALUES (2)"));
    ASSERT_TRUE(transaction.commit());
  }
  EXPECT_EQ(2, database.execAndGet("SELECT group_concat(id) FROM t").getInt());
}

TEST_F(SqlWrapperTest, ColumnsAreNamedByTheirTableColumnAndNullReadsEmpty) {
  SqlDatabase database(plainPath(), plainFlags());
  ASSERT_TRUE(database.execute("CREATE TABLE t (id INTEGER, name TEXT); INSERT INTO t VALUES (3, NULL)"));
  SqlStatement statement(database, "SELECT id AS alias, name, count(*) FROM t");
  ASSERT_TRUE(statement.executeStep());
  EXPECT_EQ("id", statement.getColumnName(0));
  EXPECT_EQ("alias", statement.getColumn(0).getAsName());
  EXPECT_EQ("id", statement.getColumn(0).getName());
  // An expression has no table column: its result name serves.
  EXPECT_EQ("count(*)", statement.getColumnName(2));
  EXPECT_TRUE(statement.getColumn(1).isNull());
  EXPECT_EQ("", statement.getColumn(1).getText());
  EXPECT_TRUE(database.tableExists("t"));
  EXPECT_FALSE(database.tableExists("u"));
}

}  // namespace
