// @file What the tutorial's passive guide parts share.
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialGuideBase.h"

#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Registers the part as the delegate of the layout reader's animation manager in onLoadCCB and
// withdraws it here, so that the manager keeps no pointer to a destroyed part. The resolver and
// assigner hooks answer null or false to every name, so a subclass with a named node of its own
// has to override them.
CCBPartsTutorialGuideBase::~CCBPartsTutorialGuideBase() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsTutorialGuideBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader nothing is registered, and getAnimationManager goes on returning null.
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsTutorialGuideBase::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsTutorialGuideBase::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                             const char* /*name*/) {
  return nullptr;
}

bool CCBPartsTutorialGuideBase::onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/,
                                                          CCNode* /*node*/) {
  return false;
}

void CCBPartsTutorialGuideBase::completedAnimationSequenceNamed(const char* /*name*/) {}
