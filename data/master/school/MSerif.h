// @file Master row MSerif of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MSerif {
  int internalNumber {};
  char insertDatetime[256] {};
  char serif[256] {};
  char updateDatetime[256] {};
  int serifGroupId {};
};

namespace Data {

template <>
struct MasterRowLayout<MSerif> {
  static const TableLayout& get() {
    static const TableLayout layout("MSerif", {
        field("internalNumber", &MSerif::internalNumber),
        field("insertDatetime", &MSerif::insertDatetime),
        field("serif", &MSerif::serif),
        field("updateDatetime", &MSerif::updateDatetime),
        field("serifGroupId", &MSerif::serifGroupId),
    }, {"serifGroupId", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
