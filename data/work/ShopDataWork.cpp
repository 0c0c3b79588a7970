// @file Facade of the shop data: shop master rows by article and scene, and the player's purchase counts.
#include "data/work/ShopDataWork.h"

#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

using FacadeQuery::copies;
using FacadeQuery::copyFirstOrProbe;

// Answers shop queries from two sources: the master tables reached through MDataManager and the
// player's purchase counts reached through UserDataManager. Both are fetched through their
// singletons on each call, so a query works on whatever was last loaded or set there. Single rows
// come out through copyFirstOrProbe and lists through copies, so callers work on rows of their
// own. Changing a returned row therefore has no effect until it is passed to a setter.
MShopData* ShopDataWork::holder() { return MDataManager::sharedManager()->getMShopData(); }

IUserShopData* ShopDataWork::userShop() { return UserDataManager::sharedManager()->getUserShopData(); }

// Loads the player's shop table along with the master tables, so the purchase counts are refreshed
// by this call too, not just the catalogue.
void ShopDataWork::loadMasterData() {
  holder()->loadMasterData();
  userShop()->loadUserData();
}

bool ShopDataWork::getMShopArticle(MShopArticle* out, int shopArticleId) {
  return copyFirstOrProbe(holder()->getMShopArticleListAll(), out,
                          [=](const MShopArticle& row) { return row.shopArticleId == shopArticleId; });
}

// Both values must match, since an article id alone does not settle which shop's row is meant.
// With rows (type 1, article 50) and (type 2, article 50), asking for type 2 and article 50 passes
// over the first row.
bool ShopDataWork::getMShopDisplayByArticleId(MShopDisplay* out, int shopType, int shopArticleId) {
  return copyFirstOrProbe(holder()->getMShopDisplayListAll(), out, [=](const MShopDisplay& row) {
    return row.shopType == shopType && row.shopArticleId == shopArticleId;
  });
}

std::vector<MShopSceneArticle> ShopDataWork::getMShopSceneArticleListWith(int shopSceneType) {
  return copies(holder()->getMShopSceneArticleListAll(),
                [=](const MShopSceneArticle& row) { return row.shopSceneType == shopSceneType; });
}

std::vector<MShopDisplay> ShopDataWork::getMShopDisplayListWith(int shopType) {
  return copies(holder()->getMShopDisplayListAll(), [=](const MShopDisplay& row) { return row.shopType == shopType; });
}

std::vector<MShopItem> ShopDataWork::getMShopItemList(int shopArticleId) {
  return copies(holder()->getMShopItemListAll(), [=](const MShopItem& row) { return row.shopArticleId == shopArticleId; });
}

std::vector<MShop> ShopDataWork::getMShopListAll() { return copies(holder()->getMShopListAll()); }
std::vector<MShopArticle> ShopDataWork::getMShopArticleListAll() { return copies(holder()->getMShopArticleListAll()); }
std::vector<MShopDisplay> ShopDataWork::getMShopDisplayListAll() { return copies(holder()->getMShopDisplayListAll()); }
std::vector<MShopItem> ShopDataWork::getMShopItemListAll() { return copies(holder()->getMShopItemListAll()); }
std::vector<MShopCharacterImg> ShopDataWork::getMShopCharacterImgListAll() {
  return copies(holder()->getMShopCharacterImgListAll());
}
std::vector<MShopSceneArticle> ShopDataWork::getMShopSceneArticleListAll() {
  return copies(holder()->getMShopSceneArticleListAll());
}

// False means there is no row for this player and article, which is a different answer from a row
// whose count is 0.
bool ShopDataWork::getIUserShopPurchaseCount(IUserShopPurchaseCount* out, int userId, int shopArticleId) {
  return copyFirstOrProbe(userShop()->getIUserShopPurchaseCountListAll(), out, [=](const IUserShopPurchaseCount& row) {
    return row.userId == userId && row.shopArticleId == shopArticleId;
  });
}

// The answer is a constant true, so it does not tell an added row from a replaced one.
bool ShopDataWork::setIUserShopPurchaseCount(const IUserShopPurchaseCount& row) {
  userShop()->setIUserShopPurchaseCount(row);
  return true;
}

std::vector<IUserShopPurchaseCount> ShopDataWork::getIUserShopPurchaseCountListAll() {
  return copies(userShop()->getIUserShopPurchaseCountListAll());
}

}  // namespace Data
