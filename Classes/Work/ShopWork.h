// @file The work object of the item shops: the articles on sale, what is new, purchases and product lists.
#pragma once

#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/ShopRecords.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "data/master/shop/MShopArticle.h"
#include "data/user/IUserShopPurchaseCount.h"

namespace Work {

// Owned by the screen of a shop. Sale windows are read in Japan time and hold from the start to
// the end second included. A purchase answer is booked (purchase count, money, items) before the
// delegate hears `ApiConnectResponse`; a product-list answer replaces the article list. An error
// answer reaches `ApiConnectResponseWithError` unless it names a maintenance or an update, which
// the common handling alone takes care of.
class ShopWork : public ApiRequestWork {
 public:
  static constexpr int kApiShopPurchase = 139;
  static constexpr int kApiShopProductList = 140;
  // What the last request was (`getResponseFlag`); -1 before any.
  static constexpr int kResponsePurchase = 0;
  static constexpr int kResponseProductList = 1;
  // Shops shown on screens of their own (casino chips, dice game, the mini room's two shops,
  // guild), which the shop menu does not list and the shop list does not log.
  static constexpr int kOwnScreenShops[] = { 5, 7, 8, 9, 10, 11 };
  // The shop list remembers when it last showed a shop under this home log type + the shop type.
  static constexpr int kShopListLogTypeBase = 100;

  ShopWork() = default;

  // The articles of the shop's display rows, in table order, that are on sale now.
  void initialize(int shopType);
  int getShopType() const { return m_shopType; }
  const std::vector<MShopArticle>& getMShopArticleList() const { return m_articles; }
  // The player's purchase count row of the article; false (and `out` untouched) when none.
  bool getUserShop(IUserShopPurchaseCount* out, int userId, int shopArticleId);

  // False outside the article's sale window; otherwise true when it started after `lastSeen`.
  static bool isShopArticleNew(const MShopArticle* article, long lastSeen);
  // Whether any article of the shop on sale now is new since `time`.
  static bool isShopArticleNew(int shopType, long time);
  // Whether any shop shown from the home menu has something new since it was last shown; a shop
  // never shown counts every article on sale as new.
  static bool isAriicleNewAllShop();
  // The articles of a shop on sale now, in display order.
  static std::vector<MShopArticle> articlesOnSale(int shopType);
  static bool isOnSale(const MShopArticle& article);
  static bool isOwnScreenShop(int shopType);
  static int shopListLogType(int shopType) { return kShopListLogTypeBase + shopType; }

  void ApiRequest(unsigned int shopType, unsigned int shopArticleId, unsigned int count, WorkResponseDelegate* delegate);
  void ApiRequestProductList(unsigned int shopType, WorkResponseDelegate* listener);

  int getResponseFlag() const { return m_responseFlag; }
  // Whether the last purchase went (in part) to the present box.
  bool isPresentBox() const { return m_presentBox; }
  const AShopParam& getShopParam() const { return m_shopParam; }
  const ShopProductList& getShopProductList() const { return m_productList; }

 protected:
  void onAnswer(CCDictionary* answer) override;

 private:
  void bookPurchase(CCDictionary* answer);
  static void bookMinivothSlip(const MinivothShopPurchaseResult& slip);
  void takeProductList(CCDictionary* answer);

  int m_shopType { 0 };
  std::vector<MShopArticle> m_articles;
  int m_responseFlag { -1 };
  unsigned int m_articleId { 0 };
  unsigned int m_count { 0 };
  bool m_presentBox { false };
  AShopParam m_shopParam;
  ShopProductList m_productList;
};

}  // namespace Work
