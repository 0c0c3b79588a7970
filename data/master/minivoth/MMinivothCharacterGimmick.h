// @file Master row MMinivothCharacterGimmick of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterGimmick {
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int minivothGimmickId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterGimmick", {
        field("insertDatetime", &MMinivothCharacterGimmick::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterGimmick::minivothCharacterId),
        field("minivothGimmickId", &MMinivothCharacterGimmick::minivothGimmickId),
        field("updateDatetime", &MMinivothCharacterGimmick::updateDatetime),
    }, {"minivothCharacterId", "minivothGimmickId"});
    return layout;
  }
};

}  // namespace Data
