// @file The holder of the room scene's panels.
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothRoomEtc.h"

#include "Classes/ccb/parts/miniVoth/VothRoomViewTable.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectCommunication.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControl.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControlDelegate.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothGreeting.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothMessage.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothOtherUserInfo.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/RetainPtr.h"

using namespace Zorvik::CCB::Parts;

namespace {

using Views = VothRoomViewTable;

CCNode* notBuilt(const char* part) {
  return engine::errorLineReturn<CCNode*>(nullptr, std::string("CCBPartsVothRoomEtc: ") + part + " is not built");
}

// One maker per panel; `scene` is the holder's parent.

// The room footer comes with the footers' work (refreshed with updateDisp when made).
CCNode* makeRoomFooter(CCNode* /*scene*/) { return notBuilt("CCBPartsVothRoomFooter"); }
// The communication panel comes with the communication panels' work.
CCNode* makeCommunication(CCNode* /*scene*/) { return notBuilt("CCBPartsVothCommunication"); }
CCNode* makeSelectCommunication(CCNode* scene) {
  CCBPartsVothSelectCommunication* panel = CCBPartsVothSelectCommunication::createFromCCB();
  if (panel) panel->setDelegate(dynamic_cast<CCBPartsVothSelectCommunicationDelegate*>(scene));
  return panel;
}
// The deck panel comes with the deck's work.
CCNode* makeDeck(CCNode* /*scene*/) { return notBuilt("CCBPartsVothDeck"); }
// The character list comes with the deck's work.
CCNode* makeCharaList(CCNode* /*scene*/) { return notBuilt("CCBPartsVothCharaList"); }
// The item setting comes with the skill board's work.
CCNode* makeItemSetting(CCNode* /*scene*/) { return notBuilt("CCBPartsVothItemSetting"); }
// The shop list comes with the shop's work.
CCNode* makeShopItemList(CCNode* /*scene*/) { return notBuilt("CCBPartsVothShopItemList"); }
// The skill board comes with its own work.
CCNode* makeSkillBoard(CCNode* /*scene*/) { return notBuilt("CCBPartsVothSkillBoard"); }
// The item menu comes with the shop's work.
CCNode* makeItemMenu(CCNode* /*scene*/) { return notBuilt("CCBPartsVothItemMenu"); }
// The interior menu comes with the footers' work.
CCNode* makeInteriorMenu(CCNode* /*scene*/) { return notBuilt("CCBPartsVothInteriorMenu"); }
CCNode* makeInteriorControl(CCNode* scene) {
  CCBPartsVothInteriorControl* panel = CCBPartsVothInteriorControl::createFromCCB();
  if (panel) panel->setDelegate(dynamic_cast<CCBPartsVothInteriorControlDelegate*>(scene));
  return panel;
}
// The visit footer comes with the footers' work.
CCNode* makeOtherRoomFooter(CCNode* /*scene*/) { return notBuilt("CCBPartsVothOtherRoomFooter"); }
CCNode* makeOtherUserInfo(CCNode* /*scene*/) { return CCBPartsVothOtherUserInfo::createFromCCB(); }
CCNode* makeMessage(CCNode* /*scene*/) { return CCBPartsVothMessage::createFromCCB(); }
CCNode* makeGreeting(CCNode* /*scene*/) { return CCBPartsVothGreeting::createFromCCB(); }

// The out animation of a panel, by its tag. The panels that are not built have no child yet;
// each adds its out here when it comes: playAnime(0) of the footers and of the communication
// panel, playOutAnime of the interior menu, deck, character list, skill board, shop list and item
// menu, playAnimation(2) of the item setting.
void playOut(CCNode* child) {
  switch (child->getTag()) {
    case Views::kPanelSelectCommunication:
      if (auto* panel = dynamic_cast<CCBPartsVothSelectCommunication*>(child)) panel->playOutAnime();
      return;
    case Views::kPanelInteriorControl:
      if (auto* panel = dynamic_cast<CCBPartsVothInteriorControl*>(child)) panel->playOutAnime();
      return;
    case Views::kPanelOtherUserInfo:
    case Views::kPanelMessage:
    case Views::kPanelGreeting:
      if (auto* panel = dynamic_cast<CCBPartsVothRoomOverlay*>(child)) panel->playOutAnime();
      return;
    default: return;
  }
}

}  // namespace

CCBPartsVothRoomEtc* CCBPartsVothRoomEtc::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothRoomEtc>(parent, reader);
}

CCBPartsVothRoomEtc* CCBPartsVothRoomEtc::create() { return createPart<CCBPartsVothRoomEtc>(nullptr, nullptr); }

CCNode* CCBPartsVothRoomEtc::fetch(int tag, Maker maker) {
  if (CCNode* existing = getChildByTag(tag)) return existing;
  CCNode* panel = maker(getParent());
  if (!panel) return nullptr;
  addChild(panel, 0, tag);
  return panel;
}

