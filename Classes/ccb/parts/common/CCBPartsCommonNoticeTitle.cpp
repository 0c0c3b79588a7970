// @file A notice title bar whose text its owner sets.
#include "Classes/ccb/parts/common/CCBPartsCommonNoticeTitle.h"

#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

CCBPartsCommonNoticeTitle::~CCBPartsCommonNoticeTitle() = default;
CCBPartsCommonNoticeTitle* CCBPartsCommonNoticeTitle::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCommonNoticeTitle>(parent, reader);
}
bool CCBPartsCommonNoticeTitle::init() { return CCNode::init(); }
void CCBPartsCommonNoticeTitle::onLoadCCB(CCNode*, CCBReader*) {}

bool CCBPartsCommonNoticeTitle::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle_")) {
    return bindMember(m_title, node, "Classes/ccb/parts/common/CCBPartsCommonNoticeTitle");
  }
  return true;
}
