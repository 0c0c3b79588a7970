// @file Master row MConsumeItem of the item master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MConsumeItem {
  bool disabledFlg {};
  char imagePath[259] {};  // together with the flag before it fills the space of one 260-byte block
  int itemCategoryType {};
  char endDatetime[64] {};
  char description[256] {};
  char updateDatetime[64] {};
  char startDatetime[64] {};
  char insertDatetime[64] {};
  int dispNo {};
  int maxCount {};
  char name[64] {};
  int itemId {};
};

namespace Data {

template <>
struct MasterRowLayout<MConsumeItem> {
  static const TableLayout& get() {
    static const TableLayout layout("mConsumeItem", {
        field("disabledFlg", &MConsumeItem::disabledFlg),
        field("imagePath", &MConsumeItem::imagePath),
        field("itemCategoryType", &MConsumeItem::itemCategoryType),
        field("endDatetime", &MConsumeItem::endDatetime),
        field("description", &MConsumeItem::description),
        field("updateDatetime", &MConsumeItem::updateDatetime),
        field("startDatetime", &MConsumeItem::startDatetime),
        field("insertDatetime", &MConsumeItem::insertDatetime),
        field("dispNo", &MConsumeItem::dispNo),
        field("maxCount", &MConsumeItem::maxCount),
        field("name", &MConsumeItem::name),
        field("itemId", &MConsumeItem::itemId),
    }, {});
    return layout;
  }
};

}  // namespace Data
