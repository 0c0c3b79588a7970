// @file The battle log's history tab.
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerTurn.h"

#include <cstdio>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultStatusCell.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerTurnDelegate.h"
#include "Classes/ccb/parts/pvp/PvpBattleLogCells.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one turn of the battle as a column of cells with paging buttons and a turn label above and
// below. setTurnData stores the turn's actions, then setPaging builds the column from the bottom
// up: turn-end effects, the actions in reverse, and on the first page the status of both sides. A
// running y carries the height from step to step and finally enlarges the background and the node.
// Paging presses change nothing here; they ask the delegate to reload with the neighbouring page.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerTurn";
constexpr float kPageBase = 225;
constexpr float kRowHeight = 68;
constexpr float kStatusGap = 16;
constexpr float kTurnEndGap = 24;
constexpr float kActionGap = 8;

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// A status cell of the side filled with its starting HP, not placed.
CCBPartsPvpBattleResultStatusCell* statusCell(const Work::ApiPvpBattleExecuteParam& battle, bool enemy) {
  CCBPartsPvpBattleResultStatusCell* cell = CCBPartsPvpBattleResultStatusCell::createFromCCB();
  if (!cell) return nullptr;
  cell->setEnemy(enemy);
  PvpBattleLogCells::setOwner(cell, enemy);
  // The enemy flag picks the deck as well as the owner: the target user's deck for the enemy, the
  // user's own otherwise.
  cell->setMainCardData(enemy ? battle.targetUserPvpBattleDeck : battle.userPvpBattleDeck, false);
  return cell;
}

}  // namespace

CCBPartsPvpResultListContainerTurn* CCBPartsPvpResultListContainerTurn::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpResultListContainerTurn>(parent, reader);
}

CCBPartsPvpResultListContainerTurn* CCBPartsPvpResultListContainerTurn::createFromCCB(bool wish) {
  return dynamic_cast<CCBPartsPvpResultListContainerTurn*>(Util::loadCustomParts(
      kLayout, wish ? kWishLayout : kLayout, CCBPartsPvpResultListContainerTurnBuilderLoader::loader()));
}

// Works from the row count alone, without building action cells. Three rows give 225 + 3 * 68 =
// 429; with the status part, the height of both status cells and a single gap of 16 are added.
float CCBPartsPvpResultListContainerTurn::calcTurnNodeContentsHeight(int rows, bool withoutStatus) {
  const float page = kPageBase + kRowHeight * static_cast<float>(rows);
  return withoutStatus ? page : page + getUserStatusHeight() + kStatusGap;
}

float CCBPartsPvpResultListContainerTurn::getUserStatusHeight() {
  // The battle is read from the shared game data here, not from m_battle, so the record must
  // already hold the battle being shown.
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  float height = 0;
  for (bool enemy : { true, false }) {
    // The cells are built only to be measured and never get a parent. A side whose cell cannot be
    // loaded counts as 0.
    if (CCBPartsPvpBattleResultStatusCell* cell = statusCell(record.battleData, enemy)) {
      height += cell->getStatusHeight();
    }
  }
  return height;
}

void CCBPartsPvpResultListContainerTurn::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The library finds loaders by class name, so this string must match the custom class name used
  // in the layout.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsPvpResultListContainerTurn::onResolveCCBCCControlSelector(CCObject* target,
                                                                                      const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "presseButton:")) return cccontrol_selector(&CCBPartsPvpResultListContainerTurn::presseButton);
  return nullptr;
}

