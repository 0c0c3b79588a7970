// @file The shop menu's list.
#include "Classes/ccb/parts/container/CCBPartsShopListContainer.h"

#include "Classes/ccb/parts/container/CCBPartsShopListContainerDelegate.h"
#include "Classes/core/Util.h"

// Fills the list with one shop's articles through the shop work and passes accepted purchases on
// to the delegate. The rows, the buy buttons and the purchase popups come from the base class.
CCBPartsShopListContainer::~CCBPartsShopListContainer() = default;

CCBPartsShopListContainer* CCBPartsShopListContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsShopListContainer>(parent, reader);
}

CCBPartsShopListContainer* CCBPartsShopListContainer::createFromCCB() {
  return dynamic_cast<CCBPartsShopListContainer*>(
      Util::loadCustomParts(kLayoutName, CCBPartsShopListContainerBuilderLoader::loader()));
}

bool CCBPartsShopListContainer::init() { return CCNode::init(); }

void CCBPartsShopListContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsShopListContainer::setStatus(ZelvothCommon::eSHOP_TYPE shopType) {
  // The work is set to the shop first, because the article list below is read from that same work.
  work().initialize(shopType);
  // The part is its own holder, so its own height becomes the stack's.
  showArticles(shopType, work().getMShopArticleList(), this);
}

void CCBPartsShopListContainer::purchaseFinished(ShopPurchaseFlow::Outcome outcome) {
  if (outcome == ShopPurchaseFlow::Outcome::kBought && m_delegate) m_delegate->completeBuyItem();
}
