// @file The guild shop's rules: the product sort and pages, the chosen product, the required level, the cell's notice and the title's pieces.
#include <gtest/gtest.h>

#include "Classes/ccb/scene/guild/GuildShopRules.h"

namespace {

using GuildShopRules::CellNotice;
using GuildShopRules::TGuildShopProduct;

// These tests call the GuildShopRules functions directly on hand-built values, with no scene,
// server or table behind them. product() fills in just the two fields that the sort and page tests
// look at, the article id and the display number, while ids() reduces a page of articles to its
// ids so that it compares with a plain list. The notice test builds its own article and product
// list, because its answer depends on price, level, fund and role together.
TGuildShopProduct product(int id, int internalNo) {
  TGuildShopProduct p;
  p.article.shopArticleId = id;
  p.display.internalNo = internalNo;
  return p;
}

std::vector<int> ids(const std::vector<MShopArticle>& articles) {
  std::vector<int> out;
  for (const auto& a : articles) out.push_back(a.shopArticleId);
  return out;
}

TEST(GuildShopRules, ProductsSortByDisplayNumberAsUnsigned) {
  std::vector<TGuildShopProduct> products = { product(1, 30), product(2, -1), product(3, 10), product(4, 20) };
  // The sort works in place through the pointer, so the order is read back from the same vector.
  GuildShopRules::sortProductListMShopDispLow(&products);
  // -1 read unsigned is the largest number and goes last.
  std::vector<int> order;
  for (const auto& p : products) order.push_back(p.article.shopArticleId);
  // Display numbers 10, 20, 30 and -1 belong to articles 3, 4, 1 and 2.
  EXPECT_EQ(order, (std::vector<int> { 3, 4, 1, 2 }));
}

TEST(GuildShopRules, PagesAndTheChosenProduct) {
  const struct {
    size_t count;
    int pages;
  } counts[] = { { 0, 0 }, { 1, 1 }, { 10, 1 }, { 11, 2 }, { 20, 2 }, { 21, 3 } };
  for (const auto& c : counts) EXPECT_EQ(GuildShopRules::pageCount(c.count), c.pages) << c.count;

  std::vector<TGuildShopProduct> products;
  for (int i = 0; i < 13; ++i) products.push_back(product(100 + i, i));
  EXPECT_EQ(GuildShopRules::pageArticles(products, 1).size(), 10u);
  // Pages count from 1, so page 2 begins at index 10, which is article 110, and holds the three
  // left over.
  EXPECT_EQ(ids(GuildShopRules::pageArticles(products, 2)), (std::vector<int> { 110, 111, 112 }));
  // Page 0 is answered like page 1, while a page past the end comes back empty.
  EXPECT_EQ(ids(GuildShopRules::pageArticles(products, 0)).front(), 100);
  EXPECT_TRUE(GuildShopRules::pageArticles(products, 3).empty());
  EXPECT_TRUE(GuildShopRules::pageArticles({}, 1).empty());
  // The third cell (index 2) of page 2 is product 12 of the list.
  EXPECT_EQ(GuildShopRules::chosenProduct(2, 2), 12);
  // Cells count from 0: (1 - 1) * 10 + 0 = 0.
  EXPECT_EQ(GuildShopRules::chosenProduct(1, 0), 0);
}

TEST(GuildShopRules, RequiredLevelIsTheFirstLevelCondition) {
  // The three numbers act as article id, kind of condition and level.
  const std::vector<Work::ShopPurchaseCondition> conditions = {
    { 5, 2, 99 },  // another kind of condition
    { 6, 1, 4 },   // another article
    { 5, 1, 3 },
    { 5, 1, 8 },
  };
  // Article 5 skips the 99 of kind 2 and takes 3, the first match, not the later 8.
  EXPECT_EQ(GuildShopRules::getArticleLevel(conditions, 5), 3);
  EXPECT_EQ(GuildShopRules::getArticleLevel(conditions, 6), 4);
  EXPECT_EQ(GuildShopRules::getArticleLevel(conditions, 7), 0);
}

TEST(GuildShopRules, CellNoticeDecidesInOrder) {
  MShopArticle article;
  article.shopArticleId = 5;
  article.price = 1000;
  const struct {
    const char* name;
    bool master;
    int level;
    int fund;
    CellNotice notice;
  } cases[] = {
    { "level and fund exactly enough", true, 3, 1000, CellNotice::kNone },
    { "one level short", true, 2, 5000, CellNotice::kLevelInsufficiency },
    { "one coin short", true, 3, 999, CellNotice::kCapitalInsufficiency },
    { "short of both: level first", true, 2, 0, CellNotice::kLevelInsufficiency },
    { "not the master, though all is enough", false, 9, 9999, CellNotice::kNotLeader },
  };
  for (const auto& c : cases) {
    Work::ShopProductList list;
    list.guild.level = c.level;
    list.guild.fund = c.fund;
    // Article 5 needs level 3 here and costs 1000, and both limits are inclusive.
    list.conditionList = { { 5, 1, 3 } };
    EXPECT_EQ(GuildShopRules::cellNotice(c.master, list, article), c.notice) << c.name;
  }
}

TEST(GuildShopRules, TitleSplitsAtTheFirstComma) {
  EXPECT_EQ(GuildShopRules::splitTitle("a,b"), std::make_pair(std::string("a"), std::string("b")));
  EXPECT_EQ(GuildShopRules::splitTitle("a"), std::make_pair(std::string("a"), std::string()));
  // Whatever follows a second comma is dropped.
  EXPECT_EQ(GuildShopRules::splitTitle("a,b,c"), std::make_pair(std::string("a"), std::string("b")));
  EXPECT_EQ(GuildShopRules::splitTitle(""), std::make_pair(std::string(), std::string()));
}

}  // namespace
