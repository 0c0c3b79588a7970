// @file Every master holder of the local data, loaded at once from a database with a few rows in every table.
#include <string>

#include "data/master/MDataManager.h"
#include "tests/data/AllHoldersTables.h"
#include "tests/data/MasterRowLists.h"

namespace {

using AllHoldersLoadTest = datatest::MasterTableTest;

TEST_F(AllHoldersLoadTest, EveryHolderReadsEveryTableWithoutAnAssertion) {
  const size_t rows = 2;
  datatest::fillEveryMasterTable(static_cast<int>(rows));
  Data::MDataManager* manager = Data::MDataManager::sharedManager();
  manager->loadMasterData();
  datatest::expectHolderRowsA(rows);
  datatest::expectHolderRowsB(rows);
  datatest::expectHolderRowsC(rows);

  // The diagnostics walk makes every holder again.
  manager->clearMasterData();
  manager->debugLoadAllMasterData();
  for (int number = 1; number <= 29; ++number) {
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("master holder " + std::to_string(number) + ":")) << number;
  }
  for (const auto& line : engine::LogRecorder::getInstance()->assertions()) ADD_FAILURE() << line;
}

}  // namespace
