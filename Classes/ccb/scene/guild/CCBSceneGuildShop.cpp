// @file The guild shop (scene 12009).
#include "Classes/ccb/scene/guild/CCBSceneGuildShop.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShop.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildBuyConfirm.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/ShopDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBSceneGuildShop.cpp";
constexpr const char* kConfirmLayout = "CCBPartsContainerGuildBuyConfirm";

// Does nothing when either the popup or the running scene is missing, so callers need not check
// for a scene.
void addToRunningScene(CCNode* popup) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (popup && scene) scene->addChild(popup);
}
}  // namespace

CCBSceneGuildShop* CCBSceneGuildShop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildShop>(parent, reader);
}

CCBSceneGuildShop::CCBSceneGuildShop() = default;

// The header's delegate is cleared only while it is still this scene, so a delegate set by someone
// else survives. The body runs before the members are released, so the scroll view is still held
// when the raw m_list pointer is used.
CCBSceneGuildShop::~CCBSceneGuildShop() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_list) m_list->setDelegate(nullptr);
}

// The reader can build a custom node class only if its loader is registered, so the scroll view
// and the shop list are added to the library on top of the common scene loaders.
void CCBSceneGuildShop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGuildShop", CCBPartsGuildShopBuilderLoader::loader());
}

bool CCBSceneGuildShop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names that belong to another owner are refused, so the reader does not take them as bound
  // here.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScenePartsHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbScenePartsFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbScrollNode_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbButtonTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  return false;
}

void CCBSceneGuildShop::onEnter() {
  CCLayer::onEnter();
  setListData();
  GuildSceneLayout::applyTallScreen(m_innerHeader.get(), m_scrollView.get(), m_touchGuard.get());
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(kTitle);
  }
  // A larger number means a later turn for touches in cocos2d-x, so the guard, one step behind the
  // popups, blocks the screen but leaves popup buttons usable.
  if (m_touchGuard) m_touchGuard->setTouchPriority(Util::getPopupToucnPriority() + 1);
  requestList();
}

void CCBSceneGuildShop::setListData() {
  if (!m_shopWork) m_shopWork = std::make_unique<Work::ShopWork>();
}

// Runs on entry and again after a purchase. The guard goes up before the request, and
// takeProductList takes it down once the new page is shown, so the old list cannot be pressed in
// between.
void CCBSceneGuildShop::requestList() {
  if (m_touchGuard) m_touchGuard->setVisible(true);
  setListData();
  m_shopWork->ApiRequestProductList(kGuildShopType, this);
}

// Both requests answer through this one callback, and the work's response flag tells which it was.
// A product list is shown at once; a purchase hides the loading indicator and opens the popup
// whose close asks for a fresh list. Other flags are ignored.
void CCBSceneGuildShop::ApiConnectResponse() {
  if (!m_shopWork) return;
  if (m_shopWork->getResponseFlag() == Work::ShopWork::kResponseProductList) {
    takeProductList();
    return;
  }
  if (m_shopWork->getResponseFlag() != Work::ShopWork::kResponsePurchase) return;
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicator();
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", kBought, PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setButtonColorBlue(PopupMasterTypes::kNeutral);
  popup->setTag(kTagBought);
  addToRunningScene(popup);
}

// Rebuilds the list from the work's articles, pairing each with its display record. Sorting comes
// before paging because pages and m_chosen are both positions in the sorted list.
void CCBSceneGuildShop::takeProductList() {
  m_list = GuildSceneLayout::contentPart(m_scrollView.get(), &CCBPartsGuildShop::createFromCCB);
  if (m_list) m_list->setDelegate(this);
  m_products.clear();
  Data::ShopDataWork shops;
  for (const MShopArticle& article : m_shopWork->getMShopArticleList()) {
    TGuildShopProduct product;
    product.article = article;
    if (!shops.getMShopDisplayByArticleId(&product.display, kGuildShopType, article.shopArticleId)) {
      CCLogAssert("サークル購買部に無い商品 shopArticleId:%d", article.shopArticleId);
      // An article without a display record stays in the list with an empty one, so it can still
      // be sorted and paged.
      product.display = MShopDisplay {};
    }
    m_products.push_back(product);
  }
  GuildShopRules::sortProductListMShopDispLow(&m_products);
  m_pageCount = GuildShopRules::pageCount(m_products.size());
  showPage();
  if (m_touchGuard) m_touchGuard->setVisible(false);
  GuildSceneLayout::showTop(m_scrollView.get());
}

std::vector<MShopArticle> CCBSceneGuildShop::getDispShopItemList() {
  m_pageArticles = GuildShopRules::pageArticles(m_products, m_page);
  return m_pageArticles;
}

// Pager state and articles are set together from m_page, so the page number and the rows agree.
void CCBSceneGuildShop::showPage() {
  if (!m_list) return;
  m_list->setPagerParam(m_page, m_pageCount);
  m_list->setData(getDispShopItemList());
}

void CCBSceneGuildShop::pressedPager(int page) {
  m_page = page;
  showPage();
}

void CCBSceneGuildShop::pressedBuyButton(int index) {
  // The pressed index counts within the page, while m_chosen is a position in the whole product
  // list. It is kept until the confirmation is answered, and a position outside the list opens no
  // popup.
  m_chosen = GuildShopRules::chosenProduct(m_page, index);
  if (m_chosen < 0 || static_cast<size_t>(m_chosen) >= m_products.size()) return;
  const MShopArticle& article = m_products[static_cast<size_t>(m_chosen)].article;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("購入する", "キャンセル", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setTag(kTagConfirm);
  auto* confirm = dynamic_cast<CCBPartsContainerGuildBuyConfirm*>(
      Util::loadCustomParts(kConfirmLayout, CCBPartsContainerGuildBuyConfirmBuilderLoader::loader()));
  // The confirm part is optional: if it cannot be loaded, the popup still opens without the price
  // and fund details.
  if (confirm) {
    // The fund comes from the manager's product list answer, so it is as recent as the last list
    // request.
    const int fund = GuildManager::sharedManager()->getApiShopProductListParam().guild.fund;
    confirm->setData(article.title, static_cast<unsigned int>(article.price), static_cast<unsigned int>(fund),
                     article.articleImagePath);
    popup->setContainer(confirm);
  }
  addToRunningScene(popup);
}

void CCBSceneGuildShop::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // This scene is the delegate of both popups, so the tag check keeps the purchase tied to the
  // confirmation alone.
  if (!popup || popup->getTag() != kTagConfirm || !m_shopWork) return;
  // Checked again because the list may have been replaced since the buy button was pressed.
  if (m_chosen < 0 || static_cast<size_t>(m_chosen) >= m_products.size()) return;
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->showLoadingIndicator(true, false);
  // The server is sent the article's id, not its position, with a quantity of 1. The indicator
  // shown above stays up until the purchase answer hides it.
  const int articleId = m_products[static_cast<size_t>(m_chosen)].article.shopArticleId;
  m_shopWork->ApiRequest(kGuildShopType, static_cast<unsigned int>(articleId), 1, this);
}

void CCBSceneGuildShop::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kTagBought) return;
  // Asking for the list again brings in the products and the fund as they stand after the
  // purchase.
  requestList();
}

void CCBSceneGuildShop::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdGuildTop, true);
}
