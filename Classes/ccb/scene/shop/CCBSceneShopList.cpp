// @file The shop list: one shop's articles and their purchase.
#include "Classes/ccb/scene/shop/CCBSceneShopList.h"

#include <algorithm>

#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/shop/CCBPartsShopListCell.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "data/work/ShopDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace {

// The player's count of the article's first item, read as a consume item; 0 without one.
int heldOf(int shopArticleId) {
  const std::vector<MShopItem> items = Data::ShopDataWork().getMShopItemList(shopArticleId);
  if (items.empty()) return 0;
  IUserConsumeItem held;
  const auto userId = static_cast<unsigned int>(Work::MyUserWork::getUserId());
  if (!Work::ItemWork().getIUserConsumeItem(&held, userId, static_cast<unsigned int>(items.front().shopItemId))) {
    return 0;
  }
  return held.count;
}

std::string number(int value) { return std::to_string(value); }

}  // namespace

CCBSceneShopList::~CCBSceneShopList() = default;

void CCBSceneShopList::onEnter() {
  m_shopType = Data::GameDataManager::sharedManager()->getShopGameData();
  for (const MShop& shop : Data::ShopDataWork().getMShopListAll()) {
    if (shop.shopType == m_shopType && getInnerHeader()) getInnerHeader()->setHeaderTitle(shop.title);
  }
  readArticles();
  logShown();
  CCBSceneShopBase::onEnter();
}

void CCBSceneShopList::readArticles() {
  m_work.initialize(m_shopType);
  m_rows.clear();
  const int userId = Work::MyUserWork::getUserId();
  for (const MShopArticle& article : m_work.getMShopArticleList()) {
    ArticleRow row;
    row.article = article;
    row.held = heldOf(article.shopArticleId);
    if (article.maxPurchaseCount > 0) {
      IUserShopPurchaseCount bought;
      const int count = m_work.getUserShop(&bought, userId, article.shopArticleId) ? bought.count : 0;
      row.rest = std::max(0, article.maxPurchaseCount - count);
    }
    m_rows.push_back(row);
  }
}

void CCBSceneShopList::logShown() {
  OMyPageLogTime row;
  row.logType = Work::ShopWork::shopListLogType(m_shopType);
  row.logDatetime = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
  Data::OtherDataManager::sharedManager()->getOMyPageLogData()->setOMyPageLogTime(row);
}

void CCBSceneShopList::fillRow(CCBPartsShopListCell* row, unsigned int idx) {
  if (idx >= m_rows.size()) return;
  const ArticleRow& article = m_rows[idx];
  row->setTitle(article.article.title);
  row->setArticleTexts(number(article.article.price).c_str(), number(article.held).c_str(),
                       article.rest == kNoLimit ? kNoLimitText : number(article.rest).c_str());
  if (CCTexture2D* image = imageOf(article.article)) row->setImage(image);
}

CCTexture2D* CCBSceneShopList::imageOf(const MShopArticle& article) {
  if (article.articleImagePath[0] == '\0') return nullptr;
  auto found = m_images.find(article.shopArticleId);
  if (found != m_images.end()) return found->second.get();
  // The resource manager refuses unsafe names (one logged line) and gives its placeholder then.
  CCTexture2D* image = Data::ResourceManager::sharedResourceManager()->getDBTexture(article.articleImagePath, true);
  m_images.emplace(article.shopArticleId, engine::RetainPtr<CCTexture2D>(image));
  return image;
}

void CCBSceneShopList::rowTouched(unsigned int idx) {
  if (idx >= m_rows.size()) return;
  m_pendingArticleId = m_rows[idx].article.shopArticleId;
  const std::string text = engine::formatLine(kConfirmFormat, m_rows[idx].article.title);
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup(kBuyButton, kCancelButton, text.c_str(),
                                                            PopupUtil::kSmallPopup, this);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !scene) return;
  popup->setTag(kTagConfirm);
  scene->addChild(popup);
}

void CCBSceneShopList::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  if (!popup || popup->getTag() != kTagConfirm || type != PopupMasterTypes::kPositive) return;
  m_work.ApiRequest(static_cast<unsigned int>(m_shopType), static_cast<unsigned int>(m_pendingArticleId), 1, this);
}

void CCBSceneShopList::ApiConnectResponse() {
  readArticles();
  reloadRows();
  showNotice(m_work.isPresentBox() ? kBoughtToPresentBoxText : kBoughtText);
}

void CCBSceneShopList::ApiConnectResponseWithError(CCDictionary* answer) {
  const CCString* message = answer ? answer->valueForKey("errorMessage") : nullptr;
  showNotice(message ? message->getCString() : "");
}

void CCBSceneShopList::showNotice(const std::string& text) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kCloseButton, text.c_str(), PopupUtil::kSmallPopup,
                                                            static_cast<CCBPartsPopupMasterDelegate*>(nullptr));
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (popup && scene) scene->addChild(popup);
}
