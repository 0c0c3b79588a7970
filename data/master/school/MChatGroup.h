// @file Master row MChatGroup of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MChatGroup {
  int chatGroupId {};
  char endDatetime[256] {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char startDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MChatGroup> {
  static const TableLayout& get() {
    static const TableLayout layout("MChatGroup", {
        field("chatGroupId", &MChatGroup::chatGroupId),
        field("endDatetime", &MChatGroup::endDatetime),
        field("insertDatetime", &MChatGroup::insertDatetime),
        field("updateDatetime", &MChatGroup::updateDatetime),
        field("startDatetime", &MChatGroup::startDatetime),
    }, {"chatGroupId"});
    return layout;
  }
};

}  // namespace Data
