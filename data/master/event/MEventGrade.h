// @file Master row MEventGrade of the event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventGrade {
  int eventId {};  // event the row belongs to
  int gradeId {};
  char name[256] {};  // display name
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MEventGrade> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventGrade", {
        field("eventId", &MEventGrade::eventId),
        field("gradeId", &MEventGrade::gradeId),
        field("name", &MEventGrade::name),
        field("insertDatetime", &MEventGrade::insertDatetime),
        field("updateDatetime", &MEventGrade::updateDatetime),
    }, {"eventId", "gradeId"});
    return layout;
  }
};

}  // namespace Data
