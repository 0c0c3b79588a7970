// @file Master row MShopDisplay of the shop master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MShopDisplay {
  int shopType {};
  char insertDatetime[64] {};
  int internalNo {};
  char updateDatetime[64] {};
  int shopArticleId {};
};

namespace Data {

template <>
struct MasterRowLayout<MShopDisplay> {
  static const TableLayout& get() {
    static const TableLayout layout("MShopDisplay", {
        field("shopType", &MShopDisplay::shopType),
        field("insertDatetime", &MShopDisplay::insertDatetime),
        field("internalNo", &MShopDisplay::internalNo),
        field("updateDatetime", &MShopDisplay::updateDatetime),
        field("shopArticleId", &MShopDisplay::shopArticleId),
    }, {});
    return layout;
  }
};

}  // namespace Data
