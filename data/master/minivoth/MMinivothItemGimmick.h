// @file Master row MMinivothItemGimmick of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothItemGimmick {
  char insertDatetime[256] {};
  int minivothItemId {};
  int minivothGimmickId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothItemGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothItemGimmick", {
        field("insertDatetime", &MMinivothItemGimmick::insertDatetime),
        field("minivothItemId", &MMinivothItemGimmick::minivothItemId),
        field("minivothGimmickId", &MMinivothItemGimmick::minivothGimmickId),
        field("updateDatetime", &MMinivothItemGimmick::updateDatetime),
    }, {"minivothItemId", "minivothGimmickId"});
    return layout;
  }
};

}  // namespace Data
