// @file Master row MMinivothCharacterItemGimmick of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterItemGimmick {
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int minivothItemId {};
  int minivothGimmickId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterItemGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterItemGimmick", {
        field("insertDatetime", &MMinivothCharacterItemGimmick::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterItemGimmick::minivothCharacterId),
        field("minivothItemId", &MMinivothCharacterItemGimmick::minivothItemId),
        field("minivothGimmickId", &MMinivothCharacterItemGimmick::minivothGimmickId),
        field("updateDatetime", &MMinivothCharacterItemGimmick::updateDatetime),
    }, {"minivothCharacterId", "minivothItemId", "minivothGimmickId"});
    return layout;
  }
};

}  // namespace Data
