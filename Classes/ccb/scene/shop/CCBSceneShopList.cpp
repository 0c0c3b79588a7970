// @file The shop list: one shop's articles and their purchase.
#include "Classes/ccb/scene/shop/CCBSceneShopList.h"

#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/shop/CCBPartsShopListCell.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "data/work/ShopDataWork.h"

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

}  // namespace

CCBSceneShopList::CCBSceneShopList() {
  // The purchase flow reports its end through this callback. It captures a plain this, and
  // m_purchase is a member, so the flow is destroyed together with the scene.
  m_purchase.onFinished = [this](ShopPurchaseFlow::Outcome outcome) { purchaseFinished(outcome); };
}

CCBSceneShopList::~CCBSceneShopList() = default;

void CCBSceneShopList::onEnter() {
  m_shopType = Data::GameDataManager::sharedManager()->getShopGameData();
  for (const MShop& shop : Data::ShopDataWork().getMShopListAll()) {
    // The loop does not stop at a match, so with several shops of the same type the last title
    // stays. With no match the header keeps its title.
    if (shop.shopType == m_shopType && getInnerHeader()) getInnerHeader()->setHeaderTitle(shop.title);
  }
  readArticles();
  logShown();
  // Comes last because the base reloads the table at once, and that reads m_rows through rowCount
  // and fillRow.
  CCBSceneShopBase::onEnter();
}

void CCBSceneShopList::readArticles() {
  // The work object has to be set to the shop type before its article list is read.
  m_work.initialize(m_shopType);
  m_rows.clear();
  for (const ShopArticleRow& sale : ShopArticleRow::rowsOf(m_work.getMShopArticleList(), m_work)) {
    // The held count is read here, once per refresh, so scrolling the table does not look it up
    // again; it changes on screen only after another readArticles.
    m_rows.push_back(ArticleRow { sale, heldOf(sale.article.shopArticleId) });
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
  row->setArticleTexts(article.priceText().c_str(), std::to_string(article.held).c_str(), article.restText().c_str());
  if (CCTexture2D* image = imageOf(article.article)) row->setImage(image);
}

CCTexture2D* CCBSceneShopList::imageOf(const MShopArticle& article) {
  // An article without an image path is neither looked up nor stored.
  if (article.articleImagePath[0] == '\0') return nullptr;
  auto found = m_images.find(article.shopArticleId);
  if (found != m_images.end()) return found->second.get();
  // The resource manager refuses unsafe names (one logged line) and gives its placeholder then.
  CCTexture2D* image = Data::ResourceManager::sharedResourceManager()->getDBTexture(article.articleImagePath, true);
  // Stored even when the result is null, so a failed lookup is not repeated for the same article.
  // The RetainPtr keeps the texture alive as long as the scene.
  m_images.emplace(article.shopArticleId, engine::RetainPtr<CCTexture2D>(image));
  return image;
}

void CCBSceneShopList::rowTouched(unsigned int idx) {
  // A sold-out row stays in the list but ignores taps.
  if (idx >= m_rows.size() || m_rows[idx].isSoldOut()) return;
  m_purchase.ask(m_shopType, m_rows[idx].article);
}

void CCBSceneShopList::purchaseFinished(ShopPurchaseFlow::Outcome outcome) {
  if (outcome != ShopPurchaseFlow::Outcome::kBought) return;
  // The rows are read again before the table reloads, so price, held and rest texts show the state
  // after the purchase. m_images is kept, so known images are not looked up again.
  readArticles();
  reloadRows();
}
