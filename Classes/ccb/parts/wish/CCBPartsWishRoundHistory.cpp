// @file The circle's round history page.
#include "Classes/ccb/parts/wish/CCBPartsWishRoundHistory.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/wish/CCBPartsWishRoundHistoryCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishRoundHistoryDelegate.h"
#include "Classes/ccb/parts/wish/WishRoundHistoryRows.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Stacks the history page from the bottom up, since y grows upwards: earlier rounds first, then
// the buttons, then the current round. WishRoundHistoryRows decides from the number of entries
// which blocks show and where each old row sits. A running height passes from block to block and
// ends as the size of the page, so a hidden or unbound block leaves no gap. Button taps take a
// separate path and reach the delegate as a tag.
const char* const kSource = "Classes/ccb/parts/wish/CCBPartsWishRoundHistory";

// The partner comes from the owner's detail, not from the round, so all rows show the same card.
// The entry is not range-checked here and must lie within the list.
CCBPartsWishRoundHistoryCell::TDispPatam rowOf(const Work::ApiRoundResultHistoryParam& history, size_t entry) {
  const Work::RoundResultHistory& round = history.roundResultHistoryList[entry];
  CCBPartsWishRoundHistoryCell::TDispPatam row;
  row.partner = history.ownerDetail.partner;
  row.roundId = round.roundId;
  row.rank = round.rank;
  row.point = round.point;
  return row;
}

// A missing node counts as 0, so it adds nothing to the running height.
float heightOf(CCNode* node) { return node ? node->getContentSize().height : 0.0f; }

// Adds to the present position, which keeps the offset the node had in the layout.
void moveUp(CCNode* node, float by) {
  if (node) node->setPositionY(node->getPositionY() + by);
}

}  // namespace

// Defined here, where the cell, label and sprite types held by the members are complete.
CCBPartsWishRoundHistory::~CCBPartsWishRoundHistory() = default;

CCBPartsWishRoundHistory* CCBPartsWishRoundHistory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishRoundHistory>(parent, reader);
}

CCBPartsWishRoundHistory* CCBPartsWishRoundHistory::createFromCCB() {
  return dynamic_cast<CCBPartsWishRoundHistory*>(
      Util::loadCustomParts(kLayout, CCBPartsWishRoundHistoryBuilderLoader::loader()));
}

// The button and cell classes must be registered before the reader meets them in the layout.
void CCBPartsWishRoundHistory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsWishRoundHistoryCell", CCBPartsWishRoundHistoryCellBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishRoundHistory::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishRoundHistory::pressedButton);
}

bool CCBPartsWishRoundHistory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeNowRound_")) return bindMember(m_nowRound, node, kSource);
  if (isMemberName(name, "ccbNodeButton_")) return bindMember(m_buttons, node, kSource);
  if (isMemberName(name, "ccbNodeOldRound_")) return bindMember(m_oldRound, node, kSource);
  if (isMemberName(name, "ccbButtonMember_")) return bindMember(m_memberButton, node, kSource);
  if (isMemberName(name, "ccbButtonBbs_")) return bindMember(m_bbsButton, node, kSource);
  if (isMemberName(name, "ccbPartsNowCell_")) return bindMember(m_nowCell, node, kSource);
  if (isMemberName(name, "ccbLabelOldTitle_")) return bindMember(m_oldTitle, node, kSource);
  if (isMemberName(name, "ccbSpriteOldBelt_")) return bindMember(m_oldBelt, node, kSource);
  return false;
}

// The 0 returned for a hidden or missing block makes setData put the buttons at the very bottom.
float CCBPartsWishRoundHistory::layOutOldRounds(const Work::ApiRoundResultHistoryParam& history) {
  const WishRoundHistoryRows::Blocks blocks = WishRoundHistoryRows::blocksFor(history.roundResultHistoryList.size());
  if (!m_oldRound || !blocks.showOld) return 0.0f;
  for (const WishRoundHistoryRows::OldRow& old : blocks.oldRows) {
    CCBPartsWishRoundHistoryCell* cell = CCBPartsWishRoundHistoryCell::createFromCCB();
    // A cell that cannot be loaded is skipped; the others keep their places because y comes from
    // the row, not from a counter.
    if (!cell) continue;
    const CCBPartsWishRoundHistoryCell::TDispPatam row = rowOf(history, old.entry);
    // A pointer to the local row is enough, as the cell reads it during the call and does not keep
    // it.
    cell->setData(&row);
    cell->setPosition(CCPoint(0.0f, old.y));
    m_oldRound->addChild(cell);
  }
  // Title and belt rise by the same lift that is added to the returned height, so they keep their
  // distance from the block's top. With a layout height of 150 and a lift of 107, both move up 107
  // and 257 is returned.
  moveUp(m_oldTitle.get(), blocks.oldLift);
  moveUp(m_oldBelt.get(), blocks.oldLift);
  return heightOf(m_oldRound.get()) + blocks.oldLift;
}

void CCBPartsWishRoundHistory::setData(const Work::ApiRoundResultHistoryParam& history) {
  const WishRoundHistoryRows::Blocks blocks = WishRoundHistoryRows::blocksFor(history.roundResultHistoryList.size());
  if (m_nowRound) m_nowRound->setVisible(blocks.showNow);
  if (m_oldRound) m_oldRound->setVisible(blocks.showOld);
  // Each block below is placed at the height so far and then adds its own. If the old block gives
  // 257 and the buttons are 40 high, the buttons sit at 257 and the current round at 297.
  float height = layOutOldRounds(history);
  if (m_buttons) {
    m_buttons->setPositionY(height);
    height += heightOf(m_buttons.get());
  }
  if (m_nowRound && blocks.showNow) {
    m_nowRound->setPositionY(height);
    height += heightOf(m_nowRound.get());
    if (m_nowCell) {
      // Entry 0 is read just when the current block shows, so blocksFor must not show it for an
      // empty list.
      const CCBPartsWishRoundHistoryCell::TDispPatam row = rowOf(history, 0);
      m_nowCell->setData(&row);
    }
  }
  // The size follows the stacked content, so whoever places the page should read it after setData.
  setContentSize(CCSize(WishRoundHistoryRows::kPartWidth, height));
}

void CCBPartsWishRoundHistory::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button || !m_delegate) return;
  const int tag = button->getTag();
  // Tags other than the two known ones are dropped, so the delegate sees 1 or 2.
  if (tag == kButtonMember || tag == kButtonBbs) m_delegate->pressedHistoryButton(tag);
}
