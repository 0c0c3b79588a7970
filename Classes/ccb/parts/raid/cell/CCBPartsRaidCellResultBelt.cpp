// @file A heading belt of the raid result list.
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultBelt.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

namespace {
// Builds a heading part with one label from a layout: the reader hands the label over by member
// name, and text set while no label is bound is dropped, since the part keeps no copy.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultBelt";
}  // namespace

CCBPartsRaidCellResultBelt* CCBPartsRaidCellResultBelt::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellResultBelt>(parent, reader);
}

// The cast gives null when the layout's root is another type of node, so callers must check the
// result.
CCBPartsRaidCellResultBelt* CCBPartsRaidCellResultBelt::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsRaidCellResultBelt*>(
      Util::loadCustomParts(kLayoutName, layoutName, CCBPartsRaidCellResultBeltBuilderLoader::loader()));
}

bool CCBPartsRaidCellResultBelt::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (Zorvik::CCB::Parts::isMemberName(name, "ccbLabel_")) return Zorvik::CCB::Parts::bindMember(ccbLabel_, node, kSource);
  return false;
}

void CCBPartsRaidCellResultBelt::setText(const char* text) {
  // Null text clears the label.
  if (ccbLabel_) ccbLabel_->setString(text ? text : "");
}
