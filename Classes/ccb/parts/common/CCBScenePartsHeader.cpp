// @file The player status header at the top of most screens.
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

CCBScenePartsHeader* CCBScenePartsHeader::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBScenePartsHeader>(parent, reader);
}

bool CCBScenePartsHeader::init() {
  return CCLayer::init();
}

void CCBScenePartsHeader::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBScenePartsHeader::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBScenePartsHeader::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBScenePartsHeader::onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) {
  return true;
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
