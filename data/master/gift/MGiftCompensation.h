// @file Master row MGiftCompensation of the gift master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one compensation gift as plain data and maps its members to named columns. MGiftData keeps
// these rows in a MasterTable, and the layout below pairs a column name with a member pointer for
// it.
struct MGiftCompensation {
  int giftId {};
  // With a terminating zero, 255 bytes of text fit in this array.
  char manageComment[256] {};
  int giftType {};
  char distributeLimitData[256] {};
  int count {};
  char insertDatetime[256] {};
  char description[256] {};
  char updateDatetime[256] {};
  int userCompesationGiftId {};  // column name spelled exactly so
};

namespace Data {

template <>
struct MasterRowLayout<MGiftCompensation> {
  static const TableLayout& get() {
    // Built on the first call and shared by later ones. The empty last list means no key columns,
    // which fits a holder that has no set operation.
    static const TableLayout layout("MGiftCompensation", {
        field("giftId", &MGiftCompensation::giftId),
        field("manageComment", &MGiftCompensation::manageComment),
        field("giftType", &MGiftCompensation::giftType),
        field("distributeLimitData", &MGiftCompensation::distributeLimitData),
        field("count", &MGiftCompensation::count),
        field("insertDatetime", &MGiftCompensation::insertDatetime),
        field("description", &MGiftCompensation::description),
        field("updateDatetime", &MGiftCompensation::updateDatetime),
        field("userCompesationGiftId", &MGiftCompensation::userCompesationGiftId),
    }, {});
    return layout;
  }
};

}  // namespace Data
