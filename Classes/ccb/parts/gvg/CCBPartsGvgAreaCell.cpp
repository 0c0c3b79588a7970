// @file One area of the guild-battle area choice.
#include "Classes/ccb/parts/gvg/CCBPartsGvgAreaCell.h"

#include "Classes/ccb/parts/gvg/CCBPartsGvgAreaCellDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgAreaCell";
}

CCBPartsGvgAreaCell* CCBPartsGvgAreaCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgAreaCell>(parent, reader);
}

// The cast gives null as well when the root node of the loaded layout is of another class, so
// callers test the result before using it.
CCBPartsGvgAreaCell* CCBPartsGvgAreaCell::createFromCCB() {
  return dynamic_cast<CCBPartsGvgAreaCell*>(Util::loadCustomParts(kLayout, CCBPartsGvgAreaCellBuilderLoader::loader()));
}

// Only the cell itself is answered as target. The compared name has to stay equal to the selector
// name in the layout, trailing colon included, or the button finds no handler.
SEL_CCControlHandler CCBPartsGvgAreaCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "entryBtnClicked:")) return cccontrol_selector(&CCBPartsGvgAreaCell::entryBtnClicked);
  return nullptr;
}

bool CCBPartsGvgAreaCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelAreaName_")) return bindMember(m_areaName, node, kSource);
  if (isMemberName(name, "ccbLabelEntryCount_")) return bindMember(m_entryCount, node, kSource);
  if (isMemberName(name, "ccbBtnEntry_")) return bindMember(m_entryButton, node, kSource);
  return false;
}

// The id is stored even when the label or the button is not bound, because entryBtnClicked() sends
// it back as the identity of the row. Until the first call a press reports area 0.
void CCBPartsGvgAreaCell::setArea(int areaId, const std::string& name, bool enabled) {
  m_areaId = areaId;
  if (m_areaName) m_areaName->setString(name.c_str());
  if (m_entryButton) m_entryButton->setEnabled(enabled);
}

// When the counts are unknown, the count is ignored and the label is hidden with its old text
// kept. A known count of 0 is still shown, as "0".
void CCBPartsGvgAreaCell::setEntryCount(bool known, int count) {
  if (!m_entryCount) return;
  m_entryCount->setVisible(known);
  if (known) m_entryCount->setString(std::to_string(count).c_str());
}

void CCBPartsGvgAreaCell::setTouchPriority(int priority) {
  if (m_entryButton) m_entryButton->setTouchPriority(priority);
}

// Without a delegate the press does nothing. The delegate is a plain pointer that the cell does
// not retain, so it must outlive the cell or be reset with setDelegate(nullptr).
void CCBPartsGvgAreaCell::entryBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->entryBtnClickCallback(m_areaId);
}
