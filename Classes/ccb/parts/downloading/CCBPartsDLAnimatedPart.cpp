// @file The base of the download slideshow parts.
#include "Classes/ccb/parts/downloading/CCBPartsDLAnimatedPart.h"

#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

void CCBPartsDLAnimatedPart::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsDLAnimatedPart::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsDLAnimatedPart::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsDLAnimatedPart::onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) {
  return false;
}

void CCBPartsDLAnimatedPart::completedAnimationSequenceNamed(const char* /*name*/) {}

void CCBPartsDLAnimatedPart::runTimeline(const char* name) {
  if (m_animationManager && name) m_animationManager->runAnimationsForSequenceNamed(name);
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
