// @file Master row MMinivothCostumeGimmick of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCostumeGimmick {
  char insertDatetime[256] {};
  int costumeGimmickType {};
  int costumeMinivothItemId {};
  int minivothGimmickId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCostumeGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCostumeGimmick", {
        field("insertDatetime", &MMinivothCostumeGimmick::insertDatetime),
        field("costumeGimmickType", &MMinivothCostumeGimmick::costumeGimmickType),
        field("costumeMinivothItemId", &MMinivothCostumeGimmick::costumeMinivothItemId),
        field("minivothGimmickId", &MMinivothCostumeGimmick::minivothGimmickId),
        field("updateDatetime", &MMinivothCostumeGimmick::updateDatetime),
    }, {"costumeGimmickType", "costumeMinivothItemId", "minivothGimmickId"});
    return layout;
  }
};

}  // namespace Data
