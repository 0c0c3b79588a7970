// @file The tables of one casino game in four slots.
#include "Classes/ccb/parts/casino/CCBPartsCasinoBetNode.h"

#include "Classes/Work/CasinoWork/CasinoWork.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lays out a casino game's tables, one cell for each of the four layout slots, and passes taps on
// to its own delegate. The slots must be bound before setCasinoGameId, which drops the old cells
// and builds new ones from the table list. Taps travel from the cell through pressedBetCell to
// pressedBetNode, carrying only the table id.
const char* const kSource = "Classes/ccb/parts/casino/CCBPartsCasinoBetNode";
// The position in this list is the index in m_slots, so the order decides which table lands where.
const char* const kSlotNames[] = { "ccbBetNode_", "ccbBetNode2_", "ccbBetNode3_", "ccbBetNode4_" };

}  // namespace

CCBPartsCasinoBetNode* CCBPartsCasinoBetNode::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCasinoBetNode>(parent, reader);
}

CCBPartsCasinoBetNode* CCBPartsCasinoBetNode::createFromCCB() {
  return dynamic_cast<CCBPartsCasinoBetNode*>(
      Util::loadCustomParts(kLayout, CCBPartsCasinoBetNodeBuilderLoader::loader()));
}

CCBPartsCasinoBetNode::~CCBPartsCasinoBetNode() {
  m_delegate = nullptr;
  // A cell retained elsewhere can outlive this node and must not keep pointing to it.
  for (auto& cell : m_cells) cell->setDelegate(nullptr);
}

void CCBPartsCasinoBetNode::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

SEL_MenuHandler CCBPartsCasinoBetNode::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCasinoBetNode::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCasinoBetNode::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int index = 0; index < kSlotCount; ++index) {
    if (isMemberName(name, kSlotNames[index])) return bindMember(m_slots[index], node, kSource);
  }
  return false;
}

// The game type is not needed here, because each cell takes it from its own table data.
void CCBPartsCasinoBetNode::setCasinoGameId(int casinoGameId, int /*gameType*/) {
  for (auto& cell : m_cells) {
    // Detached before removal, so an old cell can no longer report a tap for the previous game.
    cell->setDelegate(nullptr);
    cell->removeFromParent();
  }
  m_cells.clear();
  const std::vector<Work::CasinoBetCellInfo> tables = Work::CasinoWork::getCasinoTableList(casinoGameId);
  // Tables beyond the fourth are not shown.
  for (size_t index = 0; index < tables.size() && index < static_cast<size_t>(kSlotCount); ++index) {
    CCNode* slot = m_slots[index].get();
    // A missing slot loses its table instead of shifting the rest: with three tables and no second
    // slot, the first and third are shown and m_cells holds two entries. An index in m_cells is
    // therefore not a slot number.
    if (!slot) continue;
    engine::RetainPtr<CCBPartsCasinoBetCell> cell(CCBPartsCasinoBetCell::createFromCCB());
    if (!cell) continue;
    cell->setCasinoTableInfo(tables[index]);
    cell->setDelegate(this);
    slot->addChild(cell.get());
    m_cells.push_back(cell);
  }
}

void CCBPartsCasinoBetNode::playAnime() {
  // A layout without an "in" timeline simply stays as it is.
  if (m_animationManager && m_animationManager->hasSequenceNamed("in")) m_animationManager->runAnimationsForSequenceNamed("in");
}

void CCBPartsCasinoBetNode::pressedBetCell(int casinoGameTableId, CCBPartsCasinoBetCell* /*cell*/) {
  if (m_delegate) m_delegate->pressedBetNode(casinoGameTableId);
}
