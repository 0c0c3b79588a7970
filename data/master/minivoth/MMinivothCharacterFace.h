// @file Master row MMinivothCharacterFace of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterFace {
  char insertDatetime[256] {};
  int faceType {};
  int minivothCharacterId {};
  int blinkFlg {};
  int minivothItemId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterFace> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterFace", {
        field("insertDatetime", &MMinivothCharacterFace::insertDatetime),
        field("faceType", &MMinivothCharacterFace::faceType),
        field("minivothCharacterId", &MMinivothCharacterFace::minivothCharacterId),
        field("blinkFlg", &MMinivothCharacterFace::blinkFlg),
        field("minivothItemId", &MMinivothCharacterFace::minivothItemId),
        field("updateDatetime", &MMinivothCharacterFace::updateDatetime),
    }, {"faceType", "minivothCharacterId", "minivothItemId"});
    return layout;
  }
};

}  // namespace Data
