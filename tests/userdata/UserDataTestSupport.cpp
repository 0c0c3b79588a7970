// @file Fixture of the user-data tests: private database files, a fixed game clock, tables made from row layouts.
#include "tests/userdata/UserDataTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/db/OtherDB.h"
#include "data/local/OtherDataManager.h"
#include "data/local/UserSettingData.h"
#include "data/master/MDataManager.h"
#include "data/user/IUserDeckData.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "platform/AndroidPluginManager.h"
#include "platform/OSPluginManager.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/MasterRows.h"

namespace userdatatest {

// Gives each test its own database folder, a hand-driven device clock and a player id, and takes
// them down afterwards. SetUp chooses the folder before the first statement runs on a database,
// and installs the manual clock before it sets the game clock. TearDown destroys the data
// singletons before the settings return to their defaults and the folder is deleted. The other
// helpers forward to the databases, the game clock or the log.
void UserDataTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "userdata_tests_XXXXXX").string();
  // mkdtemp replaces the six X characters inside pattern itself, so pattern names the real folder
  // afterwards.
  ASSERT_NE(nullptr, mkdtemp(pattern.data()));
  m_folder = pattern + "/";
  Data::DatabaseSettings::setFolder(m_folder);
  engine::LogRecorder::getInstance()->setEcho(false);
  engine::LogRecorder::getInstance()->clear();
  m_clock = std::make_unique<testsupport::ManualClock>();
  m_clock->setTimeZone("America/New_York");
  ZelvothTime::sharedTime()->setNowTimeServer(kNowText);
  OSPluginManager::setUserId(std::to_string(kMyUserId).c_str());
  // The tests' own table fixtures need not reach the disk.
  masterExec("PRAGMA synchronous = OFF");
}

void UserDataTest::TearDown() {
  testsupport::destroyDataSingletons();
  ZelvothTime::destroyInstance();
  OSPluginManager::setUserId("");
  AndroidPluginManager::sharedAndroidPluginManager()->resetCache();
  Data::IUserDeckData::setPvpSeasonStatusSource(nullptr);
  m_clock.reset();
  CCAutoreleasePool::getInstance()->clear();
  Data::DatabaseSettings::resetToDefaults();
  // With an error_code, remove_all reports a failed deletion there instead of throwing, so
  // leftover files do not fail a test.
  std::error_code ignored;
  std::filesystem::remove_all(m_folder, ignored);
  engine::LogRecorder::getInstance()->clear();
  engine::LogRecorder::getInstance()->setEcho(true);
}

long UserDataTest::now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

long UserDataTest::gameTime(const char* apiText) { return ZelvothTime::getTimeFromAPIFormatJST(apiText); }

void UserDataTest::masterExec(const std::string& sql) {
  // ASSERT returns from this helper alone: the calling test carries on with the failure recorded.
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->execQueryString(sql)) << sql;
}

void UserDataTest::createMasterTableFor(const Data::TableLayout& layout) { testsupport::createMasterTableFor(layout); }

void UserDataTest::insertMaster(const std::string& table, const Data::STRMAP& values) {
  testsupport::insertMaster(table, values);
}

Data::STRMAPList UserDataTest::otherRows(const std::string& query) { return Data::OtherDB::getListFromQueryString(query); }

void UserDataTest::restart() {
  testsupport::destroyDataSingletons();
  // Feeds the game clock its own current time, so game time carries on from the same second across
  // the restart.
  ZelvothTime::sharedTime()->setNowTimeServer(ZelvothTime::sharedTime()->getNowTimeJST());
}

size_t UserDataTest::assertionsContaining(const std::string& text) {
  size_t count = 0;
  for (const auto& line : engine::LogRecorder::getInstance()->assertions()) {
    // Counts lines, not occurrences: a line that contains the text twice adds one.
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace userdatatest
