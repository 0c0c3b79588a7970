// @file One article of the guild shop.
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopCell.h"

#include <cmath>
#include <cstdio>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/guild/EquipmentList/GuildArticleLabels.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopCellDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/guild/GuildShopRules.h"
#include "Classes/core/Util.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows one shop article and decides whether it can be bought. setDataShop fills the texts from
// the article, then asks the shop rules, with the manager's stored product list, for a notice:
// either one notice or the buy button is shown. The touch methods record in m_moved whether the
// finger travelled, and pressedButton checks that before it passes the press to the delegate. The
// nodes must be bound by the layout reader before the cell is filled, as unbound ones are skipped.
constexpr const char* kSource = "CCBPartsGuildShopCell.cpp";

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

CCTouchDispatcher* dispatcher() { return CCDirector::sharedDirector()->getTouchDispatcher(); }
}  // namespace

CCBPartsGuildShopCell* CCBPartsGuildShopCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildShopCell>(parent, reader);
}

CCBPartsGuildShopCell* CCBPartsGuildShopCell::createFromCCB() {
  return dynamic_cast<CCBPartsGuildShopCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildShopCellBuilderLoader::loader()));
}

void CCBPartsGuildShopCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Has to happen before the reader meets the article's picture, whose node class it can build
  // only through this loader.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsGuildShopCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelExplanation_")) return bindMember(m_labelExplanation, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_labelLevel, node, kSource);
  if (isMemberName(name, "ccbLabelPrice_")) return bindMember(m_labelPrice, node, kSource);
  if (isMemberName(name, "ccbButtonBuy_")) return bindMember(m_buttonBuy, node, kSource);
  if (isMemberName(name, "ccbNodeBuy_")) return bindMember(m_nodeBuy, node, kSource);
  if (isMemberName(name, "ccbLabelLevelInsufficiency_")) return bindMember(m_labelLevelInsufficiency, node, kSource);
  if (isMemberName(name, "ccbLabelCapitalInsufficiency_")) {
    return bindMember(m_labelCapitalInsufficiency, node, kSource);
  }
  if (isMemberName(name, "ccbLabelNotLeader_")) return bindMember(m_labelNotLeader, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsGuildShopCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  // The layout's button is a control, resolved below, so no menu item handler is offered.
  return nullptr;
}

SEL_CCControlHandler CCBPartsGuildShopCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBPartsGuildShopCell::pressedButton);
}

void CCBPartsGuildShopCell::onEnter() {
  CCNode::onEnter();
  // The last argument leaves touches unswallowed, so the buy button and the scrolling list still
  // receive them.
  dispatcher()->addTargetedDelegate(this, Util::getPopupFrameTouchPriority(), false);
}

void CCBPartsGuildShopCell::onExit() {
  // Pairs with the registration in onEnter, so that the dispatcher sends nothing to a cell that
  // has left the stage.
  dispatcher()->removeDelegate(this);
  CCNode::onExit();
}

bool CCBPartsGuildShopCell::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  m_touchDown = convertToNodeSpace(touch->getLocation());
  // Each touch starts afresh; a drag earlier on must not block the next press.
  m_moved = false;
  return true;
}

void CCBPartsGuildShopCell::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) {
  const CCPoint up = convertToNodeSpace(touch->getLocation());
  // Both points are in the cell's own coordinates, and each axis is tested alone. From (20, 30) to
  // (20, 42) is 12 on the y axis, over the tolerance of 10, so the cell is marked; exactly 10 is
  // not enough.
  if (std::fabs(up.x - m_touchDown.x) > kMoveTolerance || std::fabs(up.y - m_touchDown.y) > kMoveTolerance) {
    m_moved = true;
  }
}

void CCBPartsGuildShopCell::setDataShop(const MShopArticle& article, int index) {
  m_article = article;
  if (m_thumb) m_thumb->setDelegate(this);
  GuildArticleLabels::fill(article, m_thumb.get(), m_labelName.get(), m_labelExplanation.get(), m_labelLevel.get());
  char price[32];
  // A price takes at most 11 characters, and the unit 9 bytes in UTF-8, so the buffer holds any
  // int.
  std::snprintf(price, sizeof price, "%dコイン", article.price);
  setText(m_labelPrice.get(), price);

  // All three notices are hidden first, since a cell filled a second time could otherwise keep the
  // notice of its former article.
  show(m_labelNotLeader.get(), false);
  show(m_labelLevelInsufficiency.get(), false);
  show(m_labelCapitalInsufficiency.get(), false);
  GuildManager* guilds = GuildManager::sharedManager();
  // The answer depends on whether the player is the guild's master and on the stored product list,
  // so both must be current when the cell is filled. It is not worked out again later; a change
  // needs another setDataShop.
  const GuildShopRules::CellNotice notice =
      GuildShopRules::cellNotice(guilds->isMaster(), guilds->getApiShopProductListParam(), article);
  switch (notice) {
    case GuildShopRules::CellNotice::kNotLeader: show(m_labelNotLeader.get(), true); break;
    case GuildShopRules::CellNotice::kLevelInsufficiency: show(m_labelLevelInsufficiency.get(), true); break;
    case GuildShopRules::CellNotice::kCapitalInsufficiency: show(m_labelCapitalInsufficiency.get(), true); break;
    case GuildShopRules::CellNotice::kNone: break;
  }
  // The buy node appears only without a notice, so an article that cannot be bought offers no
  // button.
  show(m_nodeBuy.get(), notice == GuildShopRules::CellNotice::kNone);
  // The tag is how the shop learns which article was pressed: index 2 becomes tag 2 and reaches
  // the shop's delegate as pressedBuyButton(2).
  if (m_buttonBuy) m_buttonBuy->setTag(index);
}

void CCBPartsGuildShopCell::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  if (m_moved || !m_delegate) return;
  // The sender is passed on unchanged, because the receiver reads the article's index from its
  // tag.
  m_delegate->pressedButton(sender);
}
