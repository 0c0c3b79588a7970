// @file Master-database tables made from row layouts: one untyped column per field.
#pragma once

#include <string>

#include "data/master/TableLayout.h"

namespace Data {

// The statement creating the layout's table, one untyped column per field, in field order.
std::string createTableStatement(const TableLayout& layout);
// Creates the layout's table in the master database; false when the statement fails (the table
// already exists, or the database is not open).
bool createMasterTableFor(const TableLayout& layout);

}  // namespace Data
