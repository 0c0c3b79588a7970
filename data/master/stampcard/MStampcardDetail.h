// @file Master row MStampcardDetail of the stamp-card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MStampcardDetail {
  char manageComment[256] {};
  int informationType {};
  char insertDatetime[64] {};
  int dayCount {};
  char informationValue[2048] {};  // the day's information content (the longest text of the holder)
  int internalNo {};
  char updateDatetime[64] {};
  int stampcardType {};
};

namespace Data {

template <>
struct MasterRowLayout<MStampcardDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("MStampcardDetail", {
        field("manageComment", &MStampcardDetail::manageComment),
        field("informationType", &MStampcardDetail::informationType),
        field("insertDatetime", &MStampcardDetail::insertDatetime),
        field("dayCount", &MStampcardDetail::dayCount),
        field("informationValue", &MStampcardDetail::informationValue),
        field("internalNo", &MStampcardDetail::internalNo),
        field("updateDatetime", &MStampcardDetail::updateDatetime),
        field("stampcardType", &MStampcardDetail::stampcardType),
    }, {});
    return layout;
  }
};

}  // namespace Data
