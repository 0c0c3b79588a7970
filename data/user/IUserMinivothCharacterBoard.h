// @file Cached user row IUserMinivothCharacterBoard: a mini character's current skill board, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothCharacterBoard {
  int userId {};
  int minivothCharacterBoardNumber {};  // the board the character is on
  char insertDatetime[256] {};
  int minivothCharacterId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothCharacterBoard> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothCharacterBoard", {
        field("userId", &IUserMinivothCharacterBoard::userId),
        field("minivothCharacterBoardNumber", &IUserMinivothCharacterBoard::minivothCharacterBoardNumber),
        field("insertDatetime", &IUserMinivothCharacterBoard::insertDatetime),
        field("minivothCharacterId", &IUserMinivothCharacterBoard::minivothCharacterId),
        field("updateDatetime", &IUserMinivothCharacterBoard::updateDatetime),
    }, {"userId", "minivothCharacterId"});
    return layout;
  }
};

}  // namespace Data
