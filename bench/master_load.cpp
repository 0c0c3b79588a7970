// @file Loading a 100,000-row, 12-column master table into its holder, against a bare step loop.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRatios.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/db/SqlDatabase.h"
#include "data/db/SqlStatement.h"
#include "data/db/SqlTransaction.h"
#include "data/master/card/MCardData.h"
#include "engine/base/CCLog.h"

namespace {

constexpr int kRows = 100000;

// A keyed master database in a temporary folder holding MCardRarity (12 columns), and a second
// connection to the same file, opened the way the master's is, for the bare loop.
class MasterFixture {
 public:
  MasterFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "master_load_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    m_folder = pattern + "/";
    Data::DatabaseSettings::setFolder(m_folder);
    Data::MasterDB* master = Data::MasterDB::sharedDB();
    master->execQueryString(
        "CREATE TABLE MCardRarity (kizunaBurstBelovedPointUp INTEGER, excellentExchangeTicketNum INTEGER, "
        "kizunaBurstCost INTEGER, powerupRarityPoint INTEGER, insertDatetime TEXT, kizunaBurstEffect REAL, "
        "powerupRarityCorrectPoint INTEGER, updateDatetime TEXT, rarityType INTEGER, "
        "successExchangeTicketNum INTEGER, limitbreakCoinPrice INTEGER, convergeCoinPrice INTEGER)");
    fill(*master->getMasterDB());
    const std::string key = "PRAGMA key = '" + Data::DatabaseSettings::masterPassphrase() + "'";
    if (sqlite3_open_v2(Data::DatabaseSettings::masterPath().c_str(), &m_plain,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_plain, key.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_plain, "SELECT count(*) FROM MCardRarity", nullptr, nullptr, nullptr) != SQLITE_OK) {
      std::abort();
    }
    // The key is derived on the first read above, outside every timed loop.
  }
  ~MasterFixture() {
    sqlite3_close(m_plain);
    Data::MasterDB::destroyInstance();
    Data::DatabaseSettings::resetToDefaults();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  sqlite3* plain() const { return m_plain; }

 private:
  static void fill(Data::SqlDatabase& database) {
    Data::SqlTransaction transaction(database);
    Data::SqlStatement insert(database, "INSERT INTO MCardRarity VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kRows; ++i) {
      for (int column = 1; column <= 12; ++column) {
        if (column == 5 || column == 8) {
          insert.bind(column, std::string("2024-03-01T12:34:56"));
        } else if (column == 6) {
          insert.bind(column, 1.25 + i % 10);
        } else {
          insert.bind(column, i * 12 + column);
        }
      }
      insert.exec();
      insert.reset();
    }
    transaction.commit();
  }

  std::string m_folder;
  sqlite3* m_plain { nullptr };
};

MasterFixture& fixture() {
  static MasterFixture instance;
  return instance;
}

void BM_HolderLoad(benchmark::State& state) {
  fixture();
  Data::MCardData holder;
  for (auto _ : state) {
    holder.clearMCardRarity();
    holder.loadMCardRarity();
    benchmark::DoNotOptimize(holder.getMCardRarityListAll().back());
  }
  if (holder.getMCardRarityListAll().size() != static_cast<size_t>(kRows)) state.SkipWithError("rows went missing");
  state.SetItemsProcessed(state.iterations() * kRows);
}

int intAt(sqlite3_stmt* select, int column) { return sqlite3_column_int(select, column); }

void copyTextAt(sqlite3_stmt* select, int column, char* field, size_t width) {
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
  const size_t length = std::min(static_cast<size_t>(sqlite3_column_bytes(select, column)), width - 1);
  std::memcpy(field, text, length);
  field[length] = '\0';
}

// The limit: one prepared statement on the raw handle stepped over the same columns into the
// same rows, each read by its known type, with the handle's lock held over each row as the
// holder holds it.
void BM_PlainStepLoop(benchmark::State& state) {
  sqlite3* handle = fixture().plain();
  std::vector<std::unique_ptr<MCardRarity>> rows;
  for (auto _ : state) {
    rows.clear();
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(handle, "SELECT * FROM MCardRarity", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
      sqlite3_mutex_enter(sqlite3_db_mutex(handle));
      auto row = std::make_unique<MCardRarity>();
      row->kizunaBurstBelovedPointUp = intAt(select, 0);
      row->excellentExchangeTicketNum = intAt(select, 1);
      row->kizunaBurstCost = intAt(select, 2);
      row->powerupRarityPoint = intAt(select, 3);
      copyTextAt(select, 4, row->insertDatetime, sizeof row->insertDatetime);
      row->kizunaBurstEffect = static_cast<float>(sqlite3_column_double(select, 5));
      row->powerupRarityCorrectPoint = intAt(select, 6);
      copyTextAt(select, 7, row->updateDatetime, sizeof row->updateDatetime);
      row->rarityType = intAt(select, 8);
      row->successExchangeTicketNum = intAt(select, 9);
      row->limitbreakCoinPrice = intAt(select, 10);
      row->convergeCoinPrice = intAt(select, 11);
      rows.push_back(std::move(row));
      sqlite3_mutex_leave(sqlite3_db_mutex(handle));
    }
    sqlite3_finalize(select);
    benchmark::DoNotOptimize(rows.back().get());
  }
  if (rows.size() != static_cast<size_t>(kRows)) state.SkipWithError("rows went missing");
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_HolderLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainStepLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  engine::LogRecorder::getInstance()->setEcho(false);
  // The holder's speed as a share of the step loop's (1 is the loop's own speed).
  return bench::runWithRatios(argc, argv, { { "holder_speed_vs_step_loop", "BM_HolderLoad", "BM_PlainStepLoop", true } });
}
