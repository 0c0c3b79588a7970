// @file Facade of the shop data: shop master rows by article and scene, and the player's purchase counts.
#pragma once

#include <vector>

#include "data/master/shop/MShopData.h"
#include "data/user/IUserShopData.h"

namespace Data {

// Built on the caller's stack; holds nothing. Lookups copy the first match (a null record only
// asks whether one exists); the purchase counts change in memory only.
class ShopDataWork {
 public:
  ShopDataWork() = default;
  virtual ~ShopDataWork() = default;

  // The shop holder's tables and the shop table set, read whole.
  void loadMasterData();
  void clearMasterData() {}

  bool getMShopArticle(MShopArticle* out, int shopArticleId);
  bool getMShopArticle(int shopArticleId, MShopArticle* out) { return getMShopArticle(out, shopArticleId); }
  bool getMShopDisplayByArticleId(MShopDisplay* out, int shopType, int shopArticleId);
  // The articles of a shop scene, in table order.
  std::vector<MShopSceneArticle> getMShopSceneArticleListWith(int shopSceneType);
  // The display rows of a shop, in table order.
  std::vector<MShopDisplay> getMShopDisplayListWith(int shopType);
  // The rows of what an article sells, in table order.
  std::vector<MShopItem> getMShopItemList(int shopArticleId);
  std::vector<MShop> getMShopListAll();
  std::vector<MShopArticle> getMShopArticleListAll();
  std::vector<MShopDisplay> getMShopDisplayListAll();
  std::vector<MShopItem> getMShopItemListAll();
  std::vector<MShopCharacterImg> getMShopCharacterImgListAll();
  std::vector<MShopSceneArticle> getMShopSceneArticleListAll();

  bool getIUserShopPurchaseCount(IUserShopPurchaseCount* out, int userId, int shopArticleId);
  bool setIUserShopPurchaseCount(const IUserShopPurchaseCount& row);
  std::vector<IUserShopPurchaseCount> getIUserShopPurchaseCountListAll();

 private:
  static MShopData* holder();
  static IUserShopData* userShop();
};

}  // namespace Data
