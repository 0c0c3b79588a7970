// @file A room decoration with two distance layers and a shop mask.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorOther.h"

#include "Classes/core/Util.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Binds up to three optional layout nodes and lets the room move two of them apart and the shop
// show the third. The same class serves many layouts, so a missing node is skipped.
const char* const kSource = "CCBPartsVothInteriorOther";
}  // namespace

CCBPartsVothInteriorOther* CCBPartsVothInteriorOther::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorOther>(parent, reader);
}

// The class name and the layout name are passed separately because many layouts share this class.
CCBPartsVothInteriorOther* CCBPartsVothInteriorOther::createFromCCB(const char* layoutName) {
  return dynamic_cast<CCBPartsVothInteriorOther*>(Util::loadCustomParts(
      "CCBPartsVothInteriorOther", layoutName, CCBPartsVothInteriorOtherBuilderLoader::loader()));
}

bool CCBPartsVothInteriorOther::init() { return CCNode::init(); }

void CCBPartsVothInteriorOther::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsVothInteriorOther::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothInteriorOther::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                             const char* /*name*/) {
  return nullptr;
}

// Returning false leaves the name unclaimed.
bool CCBPartsVothInteriorOther::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeDistance01_")) return bindMember(m_distance01, node, kSource);
  if (isMemberName(name, "ccbNodeDistance02_")) return bindMember(m_distance02, node, kSource);
  if (isMemberName(name, "ccbSpriteMask_")) return bindMember(m_mask, node, kSource);
  return false;
}

// Sets absolute x values, so repeated calls do not add up: 12 puts the layers at 12 and -12, and 0
// brings both back to the centre. Their y stays as laid out.
void CCBPartsVothInteriorOther::updateDistance(float distance) {
  if (m_distance01) m_distance01->setPositionX(distance);
  if (m_distance02) m_distance02->setPositionX(-distance);
}

// One-way: a decoration needed without the mask has to be created anew.
void CCBPartsVothInteriorOther::setShopMode() {
  if (m_mask) m_mask->setVisible(true);
}
