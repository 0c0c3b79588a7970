// @file A section belt with a title.
#include "Classes/ccb/parts/common/CCBPartsCommonBelt.h"

#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

CCBPartsCommonBelt::~CCBPartsCommonBelt() = default;
CCBPartsCommonBelt* CCBPartsCommonBelt::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCommonBelt>(parent, reader);
}
bool CCBPartsCommonBelt::init() { return CCNode::init(); }
void CCBPartsCommonBelt::onLoadCCB(CCNode*, CCBReader*) {}

bool CCBPartsCommonBelt::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelBeltTitle_")) return bindMember(m_title, node, "Classes/ccb/parts/common/CCBPartsCommonBelt");
  return true;
}

void CCBPartsCommonBelt::setBeltTitle(const char* title) {
  if (m_title) m_title->setString(title ? title : "");
}
