// @file Master row MCasino of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Pairs a zero-initialised casino row with a TableLayout that ties column names to its members by
// member pointer; MCasinoData keeps these rows in a MasterTable.
struct MCasino {
  char updateDatetime[256] {};
  int internalNumber {};
  char insertDatetime[256] {};
  int casinoDispType {};
  int faceType {};
  int casinoId {};
  int characterId {};
  int costumeType {};
};

namespace Data {

template <>
struct MasterRowLayout<MCasino> {
  static const TableLayout& get() {
    // Built on the first get() and then shared. The key leaves out characterId, so two rows
    // differing only in characterId have the same key.
    static const TableLayout layout("MCasino", {
        field("updateDatetime", &MCasino::updateDatetime),
        field("internalNumber", &MCasino::internalNumber),
        field("insertDatetime", &MCasino::insertDatetime),
        field("casinoDispType", &MCasino::casinoDispType),
        field("faceType", &MCasino::faceType),
        field("casinoId", &MCasino::casinoId),
        field("characterId", &MCasino::characterId),
        field("costumeType", &MCasino::costumeType),
    }, {"casinoId", "casinoDispType", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
