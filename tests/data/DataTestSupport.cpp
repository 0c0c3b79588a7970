// @file Test fixture of the data layer: a private temporary folder for both database files.
#include "tests/data/DataTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include "Classes/core/ZelvothTime.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/master/MDataManager.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/platform/DeviceClock.h"

namespace datatest {

// Gives each test a private database folder and clean global state. SetUp points the settings at a
// new folder and silences the log, and TearDown undoes this in reverse dependence: singletons
// first, then settings, then files.
std::string makeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "data_tests_XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the string's own buffer. The empty
  // result on failure makes SetUp stop the test.
  if (!mkdtemp(pattern.data())) return std::string();
  return pattern + "/";
}

void removeFolder(const std::string& folder) {
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

void DataTest::SetUp() {
  m_folder = makeTemporaryFolder();
  ASSERT_FALSE(m_folder.empty());
  Data::DatabaseSettings::setFolder(m_folder);
  engine::LogRecorder::getInstance()->setEcho(false);
  engine::LogRecorder::getInstance()->clear();
}

void DataTest::TearDown() {
  // Both data singletons go before the folder is deleted, so neither outlives its files.
  Data::MDataManager::destroyInstance();
  Data::MasterDB::destroyInstance();
  ZelvothTime::destroyInstance();
  engine::DeviceClock::getInstance()->useSystemTime();
  CCAutoreleasePool::getInstance()->clear();
  Data::DatabaseSettings::resetToDefaults();
  removeFolder(m_folder);
  engine::LogRecorder::getInstance()->clear();
  engine::LogRecorder::getInstance()->setEcho(true);
}

void DataTest::masterExec(const std::string& sql) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->execQueryString(sql)) << sql;
}

size_t DataTest::assertionsContaining(const std::string& text) const {
  size_t count = 0;
  for (const auto& line : engine::LogRecorder::getInstance()->assertions()) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace datatest
