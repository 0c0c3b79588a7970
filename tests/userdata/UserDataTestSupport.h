// @file Fixture of the user-data tests: private database files, a fixed game clock, tables made from row layouts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/db/DBTypes.h"
#include "data/local/DeviceRowWriter.h"
#include "data/master/TableLayout.h"
#include "engine/base/CCLog.h"
#include "tests/support/ManualClock.h"

namespace userdatatest {

// Game time of the fixture's clock: 2020-06-15 12:00:00 in Japan time.
constexpr const char* kNowText = "2020-06-15T12:00:00";
constexpr int kMyUserId = 1001;

// Both database files in a fresh temporary folder, the device clock fixed and the machine in a
// time zone other than Japan's, the game clock set to `kNowText`, the player's id `kMyUserId`.
// Tear-down drops every data singleton, so tests share nothing.
class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::string& folder() const { return m_folder; }
  testsupport::ManualClock& clock() { return *m_clock; }
  // Game time now, and the game time of an API text.
  static long now();
  static long gameTime(const char* apiText);
  // Moves the game clock by moving the device clock.
  void advanceSeconds(double seconds) { m_clock->advance(seconds); }

  // Statements on the master database, expected to succeed.
  void masterExec(const std::string& sql);
  // The master-database table of a row type, one untyped column per field.
  template <class Row>
  void createMasterTable() {
    createMasterTableFor(Data::MasterRowLayout<Row>::get());
  }
  void createMasterTableFor(const Data::TableLayout& layout);
  void insertMaster(const std::string& table, const Data::STRMAP& values);
  // Inserts a row record into its master-database table, every field as its text.
  template <class Row>
  void insertRow(const Row& row) {
    const Data::TableLayout& layout = Data::MasterRowLayout<Row>::get();
    insertMaster(layout.table(), Data::DeviceRowWriter::textsOf(layout, &row, Data::NumberText::Signed));
  }
  // Rows of other.db read back as texts.
  static Data::STRMAPList otherRows(const std::string& query);
  // Closes and forgets every data object, as a restart of the app would; the files stay.
  void restart();

  // Assertion lines logged so far that contain `text`.
  static size_t assertionsContaining(const std::string& text);

 private:
  std::string m_folder;
  std::unique_ptr<testsupport::ManualClock> m_clock;
};

}  // namespace userdatatest
