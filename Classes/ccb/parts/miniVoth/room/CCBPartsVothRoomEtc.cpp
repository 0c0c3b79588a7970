// @file The holder of the room scene's panels.
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothRoomEtc.h"

#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaList.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeck.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemMenu.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSetting.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothOtherRoomFooter.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothRoomFooter.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopItemList.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoard.h"
#include "Classes/ccb/parts/miniVoth/VothRoomViewTable.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothCommunication.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectCommunication.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControl.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControlDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorMenu.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothGreeting.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothMessage.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothOtherUserInfo.h"
#include "engine/layout/RetainPtr.h"

using namespace Zorvik::CCB::Parts;

namespace {

using Views = VothRoomViewTable;

// The panel of a layout with the scene as its delegate when the scene implements the panel's
// delegate interface; `scene` is the holder's parent.
template <typename Panel, typename Delegate>
Panel* makeWithDelegate(CCNode* scene) {
  // Panel and Delegate are both given by the caller, as neither can be deduced from the scene. A
  // layout that cannot be read gives null, which the makers pass on.
  Panel* panel = Panel::createFromCCB();
  // A cast from the node to an interface it may also implement; a null scene, or one without that
  // interface, sets a null delegate and the panel is still returned.
  if (panel) panel->setDelegate(dynamic_cast<Delegate*>(scene));
  return panel;
}

CCNode* makeRoomFooter(CCNode* scene) {
  auto* footer = makeWithDelegate<CCBPartsVothRoomFooter, CCBPartsVothRoomFooterDelegate>(scene);
  // Runs only when the footer is made; fetch returns an existing footer without refreshing it.
  if (footer) footer->updateDisp();
  return footer;
}
CCNode* makeCommunication(CCNode* scene) {
  return makeWithDelegate<CCBPartsVothCommunication, CCBPartsVothCommunicationDelegate>(scene);
}
CCNode* makeSelectCommunication(CCNode* scene) {
  return makeWithDelegate<CCBPartsVothSelectCommunication, CCBPartsVothSelectCommunicationDelegate>(scene);
}
CCNode* makeDeck(CCNode* scene) { return makeWithDelegate<CCBPartsVothDeck, CCBPartsVothDeckDelegate>(scene); }
CCNode* makeCharaList(CCNode* scene) {
  return makeWithDelegate<CCBPartsVothCharaList, CCBPartsVothCharaListDelegate>(scene);
}
CCNode* makeItemSetting(CCNode* scene) {
  return makeWithDelegate<CCBPartsVothItemSetting, CCBPartsVothItemSettingDelegate>(scene);
}
// The shop list opens on the mini shop; the scene switches it to the invitations.
CCNode* makeShopItemList(CCNode* scene) {
  auto* list = makeWithDelegate<CCBPartsVothShopItemList, CCBPartsVothShopItemListDelegate>(scene);
  // Chosen only on creation, so a list that is still a child keeps the contents it was last
  // switched to.
  if (list) list->updateList(CCBPartsVothShopItemList::kListItem);
  return list;
}
CCNode* makeSkillBoard(CCNode* scene) {
  return makeWithDelegate<CCBPartsVothSkillBoard, CCBPartsVothSkillBoardDelegate>(scene);
}
// The item menu hands the scene on to the shop list it opens.
CCNode* makeItemMenu(CCNode* scene) {
  auto* menu = makeWithDelegate<CCBPartsVothItemMenu, CCBPartsVothItemMenuDelegate>(scene);
  // A second interface of the same scene, looked up separately: the scene may implement one and
  // not the other.
  if (menu) menu->setShopListDelegate(dynamic_cast<CCBPartsVothShopItemListDelegate*>(scene));
  return menu;
}
CCNode* makeInteriorMenu(CCNode* scene) {
  return makeWithDelegate<CCBPartsVothInteriorMenu, CCBPartsVothInteriorMenuDelegate>(scene);
}
CCNode* makeInteriorControl(CCNode* scene) {
  return makeWithDelegate<CCBPartsVothInteriorControl, CCBPartsVothInteriorControlDelegate>(scene);
}
CCNode* makeOtherRoomFooter(CCNode* scene) {
  return makeWithDelegate<CCBPartsVothOtherRoomFooter, CCBPartsVothOtherRoomFooterDelegate>(scene);
}
// This maker and the next two ignore the scene and set no delegate. The greeting panel drops its
// coin updates until its setDelegate is called.
CCNode* makeOtherUserInfo(CCNode* /*scene*/) { return CCBPartsVothOtherUserInfo::createFromCCB(); }
CCNode* makeMessage(CCNode* /*scene*/) { return CCBPartsVothMessage::createFromCCB(); }
CCNode* makeGreeting(CCNode* /*scene*/) { return CCBPartsVothGreeting::createFromCCB(); }

template <typename Panel>
void playOutOf(CCNode* child) {
  // The cast guards against a child whose class does not fit its tag; such a child is left as it
  // is.
  if (auto* panel = dynamic_cast<Panel*>(child)) panel->playOutAnime();
}

template <typename Footer>
void playFooterOut(CCNode* child) {
  // The footers have no separate out method in use here; false asks playAnime for the way out.
  if (auto* footer = dynamic_cast<Footer*>(child)) footer->playAnime(false);
}

// The out animation of a panel, by its tag: the item setting's is its playAnimation(2), the
// others' their playOutAnime.
void playOut(CCNode* child) {
  // The tag is the one fetch gave the panel when adding it. A new kind of panel needs a case here
  // as well as in getPanelNode, or it stays in place when the view changes.
  switch (child->getTag()) {
    case Views::kPanelItemSetting:
      if (auto* setting = dynamic_cast<CCBPartsVothItemSetting*>(child)) setting->playAnimation(2);
      return;
    case Views::kPanelRoomFooter: playFooterOut<CCBPartsVothRoomFooter>(child); return;
    case Views::kPanelOtherRoomFooter: playFooterOut<CCBPartsVothOtherRoomFooter>(child); return;
    case Views::kPanelCommunication: playOutOf<CCBPartsVothCommunication>(child); return;
    case Views::kPanelSelectCommunication: playOutOf<CCBPartsVothSelectCommunication>(child); return;
    case Views::kPanelDeck: playOutOf<CCBPartsVothDeck>(child); return;
    case Views::kPanelCharaList: playOutOf<CCBPartsVothCharaList>(child); return;
    case Views::kPanelShopItemList: playOutOf<CCBPartsVothShopItemList>(child); return;
    case Views::kPanelSkillBoard: playOutOf<CCBPartsVothSkillBoard>(child); return;
    case Views::kPanelItemMenu: playOutOf<CCBPartsVothItemMenu>(child); return;
    case Views::kPanelInteriorMenu: playOutOf<CCBPartsVothInteriorMenu>(child); return;
    case Views::kPanelInteriorControl: playOutOf<CCBPartsVothInteriorControl>(child); return;
    case Views::kPanelOtherUserInfo:
    case Views::kPanelMessage:
    // These three share the overlay base, so one cast to it serves them all.
    case Views::kPanelGreeting: playOutOf<CCBPartsVothRoomOverlay>(child); return;
    default: return;
  }
}

}  // namespace

