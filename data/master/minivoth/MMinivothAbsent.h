// @file Master row MMinivothAbsent of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothAbsent {
  char endDatetime[256] {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  char updateDatetime[256] {};
  char startDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothAbsent> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothAbsent", {
        field("endDatetime", &MMinivothAbsent::endDatetime),
        field("insertDatetime", &MMinivothAbsent::insertDatetime),
        field("minivothCharacterId", &MMinivothAbsent::minivothCharacterId),
        field("updateDatetime", &MMinivothAbsent::updateDatetime),
        field("startDatetime", &MMinivothAbsent::startDatetime),
    }, {"minivothCharacterId", "startDatetime"});
    return layout;
  }
};

}  // namespace Data
