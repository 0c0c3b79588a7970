// @file Master row MWishItemGroup of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishItemGroup {
  int wishItemGroupId {};
  char insertDatetime[256] {};
  int eventId {};
  char updateDatetime[256] {};
  char name[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishItemGroup> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishItemGroup", {
        field("wishItemGroupId", &MWishItemGroup::wishItemGroupId),
        field("insertDatetime", &MWishItemGroup::insertDatetime),
        field("eventId", &MWishItemGroup::eventId),
        field("updateDatetime", &MWishItemGroup::updateDatetime),
        field("name", &MWishItemGroup::name),
    }, {});
    return layout;
  }
};

}  // namespace Data
