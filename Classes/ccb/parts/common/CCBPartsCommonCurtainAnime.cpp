// @file The curtain that closes over a screen and opens again.
#include "Classes/ccb/parts/common/CCBPartsCommonCurtainAnime.h"

#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

CCBPartsCommonCurtainAnime* CCBPartsCommonCurtainAnime::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCommonCurtainAnime>(parent, reader);
}

bool CCBPartsCommonCurtainAnime::init() { return CCNode::init(); }

void CCBPartsCommonCurtainAnime::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCommonCurtainAnime::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCommonCurtainAnime::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}
bool CCBPartsCommonCurtainAnime::onAssignCCBMemberVariable(CCObject* target, const char*, CCNode*) {
  return target == this;
}

void CCBPartsCommonCurtainAnime::completedAnimationSequenceNamed(const char* name) {
  m_lastFinished = name ? name : "";
  if (m_finished) m_finished(m_lastFinished);
}

void CCBPartsCommonCurtainAnime::playAnimation(const char* name) {
  setVisible(true);
  if (m_animationManager && name) m_animationManager->runAnimationsForSequenceNamed(name);
}
