// @file Master row MEventAreaDetail of the event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventAreaDetail {
  int areaId {};
  int eventId {};  // event the row belongs to
  int gradeId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MEventAreaDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventAreaDetail", {
        field("areaId", &MEventAreaDetail::areaId),
        field("eventId", &MEventAreaDetail::eventId),
        field("gradeId", &MEventAreaDetail::gradeId),
        field("insertDatetime", &MEventAreaDetail::insertDatetime),
        field("updateDatetime", &MEventAreaDetail::updateDatetime),
    }, {"areaId", "eventId", "gradeId"});
    return layout;
  }
};

}  // namespace Data
