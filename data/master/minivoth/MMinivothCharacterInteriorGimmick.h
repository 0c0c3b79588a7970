// @file Master row MMinivothCharacterInteriorGimmick of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterInteriorGimmick {
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int minivothGimmickId {};
  int minivothInteriorId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterInteriorGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterInteriorGimmick", {
        field("insertDatetime", &MMinivothCharacterInteriorGimmick::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterInteriorGimmick::minivothCharacterId),
        field("minivothGimmickId", &MMinivothCharacterInteriorGimmick::minivothGimmickId),
        field("minivothInteriorId", &MMinivothCharacterInteriorGimmick::minivothInteriorId),
        field("updateDatetime", &MMinivothCharacterInteriorGimmick::updateDatetime),
    }, {"minivothCharacterId", "minivothGimmickId", "minivothInteriorId"});
    return layout;
  }
};

}  // namespace Data
