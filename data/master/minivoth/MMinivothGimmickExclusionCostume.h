// @file Master row MMinivothGimmickExclusionCostume of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothGimmickExclusionCostume {
  char insertDatetime[256] {};
  int costumeGimmickType {};
  int costumeMinivothItemId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothGimmickExclusionCostume> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothGimmickExclusionCostume", {
        field("insertDatetime", &MMinivothGimmickExclusionCostume::insertDatetime),
        field("costumeGimmickType", &MMinivothGimmickExclusionCostume::costumeGimmickType),
        field("costumeMinivothItemId", &MMinivothGimmickExclusionCostume::costumeMinivothItemId),
        field("updateDatetime", &MMinivothGimmickExclusionCostume::updateDatetime),
    }, {"costumeGimmickType", "costumeMinivothItemId"});
    return layout;
  }
};

}  // namespace Data
