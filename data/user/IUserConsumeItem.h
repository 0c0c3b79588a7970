// @file Cached user row IUserConsumeItem (table iUserConsumeItem): how many of one item the player holds, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserConsumeItem {
  int userId {};
  int itemId {};
  int count {};
  int useCount {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserConsumeItem> {
  static const TableLayout& get() {
    static const TableLayout layout("iUserConsumeItem", {
        field("userId", &IUserConsumeItem::userId),
        field("itemId", &IUserConsumeItem::itemId),
        field("count", &IUserConsumeItem::count),
        field("useCount", &IUserConsumeItem::useCount),
        field("insertDatetime", &IUserConsumeItem::insertDatetime),
        field("updateDatetime", &IUserConsumeItem::updateDatetime),
    }, {"itemId"});
    return layout;
  }
};

}  // namespace Data
