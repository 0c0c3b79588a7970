// @file Master row MMinivothGimmickCategory of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothGimmickCategory {
  int rate {};
  int minivothGimmickCategoryId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char name[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothGimmickCategory> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothGimmickCategory", {
        field("rate", &MMinivothGimmickCategory::rate),
        field("minivothGimmickCategoryId", &MMinivothGimmickCategory::minivothGimmickCategoryId),
        field("insertDatetime", &MMinivothGimmickCategory::insertDatetime),
        field("updateDatetime", &MMinivothGimmickCategory::updateDatetime),
        field("name", &MMinivothGimmickCategory::name),
    }, {"minivothGimmickCategoryId"});
    return layout;
  }
};

}  // namespace Data
