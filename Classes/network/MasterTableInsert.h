// @file Replaces one master or user table of the master database with downloaded rows.
#pragma once

#include <cstddef>
#include <string>

class CCArray;

namespace Data {

// Every write runs in one transaction on the shared master connection, holding its
// transaction lock: a failure before the commit leaves the table's previous rows. The table
// must exist (its columns come from the schema) and its name is checked and quoted as an
// identifier; every value is bound.
class MasterTableInsert {
 public:
  // The reply body of one table ({"masterDataMap": {"<table>": [rows]}}): the table's rows
  // become the member named after it, in multi-row statements cut by the shared batch rule.
  // False when the body is not JSON, lacks the object "masterDataMap", the member is not an
  // array, the table is unknown or a statement fails.
  static bool insertReply(const std::string& body, const std::string& table);
  // Rows of engine dictionaries (column -> value), one statement per row.
  static bool replaceRows(const std::string& table, CCArray* rows);
  // Deletes every row of the table.
  static bool clearTable(const std::string& table);
  // How many rows one insert statement takes for a table of `columns` columns.
  static size_t batchRows(size_t columns);
};

}  // namespace Data
