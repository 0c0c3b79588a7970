// @file The interior menu.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorMenu.h"

#include <algorithm>

#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCell.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorList.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellList.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Switches between a choice screen and one hosted list at a time. setMode drops the previous list,
// then either shows the choice or builds the shop, owned or sell list under the target node. For
// shop and owned lists, showList first takes a pending place or trial request from the shared
// hand-over record, so the list can reopen where the player left it. Reports from the hosted list
// come back through the delegate overrides and are passed on to the menu's own delegate, if one is
// set.
const char* const kSource = "CCBPartsVothInteriorMenu";

// Accepts null because a layout need not contain the node.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Where the list opens: the category, the interior, and a purchase to ask after a trial.
struct ListStart {
  int category { 0 };
  int interiorId { 0 };
  int shopArticleId { 0 };
  bool found { false };
  bool buyAfterTrial { false };
};

// Takes the place or trial request out of the hand-over record.
ListStart takeListStart() {
  ListStart start;
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  Data::MinivothGameData record;
  if (!manager->getMinivothGameData(&record)) return start;
  if (record.placeFlg) {
    start = { record.placeCategory, record.placeInteriorId, 0, true, false };
    record.placeFlg = false;
  } else if (record.trialFlg) {
    // trialSettingFlg becomes buyAfterTrial: the trial ended with the wish to buy, so the question
    // is asked on return.
    start = { record.trialCategory, record.trialInteriorId, record.trialShopArticleId, true, record.trialSettingFlg };
    record.trialFlg = false;
    record.trialSettingFlg = false;
  }
  manager->setMinivothGameData(&record);
  return start;
}

// One log entry with a non-zero isNew is enough; no record or an empty log gives false.
bool shopHasNew() {
  Data::MinivothGameData record;
  if (!Data::GameDataManager::sharedManager()->getMinivothGameData(&record)) return false;
  const auto& log = record.interiorShopArticleLogList;
  return std::any_of(log.begin(), log.end(), [](const OShopArticleLog& entry) { return entry.isNew != 0; });
}

}  // namespace

CCBPartsVothInteriorMenu* CCBPartsVothInteriorMenu::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorMenu>(parent, reader);
}

// The dynamic_cast also gives null when the root of the layout is not this class.
CCBPartsVothInteriorMenu* CCBPartsVothInteriorMenu::createFromCCB() {
  return dynamic_cast<CCBPartsVothInteriorMenu*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorMenuBuilderLoader::loader()));
}

void CCBPartsVothInteriorMenu::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) { m_timeline.keepReader(reader); }

SEL_CCControlHandler CCBPartsVothInteriorMenu::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Accepts only names addressed to this object, so a nested part's selectors are not bound to the
  // menu.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothInteriorMenu::pressedButton);
  if (isMemberName(name, "pressedScreen:")) return cccontrol_selector(&CCBPartsVothInteriorMenu::pressedScreen);
  return nullptr;
}

bool CCBPartsVothInteriorMenu::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeSelect_")) return bindMember(m_nodeSelect, node, kSource);
  if (isMemberName(name, "ccbNodeAddTarget_")) return bindMember(m_nodeAddTarget, node, kSource);
  if (isMemberName(name, "ccbSpriteNewShop_")) return bindMember(m_newShop, node, kSource);
  return false;
}

// The shift is added to the current position, so the flag keeps a second onEnter from moving the
// menu again. Example: 640 x 1136 gives 1.775, above 1.7, and moves it up by 32; 640 x 960 gives
// 1.5 and leaves it. The width test avoids a division by zero.
void CCBPartsVothInteriorMenu::onEnter() {
  CCNode::onEnter();
  m_timeline.listen();
  if (m_tallScreenDone) return;
  m_tallScreenDone = true;
  const CCSize window = CCDirector::sharedDirector()->getWinSize();
  if (window.width > 0 && window.height / window.width > kTallScreenRatio) {
    setPositionY(getPosition().y + kTallScreenShift);
  }
}

// Calling it with the current mode rebuilds the list from scratch. The delegate is cleared before
// removal, so a list that something else still retains can no longer report here. The shop badge
// is read again each time the choice is shown.
void CCBPartsVothInteriorMenu::setMode(int mode) {
  m_mode = mode;
  if (m_list) {
    m_list->setDelegate(nullptr);
    m_list->removeFromParent();
    m_list.reset();
  }
  if (m_sellList) {
    m_sellList->setDelegate(nullptr);
    m_sellList->removeFromParent();
    m_sellList.reset();
  }
  if (mode == kModeSelect) {
    show(m_nodeSelect.get(), true);
    show(m_newShop.get(), shopHasNew());
    return;
  }
  show(m_nodeSelect.get(), false);
  if (mode == kModeSell) return showSellList();
  showList(mode);
}

