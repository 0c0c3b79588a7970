// @file The header row of an item's reacting mini characters.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothGimmickTargetCell.h"

#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "Classes/core/Util.h"

using namespace Zorvik::CCB::Parts;

// Called with the parent node and reader while a layout is being read; code that wants a finished
// row uses createFromCCB() instead.
CCBPartsVothGimmickTargetCell* CCBPartsVothGimmickTargetCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothGimmickTargetCell>(parent, reader);
}

// Reads the layout with this part's own loader. The cast gives null both when nothing was loaded
// and when the root is another type, so callers test one result.
CCBPartsVothGimmickTargetCell* CCBPartsVothGimmickTargetCell::createFromCCB() {
  return dynamic_cast<CCBPartsVothGimmickTargetCell*>(
      Util::loadCustomParts(kLayout, CCBPartsVothGimmickTargetCellBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsVothGimmickTargetCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                             const char* /*name*/) {
  // The row has no buttons, so no menu selector is resolved here, nor any control selector below.
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothGimmickTargetCell::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                 const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothGimmickTargetCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names meant for another target are left to their own owner.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTargetCharacter_")) return bindMember(m_label, node, kLayout);
  return false;
}

void CCBPartsVothGimmickTargetCell::setTargetCount(int count) {
  // Does nothing until the layout has bound the label, so a count set earlier is lost.
  if (m_label) m_label->setString(VothCharaParamRules::targetHeaderText(count).c_str());
}
