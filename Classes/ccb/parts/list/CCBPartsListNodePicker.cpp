// @file The drum of nodes of the scroll picker.
#include "Classes/ccb/parts/list/CCBPartsListNodePicker.h"

#include "Classes/ccb/parts/list/CCBPartsListNodePickerDeleagate.h"
#include "engine/base/CCArray.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

// Fills the drum with ready-made nodes and reports when another row comes into focus. createList
// lays the rows out through the base class, whose per-frame update then calls afterUpdate, where
// the current focus is compared with the last reported one. The index kept for getFocusIndex is
// separate and changes only through createList, setFocusNode or getFocusNode.
CCBPartsListNodePicker* CCBPartsListNodePicker::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsListNodePicker>(parent, reader);
}

bool CCBPartsListNodePicker::init() { return CCLayer::init(); }

void CCBPartsListNodePicker::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsListNodePicker::createList(CCArray* nodes, float rowHeight) {
  const int count = nodes ? static_cast<int>(nodes->count()) : 0;
  layOutRows(count, rowHeight);
  m_focusIndex = 0;
  // The drum starts at the top row, so row 0 counts as already reported and the listener hears
  // nothing until the focus leaves it.
  m_reportedIndex = 0;
  for (int i = 0; i < count; ++i) {
    auto* node = dynamic_cast<CCNode*>(nodes->objectAtIndex(static_cast<unsigned>(i)));
    // A skipped entry still takes up its row, so the later nodes keep their array indices as tags.
    if (!node) continue;
    node->setPosition(rowCentre(i));
    addChild(node, 0, i);
  }
}

CCNode* CCBPartsListNodePicker::getFocusNode() {
  setFocusNode();
  return getChildByTag(m_focusIndex);
}

void CCBPartsListNodePicker::setFocusNode() { m_focusIndex = currentFocusIndex(); }

void CCBPartsListNodePicker::afterUpdate() {
  if (getRowCount() <= 0) return;
  const int index = currentFocusIndex();
  if (index == m_reportedIndex) return;
  m_reportedIndex = index;
  if (m_delegate) m_delegate->nodePikerDidValueChanged(this, index);
}

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
