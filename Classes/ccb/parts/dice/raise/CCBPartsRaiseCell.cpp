// @file One cell of the raise screen's parameter block.
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseCell.h"

#include <cstdio>

#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCell.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseCellDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Turns a cell loaded from its layout into either a one-row or a two-row view and relays its rows'
// presses. The layout binding fills the members first; setSingle or setDouble then picks the view,
// and setLock may cover it. A press travels from a row to this cell and on to m_delegate. Members
// the layout did not bind stay null, so the methods test them before use.
const char* const kSource = "Classes/ccb/parts/dice/raise/CCBPartsRaiseCell";

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsRaiseCell* CCBPartsRaiseCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaiseCell>(parent, reader);
}

CCBPartsRaiseCell* CCBPartsRaiseCell::createFromCCB() {
  return dynamic_cast<CCBPartsRaiseCell*>(Util::loadCustomParts(kLayoutName, CCBPartsRaiseCellBuilderLoader::loader()));
}

// The cell's layout nests rows of a custom class, so the reader's library has to know their
// loader. Without a reader or a library nothing is registered.
void CCBPartsRaiseCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) {
    library->registerCCNodeLoader("CCBPartsRaiseAllocateCell", CCBPartsRaiseAllocateCellBuilderLoader::loader());
  }
}

bool CCBPartsRaiseCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeSingleView_")) return bindMember(m_singleView, node, kSource);
  if (isMemberName(name, "ccbCellSingle_")) return bindMember(m_single, node, kSource);
  if (isMemberName(name, "ccbNodeDoubleView_")) return bindMember(m_doubleView, node, kSource);
  if (isMemberName(name, "ccbCellDoubleTop_")) return bindMember(m_top, node, kSource);
  if (isMemberName(name, "ccbCellDoubleBottom_")) return bindMember(m_bottom, node, kSource);
  if (isMemberName(name, "ccbNodeLock_")) return bindMember(m_lock, node, kSource);
  if (isMemberName(name, "ccbLabelLock_")) return bindMember(m_lockLabel, node, kSource);
  return false;
}

// The rows report here once the cell is on the screen.
void CCBPartsRaiseCell::onEnter() {
  CCNode::onEnter();
  takeRows();
}

// Safe to repeat, since it only sets the same delegate again. It runs on entering and after a
// change of view, so the rows report here whichever comes first.
void CCBPartsRaiseCell::takeRows() {
  for (CCBPartsRaiseAllocateCell* row : { m_single.get(), m_top.get(), m_bottom.get() }) {
    if (row) row->setDelegate(this);
  }
}

void CCBPartsRaiseCell::setSingle() {
  m_double = false;
  showNode(m_singleView.get(), true);
  showNode(m_doubleView.get(), false);
  if (m_single) m_single->setViewType(CCBPartsRaiseAllocateCell::kViewTypeNumber);
  takeRows();
}

void CCBPartsRaiseCell::setDouble() {
  m_double = true;
  showNode(m_singleView.get(), false);
  showNode(m_doubleView.get(), true);
  for (CCBPartsRaiseAllocateCell* row : { m_top.get(), m_bottom.get() }) {
    if (row) row->setViewType(CCBPartsRaiseAllocateCell::kViewTypeString);
  }
  takeRows();
}

// Null for a value outside the enum and for a row the layout did not bind, so callers have to test
// the result.
CCBPartsRaiseAllocateCell* CCBPartsRaiseCell::cellOf(eCellType type) const {
  switch (type) {
    case kCellTypeSingle: return m_single.get();
    case kCellTypeDoubleTop: return m_top.get();
    case kCellTypeDoubleBottom: return m_bottom.get();
  }
  return nullptr;
}

void CCBPartsRaiseCell::updateView() {
  for (CCBPartsRaiseAllocateCell* row : { m_single.get(), m_top.get(), m_bottom.get() }) {
    if (row) row->updateView();
  }
}

std::string CCBPartsRaiseCell::lockText(int level) {
  // In UTF-8 the fixed text takes 17 bytes and an int at most 11, so 64 bytes hold it for any
  // level; level 5 gives "育成Lv5で解放".
  char text[64];
  std::snprintf(text, sizeof text, kLockFormat, level);
  return text;
}

void CCBPartsRaiseCell::setLock(bool locked, int level) {
  showNode(m_lock.get(), locked);
  // Unlocking ends here: only the lock node is hidden, while the rows' own lock and the label's
  // text are left as they are.
  if (!locked) return;
  // The rows of both views are locked, not just those of the view now showing.
  for (CCBPartsRaiseAllocateCell* row : { m_single.get(), m_top.get(), m_bottom.get() }) {
    if (row) row->lock();
  }
  if (m_lockLabel) m_lockLabel->setString(lockText(level).c_str());
}

void CCBPartsRaiseCell::pressedButton(bool plus, int raiseType) {
  if (m_delegate) m_delegate->pressedButton(plus, raiseType);
}
