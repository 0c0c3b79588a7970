// @file A single tab button whose tap is passed to the owner as it is (no sound of its own).
#include "Classes/ccb/parts/common/CCBPartsCommonTabBtn.h"

#include "Classes/ccb/parts/common/CCBPartsCommonTabBtnDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

CCBPartsCommonTabBtn* CCBPartsCommonTabBtn::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCommonTabBtn>(parent, reader);
}

bool CCBPartsCommonTabBtn::init() {
  return CCNode::init();
}

void CCBPartsCommonTabBtn::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCommonTabBtn::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCommonTabBtn::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "commonTabBtnClicked:")) {
    return cccontrol_selector(&CCBPartsCommonTabBtn::commonTabBtnClicked);
  }
  return nullptr;
}

bool CCBPartsCommonTabBtn::onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) {
  return false;
}

void CCBPartsCommonTabBtn::completedAnimationSequenceNamed(const char* /*name*/) {}

void CCBPartsCommonTabBtn::commonTabBtnClicked(CCObject* sender, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->commonTabBtnClicked(sender);
}
