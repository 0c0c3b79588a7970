// @file The item corner of the mini room.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemMenu.h"

#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemList.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopItemList.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Runs a small state machine that swaps a choice screen for a shop list, an item list or a sale
// list. Loading the layout binds the nodes and button handlers, and the first onEnter then opens
// the choice. From there a tapped button's tag picks the mode, and setMode drops the current
// screen before it builds the next. The bound nodes may be missing, so each use tests for null.
// Reports from the item list pass through this menu to its own delegate, while the shop list gets
// a separate delegate directly.
const char* const kSource = "CCBPartsVothItemMenu";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsVothItemMenu* CCBPartsVothItemMenu::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothItemMenu>(parent, reader);
}

CCBPartsVothItemMenu* CCBPartsVothItemMenu::createFromCCB() {
  return dynamic_cast<CCBPartsVothItemMenu*>(Util::loadCustomParts(kLayout, CCBPartsVothItemMenuBuilderLoader::loader()));
}

CCBPartsVothItemMenu::~CCBPartsVothItemMenu() {
  // The list holds this menu as a plain pointer and is reference counted, so another holder could
  // keep it alive longer than the menu.
  if (m_itemList) m_itemList->setDelegate(nullptr);
}

void CCBPartsVothItemMenu::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) { m_timeline.keepReader(reader); }

SEL_CCControlHandler CCBPartsVothItemMenu::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names count only for this menu as target; for another target the answer is null.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothItemMenu::pressedButton);
  if (isMemberName(name, "pressedScreen:")) return cccontrol_selector(&CCBPartsVothItemMenu::pressedScreen);
  return nullptr;
}

bool CCBPartsVothItemMenu::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeSelect_")) return bindMember(m_nodeSelect, node, kSource);
  if (isMemberName(name, "ccbNodeAddTarget_")) return bindMember(m_nodeAddTarget, node, kSource);
  if (isMemberName(name, "ccbNodeItemList_")) return bindMember(m_nodeItemList, node, kSource);
  if (isMemberName(name, "ccbNodeItemSell_")) return bindMember(m_nodeItemSell, node, kSource);
  if (isMemberName(name, "ccbLayerColorBg_")) return bindMember(m_layerColorBg, node, kSource);
  if (isMemberName(name, "ccbSpriteNewShop_")) return bindMember(m_newShop, node, kSource);
  return false;
}

// The first entry moves the menu up on a tall screen, the add target and the colour layer
// with it, and opens the choice.
void CCBPartsVothItemMenu::onEnter() {
  CCNode::onEnter();
  m_timeline.listen();
  // onEnter runs again whenever the node re-enters the scene; without this flag the shift would
  // add up, 32 then 64, and the open screen would fall back to the choice.
  if (m_entered) return;
  m_entered = true;
  if (ScreenConst::isTallScreen()) {
    setPositionY(getPositionY() + kTallScreenShift);
    // The child goes down by what the menu went up, +32 - 32 = 0, so added screens keep their
    // place on the display.
    if (m_nodeAddTarget) m_nodeAddTarget->setPositionY(m_nodeAddTarget->getPositionY() - kTallScreenShift);
    if (m_layerColorBg) {
      m_layerColorBg->setPositionY(m_layerColorBg->getPositionY() - kTallScreenShift);
      const CCSize size = m_layerColorBg->getContentSize();
      // The layer grows by 64, twice the shift, at unchanged width.
      m_layerColorBg->setContentSize(CCSize(size.width, size.height + 2 * kTallScreenShift));
    }
  }
  setMode(kModeSelect);
}

void CCBPartsVothItemMenu::setMode(int mode) {
  removeScreens();
  m_mode = mode;
  switch (mode) {
    case kModeSelect:
      show(m_nodeSelect.get(), true);
      show(m_newShop.get(), shopHasNew());
      return;
    case kModeShop:
      show(m_nodeSelect.get(), false);
      m_shopList.reset(CCBPartsVothShopItemList::createFromCCB());
      if (!m_shopList) return engine::errorLine("CCBPartsVothItemMenu: the mini shop list cannot be read");
      m_shopList->setDelegate(m_shopDelegate);
      addScreen(m_shopList.get());
      m_shopList->updateList(CCBPartsVothShopItemList::kListItem);
      return;
    case kModeItemList: return showItemList(CCBPartsVothItemList::kListItem, kListTitle);
    case kModeItemSell: return showItemList(CCBPartsVothItemList::kListSell, kSellTitle);
    default:
      // The bad value was already stored above; going back to the choice keeps both press handlers
      // working, since they ignore other modes.
      m_mode = kModeSelect;
      return engine::errorLine(engine::formatLine("Assert failed: CCBPartsVothItemMenu: mode %d", mode));
  }
}

void CCBPartsVothItemMenu::removeScreens() {
  if (m_shopList) {
    // The delegate is cleared first so that nothing is reported during removal. The RetainPtr
    // keeps the list alive through removeFromParent, and reset comes last.
    m_shopList->setDelegate(nullptr);
    m_shopList->removeFromParent();
    m_shopList.reset();
  }
  if (m_itemList) {
    m_itemList->setDelegate(nullptr);
    m_itemList->removeFromParent();
    m_itemList.reset();
  }
}

void CCBPartsVothItemMenu::addScreen(CCNode* screen) {
  if (m_nodeAddTarget) return m_nodeAddTarget->addChild(screen);
  addChild(screen);
}

// A new list each time: the sale starts without a selection.
void CCBPartsVothItemMenu::showItemList(int listType, const char* title) {
  show(m_nodeSelect.get(), false);
  m_itemList.reset(CCBPartsVothItemList::createFromCCB());
  if (!m_itemList) return engine::errorLine("CCBPartsVothItemMenu: the item list cannot be read");
  // Type, title and delegate are set before addScreen, because adding a child to a running node
  // calls its onEnter at once.
  m_itemList->setListType(listType);
  m_itemList->setInnerHeaderTitle(title);
  m_itemList->setDelegate(this);
  addScreen(m_itemList.get());
}

// New since the last visit of the mini shop; a shop never visited shows the mark.
bool CCBPartsVothItemMenu::shopHasNew() {
  const OMyPageLogTime* seen =
      Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogTime(kShopLogType);
  if (!seen) return true;
  return Work::ShopWork::isShopArticleNew(kShopType, seen->logDatetime);
}

void CCBPartsVothItemMenu::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // A successful tap changes the mode immediately, so a second tap in the same frame is dropped
  // here.
  if (!button || m_mode != kModeSelect) return;
  switch (button->getTag()) {
    // Each mode is the tag plus one: tag 2 gives mode 3, which opens the sale list.
    case 0: return setMode(kModeShop);
    case 1: return setMode(kModeItemList);
    case 2: return setMode(kModeItemSell);
    default: return;
  }
}

void CCBPartsVothItemMenu::pressedScreen(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_mode == kModeSelect && m_delegate) m_delegate->pressedItemMenuBackButton();
}

void CCBPartsVothItemMenu::updateMiniCoin() {
  if (m_delegate) m_delegate->updateMiniCoin();
}
