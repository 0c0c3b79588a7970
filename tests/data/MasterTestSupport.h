// @file Helpers of the master-table tests: tables made from a row's layout, rows inserted as texts.
#pragma once

#include <string>

#include "data/db/MasterDB.h"
#include "data/master/TableLayout.h"
#include "tests/data/DataTestSupport.h"

namespace datatest {

class MasterTableTest : public DataTest {
 protected:
  // Creates the table of a row type with one untyped column per field.
  template <class Row>
  void createTableOf() {
    const Data::TableLayout& layout = Data::MasterRowLayout<Row>::get();
    std::string columns;
    for (const auto& field : layout.fields()) columns += (columns.empty() ? "" : ", ") + field.column;
    masterExec("CREATE TABLE " + layout.table() + " (" + columns + ")");
  }
  // Inserts one row; columns not given stay NULL.
  void insert(const std::string& table, const Data::STRMAP& values) {
    ASSERT_EQ(1, Data::MasterDB::sharedDB()->setMapFromSTRMAP(table, {}, values)) << table;
  }
};

}  // namespace datatest
