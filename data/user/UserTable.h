// @file A cached user table: the player's rows of one server table, held the way the master holders hold theirs.
#pragma once

#include "data/master/MasterTable.h"

namespace Data {

// The player's tables live in the encrypted master database beside the master tables and are
// read by the same rules: "SELECT * FROM" the table on first use (again while the list is
// empty), numbers by their leading decimal digits, texts cut to fit, one zeroed row per result
// row. `set`/`put` upsert by the table's key and `erase` removes by it, in memory only; nothing
// here writes to the database.
template <class Row>
using UserTable = MasterTable<Row>;

}  // namespace Data
