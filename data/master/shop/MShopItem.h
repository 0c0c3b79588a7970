// @file Master row MShopItem of the shop master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MShopItem {
  int shopItemId {};
  int count {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
  int shopArticleId {};  // the article that contains this item
  int shopItemType {};
};

namespace Data {

template <>
struct MasterRowLayout<MShopItem> {
  static const TableLayout& get() {
    static const TableLayout layout("MShopItem", {
        field("shopItemId", &MShopItem::shopItemId),
        field("count", &MShopItem::count),
        field("insertDatetime", &MShopItem::insertDatetime),
        field("updateDatetime", &MShopItem::updateDatetime),
        field("shopArticleId", &MShopItem::shopArticleId),
        field("shopItemType", &MShopItem::shopItemType),
    }, {});
    return layout;
  }
};

}  // namespace Data
