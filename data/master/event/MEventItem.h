// @file Master row MEventItem of the event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventItem {
  int itemId {};  // item
  char imgPath[256] {};  // image file path
  int eventItemType {};  // kind of event item
  char insertDatetime[256] {};
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MEventItem> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventItem", {
        field("itemId", &MEventItem::itemId),
        field("imgPath", &MEventItem::imgPath),
        field("eventItemType", &MEventItem::eventItemType),
        field("insertDatetime", &MEventItem::insertDatetime),
        field("eventId", &MEventItem::eventId),
        field("updateDatetime", &MEventItem::updateDatetime),
    }, {"itemId", "eventId"});
    return layout;
  }
};

}  // namespace Data
