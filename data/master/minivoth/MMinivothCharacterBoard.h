// @file Master row MMinivothCharacterBoard of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterBoard {
  int minivothCharacterBoardNumber {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterBoard> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterBoard", {
        field("minivothCharacterBoardNumber", &MMinivothCharacterBoard::minivothCharacterBoardNumber),
        field("insertDatetime", &MMinivothCharacterBoard::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterBoard::minivothCharacterId),
        field("updateDatetime", &MMinivothCharacterBoard::updateDatetime),
    }, {"minivothCharacterBoardNumber", "minivothCharacterId"});
    return layout;
  }
};

}  // namespace Data
