// @file Helpers of the master-table tests: tables made from a row's layout, rows inserted as texts.
#pragma once

#include <string>

#include "data/db/MasterDB.h"
#include "data/master/TableLayout.h"
#include "tests/data/DataTestSupport.h"

namespace datatest {

// Creates the table of a layout with one untyped column per field (none for a field that no
// column fills).
inline void createMasterTable(const Data::TableLayout& layout) {
  std::string columns;
  for (const auto& field : layout.fields()) {
    if (field.kind == Data::FieldKind::Unfilled) continue;
    columns += (columns.empty() ? "\"" : ", \"") + field.column + "\"";
  }
  const std::string sql = "CREATE TABLE " + layout.table() + " (" + columns + ")";
  EXPECT_EQ(1, Data::MasterDB::sharedDB()->execQueryString(sql)) << sql;
}

// Inserts one row; columns not given stay NULL.
inline void insertMasterRow(const std::string& table, const Data::STRMAP& values) {
  EXPECT_EQ(1, Data::MasterDB::sharedDB()->setMapFromSTRMAP(table, {}, values)) << table;
}

class MasterTableTest : public DataTest {
 protected:
  template <class Row>
  void createTableOf() {
    createMasterTable(Data::MasterRowLayout<Row>::get());
  }
  void createTableFor(const Data::TableLayout& layout) { createMasterTable(layout); }
  void insert(const std::string& table, const Data::STRMAP& values) { insertMasterRow(table, values); }
};

}  // namespace datatest