bool CCBPartsPvpResultListContainerTurn::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBackGroundNode_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbPagingNode_")) return bindMember(m_pagingNode, node, kSource);
  if (isMemberName(name, "ccbTurnNode_")) return bindMember(m_turnNode, node, kSource);
  if (isMemberName(name, "ccbBeforeButton_")) return bindMember(m_before, node, kSource);
  if (isMemberName(name, "ccbBeforeButtonUnder_")) return bindMember(m_beforeUnder, node, kSource);
  if (isMemberName(name, "ccbAfterButton_")) return bindMember(m_after, node, kSource);
  if (isMemberName(name, "ccbAfterButtonUnder_")) return bindMember(m_afterUnder, node, kSource);
  if (isMemberName(name, "ccbCurrentPageLabel_")) return bindMember(m_pageLabel, node, kSource);
  if (isMemberName(name, "ccbCurrentPageLabelUnder_")) return bindMember(m_pageLabelUnder, node, kSource);
  return false;
}

// Only stores the lists; nothing is redrawn. It has to run before setPaging, which reads both.
void CCBPartsPvpResultListContainerTurn::setTurnData(const Work::PvpBattleTurn& turn) {
  m_actions = turn.pvpBattleActionList;
  m_turnEndActions = turn.turnEndActionList;
}

float CCBPartsPvpResultListContainerTurn::addTurnEndCell(float y, bool enemy) {
  CCBPartsPvpBattleResultCell* cell = CCBPartsPvpBattleResultCell::createFromCCB();
  if (!cell || !m_turnNode) return y;
  cell->setEnemy(enemy);
  // When the side has no turn-end detail to show, the cell is dropped and y comes back unchanged,
  // so that side leaves no gap.
  if (!cell->createDetailInfoForTurnEndAction(enemy, m_turnEndActions)) return y;
  PvpBattleLogCells::setOwner(cell, enemy);
  cell->setAnchorPoint(CCPoint(0.5f, 0));
  cell->setPosition(CCPoint(getContentSize().width / 2, y));
  m_turnNode->addChild(cell);
  // Returns the new absolute y, unlike setUserStatusNode, which returns only a height.
  return y + cell->getCellHeight() + kTurnEndGap;
}

// Takes a zero-based page and expects the page count and turn data to be set. It adds cells and
// height to what is already there and removes nothing, so it suits a freshly created node: a
// second call would draw over the first cells and grow the sizes again.
float CCBPartsPvpResultListContainerTurn::setPaging(int page) {
  m_page = page;
  char text[32];
  // Page 0 reads as turn 1. The buffer is ample: the longest int takes 11 characters, the suffix
  // 12 bytes in UTF-8, and one byte ends the string.
  std::snprintf(text, sizeof text, "%dターン目", page + 1);
  for (CCLabelTTF* label : { m_pageLabel.get(), m_pageLabelUnder.get() }) {
    if (label) label->setString(text);
  }
  show(m_before.get(), page != 0);
  show(m_beforeUnder.get(), page != 0);
  // With five pages, page 4 is the last one and hides the forward buttons, since 4 + 1 equals the
  // count.
  show(m_after.get(), page + 1 != m_pageCount);
  show(m_afterUnder.get(), page + 1 != m_pageCount);

  float y = 0;
  if (!m_turnEndActions.empty()) {
    // The user's own cell goes in first and so lies lowest, with the enemy's above it.
    y = addTurnEndCell(y, false);
    y = addTurnEndCell(y, true);
  }
  // Runs from the last action to the first because y grows upward; the turn then reads from top to
  // bottom in battle order. The signed index lets the loop end below 0 and skips it for an empty
  // list.
  for (int i = static_cast<int>(m_actions.size()) - 1; i >= 0; --i) {
    CCBPartsPvpBattleResultCell* cell = CCBPartsPvpBattleResultCell::createFromCCB();
    if (!cell || !m_turnNode) continue;
    y = setTurnNode(y, cell, i);
    m_turnNode->addChild(cell);
    y += kActionGap;
  }
  if (page == 0) {
    // The enemy's status sits just above the first action and the user's own above that, at the
    // top. The gap is added even when a status cell could not be made.
    y += setUserStatusNode(y, true) + kActionGap;
    y += setUserStatusNode(y, false) + kActionGap;
  }
  if (m_background) {
    const CCSize size = m_background->getContentSize();
    m_background->setPreferredSize(CCSize(size.width, size.height + y));
  }
  setContentSize(CCSize(getContentSize().width, getContentSize().height + y));
  if (m_pagingNode && m_turnNode) {
    // y is measured inside the turn node, so its vertical scale is applied before moving the
    // paging node: at a scale of 0.5, a column of 200 lifts it by 100.
    m_pagingNode->setPositionY(m_pagingNode->getPositionY() + y * m_turnNode->getScaleY());
  }
  return getContentHeight();
}

