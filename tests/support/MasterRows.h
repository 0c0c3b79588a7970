// @file Master-database tables made from row layouts, and rows inserted into them, for tests.
#pragma once

#include <string>

#include "data/db/DBTypes.h"
#include "data/local/DeviceRowWriter.h"
#include "data/master/TableLayout.h"

namespace testsupport {

// The master-database table of a layout, one untyped column per field; expected to succeed.
void createMasterTableFor(const Data::TableLayout& layout);
void insertMaster(const std::string& table, const Data::STRMAP& values);

template <class Row>
void createMasterTable() {
  createMasterTableFor(Data::MasterRowLayout<Row>::get());
}

// Inserts a row record into its master-database table, every field as its text.
template <class Row>
void insertRow(const Row& row) {
  const Data::TableLayout& layout = Data::MasterRowLayout<Row>::get();
  insertMaster(layout.table(), Data::DeviceRowWriter::textsOf(layout, &row, Data::NumberText::Signed));
}

}  // namespace testsupport
