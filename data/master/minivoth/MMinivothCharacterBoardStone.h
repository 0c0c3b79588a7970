// @file Master row MMinivothCharacterBoardStone of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterBoardStone {
  int stoneType {};
  int boardPoint {};
  int minivothCharacterBoardNumber {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int stoneNumber {};
  char value[256] {};
  char updateDatetime[256] {};
  int beforeStoneNumber {};
  int positionX {};
  int positionY {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterBoardStone> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterBoardStone", {
        field("stoneType", &MMinivothCharacterBoardStone::stoneType),
        field("boardPoint", &MMinivothCharacterBoardStone::boardPoint),
        field("minivothCharacterBoardNumber", &MMinivothCharacterBoardStone::minivothCharacterBoardNumber),
        field("insertDatetime", &MMinivothCharacterBoardStone::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterBoardStone::minivothCharacterId),
        field("stoneNumber", &MMinivothCharacterBoardStone::stoneNumber),
        field("value", &MMinivothCharacterBoardStone::value),
        field("updateDatetime", &MMinivothCharacterBoardStone::updateDatetime),
        field("beforeStoneNumber", &MMinivothCharacterBoardStone::beforeStoneNumber),
        field("positionX", &MMinivothCharacterBoardStone::positionX),
        field("positionY", &MMinivothCharacterBoardStone::positionY),
    }, {"minivothCharacterBoardNumber", "minivothCharacterId", "stoneNumber"});
    return layout;
  }
};

}  // namespace Data
