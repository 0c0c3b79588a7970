// @file Master row MCasinoTable of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes a game table with its bet, display number and title, and binds its columns. Its
// doubleupGroupId has the name and type of the first key column of MCasinoDoubleup.
struct MCasinoTable {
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
};

namespace Data {

template <>
struct MasterRowLayout<MCasinoTable> {
  static const TableLayout& get() {
    // The pair is needed because casinoGameTableId may repeat across games: (1, 3) and (2, 3) are
    // different keys. The gameId column is separate from casinoGameId and stays outside the key.
    static const TableLayout layout("MCasinoTable", {
        field("betNum", &MCasinoTable::betNum),
        field("dispNo", &MCasinoTable::dispNo),
        field("doubleupGroupId", &MCasinoTable::doubleupGroupId),
        field("casinoGameTableId", &MCasinoTable::casinoGameTableId),
        field("casinoGameId", &MCasinoTable::casinoGameId),
        field("gameId", &MCasinoTable::gameId),
        field("insertDatetime", &MCasinoTable::insertDatetime),
        field("jackpotFlg", &MCasinoTable::jackpotFlg),
        field("title", &MCasinoTable::title),
        field("updateDatetime", &MCasinoTable::updateDatetime),
    }, {"casinoGameId", "casinoGameTableId"});
    return layout;
  }
};

}  // namespace Data
