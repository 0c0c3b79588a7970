// @file Cached user row IUserCasinoTable: the player's result at one casino table, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserCasinoTable {
  int userId {};
  int casinoGameTableId {};
  int highScore {};
  char insertDatetime[256] {};
  int totalPaid {};  // chips paid in at this table in all
  char updateDatetime[256] {};
  int totalEarn {};  // chips earned at this table in all
};

namespace Data {

template <>
struct MasterRowLayout<IUserCasinoTable> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserCasinoTable", {
        field("userId", &IUserCasinoTable::userId),
        field("casinoGameTableId", &IUserCasinoTable::casinoGameTableId),
        field("highScore", &IUserCasinoTable::highScore),
        field("insertDatetime", &IUserCasinoTable::insertDatetime),
        field("totalPaid", &IUserCasinoTable::totalPaid),
        field("updateDatetime", &IUserCasinoTable::updateDatetime),
        field("totalEarn", &IUserCasinoTable::totalEarn),
    }, {"userId", "casinoGameTableId"});
    return layout;
  }
};

}  // namespace Data
