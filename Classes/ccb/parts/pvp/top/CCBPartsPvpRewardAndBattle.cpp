// @file The PvP top's strip of the reward list, the shop and the battle-start button.
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpRewardAndBattle.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStart.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpRewardAndBattleDelegate.h"
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Joins the strip's layout to its behaviour: loading registers the loaders of the nested buttons,
// member assignment binds the battle-start button, and entering makes the strip that button's
// delegate. Battle points travel down to the button through updateBtnPoint, while a battle press
// travels up through onPressedBattleStart to the owner's delegate. The reward and shop buttons
// change the scene directly. The three press handlers first ask isScrolled and drop the press
// while the page is dragged.
const char* const kSource = "Classes/ccb/parts/pvp/top/CCBPartsPvpRewardAndBattle";
}  // namespace

CCBPartsPvpRewardAndBattle* CCBPartsPvpRewardAndBattle::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpRewardAndBattle>(parent, reader);
}

CCBPartsPvpRewardAndBattle* CCBPartsPvpRewardAndBattle::createFromCCB() {
  // The cast gives null when loading gives null or a node of another class, so callers such as
  // CCBPartsPvpTopContainer::makePiece test the result.
  return dynamic_cast<CCBPartsPvpRewardAndBattle*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpRewardAndBattleBuilderLoader::loader()));
}

void CCBPartsPvpRewardAndBattle::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpBtnBattleStart::kLayout, CCBPartsPvpBtnBattleStartBuilderLoader::loader());
}

void CCBPartsPvpRewardAndBattle::onEnter() {
  CCNode::onEnter();
  // The button is bound by onAssignCCBMemberVariable, so the hook-up waits until the strip enters
  // the scene; if the layout bound no button, the step is skipped.
  if (m_battleStart) m_battleStart->setDelegate(this);
}

SEL_MenuHandler CCBPartsPvpRewardAndBattle::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsPvpRewardAndBattle::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedReward:")) return cccontrol_selector(&CCBPartsPvpRewardAndBattle::pressedReward);
  if (isMemberName(name, "toShopBtnClicked:")) return cccontrol_selector(&CCBPartsPvpRewardAndBattle::toShopBtnClicked);
  return nullptr;
}

bool CCBPartsPvpRewardAndBattle::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpBtnBattleStart_")) return bindMember(m_battleStart, node, kSource);
  return false;
}

bool CCBPartsPvpRewardAndBattle::isScrolled() { return CCBScrollViewInterface::isRunningPageDragged(); }

void CCBPartsPvpRewardAndBattle::updateBtnPoint(int bp) {
  if (m_battleStart) m_battleStart->updatePvpPoint(bp);
}

void CCBPartsPvpRewardAndBattle::onPressedBattleStart() {
  if (isScrolled() || !m_delegate) return;
  m_delegate->onBattleStartCallback();
}

void CCBPartsPvpRewardAndBattle::pressedReward(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (isScrolled()) return;
  SceneManager::getInstance()->changeScene(kRewardListScene, false);
}

void CCBPartsPvpRewardAndBattle::toShopBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (isScrolled()) return;
  // The keep count is set before the scene change is requested, so it is already in place when the
  // shop scene takes over; pressedReward leaves it alone.
  Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(1);
  SceneManager::getInstance()->changeScene(kShopScene, false);
}

CCBPartsPvpRewardAndBattle::~CCBPartsPvpRewardAndBattle() = default;
