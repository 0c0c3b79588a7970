// @file Master row MWishItem of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishItem {
  int itemId {};
  int wishItemGroupId {};
  int wishItemId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int wishItemRarityType {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishItem> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishItem", {
        field("itemId", &MWishItem::itemId),
        field("wishItemGroupId", &MWishItem::wishItemGroupId),
        field("wishItemId", &MWishItem::wishItemId),
        field("insertDatetime", &MWishItem::insertDatetime),
        field("updateDatetime", &MWishItem::updateDatetime),
        field("wishItemRarityType", &MWishItem::wishItemRarityType),
    }, {});
    return layout;
  }
};

}  // namespace Data
