// @file The result list's row of the replay, shop and battle buttons.
#include "Classes/ccb/parts/pvp/CCBPartsPvpReplayAndBattle.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStart.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCellNextWinReward.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpReplayAndBattleDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Connects the buttons of the result row and serves as data source for the table of win rewards.
// Replay and shop change the scene directly, while a press on the battle button arrives through
// onPressedBattleStart and is passed on to the row's own delegate. The table reads m_winRewards
// for its count and its cells, so the two agree as long as the table is reloaded after the list
// changes.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpReplayAndBattle";
}  // namespace

CCBPartsPvpReplayAndBattle* CCBPartsPvpReplayAndBattle::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpReplayAndBattle>(parent, reader);
}

CCBPartsPvpReplayAndBattle* CCBPartsPvpReplayAndBattle::createFromCCB() {
  // Gives null when the loaded root is of another class.
  return dynamic_cast<CCBPartsPvpReplayAndBattle*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpReplayAndBattleBuilderLoader::loader()));
}

void CCBPartsPvpReplayAndBattle::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Registered while this layout loads, because the reader needs the loader by name to build the
  // nested battle button.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsPvpBtnBattleStart::kLayout,
                                                         CCBPartsPvpBtnBattleStartBuilderLoader::loader());
}

void CCBPartsPvpReplayAndBattle::onEnter() {
  CCNode::onEnter();
  // By the time the row enters a scene the layout has bound the button, so the delegate can be set
  // here; entering again just sets it once more.
  if (m_battleStart) m_battleStart->setDelegate(this);
}

SEL_CCControlHandler CCBPartsPvpReplayAndBattle::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "replayBtnClicked:")) return cccontrol_selector(&CCBPartsPvpReplayAndBattle::replayBtnClicked);
  if (isMemberName(name, "toShopBtnClicked:")) return cccontrol_selector(&CCBPartsPvpReplayAndBattle::toShopBtnClicked);
  return nullptr;
}

bool CCBPartsPvpReplayAndBattle::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpBtnBattleStart_")) return bindMember(m_battleStart, node, kSource);
  if (isMemberName(name, "ccbBtnNextReward_")) return bindMember(m_nextReward, node, kSource);
  return false;
}

void CCBPartsPvpReplayAndBattle::replayBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  PvpParts::playEffect("se_1000.mp3");
  if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) {
    // The guard goes onto the scene being left, before the change is requested, so that it is in
    // place until the next scene takes over.
    if (CCNode* guard = SceneManager::createTouchGuard()) scene->addChild(guard, 0, SceneManager::kTagTouchGuard);
  }
  SceneManager::getInstance()->changeScene(kPlaybackScene, false);
}

void CCBPartsPvpReplayAndBattle::toShopBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The flag and the shop type go into the shared manager before the scene change, so that they
  // are set when the shop scene starts.
  data->m_shopFromPvp = true;
  data->setShopGameDataWithId(kShopType);
  SceneManager::getInstance()->changeScene(kShopScene, false);
}

void CCBPartsPvpReplayAndBattle::onPressedBattleStart() {
  // Without a delegate the press has no effect.
  if (m_delegate) m_delegate->onBattleStartCallback();
}

CCSize CCBPartsPvpReplayAndBattle::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  // All rows are equally high, so the index does not matter; the width follows this part.
  return CCSize(getContentSize().width, kRowHeight);
}

unsigned int CCBPartsPvpReplayAndBattle::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned>(m_winRewards.size());
}

CCTableViewCell* CCBPartsPvpReplayAndBattle::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (cell) {
    // A reused cell still carries the row of its former index; without the removal the new row
    // would be drawn over it.
    cell->removeAllChildrenWithCleanup(true);
  } else {
    cell = CCTableViewCell::create();
  }
  // Guards the list access below: with three rewards, indexes 0 to 2 get a row and index 3 an
  // empty cell.
  if (!cell || idx >= m_winRewards.size()) return cell;
  // A row that cannot be loaded leaves the cell empty, and the table still gets a valid cell.
  if (CCBPartsPvpCellNextWinReward* row = CCBPartsPvpCellNextWinReward::createFromCCB()) {
    row->setTag(CCBPartsPvpCellNextWinReward::kTag);
    row->setItemInfo(m_winRewards[idx]);
    cell->addChild(row);
  }
  return cell;
}

CCBPartsPvpReplayAndBattle::~CCBPartsPvpReplayAndBattle() {
  // The button part can outlive this row if something else retains it, so its pointer back to the
  // row is cleared.
  if (m_battleStart) m_battleStart->setDelegate(nullptr);
}
