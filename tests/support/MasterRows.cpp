// @file Master-database tables made from row layouts, and rows inserted into them, for tests.
#include "tests/support/MasterRows.h"

#include <gtest/gtest.h>

#include "data/db/MasterDB.h"
#include "data/master/MasterTableSchema.h"

namespace testsupport {

void createMasterTableFor(const Data::TableLayout& layout) {
  // A test starts its table empty, also over a development database that already holds it.
  Data::MasterDB::sharedDB()->execQueryString("DROP TABLE IF EXISTS \"" + layout.table() + "\"");
  ASSERT_TRUE(Data::createMasterTableFor(layout)) << Data::createTableStatement(layout);
}

void insertMaster(const std::string& table, const Data::STRMAP& values) {
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->setMapFromSTRMAP(table, {}, values)) << table;
}

}  // namespace testsupport
