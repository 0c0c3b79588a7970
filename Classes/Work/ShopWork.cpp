// @file The articles of the item shops, what is new in them, purchases and product lists.
#include "Classes/Work/ShopWork.h"

#include <algorithm>
#include <iterator>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "data/user/MyUserData.h"
#include "data/work/ShopDataWork.h"

namespace Work {

namespace {

// The shops whose news the home menu's badge shows, against the home log types that remember
// when each was last shown: the mini room's two shops have log types of their own; every other
// shop without a screen of its own is logged by the shop list under 100 + its type.
constexpr int kInvitationShop = 8;
constexpr int kInvitationLogType = 9;
constexpr int kMiniShop = 9;
constexpr int kMiniShopLogType = 10;

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

long now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

long gameTime(const char* text) { return ZelvothTime::getTimeFromAPIFormatJST(text); }

// When the home log last saw the log type; 0 (everything is new) without a row.
long lastShown(int logType) {
  const OMyPageLogTime* row = Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogTime(logType);
  return row ? row->logDatetime : 0;
}

}  // namespace

// ---- reads ----

bool ShopWork::isOwnScreenShop(int shopType) {
  return std::find(std::begin(kOwnScreenShops), std::end(kOwnScreenShops), shopType) != std::end(kOwnScreenShops);
}

bool ShopWork::isOnSale(const MShopArticle& article) {
  const long t = now();
  return gameTime(article.startDatetime) <= t && t <= gameTime(article.endDatetime);
}

std::vector<MShopArticle> ShopWork::articlesOnSale(int shopType) {
  Data::ShopDataWork shops;
  std::vector<MShopArticle> articles;
  for (const MShopDisplay& display : shops.getMShopDisplayListWith(shopType)) {
    MShopArticle article;
    if (shops.getMShopArticle(&article, display.shopArticleId) && isOnSale(article)) articles.push_back(article);
  }
  return articles;
}

void ShopWork::initialize(int shopType) {
  m_shopType = shopType;
  m_articles = articlesOnSale(shopType);
}

bool ShopWork::getUserShop(IUserShopPurchaseCount* out, int userId, int shopArticleId) {
  if (!out) return false;
  return Data::ShopDataWork().getIUserShopPurchaseCount(out, userId, shopArticleId);
}

bool ShopWork::isShopArticleNew(const MShopArticle* article, long lastSeen) {
  if (!article || !isOnSale(*article)) return false;
  return ZelvothTime::timeComp(gameTime(article->startDatetime), lastSeen) < 0;
}

bool ShopWork::isShopArticleNew(int shopType, long time) {
  for (const MShopArticle& article : articlesOnSale(shopType)) {
    if (isShopArticleNew(&article, time)) return true;
  }
  return false;
}

bool ShopWork::isAriicleNewAllShop() {
  if (isShopArticleNew(kInvitationShop, lastShown(kInvitationLogType))) return true;
  if (isShopArticleNew(kMiniShop, lastShown(kMiniShopLogType))) return true;
  for (const MShop& shop : Data::ShopDataWork().getMShopListAll()) {
    if (isOwnScreenShop(shop.shopType)) continue;
    if (isShopArticleNew(shop.shopType, lastShown(shopListLogType(shop.shopType)))) return true;
  }
  // The costume box has no screen in this build, so it has nothing new to show.
  return false;
}

// ---- requests ----

void ShopWork::ApiRequest(unsigned int shopType, unsigned int shopArticleId, unsigned int count,
                          WorkResponseDelegate* delegate) {
  setResponseDelegate(delegate);
  m_responseFlag = kResponsePurchase;
  m_articleId = shopArticleId;
  m_count = count;
  send(kApiShopPurchase, generator()->createRequestDictionaryForShopPurchase(shopType, shopArticleId, count));
}

void ShopWork::ApiRequestProductList(unsigned int shopType, WorkResponseDelegate* listener) {
  setResponseDelegate(listener);
  m_responseFlag = kResponseProductList;
  m_shopType = static_cast<int>(shopType);
  send(kApiShopProductList, generator()->createRequestDictionaryForShopProductList(shopType));
}

// ---- answers ----

// The mini shop's and the interior shop's goods join the cached rows before the screen hears.
void ShopWork::bookMinivothSlip(const MinivothShopPurchaseResult& slip) {
  if (!slip.present) return;
  const int userId = Data::MyUserData::getMyUserId();
  for (const MinivothCharacter& character : slip.minivothCharacterList) {
    UserRowStore::writeMinivothCharacter(userId, character);
  }
  for (const MinivothItem& item : slip.minivothItemList) UserRowStore::writeMinivothItem(item);
  for (const MinivothInterior& interior : slip.minivothInteriorList) UserRowStore::writeMinivothInterior(interior);
}

void ShopWork::bookPurchase(CCDictionary* answer) {
  WorkParameter::getAShopParamFromCCDictionary(answer, &m_shopParam);
  Data::ShopDataWork shops;
  const int userId = Data::MyUserData::getMyUserId();
  IUserShopPurchaseCount bought;
  if (!shops.getIUserShopPurchaseCount(&bought, userId, static_cast<int>(m_articleId))) {
    bought.userId = userId;
    bought.shopArticleId = static_cast<int>(m_articleId);
  }
  bought.count += static_cast<int>(m_count);
  shops.setIUserShopPurchaseCount(bought);
  UserRowStore::writeMoney(m_shopParam.userMoney);
  for (const ShopUserItem& item : m_shopParam.userItemList) UserRowStore::writeConsumeItem(item);
  if (m_shopParam.hasMinivothMoney) UserRowStore::writeMinivothMoney(m_shopParam.minivothMoney);
  bookMinivothSlip(m_shopParam.minivothPurchaseSlip);
  m_presentBox = !m_shopParam.userGiftList.empty();
}

void ShopWork::takeProductList(CCDictionary* answer) {
  WorkParameter::getShopProductListFromCCDictionary(answer, &m_productList);
  Data::ShopDataWork shops;
  m_articles.clear();
  for (int articleId : m_productList.shopArticleIdList) {
    MShopArticle article;
    if (shops.getMShopArticle(&article, articleId) && isOnSale(article)) m_articles.push_back(article);
  }
  // The guild shop reads the whole list from the guild manager.
  GuildManager::sharedManager()->setApiShopProductListParam(m_productList);
}

void ShopWork::onAnswer(CCDictionary* answer) {
  if (m_responseFlag == kResponsePurchase) {
    bookPurchase(answer);
  } else {
    takeProductList(answer);
  }
  if (WorkResponseDelegate* delegate = responseDelegate()) delegate->ApiConnectResponse();
}

}  // namespace Work
