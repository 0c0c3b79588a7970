// @file Cached user row IUserShopPurchaseCount: how often the player bought one shop article, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserShopPurchaseCount {
  int userId {};
  int shopArticleId {};
  int count {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserShopPurchaseCount> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserShopPurchaseCount", {
        field("userId", &IUserShopPurchaseCount::userId),
        field("shopArticleId", &IUserShopPurchaseCount::shopArticleId),
        field("count", &IUserShopPurchaseCount::count),
        field("insertDatetime", &IUserShopPurchaseCount::insertDatetime),
        field("updateDatetime", &IUserShopPurchaseCount::updateDatetime),
    }, {"userId", "shopArticleId"});
    return layout;
  }
};

}  // namespace Data
