// @file Inserting a downloaded 100,000-row, 12-column master table, against a bare prepared-statement loop in one transaction.
#include <benchmark/benchmark.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Classes/network/MasterTableInsert.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/db/SqlConnection.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 12;

const char* const kTable = "MBenchTable";

// The value of a cell: texts, integers and reals, as a master reply carries them.
std::string cellJson(int row, int column) {
  if (column % 4 == 0) return "\"2024-03-01T12:34:56\"";
  if (column % 4 == 1) return std::to_string(1.25 + row % 10);
  return std::to_string(row * kColumns + column);
}

// A keyed master database in a temporary folder with one 12-column table, and the reply body of
// its 100,000 rows.
class InsertFixture {
 public:
  InsertFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "master_insert_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    m_folder = pattern + "/";
    Data::DatabaseSettings::setFolder(m_folder);
    std::string columns;
    for (int column = 0; column < kColumns; ++column) {
      columns += (column ? ", c" : "c") + std::to_string(column) + (column % 4 == 0 ? " TEXT" : " INTEGER");
    }
    database().exec(std::string("CREATE TABLE ") + kTable + " (" + columns + ")");
    m_body = "{\"resultCode\":0,\"masterDataMap\":{\"" + std::string(kTable) + "\":[";
    for (int row = 0; row < kRows; ++row) {
      m_body += row ? ",{" : "{";
      for (int column = 0; column < kColumns; ++column) {
        m_body += (column ? ",\"c" : "\"c") + std::to_string(column) + "\":" + cellJson(row, column);
      }
      m_body += "}";
    }
    m_body += "]}}";
  }
  ~InsertFixture() {
    Data::MasterDB::destroyInstance();
    Data::DatabaseSettings::resetToDefaults();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  static SQLite::Database& database() { return *Data::MasterDB::sharedDB()->sharedConnection()->database(); }
  const std::string& body() const { return m_body; }

 private:
  std::string m_folder;
  std::string m_body;
};

InsertFixture& fixture() {
  static InsertFixture instance;
  return instance;
}

// The insert worker's whole job: parse the reply, replace the table in one transaction.
void BM_MasterInsert(benchmark::State& state) {
  const std::string& body = fixture().body();
  for (auto _ : state) {
    if (!Data::MasterTableInsert::insertReply(body, kTable)) state.SkipWithError("insert failed");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// The limit: the same rows, already in memory, through one prepared single-row statement in
// one transaction on the same keyed database.
void BM_BarePreparedLoop(benchmark::State& state) {
  fixture();
  SQLite::Database& db = InsertFixture::database();
  std::string placeholders;
  for (int column = 0; column < kColumns; ++column) placeholders += column ? ",?" : "?";
  for (auto _ : state) {
    SQLite::Transaction transaction(db);
    db.exec(std::string("DELETE FROM ") + kTable);
    SQLite::Statement insert(db, std::string("INSERT INTO ") + kTable + " VALUES (" + placeholders + ")");
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        if (column % 4 == 0) {
          insert.bindNoCopy(column + 1, "2024-03-01T12:34:56");
        } else if (column % 4 == 1) {
          insert.bind(column + 1, 1.25 + row % 10);
        } else {
          insert.bind(column + 1, static_cast<int64_t>(row * kColumns + column));
        }
      }
      insert.exec();
      insert.reset();
    }
    transaction.commit();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_MasterInsert)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BarePreparedLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
