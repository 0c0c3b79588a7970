// @file Master row MShopArticle of the shop master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one shop article with its price, purchase limits and sale period, and tells the table code
// how to fill it: the layout pairs each column name with the member that receives it. A new column
// therefore needs both a member and a `field` entry.
struct MShopArticle {
  int shopArticleId {};
  char title[256] {};
  char description[256] {};
  int priceType {};
  int price {};
  int maxPurchaseCount {};
  int articleType {};
  int dailyMaxPurchaseCount {};
  char articleImagePath[256] {};
  // Period bounds are kept as text, at most 63 characters and a terminator, so they need
  // converting before any time arithmetic.
  char startDatetime[64] {};
  char endDatetime[64] {};
  char manageComment[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MShopArticle> {
  static const TableLayout& get() {
    // Built once, on the first call, and shared afterwards. The empty last list means that no key
    // columns are named.
    static const TableLayout layout("MShopArticle", {
        field("shopArticleId", &MShopArticle::shopArticleId),
        field("title", &MShopArticle::title),
        field("description", &MShopArticle::description),
        field("priceType", &MShopArticle::priceType),
        field("price", &MShopArticle::price),
        field("maxPurchaseCount", &MShopArticle::maxPurchaseCount),
        field("articleType", &MShopArticle::articleType),
        field("dailyMaxPurchaseCount", &MShopArticle::dailyMaxPurchaseCount),
        field("articleImagePath", &MShopArticle::articleImagePath),
        field("startDatetime", &MShopArticle::startDatetime),
        field("endDatetime", &MShopArticle::endDatetime),
        field("manageComment", &MShopArticle::manageComment),
        field("updateDatetime", &MShopArticle::updateDatetime),
        field("insertDatetime", &MShopArticle::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
