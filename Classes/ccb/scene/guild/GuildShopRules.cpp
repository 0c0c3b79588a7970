// @file The guild shop's decisions that need no scene.
#include "Classes/ccb/scene/guild/GuildShopRules.h"

#include <algorithm>

namespace GuildShopRules {

// The unsigned comparison puts a negative internalNo after all the others. std::sort does not keep
// the order of equal numbers, so products sharing one may come out either way round.
void sortProductListMShopDispLow(std::vector<TGuildShopProduct>* products) {
  std::sort(products->begin(), products->end(), [](const TGuildShopProduct& a, const TGuildShopProduct& b) {
    return static_cast<unsigned int>(a.display.internalNo) < static_cast<unsigned int>(b.display.internalNo);
  });
}

int pageCount(size_t count) {
  return static_cast<int>((count + kProductsPerPage - 1) / kProductsPerPage);
}

// Page 3 starts at index 20; a page past the end gives an empty list.
std::vector<MShopArticle> pageArticles(const std::vector<TGuildShopProduct>& products, int page) {
  const size_t first = page < 2 ? 0 : static_cast<size_t>(page - 1) * kProductsPerPage;
  std::vector<MShopArticle> articles;
  for (size_t i = first; i < products.size() && i < first + kProductsPerPage; ++i) articles.push_back(products[i].article);
  return articles;
}

// Page 2, index 3 gives 13. The result fits the list only in the order pageArticles() cut it from,
// so the list must not be re-sorted between showing the page and using the index.
int chosenProduct(int page, int index) {
  return page * kProductsPerPage + index - kProductsPerPage;
}

// The 0 for an article without a condition works as "no requirement", since no unsigned level in
// cellNotice() is below it.
int getArticleLevel(const std::vector<Work::ShopPurchaseCondition>& conditions, int shopArticleId) {
  for (const Work::ShopPurchaseCondition& condition : conditions) {
    if (condition.articleId == shopArticleId && condition.conditionType == kConditionGuildLevel) {
      return condition.conditionValue;
    }
  }
  return 0;
}

// The first failing check decides: a non-master sees only kNotLeader, and a low level hides a lack
// of funds. Exact amounts pass, so a fund of 500 covers a price of 500.
CellNotice cellNotice(bool playerIsMaster, const Work::ShopProductList& list, const MShopArticle& article) {
  if (!playerIsMaster) return CellNotice::kNotLeader;
  const auto level = static_cast<unsigned int>(list.guild.level);
  if (level < static_cast<unsigned int>(getArticleLevel(list.conditionList, article.shopArticleId))) {
    return CellNotice::kLevelInsufficiency;
  }
  if (static_cast<unsigned int>(list.guild.fund) < static_cast<unsigned int>(article.price)) {
    return CellNotice::kCapitalInsufficiency;
  }
  return CellNotice::kNone;
}

std::pair<std::string, std::string> splitTitle(const std::string& title) {
  const size_t comma = title.find(',');
  if (comma == std::string::npos) return { title, "" };
  const size_t next = title.find(',', comma + 1);
  // For "a,b,c" the commas are at 1 and 3, so the second piece is 3 - 1 - 1 = 1 character, "b",
  // and the rest is dropped. Without a second comma the piece runs to the end.
  return { title.substr(0, comma), title.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1) };
}

}  // namespace GuildShopRules
