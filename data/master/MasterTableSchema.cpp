// @file Master-database tables made from row layouts.
#include "data/master/MasterTableSchema.h"

#include "data/db/MasterDB.h"

namespace Data {

// Builds and runs the statement that creates a table from its layout.
std::string createTableStatement(const TableLayout& layout) {
  std::string columns;
  // Only later columns get a comma: SchoolMapVer starts with "dataId", "loginFlg".
  for (const auto& field : layout.fields()) columns += (columns.empty() ? "\"" : ", \"") + field.column + "\"";
  return "CREATE TABLE \"" + layout.table() + "\" (" + columns + ")";
}

bool createMasterTableFor(const TableLayout& layout) {
  return MasterDB::sharedDB()->execQueryString(createTableStatement(layout)) == 1;
}

}  // namespace Data
