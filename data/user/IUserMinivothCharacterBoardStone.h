// @file Cached user row IUserMinivothCharacterBoardStone: one opened stone of a mini character's skill board, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothCharacterBoardStone {
  int userId {};
  int stoneNumber {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothCharacterBoardStone> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothCharacterBoardStone", {
        field("userId", &IUserMinivothCharacterBoardStone::userId),
        field("stoneNumber", &IUserMinivothCharacterBoardStone::stoneNumber),
        field("insertDatetime", &IUserMinivothCharacterBoardStone::insertDatetime),
        field("minivothCharacterId", &IUserMinivothCharacterBoardStone::minivothCharacterId),
        field("updateDatetime", &IUserMinivothCharacterBoardStone::updateDatetime),
    }, {"userId", "minivothCharacterId", "stoneNumber"});
    return layout;
  }
};

}  // namespace Data