// Falls back to the menu itself when the layout has no target node.
void CCBPartsVothInteriorMenu::addToTarget(CCNode* screen) {
  if (m_nodeAddTarget) return m_nodeAddTarget->addChild(screen);
  addChild(screen);
}

// The delegate is set before createInteriorList, so a report made during it reaches the menu. If
// the layout cannot be read, the mode stays kModeSell and the footer back button still returns to
// the choice.
void CCBPartsVothInteriorMenu::showSellList() {
  m_sellList.reset(CCBPartsVothInteriorSellList::createFromCCB());
  if (!m_sellList) return engine::errorLine("CCBPartsVothInteriorMenu: the interior sell list cannot be read");
  m_sellList->setDelegate(this);
  addToTarget(m_sellList.get());
  m_sellList->createInteriorList();
}

// setList has to come first because setInteriorCellMode searches the current category. Example: a
// trial of interior 15 in category 2 under article 900, with the buy wish set, runs setList(shop,
// 2, 15), createBuyCheckPopup(900, true) and setInteriorCellMode(15). Without a request the list
// opens at category 0 with no interior to scroll to.
void CCBPartsVothInteriorMenu::showList(int mode) {
  const ListStart start = takeListStart();
  m_list.reset(CCBPartsVothInteriorList::createFromCCB());
  if (!m_list) return engine::errorLine("CCBPartsVothInteriorMenu: the interior list cannot be read");
  m_list->setDelegate(this);
  addToTarget(m_list.get());
  if (mode == kModeShop) {
    m_list->setList(CCBPartsVothInteriorCell::kTypeShop, start.category, start.interiorId);
    if (start.buyAfterTrial) m_list->createBuyCheckPopup(start.shopArticleId, true);
  } else {
    m_list->setList(CCBPartsVothInteriorCell::kTypeHave, start.category, start.interiorId);
  }
  if (start.found) m_list->setInteriorCellMode(start.interiorId);
}

// Goes back one level per press: detail to grid, then list to choice. On the choice it does
// nothing.
void CCBPartsVothInteriorMenu::pressFooterBackButton() {
  if ((m_mode == kModeShop || m_mode == kModeHave) && m_list && m_list->isDetailMode()) {
    return m_list->backSelectInterior();
  }
  if (m_mode != kModeSelect) setMode(kModeSelect);
}

void CCBPartsVothInteriorMenu::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // A press that arrives after the choice has been left is ignored, so it cannot replace the open
  // list.
  if (!button || m_mode != kModeSelect) return;
  // The button tags are one below the modes: tag 0 opens mode 1, tag 2 opens mode 3.
  switch (button->getTag()) {
    case 0: return setMode(kModeShop);
    case 1: return setMode(kModeHave);
    case 2: return setMode(kModeSell);
    default: return;
  }
}

void CCBPartsVothInteriorMenu::pressedScreen(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_mode == kModeSelect && m_delegate) m_delegate->pressedInteriorMenuBackButton();
}

// The coins change with either outcome, but the tried interior becomes a real one only if it was
// placed; one sent to the present box leaves the room alone.
void CCBPartsVothInteriorMenu::buyShopInterior(bool placed) {
  if (!m_delegate) return;
  m_delegate->updateMiniCoin();
  if (placed) m_delegate->updateTrialInteriorData();
}

void CCBPartsVothInteriorMenu::selectAddInterior() {
  if (m_delegate) m_delegate->selectAddInterior();
}

void CCBPartsVothInteriorMenu::selectShopInteriorSetting() {
  if (m_delegate) m_delegate->selectShopInteriorSetting();
}

void CCBPartsVothInteriorMenu::cancelInterior() {
  if (m_delegate) m_delegate->requestCancelInterior();
}

// Selling changes the mini coins, so the display is refreshed.
void CCBPartsVothInteriorMenu::sellMinivothInterior() {
  if (m_delegate) m_delegate->updateMiniCoin();
}

void CCBPartsVothInteriorMenu::stockMinivothInterior(CCBPartsVothInteriorSellList* sellList,
                                                     const std::vector<IUserMinivothInterior>& interiors) {
  if (m_delegate) m_delegate->stockMinivothInterior(sellList, interiors);
}
