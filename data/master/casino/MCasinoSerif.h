// @file Master row MCasinoSerif of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes a line of text for a casino character and binds its columns, with the text itself in a
// 256-byte array that includes the terminating null.
struct MCasinoSerif {
  int internalNumber {};
  char insertDatetime[256] {};
  int casinoDispType {};
  char serif[256] {};
  int casinoId {};
  int characterId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCasinoSerif> {
  static const TableLayout& get() {
    // These are the same three key columns, in the same order, as in MCasino, so one (casinoId,
    // casinoDispType, internalNumber) triple can address a row in both tables.
    static const TableLayout layout("MCasinoSerif", {
        field("internalNumber", &MCasinoSerif::internalNumber),
        field("insertDatetime", &MCasinoSerif::insertDatetime),
        field("casinoDispType", &MCasinoSerif::casinoDispType),
        field("serif", &MCasinoSerif::serif),
        field("casinoId", &MCasinoSerif::casinoId),
        field("characterId", &MCasinoSerif::characterId),
        field("updateDatetime", &MCasinoSerif::updateDatetime),
    }, {"casinoId", "casinoDispType", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
