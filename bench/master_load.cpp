// @file Loading a 100,000-row, 12-column master table into its holder, against a bare step loop.
#include <benchmark/benchmark.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/db/SqlConnection.h"
#include "data/master/card/MCardData.h"
#include "engine/base/CCLog.h"

namespace {

constexpr int kRows = 100000;

// A keyed master database in a temporary folder holding MCardRarity (12 columns).
class MasterFixture {
 public:
  MasterFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "master_load_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    m_folder = pattern + "/";
    Data::DatabaseSettings::setFolder(m_folder);
    SQLite::Database& db = database();
    db.exec(
        "CREATE TABLE MCardRarity (kizunaBurstBelovedPointUp INTEGER, excellentExchangeTicketNum INTEGER, "
        "kizunaBurstCost INTEGER, powerupRarityPoint INTEGER, insertDatetime TEXT, kizunaBurstEffect REAL, "
        "powerupRarityCorrectPoint INTEGER, updateDatetime TEXT, rarityType INTEGER, "
        "successExchangeTicketNum INTEGER, limitbreakCoinPrice INTEGER, convergeCoinPrice INTEGER)");
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO MCardRarity VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kRows; ++i) {
      for (int column = 1; column <= 12; ++column) {
        if (column == 5 || column == 8) {
          insert.bind(column, "2024-03-01T12:34:56");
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
  ~MasterFixture() {
    Data::MasterDB::destroyInstance();
    Data::DatabaseSettings::resetToDefaults();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  static SQLite::Database& database() { return *Data::MasterDB::sharedDB()->sharedConnection()->database(); }

 private:
  std::string m_folder;
};

MasterFixture& fixture() {
  static MasterFixture instance;
  return instance;
}

void copyText(char* field, size_t width, const char* text) {
  std::strncpy(field, text, width - 1);
  field[width - 1] = '\0';
}

void BM_HolderLoad(benchmark::State& state) {
  fixture();
  Data::MCardData holder;
  for (auto _ : state) {
    holder.clearMCardRarity();
    holder.loadMCardRarity();
    benchmark::DoNotOptimize(holder.getMCardRarityListAll().back());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// The limit: one prepared statement stepped over the same columns into the same rows.
void BM_PlainStepLoop(benchmark::State& state) {
  fixture();
  std::vector<std::unique_ptr<MCardRarity>> rows;
  for (auto _ : state) {
    rows.clear();
    SQLite::Statement select(MasterFixture::database(), "SELECT * FROM MCardRarity");
    while (select.executeStep()) {
      auto row = std::make_unique<MCardRarity>();
      row->kizunaBurstBelovedPointUp = select.getColumn(0).getInt();
      row->excellentExchangeTicketNum = select.getColumn(1).getInt();
      row->kizunaBurstCost = select.getColumn(2).getInt();
      row->powerupRarityPoint = select.getColumn(3).getInt();
      copyText(row->insertDatetime, sizeof row->insertDatetime, select.getColumn(4).getText());
      row->kizunaBurstEffect = static_cast<float>(select.getColumn(5).getDouble());
      row->powerupRarityCorrectPoint = select.getColumn(6).getInt();
      copyText(row->updateDatetime, sizeof row->updateDatetime, select.getColumn(7).getText());
      row->rarityType = select.getColumn(8).getInt();
      row->successExchangeTicketNum = select.getColumn(9).getInt();
      row->limitbreakCoinPrice = select.getColumn(10).getInt();
      row->convergeCoinPrice = select.getColumn(11).getInt();
      rows.push_back(std::move(row));
    }
    benchmark::DoNotOptimize(rows.back().get());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_HolderLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainStepLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  engine::LogRecorder::getInstance()->setEcho(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
