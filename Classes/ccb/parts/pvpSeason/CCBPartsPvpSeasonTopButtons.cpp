// @file The season top's buttons.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopButtons.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/pvp/PvpWebPagePopup.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStart.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopButtonsDelegate.h"
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Routes the presses of the season top's buttons either to the delegate or straight to a popup or
// scene. Loading the layout registers the loaders of the nested parts, then binds the battle-start
// button and the control selectors. onEnter makes this object that button's delegate, so its press
// comes back through onPressedBattleStart. Battle start, ranking and rewards are passed on to
// m_delegate and do nothing without one, while help and the shop are handled here and need no
// delegate.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopButtons";

// Asked first by every press handler, so a touch that is scrolling the page does not also set off
// a button.
bool dragged() { return CCBScrollViewInterface::isRunningPageDragged(); }
}  // namespace

CCBPartsPvpSeasonTopButtons::~CCBPartsPvpSeasonTopButtons() = default;

CCBPartsPvpSeasonTopButtons* CCBPartsPvpSeasonTopButtons::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonTopButtons>(parent, reader);
}

CCBPartsPvpSeasonTopButtons* CCBPartsPvpSeasonTopButtons::createFromCCB() {
  // The cast gives null when the loaded root is not this class, so callers must be ready for null.
  return dynamic_cast<CCBPartsPvpSeasonTopButtons*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonTopButtonsBuilderLoader::loader()));
}

void CCBPartsPvpSeasonTopButtons::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // Both loaders have to be in the library before the reader meets these class names in the
  // layout; otherwise the nested parts could not be built as their own classes.
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsPvpSeasonBtnBattleStart::kLayout,
                                CCBPartsPvpSeasonBtnBattleStartBuilderLoader::loader());
}

void CCBPartsPvpSeasonTopButtons::onEnter() {
  CCNode::onEnter();
  // Done here and not in onLoadCCB, because the button is bound only while the layout is being
  // read. Without this link a press on it would never reach onPressedBattleStart.
  if (m_battleStart) m_battleStart->setDelegate(this);
}

SEL_MenuHandler CCBPartsPvpSeasonTopButtons::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsPvpSeasonTopButtons::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Nested parts have targets of their own; refusing them keeps a like-named selector in a child
  // from being tied to this object.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedHelp:")) return cccontrol_selector(&CCBPartsPvpSeasonTopButtons::pressedHelp);
  if (isMemberName(name, "pressedRanking:")) return cccontrol_selector(&CCBPartsPvpSeasonTopButtons::pressedRanking);
  if (isMemberName(name, "pressedReward:")) return cccontrol_selector(&CCBPartsPvpSeasonTopButtons::pressedReward);
  if (isMemberName(name, "toShopBtnClicked:")) {
    return cccontrol_selector(&CCBPartsPvpSeasonTopButtons::toShopBtnClicked);
  }
  return nullptr;
}

bool CCBPartsPvpSeasonTopButtons::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpBtnBattleStart_")) return bindMember(m_battleStart, node, kSource);
  return false;
}

void CCBPartsPvpSeasonTopButtons::updateBtnPoint(int points) {
  // The points are handed on and not stored here, so a call made before the button is bound has no
  // later effect.
  if (m_battleStart) m_battleStart->updatePvpPoint(points);
}

void CCBPartsPvpSeasonTopButtons::onPressedBattleStart() {
  // The drag check is repeated for the nested button, since its press arrives through the delegate
  // call and not through one of this part's own selectors.
  if (dragged() || !m_delegate) return;
  m_delegate->onBattleStartCallback();
}

void CCBPartsPvpSeasonTopButtons::pressedHelp(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (dragged()) return;
  PvpWebPagePopup::open("遊び方", PvpWebPagePopup::kSeasonHelp);
}

void CCBPartsPvpSeasonTopButtons::pressedRanking(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (dragged() || !m_delegate) return;
  m_delegate->rankingBtnClickCallback();
}

void CCBPartsPvpSeasonTopButtons::pressedReward(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (dragged() || !m_delegate) return;
  m_delegate->rewardBtnClickCallback();
}

void CCBPartsPvpSeasonTopButtons::toShopBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (dragged()) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The PvP record is kept for the way back from the shop.
  data->setPvpGameDataKeepCount(1);
  // This flag and the shop type below are set before changeScene, so the shop scene finds them in
  // place when it starts.
  data->m_shopFromPvp = true;
  data->setShopGameDataWithId(kSeasonShopType);
  SceneManager::getInstance()->changeScene(kShopScene, false);
}
