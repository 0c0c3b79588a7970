// @file One article of the shop panels.
#include "Classes/ccb/parts/container/CCBPartsShopArticleCell.h"

#include "Classes/ccb/parts/container/ShopArticleRow.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one shop article and reports presses of its buy button. The layout supplies the labels and
// the button by name and connects the button to pressedBuy. The owner passes a row to setRow and
// sets onBuyPressed; the cell itself buys nothing. A press reaches the owner only if the button is
// enabled and the touch was not a scroll.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsShopArticleCell";

void show(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// Whether the touch that ends on the cell dragged a scroll view the cell stands in (the
// template view remembers it past the end of the touch, which it may hear first).
bool endsADrag(CCNode* node) {
  // Starts at the parent and lets the nearest scrolling ancestor of either kind decide; views
  // further out are not asked. A cell outside any scroll view reaches the end, and its press
  // counts.
  for (CCNode* up = node->getParent(); up; up = up->getParent()) {
    if (auto* view = dynamic_cast<CCBPartsScrollTemplateView*>(up)) return view->isMoved();
    if (auto* scroll = dynamic_cast<CCScrollView*>(up)) return scroll->isTouchMoved();
  }
  return false;
}

}  // namespace

CCBPartsShopArticleCell::~CCBPartsShopArticleCell() = default;

CCBPartsShopArticleCell* CCBPartsShopArticleCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsShopArticleCell>(parent, reader);
}

CCBPartsShopArticleCell* CCBPartsShopArticleCell::createFromCCB() {
  return dynamic_cast<CCBPartsShopArticleCell*>(
      Util::loadCustomParts(kLayoutName, CCBPartsShopArticleCellBuilderLoader::loader()));
}

bool CCBPartsShopArticleCell::init() { return CCNode::init(); }

void CCBPartsShopArticleCell::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

// The priority is set each time the cell enters the scene, when the button has long been bound.
void CCBPartsShopArticleCell::onEnter() {
  CCNode::onEnter();
  if (m_buy) m_buy->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
}

// Null for another target or name leaves that control without a handler from this cell.
SEL_CCControlHandler CCBPartsShopArticleCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedBuy:")) return cccontrol_selector(&CCBPartsShopArticleCell::pressedBuy);
  return nullptr;
}

bool CCBPartsShopArticleCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbLabelPrice_")) return bindMember(m_price, node, kSource);
  if (isMemberName(name, "ccbLabelRest_")) return bindMember(m_rest, node, kSource);
  if (isMemberName(name, "ccbBtnBuy_")) return bindMember(m_buy, node, kSource);
  return false;
}

// Can be repeated on the same cell: the button is enabled again if the new row is not sold out.
void CCBPartsShopArticleCell::setRow(const ShopArticleRow& row) {
  show(m_title.get(), row.article.title);
  show(m_price.get(), row.priceText());
  show(m_rest.get(), row.restText());
  if (m_buy) m_buy->setEnabled(!row.isSoldOut());
}

void CCBPartsShopArticleCell::pressedBuy(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Without a bound button nothing is reported, even if this is called directly.
  if (!m_buy || !m_buy->isEnabled() || endsADrag(this)) return;
  // The test is needed because calling an empty std::function throws.
  if (onBuyPressed) onBuyPressed();
}