float CCBPartsPvpResultListContainerTurn::setTurnNode(float y, CCBPartsPvpBattleResultCell* cell, int index) {
  // An index outside the action list leaves the cell unfilled and y as it was. Adding the cell to
  // the turn node is left to the caller.
  if (!cell || index < 0 || static_cast<size_t>(index) >= m_actions.size()) return y;
  cell->setAnchorPoint(CCPoint(0.5f, 0));
  cell->setPosition(CCPoint(getContentSize().width / 2, y));
  PvpBattleLogCells::fillAction(cell, m_actions[static_cast<size_t>(index)], PvpBattleLogCells::Lines::kAll);
  return y + PvpBattleLogCells::advance(cell);
}

float CCBPartsPvpResultListContainerTurn::setUserStatusNode(float y, bool enemy) {
  CCBPartsPvpBattleResultStatusCell* cell = statusCell(m_battle, enemy);
  if (!cell || !m_turnNode) return 0;
  cell->setAnchorPoint(CCPoint(0.5f, 0));
  m_turnNode->addChild(cell);
  const int lines = cell->getLineCount();
  // The position the cell came with is kept as an offset on top of y, so it must be read before
  // being overwritten.
  const CCPoint own = cell->getPosition();
  const float middle = getContentSize().width / 2;
  // Above ten lines the cell also keeps its own x; the shorter ones are centred.
  if (lines > 10) {
    cell->setPosition(CCPoint(own.x, y + own.y + 110));
  } else if (lines == 3) {
    cell->setPosition(CCPoint(middle, y + own.y + 22));
  } else if (lines == 4) {
    cell->setPosition(CCPoint(middle, y + own.y + 30));
  } else {
    // Each line fewer lowers the cell by 10: ten lines give 110 - 23 = 87, five give 110 - 73 =
    // 37. The cases of three and four lines stand apart because this formula would give 17 and 27
    // where they use 22 and 30.
    cell->setPosition(CCPoint(middle, y + own.y + 110 - static_cast<float>(3 + (12 - lines) * 10)));
  }
  return cell->getStatusHeight();
}

float CCBPartsPvpResultListContainerTurn::getContentHeight() const {
  // The content size is kept unscaled, so callers that need the height on screen should use this:
  // 600 at a scale of 0.8 gives 480. Without a turn node the scale counts as 1.
  const float scale = m_turnNode ? m_turnNode->getScaleY() : 1;
  return getContentSize().height * scale;
}

void CCBPartsPvpResultListContainerTurn::setTouchPriority(int priority) {
  for (CCControlButton* button : { m_before.get(), m_beforeUnder.get(), m_after.get(), m_afterUnder.get() }) {
    if (button) button->setTouchPriority(priority);
  }
}

void CCBPartsPvpResultListContainerTurn::presseButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button || !m_delegate) return;
  // The range is tested here as well as in the button visibility, so no page below 0 or past the
  // last is ever requested.
  if (button->getTag() == kBeforeTag && m_page > 0) m_delegate->reloadTurnNodeList(m_page - 1);
  if (button->getTag() == kAfterTag && m_page + 1 < m_pageCount) m_delegate->reloadTurnNodeList(m_page + 1);
}

CCBPartsPvpResultListContainerTurn::~CCBPartsPvpResultListContainerTurn() = default;
