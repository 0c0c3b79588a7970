// @file The raid party panel.
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckForm.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CardWork.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckFormDelegate.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckBackGroup.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroup.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"
#include "Classes/core/GameDataManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

// Shows the saved raid party and passes the player's presses on. setDeckData reads the party anew:
// updateList gives one and the same record to the front group, the back group and the figure
// labels, and the stored thumbnail status is then applied to both groups. Taps on front cards and
// the sort button go to the screen's delegate, while the status switch and the skill button are
// handled here. Derived panels can replace the attribute, the skill scene and the name used in the
// log.
CCBPartsRaidCellDeckForm* CCBPartsRaidCellDeckForm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidCellDeckForm>(parent, reader);
}

CCBPartsRaidCellDeckForm::~CCBPartsRaidCellDeckForm() {
  // The groups are reference counted and can outlive the panel, so their pointer back to it is
  // cleared before it goes.
  if (m_frontGroup) m_frontGroup->setDelegate(nullptr);
  if (m_backGroup) m_backGroup->setDelegate(nullptr);
}

void CCBPartsRaidCellDeckForm::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The loaders have to be in the library before the reader reaches the nested groups and buttons,
  // which it builds by these names.
  library->registerCCNodeLoader(CCBPartsRaidDeckFrontGroup::kLayout, CCBPartsRaidDeckFrontGroupBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsRaidDeckBackGroup::kLayout, CCBPartsRaidDeckBackGroupBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsRaidCellDeckForm::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedDisplaySwitch:")) return cccontrol_selector(&CCBPartsRaidCellDeckForm::pressedDisplaySwitch);
  if (isMemberName(name, "pressedCoopBonus:")) return cccontrol_selector(&CCBPartsRaidCellDeckForm::pressedCoopBonus);
  if (isMemberName(name, "pressedSort:")) return cccontrol_selector(&CCBPartsRaidCellDeckForm::pressedSort);
  return nullptr;
}

bool CCBPartsRaidCellDeckForm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // Taken from a virtual method, so a derived panel's missing member is logged under its own
  // source name.
  const char* source = sourceName();
  if (isMemberName(name, "ccbLabelFrontAtkPoint_")) return bindMember(m_frontAtk, node, source);
  if (isMemberName(name, "ccbLabelFrontDefPoint_")) return bindMember(m_frontDef, node, source);
  if (isMemberName(name, "ccbLabelBackAtkPoint_")) return bindMember(m_backAtk, node, source);
  if (isMemberName(name, "ccbLabelBackDefPoint_")) return bindMember(m_backDef, node, source);
  if (isMemberName(name, "ccbLabelPartyCost_")) return bindMember(m_partyCost, node, source);
  if (isMemberName(name, "ccbLabelSortName_")) return bindMember(m_sortName, node, source);
  if (isMemberName(name, "ccbLabelCoopBonus_")) return bindMember(m_coopBonus, node, source);
  if (isMemberName(name, "ccbPartsRaidDeckFrontGroup_")) return bindMember(m_frontGroup, node, source);
  if (isMemberName(name, "ccbPartsRaidDeckBackGroup_")) return bindMember(m_backGroup, node, source);
  return false;
}

// The text goes only to the label and is not stored; null clears it.
void CCBPartsRaidCellDeckForm::setSortName(const char* text) {
  if (m_sortName) m_sortName->setString(text ? text : "");
}

void CCBPartsRaidCellDeckForm::setDeckData() {
  updateList();
  // Applied after updateList, so that the status reaches the cards just shown. A caller of
  // updateList alone does not get the stored status applied.
  applyStatusType(Data::GameDataManager::sharedManager()->getCardThumbStatusType());
}

void CCBPartsRaidCellDeckForm::updateList() {
  Work::RaidWork work;
  const Work::RaidDeckData deck = work.getRaidDeckData(m_attribute);
  if (m_frontGroup) {
    // The groups arrive through member binding, which sets no delegate, so it is set here before
    // the cards are shown; repeating it on each refresh changes nothing.
    m_frontGroup->setDelegate(this);
    m_frontGroup->showCards(deck.front);
  }
  if (m_backGroup) {
    m_backGroup->setDelegate(this);
    m_backGroup->showCards(deck.back);
  }
  showFigures(deck);
}

void CCBPartsRaidCellDeckForm::showFigures(const Work::RaidDeckData& deck) {
  m_frontOffense = deck.frontOffense;
  m_frontDefense = deck.frontDefense;
  // The totals are sums of both rows: a front offence of 1200 and a back offence of 800 give 2000.
  m_totalOffense = deck.frontOffense + deck.backOffense;
  m_totalDefense = deck.frontDefense + deck.backDefense;
  m_deckPointLimit = deck.deckPointLimit;
  m_totalCost = deck.totalCost;
  if (m_frontAtk) m_frontAtk->setString(RaidDeckRules::digits(m_frontOffense).c_str());
  // The label bound as the back one shows the whole party's total, not the back row's own share:
  // in the example above the front label reads 1200 and this one 2000. The defence labels work the
  // same way.
  if (m_backAtk) m_backAtk->setString(RaidDeckRules::digits(m_totalOffense).c_str());
  if (m_frontDef) m_frontDef->setString(RaidDeckRules::digits(m_frontDefense).c_str());
  if (m_backDef) m_backDef->setString(RaidDeckRules::digits(m_totalDefense).c_str());
  if (m_partyCost) m_partyCost->setString(RaidDeckRules::costText(m_totalCost, m_deckPointLimit).c_str());
  if (m_coopBonus) m_coopBonus->setString(RaidDeckRules::skillCountText(deck.skillCount).c_str());
}

void CCBPartsRaidCellDeckForm::applyStatusType(int type) {
  if (m_frontGroup) m_frontGroup->changeStatusType(type);
  if (m_backGroup) m_backGroup->changeStatusType(type);
}

void CCBPartsRaidCellDeckForm::pressedDisplaySwitch(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The front group's status stands for both groups, as applyStatusType always sets them together;
  // without a front group the cycle starts from 0.
  const int current = m_frontGroup ? m_frontGroup->getStatusType() : 0;
  const int next =
      Work::CardWork::getNextCommonCardThumbStatusType(static_cast<ZelvothCommon::EThumbStatusType>(current));
  // Stored as well as applied, since the next setDeckData takes the status from the game data and
  // would otherwise bring the old one back.
  Data::GameDataManager::sharedManager()->setCardThumbStatusType(next);
  applyStatusType(next);
}

void CCBPartsRaidCellDeckForm::pressedCoopBonus(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The scene number comes from a virtual method, so a derived panel opens another skill list with
  // this same handler.
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(skillListScene(), false);
}

void CCBPartsRaidCellDeckForm::pressedSort(CCObject* sender, CCControlEvent /*event*/) {
  // A sender that is not a control button reaches the delegate as null, so the delegate must allow
  // for that.
  if (m_delegate) m_delegate->onDeckAutoFormPicker(dynamic_cast<CCControlButton*>(sender));
}

// Reached from the front group only; the back group's tap callback is empty in the header.
void CCBPartsRaidCellDeckForm::onSingleTap() {
  if (m_delegate) m_delegate->onSingleTap();
}
