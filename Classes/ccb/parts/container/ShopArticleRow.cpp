// @file One shop article as the shop lists show it.
#include "Classes/ccb/parts/container/ShopArticleRow.h"

#include <algorithm>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/ShopWork.h"
#include "data/user/IUserShopPurchaseCount.h"

// Pairs each article with the number the player may still buy, from the article's limit and the
// purchase count in the shop work.
int ShopArticleRow::restOf(const MShopArticle& article, Work::ShopWork& work, int userId) {
  if (article.maxPurchaseCount <= 0) return kNoLimit;
  IUserShopPurchaseCount bought;
  // Without a purchase record the count is 0, so the whole limit is left.
  const int count = work.getUserShop(&bought, userId, article.shopArticleId) ? bought.count : 0;
  // The clamp matters beyond display: a limit of 3 with 4 bought would give -1, which is kNoLimit.
  return std::max(0, article.maxPurchaseCount - count);
}

std::vector<ShopArticleRow> ShopArticleRow::rowsOf(const std::vector<MShopArticle>& articles, Work::ShopWork& work) {
  const int userId = Work::MyUserWork::getUserId();
  std::vector<ShopArticleRow> rows;
  rows.reserve(articles.size());
  for (const MShopArticle& article : articles) rows.push_back({ article, restOf(article, work, userId) });
  return rows;
}
