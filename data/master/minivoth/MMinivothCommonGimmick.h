// @file Master row MMinivothCommonGimmick of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCommonGimmick {
  char insertDatetime[256] {};
  int minivothGimmickId {};
  int minivothCommonGimmickId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCommonGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCommonGimmick", {
        field("insertDatetime", &MMinivothCommonGimmick::insertDatetime),
        field("minivothGimmickId", &MMinivothCommonGimmick::minivothGimmickId),
        field("minivothCommonGimmickId", &MMinivothCommonGimmick::minivothCommonGimmickId),
        field("updateDatetime", &MMinivothCommonGimmick::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
