// @file One shop article as the shop lists show it: the article, and how many the player may
// still buy.
#pragma once

#include <string>
#include <vector>

#include "data/master/shop/MShopArticle.h"

namespace Work {
class ShopWork;
}

struct ShopArticleRow {
  static constexpr int kNoLimit = -1;
  static constexpr const char* kNoLimitText = "制限なし";

  MShopArticle article;
  // Purchases left, or kNoLimit.
  int rest { kNoLimit };

  // A limited article the player has bought up; it stays listed, its purchase closed.
  bool isSoldOut() const { return rest == 0; }
  std::string priceText() const { return std::to_string(article.price); }
  std::string restText() const { return rest == kNoLimit ? kNoLimitText : std::to_string(rest); }

  // A `maxPurchaseCount` of 0 sets no limit; otherwise the limit less the player's purchase
  // count of the article, never below 0.
  static int restOf(const MShopArticle& article, Work::ShopWork& work, int userId);
  // The articles in their order, with the player's (`Work::MyUserWork`) rest counts.
  static std::vector<ShopArticleRow> rowsOf(const std::vector<MShopArticle>& articles, Work::ShopWork& work);
};
