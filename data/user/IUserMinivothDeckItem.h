// @file Cached user row IUserMinivothDeckItem: one owned item equipped in a deck frame, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothDeckItem {
  int deckNo {};
  int dispNo {};  // slot within the frame, in display order
  int minivothDeckFrameType {};
  int userId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char userMinivothItemId[256] {};  // the owned item (IUserMinivothItem)
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothDeckItem> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothDeckItem", {
        field("deckNo", &IUserMinivothDeckItem::deckNo),
        field("dispNo", &IUserMinivothDeckItem::dispNo),
        field("minivothDeckFrameType", &IUserMinivothDeckItem::minivothDeckFrameType),
        field("userId", &IUserMinivothDeckItem::userId),
        field("insertDatetime", &IUserMinivothDeckItem::insertDatetime),
        field("updateDatetime", &IUserMinivothDeckItem::updateDatetime),
        field("userMinivothItemId", &IUserMinivothDeckItem::userMinivothItemId),
    }, {"userId", "deckNo", "minivothDeckFrameType", "dispNo"});
    return layout;
  }
};

}  // namespace Data
