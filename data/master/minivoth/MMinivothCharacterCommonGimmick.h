// @file Master row MMinivothCharacterCommonGimmick of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterCommonGimmick {
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int minivothGimmickId {};
  int minivothCommonGimmickId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterCommonGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterCommonGimmick", {
        field("insertDatetime", &MMinivothCharacterCommonGimmick::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterCommonGimmick::minivothCharacterId),
        field("minivothGimmickId", &MMinivothCharacterCommonGimmick::minivothGimmickId),
        field("minivothCommonGimmickId", &MMinivothCharacterCommonGimmick::minivothCommonGimmickId),
        field("updateDatetime", &MMinivothCharacterCommonGimmick::updateDatetime),
    }, {"minivothCharacterId", "minivothGimmickId", "minivothCommonGimmickId"});
    return layout;
  }
};

}  // namespace Data
