// @file Master row MStampcard of the stamp-card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a stamp-card row that needs no cleanup, since its text sits inside the struct, and the
// layout through which its columns are found by name.
struct MStampcard {
  char manageComment[256] {};
  char endDatetime[64] {};
  int nextStampcardId {};
  int stampcardId {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
  int stampcardType {};
  char startDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MStampcard> {
  static const TableLayout& get() {
    // Each member pointer carries the array length in its type, 256 for manageComment and 64 for
    // the dates, so resizing an array needs no edit here. The closing list is empty.
    static const TableLayout layout("MStampcard", {
        field("manageComment", &MStampcard::manageComment),
        field("endDatetime", &MStampcard::endDatetime),
        field("nextStampcardId", &MStampcard::nextStampcardId),
        field("stampcardId", &MStampcard::stampcardId),
        field("insertDatetime", &MStampcard::insertDatetime),
        field("updateDatetime", &MStampcard::updateDatetime),
        field("stampcardType", &MStampcard::stampcardType),
        field("startDatetime", &MStampcard::startDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