CCNode* CCBPartsVothRoomEtc::getRoomFooterNode() { return fetch(Views::kPanelRoomFooter, &makeRoomFooter); }
CCNode* CCBPartsVothRoomEtc::getCommunicationNode() { return fetch(Views::kPanelCommunication, &makeCommunication); }
CCBPartsVothSelectCommunication* CCBPartsVothRoomEtc::getVothSelectCommunicationNode() {
  return dynamic_cast<CCBPartsVothSelectCommunication*>(fetch(Views::kPanelSelectCommunication, &makeSelectCommunication));
}
CCNode* CCBPartsVothRoomEtc::getVothDeckNode() { return fetch(Views::kPanelDeck, &makeDeck); }
CCNode* CCBPartsVothRoomEtc::getVothCharaListNode() { return fetch(Views::kPanelCharaList, &makeCharaList); }
CCNode* CCBPartsVothRoomEtc::getVothItemSettingNode() { return fetch(Views::kPanelItemSetting, &makeItemSetting); }
CCNode* CCBPartsVothRoomEtc::getVothShopItemListNode() { return fetch(Views::kPanelShopItemList, &makeShopItemList); }
CCNode* CCBPartsVothRoomEtc::getVothSkillBoardNode() { return fetch(Views::kPanelSkillBoard, &makeSkillBoard); }
CCNode* CCBPartsVothRoomEtc::getVothItemMenuNode() { return fetch(Views::kPanelItemMenu, &makeItemMenu); }
CCNode* CCBPartsVothRoomEtc::getVothInteriorMenuNode() { return fetch(Views::kPanelInteriorMenu, &makeInteriorMenu); }
CCBPartsVothInteriorControl* CCBPartsVothRoomEtc::getVothInteriorControlNode() {
  return dynamic_cast<CCBPartsVothInteriorControl*>(fetch(Views::kPanelInteriorControl, &makeInteriorControl));
}
CCNode* CCBPartsVothRoomEtc::getOtherRoomFooterNode() { return fetch(Views::kPanelOtherRoomFooter, &makeOtherRoomFooter); }
CCBPartsVothOtherUserInfo* CCBPartsVothRoomEtc::getOtherUserInfoNode() {
  return dynamic_cast<CCBPartsVothOtherUserInfo*>(fetch(Views::kPanelOtherUserInfo, &makeOtherUserInfo));
}
CCBPartsVothMessage* CCBPartsVothRoomEtc::getMessageNode() {
  return dynamic_cast<CCBPartsVothMessage*>(fetch(Views::kPanelMessage, &makeMessage));
}
CCBPartsVothGreeting* CCBPartsVothRoomEtc::getGreetingNode() {
  return dynamic_cast<CCBPartsVothGreeting*>(fetch(Views::kPanelGreeting, &makeGreeting));
}

CCNode* CCBPartsVothRoomEtc::getPanelNode(int tag) {
  switch (tag) {
    case Views::kPanelRoomFooter: return getRoomFooterNode();
    case Views::kPanelCommunication: return getCommunicationNode();
    case Views::kPanelSelectCommunication: return getVothSelectCommunicationNode();
    case Views::kPanelDeck: return getVothDeckNode();
    case Views::kPanelCharaList: return getVothCharaListNode();
    case Views::kPanelItemSetting: return getVothItemSettingNode();
    case Views::kPanelShopItemList: return getVothShopItemListNode();
    case Views::kPanelSkillBoard: return getVothSkillBoardNode();
    case Views::kPanelItemMenu: return getVothItemMenuNode();
    case Views::kPanelInteriorMenu: return getVothInteriorMenuNode();
    case Views::kPanelInteriorControl: return getVothInteriorControlNode();
    case Views::kPanelOtherRoomFooter: return getOtherRoomFooterNode();
    case Views::kPanelOtherUserInfo: return getOtherUserInfoNode();
    case Views::kPanelMessage: return getMessageNode();
    case Views::kPanelGreeting: return getGreetingNode();
    default: return nullptr;
  }
}

void CCBPartsVothRoomEtc::removePartsNode() {
  CCArray* children = getChildren();
  if (!children) return;
  // A copy: a panel without a timeline leaves at once.
  engine::RetainPtr<CCArray> panels(CCArray::createWithArray(children));
  for (unsigned i = 0; i < panels->count(); ++i) playOut(static_cast<CCNode*>(panels->objectAtIndex(i)));
}

void CCBPartsVothRoomEtc::setViewType(int viewType) {
  m_viewType = viewType;
  removePartsNode();
  const int tag = Views::panelTagOf(viewType);
  if (tag == Views::kNoPanel) return;
  if (CCNode* panel = getPanelNode(tag)) panel->setVisible(true);
}
