// @file Master row MMinivothInteriorGimmick of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothInteriorGimmick {
  char insertDatetime[256] {};
  int minivothGimmickId {};
  int minivothInteriorId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothInteriorGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothInteriorGimmick", {
        field("insertDatetime", &MMinivothInteriorGimmick::insertDatetime),
        field("minivothGimmickId", &MMinivothInteriorGimmick::minivothGimmickId),
        field("minivothInteriorId", &MMinivothInteriorGimmick::minivothInteriorId),
        field("updateDatetime", &MMinivothInteriorGimmick::updateDatetime),
    }, {"minivothGimmickId", "minivothInteriorId"});
    return layout;
  }
};

}  // namespace Data
