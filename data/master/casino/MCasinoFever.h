// @file Master row MCasinoFever of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes a fever row, with its game, day of week and from/to times, and binds its columns for
// the table layout.
struct MCasinoFever {
  char toDatetime[256] {};
  int casinoGameId {};
  char insertDatetime[256] {};
  int dayOfWeek {};
  char fromDatetime[256] {};
  int casinoFeverId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCasinoFever> {
  static const TableLayout& get() {
    // The key starts with casinoGameId, so the same casinoFeverId may occur under two games: (1,
    // 5) and (2, 5) are different keys. Times and dayOfWeek are not part of it.
    static const TableLayout layout("MCasinoFever", {
        field("toDatetime", &MCasinoFever::toDatetime),
        field("casinoGameId", &MCasinoFever::casinoGameId),
        field("insertDatetime", &MCasinoFever::insertDatetime),
        field("dayOfWeek", &MCasinoFever::dayOfWeek),
        field("fromDatetime", &MCasinoFever::fromDatetime),
        field("casinoFeverId", &MCasinoFever::casinoFeverId),
        field("updateDatetime", &MCasinoFever::updateDatetime),
    }, {"casinoGameId", "casinoFeverId"});
    return layout;
  }
};

}  // namespace Data
