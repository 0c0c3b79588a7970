// @file The raise screen's point belt.
#include "Classes/ccb/parts/dice/raise/CCBPartsRaisePointBelt.h"

#include <string>

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows two numbers taken from the screen's totals. Loading the layout binds the labels, setTotals
// gives the source, and updateView writes the text. The belt only keeps a pointer and does not
// watch it, so updateView has to run again after every change to the totals.
const char* const kSource = "Classes/ccb/parts/dice/raise/CCBPartsRaisePointBelt";
}  // namespace

CCBPartsRaisePointBelt* CCBPartsRaisePointBelt::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaisePointBelt>(parent, reader);
}

CCBPartsRaisePointBelt* CCBPartsRaisePointBelt::createFromCCB() {
  return dynamic_cast<CCBPartsRaisePointBelt*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaisePointBeltBuilderLoader::loader()));
}

bool CCBPartsRaisePointBelt::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelRemain_")) return bindMember(m_remain, node, kSource);
  if (isMemberName(name, "ccbLabelAllocating_")) return bindMember(m_allocating, node, kSource);
  return false;
}

void CCBPartsRaisePointBelt::updateView() {
  // Before setTotals the labels keep the layout's text; a label the layout did not bind is
  // skipped.
  if (!m_totals) return;
  if (m_remain) m_remain->setString(std::to_string(m_totals->freePoints()).c_str());
  if (m_allocating) m_allocating->setString(std::to_string(m_totals->allocated).c_str());
}
