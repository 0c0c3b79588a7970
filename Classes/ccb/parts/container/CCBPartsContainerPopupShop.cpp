// @file Popup content of a shop.
#include "Classes/ccb/parts/container/CCBPartsContainerPopupShop.h"

#include <algorithm>

#include "Classes/ccb/parts/container/CCBPartsContainerPopupShopDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/Util.h"
#include "data/work/ShopDataWork.h"

// Shows a shop's articles as rows in a scrolling popup body. reloadList drives it: it builds the
// scroll view on first use, loads the shop's articles, narrows them to those the scene names, has
// the inherited list code fill the row holder, and scrolls to the top. Purchases are handled by
// the base class, which reports back through purchaseFinished to the delegate.
CCBPartsContainerPopupShop::~CCBPartsContainerPopupShop() = default;

CCBPartsContainerPopupShop* CCBPartsContainerPopupShop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerPopupShop>(parent, reader);
}

CCBPartsContainerPopupShop* CCBPartsContainerPopupShop::createFromCCB() {
  return dynamic_cast<CCBPartsContainerPopupShop*>(
      Util::loadCustomParts(kLayoutName, CCBPartsContainerPopupShopBuilderLoader::loader()));
}

bool CCBPartsContainerPopupShop::init() { return CCNode::init(); }

void CCBPartsContainerPopupShop::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

// The priority is applied here as well as in makeScrollView, so it is in place whether the view
// was built before or after the panel entered the scene.
void CCBPartsContainerPopupShop::onEnter() {
  CCBPartsShopArticleList::onEnter();
  takeScrollPriority();
}

void CCBPartsContainerPopupShop::takeScrollPriority() {
  // Inside the popup's own content view: ahead of it, so the rows scroll.
  if (m_scrollView) m_scrollView->setTouchPriority(Util::getPopupContainerScrollTouchPriority());
}

// The result follows the order of articles, and an article named by several rows appears once.
// Articles 1, 2, 3 with rows naming 3 and 1 give 1, 3; rows for another shop alone give 1, 2, 3.
std::vector<MShopArticle> CCBPartsContainerPopupShop::offeredInScene(const std::vector<MShopArticle>& articles,
                                                                     const std::vector<MShopSceneArticle>& sceneRows,
                                                                     int shopType) {
  std::vector<MShopArticle> offered;
  for (const MShopArticle& article : articles) {
    const bool named = std::any_of(sceneRows.begin(), sceneRows.end(), [&](const MShopSceneArticle& row) {
      return row.shopType == shopType && row.shopArticleId == article.shopArticleId;
    });
    if (named) offered.push_back(article);
  }
  return offered.empty() ? articles : offered;
}

void CCBPartsContainerPopupShop::makeScrollView() {
  // reloadList calls this on every reload; the view and its row holder are built once and then
  // reused.
  if (m_scrollView) return;
  const CCSize area = getContentSize();
  m_rowHolder.reset(CCNode::create());
  m_rowHolder->setContentSize(CCSize(area.width, 0));
  CCBPartsScrollTemplateView* view = CCBPartsScrollTemplateView::create(area, m_rowHolder.get());
  if (!view) return;
  m_scrollView.reset(view);
  view->setDirection(kCCScrollViewDirectionVertical);
  view->setKeepAboveMinimum(true);
  // A column shorter than the view stays at its top.
  view->setBounceable(true);
  addChild(view);
  takeScrollPriority();
}

void CCBPartsContainerPopupShop::reloadList(ZelvothCommon::eSHOP_TYPE shopType,
                                            ZelvothCommon::eShopSceneType sceneType) {
  // This must come first because it creates the row holder that showArticles fills. Likewise,
  // initialize has to select the shop before its article list is read.
  makeScrollView();
  work().initialize(shopType);
  const std::vector<MShopArticle> offered = offeredInScene(
      work().getMShopArticleList(), Data::ShopDataWork().getMShopSceneArticleListWith(sceneType), shopType);
  const float height = showArticles(shopType, offered, m_rowHolder.get());
  if (!m_scrollView) return;
  const CCSize area = m_scrollView->getViewSize();
  m_scrollView->setContentSize(CCSize(area.width, height));
  // The offset puts the top of the column at the top of the view. A view 300 high gets -200 for
  // 500 of rows and +100 for 200 of rows.
  m_scrollView->setContentOffset(CCPoint(0, area.height - height), false);
}

void CCBPartsContainerPopupShop::purchaseFinished(ShopPurchaseFlow::Outcome outcome) {
  if (m_delegate) m_delegate->purchaseCompleted(outcome == ShopPurchaseFlow::Outcome::kBought);
}
