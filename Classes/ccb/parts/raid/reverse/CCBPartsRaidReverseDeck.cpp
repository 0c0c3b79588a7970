// @file The rescue class party form's content.
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseDeck.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseClassTotalPoint.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseDeckDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Keeps the tabs, hint, party panel and class totals in step with one selected class. That class
// is held twice: in m_class for this node, and in the game-data manager, where it outlives the
// node. The first onEnter picks the starting class and fills the panel, then the totals follow
// from a scheduled call. Later a tab click moves all but the totals to the new class, while taps
// on the panel lead to the picker scene or, through the delegate, to the composition picker.
constexpr const char* kSource = "CCBPartsRaidReverseDeck.cpp";
constexpr const char* kHelpTitle = "ヘルプ";

// Returns a reference into the shared manager, so assigning to the call's result changes the
// stored class itself.
int& currentClass() { return Data::GameDataManager::sharedManager()->raidGameData().raidClassType; }

}  // namespace

CCBPartsRaidReverseDeck* CCBPartsRaidReverseDeck::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidReverseDeck>(parent, reader);
}

CCBPartsRaidReverseDeck::~CCBPartsRaidReverseDeck() {
  // The retained parts can outlive this node if something else also holds them, so their pointers
  // back to it are cleared here.
  if (m_cell) m_cell->setDelegate(nullptr);
  if (m_tabs) m_tabs->setDelegate(nullptr);
  if (m_hint) m_hint->setDelegate(nullptr);
}

void CCBPartsRaidReverseDeck::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The reader finds custom node classes by name in this library, so the names registered here
  // must match those used in the layout. Without a reader nothing is registered.
  library->registerCCNodeLoader(CCBPartsRaidReverseCellDeckForm::kLayout,
                                CCBPartsRaidReverseCellDeckFormBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsHintMessage", CCBPartsHintMessageBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsRaidReverseClassTotalPoint::kLayout,
                                CCBPartsRaidReverseClassTotalPointBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsThreeTabs", CCBPartsThreeTabsBuilderLoader::loader());
}

bool CCBPartsRaidReverseDeck::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsHintMessage_")) return bindMember(m_hint, node, kSource);
  if (isMemberName(name, "ccbPartsRaidReverseCellDeckForm_")) return bindMember(m_cell, node, kSource);
  if (isMemberName(name, "ccbPartsThreeTabs_")) return bindMember(m_tabs, node, kSource);
  if (isMemberName(name, "ccbPartsRaidReverseClassTotalPoint_")) return bindMember(m_totals, node, kSource);
  return false;
}

void CCBPartsRaidReverseDeck::onEnter() {
  CCNode::onEnter();
  // A node can enter the stage more than once. The flag limits the setup to the first time, so a
  // later entry keeps the selected class and does not schedule the totals again.
  if (m_entered) return;
  m_entered = true;
  if (m_tabs) {
    m_tabs->setButtonTitle("リリィ", "ローズ", "サンフラワー");
    m_tabs->setDelegate(this);
  }
  if (m_cell) m_cell->setDelegate(this);
  if (m_hint) m_hint->setDelegate(this);
  int shown = currentClass();
  // 0 means no class has been stored yet. Lily is written back at once so that the shared value is
  // valid before the panel is filled.
  if (shown == 0) {
    shown = RaidDeckRules::kClassLily;
    currentClass() = shown;
  }
  // changeTabAndMessage does not touch the panel, so the panel has to be filled separately.
  if (m_cell) m_cell->setDeckData(shown);
  changeTabAndMessage(shown);
  // A delay of 0 runs the totals on a scheduler tick after this call, not inside onEnter.
  scheduleOnce(schedule_selector(&CCBPartsRaidReverseDeck::initDataLater), 0);
}

void CCBPartsRaidReverseDeck::initDataLater(float /*dt*/) { initData(); }

void CCBPartsRaidReverseDeck::initData() {
  for (int classAttribute : RaidDeckRules::classesInTabOrder()) updateClassDeck(classAttribute);
}

void CCBPartsRaidReverseDeck::updateClassDeck(int classAttribute) {
  if (!m_totals) return;
  // The party is read again on each call, so calling this after a party was saved refreshes its
  // total. For example, front and back offence of 1200 and 800 with defence of 900 and 600 give
  // 3500.
  const Work::RaidDeckData deck = m_work.getRaidDeckData(classAttribute);
  m_totals->setClassTotalPoint(classAttribute,
                               deck.frontOffense + deck.backOffense + deck.frontDefense + deck.backDefense);
}

void CCBPartsRaidReverseDeck::changeTabAndMessage(int classAttribute) {
  if (m_tabs) m_tabs->setCurrentTab(RaidDeckRules::tabOfClass(classAttribute));
  showClass(classAttribute);
}

void CCBPartsRaidReverseDeck::showClass(int classAttribute) {
  // Common end of both ways to switch class: it updates m_class, the hint and the shared value
  // together. A missing hint text becomes an empty string, which also clears the previous class's
  // hint.
  m_class = classAttribute;
  if (m_hint) {
    const char* text = Data::CommonDataWork::getMMessageValue(RaidDeckRules::hintKey(classAttribute));
    m_hint->setHintMessage(text ? text : "");
  }
  currentClass() = classAttribute;
}

void CCBPartsRaidReverseDeck::tabClicked(CCBPartsThreeTabs::ETabType tab) {
  // Sets the tab directly, then converts it to a class, the reverse of changeTabAndMessage, and
  // also refills the panel.
  if (m_tabs) m_tabs->setCurrentTab(tab);
  const int classAttribute = RaidDeckRules::classOfTab(tab);
  if (m_cell) m_cell->setDeckData(classAttribute);
  showClass(classAttribute);
}

void CCBPartsRaidReverseDeck::onSingleTap() {
  // Other code can change the shared class while this node is shown, so the displayed one is
  // stored again before the scene changes.
  currentClass() = m_class;
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(kScenePicker, false);
}

void CCBPartsRaidReverseDeck::onHintButtonClicked() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getApiUrl(kHelpPage);
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopup(kHelpTitle, url, nullptr, nullptr);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (popup && scene) scene->addChild(popup);
}

void CCBPartsRaidReverseDeck::onDeckAutoFormPicker(CCControlButton* button) {
  // The panel's callback carries no class, so the selected one is added here for the screen.
  if (m_delegate) m_delegate->onDeckAutoFormPicker(button, m_class);
}
