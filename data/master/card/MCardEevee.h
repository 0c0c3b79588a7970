// @file Master row MCardEevee of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCardEevee {
  int cardId {};
  char insertDatetime[256] {};
  int limitBreakGroupId {};
  int limitBreakType {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardEevee> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardEevee", {
        field("cardId", &MCardEevee::cardId),
        field("insertDatetime", &MCardEevee::insertDatetime),
        field("limitBreakGroupId", &MCardEevee::limitBreakGroupId),
        field("limitBreakType", &MCardEevee::limitBreakType),
        field("updateDatetime", &MCardEevee::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