CCBPartsVothRoomEtc* CCBPartsVothRoomEtc::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothRoomEtc>(parent, reader);
}

// Makes the holder from code, without parent or reader. It has to be added to the scene before a
// panel is asked for, because fetch takes the delegate from the holder's parent.
CCBPartsVothRoomEtc* CCBPartsVothRoomEtc::create() { return createPart<CCBPartsVothRoomEtc>(nullptr, nullptr); }

// Gives the panel with this tag, making it on first use. The tag is the only key, so one panel per
// tag exists among the children, and the getters below can be called repeatedly without building
// duplicates.
CCNode* CCBPartsVothRoomEtc::fetch(int tag, Maker maker) {
  if (CCNode* existing = getChildByTag(tag)) return existing;
  // The parent is read at this moment only: a panel made while the holder has no parent gets a
  // null scene, and later calls return that same panel without setting its delegate.
  CCNode* panel = maker(getParent());
  // Nothing is remembered about a failure, so the next call tries to make the panel again.
  if (!panel) return nullptr;
  // The holder's child list now keeps the panel alive; callers get a plain pointer that they do
  // not own. All panels share z-order 0, so one added later is drawn above the earlier ones.
  addChild(panel, 0, tag);
  return panel;
}

// Like the getters after it, this creates the panel when it is absent, so it cannot be used to
// test whether one is showing. The cast passes a null from fetch through.
CCBPartsVothRoomFooter* CCBPartsVothRoomEtc::getRoomFooterNode() {
  return dynamic_cast<CCBPartsVothRoomFooter*>(fetch(Views::kPanelRoomFooter, &makeRoomFooter));
}
CCBPartsVothCommunication* CCBPartsVothRoomEtc::getCommunicationNode() {
  return dynamic_cast<CCBPartsVothCommunication*>(fetch(Views::kPanelCommunication, &makeCommunication));
}
CCBPartsVothSelectCommunication* CCBPartsVothRoomEtc::getVothSelectCommunicationNode() {
  return dynamic_cast<CCBPartsVothSelectCommunication*>(fetch(Views::kPanelSelectCommunication, &makeSelectCommunication));
}
CCBPartsVothDeck* CCBPartsVothRoomEtc::getVothDeckNode() {
  return dynamic_cast<CCBPartsVothDeck*>(fetch(Views::kPanelDeck, &makeDeck));
}
CCBPartsVothCharaList* CCBPartsVothRoomEtc::getVothCharaListNode() {
  return dynamic_cast<CCBPartsVothCharaList*>(fetch(Views::kPanelCharaList, &makeCharaList));
}
CCBPartsVothItemSetting* CCBPartsVothRoomEtc::getVothItemSettingNode() {
  return dynamic_cast<CCBPartsVothItemSetting*>(fetch(Views::kPanelItemSetting, &makeItemSetting));
}
// Returned as a plain node, so a caller that needs the list's own methods has to cast it.
CCNode* CCBPartsVothRoomEtc::getVothShopItemListNode() { return fetch(Views::kPanelShopItemList, &makeShopItemList); }
CCBPartsVothSkillBoard* CCBPartsVothRoomEtc::getVothSkillBoardNode() {
  return dynamic_cast<CCBPartsVothSkillBoard*>(fetch(Views::kPanelSkillBoard, &makeSkillBoard));
}
CCBPartsVothItemMenu* CCBPartsVothRoomEtc::getVothItemMenuNode() {
  return dynamic_cast<CCBPartsVothItemMenu*>(fetch(Views::kPanelItemMenu, &makeItemMenu));
}
CCBPartsVothInteriorMenu* CCBPartsVothRoomEtc::getVothInteriorMenuNode() {
  return dynamic_cast<CCBPartsVothInteriorMenu*>(fetch(Views::kPanelInteriorMenu, &makeInteriorMenu));
}
CCBPartsVothInteriorControl* CCBPartsVothRoomEtc::getVothInteriorControlNode() {
  return dynamic_cast<CCBPartsVothInteriorControl*>(fetch(Views::kPanelInteriorControl, &makeInteriorControl));
}
CCBPartsVothOtherRoomFooter* CCBPartsVothRoomEtc::getOtherRoomFooterNode() {
  return dynamic_cast<CCBPartsVothOtherRoomFooter*>(fetch(Views::kPanelOtherRoomFooter, &makeOtherRoomFooter));
}
CCBPartsVothOtherUserInfo* CCBPartsVothRoomEtc::getOtherUserInfoNode() {
  return dynamic_cast<CCBPartsVothOtherUserInfo*>(fetch(Views::kPanelOtherUserInfo, &makeOtherUserInfo));
}
CCBPartsVothMessage* CCBPartsVothRoomEtc::getMessageNode() {
  return dynamic_cast<CCBPartsVothMessage*>(fetch(Views::kPanelMessage, &makeMessage));
}
CCBPartsVothGreeting* CCBPartsVothRoomEtc::getGreetingNode() {
  return dynamic_cast<CCBPartsVothGreeting*>(fetch(Views::kPanelGreeting, &makeGreeting));
}

