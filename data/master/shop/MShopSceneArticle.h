// @file Master row MShopSceneArticle of the shop master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row made only of integers and fixed character arrays, zeroed by its default
// initialisers, and the layout that ties column names to its members. Code that knows just the row
// type reaches that layout through MasterRowLayout.
struct MShopSceneArticle {
  int shopSceneType {};
  int shopType {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int shopArticleId {};
};

namespace Data {

template <>
struct MasterRowLayout<MShopSceneArticle> {
  static const TableLayout& get() {
    // The closing list repeats three names from the field list as plain strings, so a renamed
    // column has to change in both places.
    static const TableLayout layout("MShopSceneArticle", {
        field("shopSceneType", &MShopSceneArticle::shopSceneType),
        field("shopType", &MShopSceneArticle::shopType),
        field("insertDatetime", &MShopSceneArticle::insertDatetime),
        field("updateDatetime", &MShopSceneArticle::updateDatetime),
        field("shopArticleId", &MShopSceneArticle::shopArticleId),
    }, {"shopSceneType", "shopType", "shopArticleId"});
    return layout;
  }
};

}  // namespace Data
