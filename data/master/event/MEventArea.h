// @file Master row MEventArea of the event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventArea {
  char insertDatetime[256] {};
  char entryStartDatetime[256] {};  // start of entry
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};
  char entryEndDatetime[256] {};  // end of entry
};

namespace Data {

template <>
struct MasterRowLayout<MEventArea> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventArea", {
        field("insertDatetime", &MEventArea::insertDatetime),
        field("entryStartDatetime", &MEventArea::entryStartDatetime),
        field("eventId", &MEventArea::eventId),
        field("updateDatetime", &MEventArea::updateDatetime),
        field("entryEndDatetime", &MEventArea::entryEndDatetime),
    }, {"eventId"});
    return layout;
  }
};

}  // namespace Data