// Turns a panel tag into its getter call, which may build the panel. An unknown tag gives null and
// adds nothing.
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

// Only starts the out animations; it does not itself detach any panel.
void CCBPartsVothRoomEtc::removePartsNode() {
  CCArray* children = getChildren();
  // The child array may not exist before the first panel is added.
  if (!children) return;
  // A copy: a panel without a timeline leaves at once.
  engine::RetainPtr<CCArray> panels(CCArray::createWithArray(children));
  // The copy keeps indexes steady and panels alive. Looping over the live list A, B, C, the
  // removal of A at index 0 would move B there, and index 1 would then be C, skipping B.
  for (unsigned i = 0; i < panels->count(); ++i) playOut(static_cast<CCNode*>(panels->objectAtIndex(i)));
}

// Switches the room to another view: the present panels are sent out, then the one belonging to
// the new view is fetched and shown.
void CCBPartsVothRoomEtc::setViewType(int viewType) {
  m_viewType = viewType;
  // Must come before the new panel is fetched, or that panel would be among the children sent out.
  removePartsNode();
  const int tag = Views::panelTagOf(viewType);
  // A view without a panel ends here, with the type stored and the old panels on their way out.
  if (tag == Views::kNoPanel) return;
  // Visibility is set explicitly because fetch may return an existing panel that had been hidden;
  // null means it could not be made, and the view then has no panel.
  if (CCNode* panel = getPanelNode(tag)) panel->setVisible(true);
}
