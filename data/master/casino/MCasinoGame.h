// @file Master row MCasinoGame of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes a casino game with its type, name and start and end times, and binds its columns. The
// times are plain text here and need parsing before date arithmetic.
struct MCasinoGame {
  char endDatetime[256] {};
  int casinoGameId {};
  char insertDatetime[256] {};
  int gameType {};
  char updateDatetime[256] {};
  char name[256] {};
  char startDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCasinoGame> {
  static const TableLayout& get() {
    // casinoGameId alone is the key; MCasinoTable, MCasinoFever and MCasinoFeverTable use it as
    // the first column of theirs.
    static const TableLayout layout("MCasinoGame", {
        field("endDatetime", &MCasinoGame::endDatetime),
        field("casinoGameId", &MCasinoGame::casinoGameId),
        field("insertDatetime", &MCasinoGame::insertDatetime),
        field("gameType", &MCasinoGame::gameType),
        field("updateDatetime", &MCasinoGame::updateDatetime),
        field("name", &MCasinoGame::name),
        field("startDatetime", &MCasinoGame::startDatetime),
    }, {"casinoGameId"});
    return layout;
  }
};

}  // namespace Data
