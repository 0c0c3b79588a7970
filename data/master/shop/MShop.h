// @file Master row MShop of the shop master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MShop {
  int shopType {};  // kind of shop; referred to by MShopDisplay and MShopSceneArticle
  char title[256] {};
  char characterImagePath[256] {};
  char characterMessage[256] {};
  char characterVoicePath[256] {};
  char manageComment[256] {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MShop> {
  static const TableLayout& get() {
    static const TableLayout layout("MShop", {
        field("shopType", &MShop::shopType),
        field("title", &MShop::title),
        field("characterImagePath", &MShop::characterImagePath),
        field("characterMessage", &MShop::characterMessage),
        field("characterVoicePath", &MShop::characterVoicePath),
        field("manageComment", &MShop::manageComment),
        field("insertDatetime", &MShop::insertDatetime),
        field("updateDatetime", &MShop::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
