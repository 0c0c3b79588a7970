// @file Device row OShopArticleLog: a shop article the player has seen, with its sale start and new mark, and its layout.
#pragma once

#include "data/master/TableLayout.h"

struct OShopArticleLog {
  int articleId {};
  int startDatetime {};  // game seconds of the article's sale start
  int isNew {};  // non-zero while marked new
};

namespace Data {

template <>
struct MasterRowLayout<OShopArticleLog> {
  static const TableLayout& get() {
    static const TableLayout layout("OShopArticleLog", {
        field("articleId", &OShopArticleLog::articleId),
        field("startDatetime", &OShopArticleLog::startDatetime),
        field("isNew", &OShopArticleLog::isNew),
    }, {"articleId"});
    return layout;
  }
};

}  // namespace Data
