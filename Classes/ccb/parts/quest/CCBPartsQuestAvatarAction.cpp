// @file An effect node inside the avatar's layout.
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarAction.h"

#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

CCBPartsQuestAvatarAction* CCBPartsQuestAvatarAction::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestAvatarAction>(parent, reader);
}

bool CCBPartsQuestAvatarAction::init() { return CCNode::init(); }

void CCBPartsQuestAvatarAction::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsQuestAvatarAction::onEnter() {
  CCNode::onEnter();
  m_autoPlaySequenceId = m_animationManager ? m_animationManager->getAutoPlaySequenceId() : -1;
  if (m_autoPlaySequenceId < 0) CCLog("Assert failed: オートプレイIDが無い");
  setTag(kTag);
}

SEL_MenuHandler CCBPartsQuestAvatarAction::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsQuestAvatarAction::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }
bool CCBPartsQuestAvatarAction::onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) { return false; }
void CCBPartsQuestAvatarAction::completedAnimationSequenceNamed(const char*) {}

void CCBPartsQuestAvatarAction::playAnimation(float tween) {
  if (!m_animationManager || m_autoPlaySequenceId < 0) return;
  m_animationManager->runAnimationsForSequenceIdTweenDuration(m_autoPlaySequenceId, tween);
}
