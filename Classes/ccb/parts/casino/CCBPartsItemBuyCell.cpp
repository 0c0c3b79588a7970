// @file One chip article of the casino shop: picture, name, detail, buy button and the rest badge.
#include "Classes/ccb/parts/casino/CCBPartsItemBuyCell.h"

#include <string>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one shop article and passes a press of its buy button on to a delegate. The layout reader
// first binds the child nodes and the button's selector, then the owner fills in the article and
// the rest count. A press hands back the stored article id together with the cell itself. Each
// child is checked before use, so a layout lacking one still works without it.
const char* const kSource = "Classes/ccb/parts/casino/CCBPartsItemBuyCell";

}  // namespace

CCBPartsItemBuyCell* CCBPartsItemBuyCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsItemBuyCell>(parent, reader);
}

CCBPartsItemBuyCell* CCBPartsItemBuyCell::createFromCCB() {
  return dynamic_cast<CCBPartsItemBuyCell*>(Util::loadCustomParts(kLayout, CCBPartsItemBuyCellBuilderLoader::loader()));
}

void CCBPartsItemBuyCell::onEnter() {
  CCNode::onEnter();
  // This runs at each entry and replaces a priority set earlier, so a caller wanting another value
  // has to set it after the cell has entered.
  setTouchPriority(Util::getPopupScrollViewToucnPriority());
}

void CCBPartsItemBuyCell::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsItemBuyCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsItemBuyCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The name includes the colon and must match the layout's selector exactly; other names resolve
  // to nothing.
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsItemBuyCell::pressed);
  return nullptr;
}

bool CCBPartsItemBuyCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbDetailLabel_")) return bindMember(m_detailLabel, node, kSource);
  if (isMemberName(name, "ccbNameLabel_")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbCellImage_")) return bindMember(m_cellImage, node, kSource);
  if (isMemberName(name, "ccbControlButton_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbRestCountLabel_")) return bindMember(m_restCountLabel, node, kSource);
  if (isMemberName(name, "ccbRestBadge_")) return bindMember(m_restBadge, node, kSource);
  return false;
}

void CCBPartsItemBuyCell::setMShopArticle(const MShopArticle& article) {
  // The id is kept apart from the picture and labels, so a press reports the right article even if
  // some of those are not bound.
  m_articleId = article.shopArticleId;
  if (m_cellImage) Zorvik::CCB::Parts::showLookedUpImage(m_cellImage.get(), article.articleImagePath);
  if (m_nameLabel) m_nameLabel->setString(article.title);
  if (m_detailLabel) m_detailLabel->setString(article.description);
}

void CCBPartsItemBuyCell::setRestCount(int count) {
  // The test is for zero alone, so a negative count would also show the badge. The label is
  // written even while the badge is hidden.
  if (m_restBadge) m_restBadge->setVisible(count != 0);
  if (m_restCountLabel) m_restCountLabel->setString(std::to_string(count).c_str());
}

void CCBPartsItemBuyCell::setTouchPriority(int priority) {
  if (m_button) m_button->setTouchPriority(priority);
}

void CCBPartsItemBuyCell::pressed(CCObject* /*sender*/, unsigned int /*event*/) {
  // Before setMShopArticle has run the id passed on is 0. Without a delegate the press is dropped.
  if (m_delegate) m_delegate->pressedBuyCell(m_articleId, this);
}

CCBPartsItemBuyCell::~CCBPartsItemBuyCell() { m_delegate = nullptr; }
