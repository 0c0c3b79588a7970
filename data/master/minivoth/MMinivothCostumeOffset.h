// @file Master row MMinivothCostumeOffset of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCostumeOffset {
  char partsImagePath[256] {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int minivothItemId {};
  int partsType {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCostumeOffset> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCostumeOffset", {
        field("partsImagePath", &MMinivothCostumeOffset::partsImagePath),
        field("insertDatetime", &MMinivothCostumeOffset::insertDatetime),
        field("minivothCharacterId", &MMinivothCostumeOffset::minivothCharacterId),
        field("minivothItemId", &MMinivothCostumeOffset::minivothItemId),
        field("partsType", &MMinivothCostumeOffset::partsType),
        field("updateDatetime", &MMinivothCostumeOffset::updateDatetime),
    }, {"minivothCharacterId", "minivothItemId", "partsType"});
    return layout;
  }
};

}  // namespace Data
