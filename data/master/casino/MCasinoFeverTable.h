// @file Master row MCasinoFeverTable of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes a game table row that also names a casinoFeverId, and binds its columns. The first ten
// members match MCasinoTable in name, type and order, but the two structs are unrelated types, so
// a change to one must be repeated in the other by hand.
struct MCasinoFeverTable {
  int betNum {};
  int dispNo {};
  int doubleupGroupId {};
  int casinoGameTableId {};
  int casinoGameId {};
  int gameId {};
  char insertDatetime[256] {};
  int jackpotFlg {};
  char title[256] {};
  char updateDatetime[256] {};
  int casinoFeverId {};
};

namespace Data {

template <>
struct MasterRowLayout<MCasinoFeverTable> {
  static const TableLayout& get() {
    // The key is the same pair as in MCasinoTable. casinoFeverId is an ordinary column, so it does
    // not tell two rows' keys apart.
    static const TableLayout layout("MCasinoFeverTable", {
        field("betNum", &MCasinoFeverTable::betNum),
        field("dispNo", &MCasinoFeverTable::dispNo),
        field("doubleupGroupId", &MCasinoFeverTable::doubleupGroupId),
        field("casinoGameTableId", &MCasinoFeverTable::casinoGameTableId),
        field("casinoGameId", &MCasinoFeverTable::casinoGameId),
        field("gameId", &MCasinoFeverTable::gameId),
        field("insertDatetime", &MCasinoFeverTable::insertDatetime),
        field("jackpotFlg", &MCasinoFeverTable::jackpotFlg),
        field("title", &MCasinoFeverTable::title),
        field("updateDatetime", &MCasinoFeverTable::updateDatetime),
        field("casinoFeverId", &MCasinoFeverTable::casinoFeverId),
    }, {"casinoGameId", "casinoGameTableId"});
    return layout;
  }
};

}  // namespace Data
