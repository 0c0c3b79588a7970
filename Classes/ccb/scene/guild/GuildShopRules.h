// @file The guild shop's decisions that need no scene: the product sort and pages, the chosen product, an article's required level, the cell's notice and the title's pieces.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/ShopRecords.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"

namespace GuildShopRules {

constexpr int kProductsPerPage = 10;
// The condition type whose value is the guild level an article requires.
constexpr int kConditionGuildLevel = 1;

// One product of the list: the article and its display row of the guild shop.
struct TGuildShopProduct {
  MShopArticle article {};
  MShopDisplay display {};
};

// Sorted ascending by the display row's internalNo, compared as unsigned numbers.
void sortProductListMShopDispLow(std::vector<TGuildShopProduct>* products);
// (count + 9) / 10: an empty list has no page.
int pageCount(size_t count);
// The articles of `page` (from 1; below 2 starts at 0), cut at the end of the list.
std::vector<MShopArticle> pageArticles(const std::vector<TGuildShopProduct>& products, int page);
// The index in the whole list of the `index`-th cell of `page`: page x 10 + index - 10.
int chosenProduct(int page, int index);

// The first guild-level condition of the article, 0 when there is none.
int getArticleLevel(const std::vector<Work::ShopPurchaseCondition>& conditions, int shopArticleId);

// What a cell shows instead of, or as, its buy node.
enum class CellNotice { kNone, kNotLeader, kLevelInsufficiency, kCapitalInsufficiency };
CellNotice cellNotice(bool playerIsMaster, const Work::ShopProductList& list, const MShopArticle& article);

// The title's first and second comma-separated pieces (the second empty without a comma).
std::pair<std::string, std::string> splitTitle(const std::string& title);

}  // namespace GuildShopRules
