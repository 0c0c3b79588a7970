// @file Row-level reads and writes shared by the master and the device-local database helpers.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "data/db/DBTypes.h"

namespace Data {

class SqlDatabase;
class SqlRow;

// The SQL of every helper is built here once: names are checked plain identifiers written
// into the text, values are always bound as text parameters.
class SqlRowAccess {
 public:
  // SQLite's limit on bound values in one statement.
  static constexpr size_t kMaxBoundValues = 999;

  using RowVisitor = std::function<void(const STRMAP& row)>;
  using StepVisitor = std::function<void(const SqlRow& row)>;

  // Calls `visitor` once per result row, in row order. The same map object is passed for every
  // row (its keys are the result's column names, only the values change), so a visitor may
  // keep pointers to its entries between rows. False when the query failed.
  static bool forEachRow(SqlDatabase& database, const std::string& query, const RowVisitor& visitor);

  // Calls `visitor` once per result row with the columns of the statement standing on that row,
  // so that the visitor reads the columns it needs by index and kind, without texts in between.
  // The same row object is passed for every row of the query. The visitor runs while the
  // connection's own lock is held (see SqlHandleLock), so it must not wait on
  // another thread. False when the query failed.
  static bool forEachStep(SqlDatabase& database, const std::string& query, const StepVisitor& visitor);

  // Updates the row whose key columns equal the map's values, or inserts the map as a new row,
  // in one transaction that is committed only when the write succeeded.
  static bool upsert(SqlDatabase& database, const std::string& table, const STRList& keyColumns,
                     const STRMAP& values);

  // "REPLACE INTO" of rows [first, last) in one statement and one transaction, with the column
  // list of `columns`; a column missing from a row is written as the empty text.
  static bool replaceRows(SqlDatabase& database, const std::string& table, const STRList& columns,
                          const STRMAPList& rows, size_t first, size_t last);

  // Deletes the rows that match any of the maps (each map's columns joined by AND, the maps by
  // OR), in one transaction; cut into several statements when the values exceed SQLite's limit.
  static bool deleteMatching(SqlDatabase& database, const std::string& table, const STRMAPList& maps);
};

}  // namespace Data
