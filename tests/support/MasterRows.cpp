// @file Master-database tables made from row layouts, and rows inserted into them, for tests.
#include "tests/support/MasterRows.h"

#include <gtest/gtest.h>

#include "data/db/MasterDB.h"

namespace testsupport {

void createMasterTableFor(const Data::TableLayout& layout) {
  std::string columns;
  for (const auto& field : layout.fields()) columns += (columns.empty() ? "\"" : ", \"") + field.column + "\"";
  const std::string sql = "CREATE TABLE \"" + layout.table() + "\" (" + columns + ")";
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->execQueryString(sql)) << sql;
}

void insertMaster(const std::string& table, const Data::STRMAP& values) {
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->setMapFromSTRMAP(table, {}, values)) << table;
}

}  // namespace testsupport
