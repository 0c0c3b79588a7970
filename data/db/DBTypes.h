// @file Text rows as the database helpers take and return them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Data {

// One row: column name -> column text, ordered by name.
using STRMAP = std::map<std::string, std::string>;
// Rows in result order.
using STRMAPList = std::vector<STRMAP>;
// Column names, such as the key columns of an upsert.
using STRList = std::vector<std::string>;

}  // namespace Data
