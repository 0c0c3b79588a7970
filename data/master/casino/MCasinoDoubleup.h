// @file Master row MCasinoDoubleup of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes a double-up row with a fromCount and a toCount, and binds its columns; doubleupOddsId
// has the same unsigned type as the key column of that name in MCasinoDoubleupRate.
struct MCasinoDoubleup {
  int doubleupGroupId {};
  unsigned int doubleupOddsId {};
  int doubleupType {};
  int fromCount {};
  char insertDatetime[256] {};
  int toCount {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCasinoDoubleup> {
  static const TableLayout& get() {
    // The key holds fromCount but not toCount: within one group and type, rows 1 to 3 and 1 to 5
    // would have the same key.
    static const TableLayout layout("MCasinoDoubleup", {
        field("doubleupGroupId", &MCasinoDoubleup::doubleupGroupId),
        field("doubleupOddsId", &MCasinoDoubleup::doubleupOddsId),
        field("doubleupType", &MCasinoDoubleup::doubleupType),
        field("fromCount", &MCasinoDoubleup::fromCount),
        field("insertDatetime", &MCasinoDoubleup::insertDatetime),
        field("toCount", &MCasinoDoubleup::toCount),
        field("updateDatetime", &MCasinoDoubleup::updateDatetime),
    }, {"doubleupGroupId", "doubleupType", "fromCount"});
    return layout;
  }
};

}  // namespace Data
