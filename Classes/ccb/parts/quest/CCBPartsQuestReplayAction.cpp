// @file The effect node of the quest figures.
#include "Classes/ccb/parts/quest/CCBPartsQuestReplayAction.h"

#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Replays a layout's auto-play timeline whenever playAnimation is called. Loading stores the
// reader's animation manager, entering the scene looks up the timeline's id, and playing needs
// both, so calls before the first onEnter do nothing.
bool CCBPartsQuestReplayAction::init() { return CCNode::init(); }

void CCBPartsQuestReplayAction::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsQuestReplayAction::onEnter() {
  CCNode::onEnter();
  m_autoPlaySequenceId = m_animationManager ? m_animationManager->getAutoPlaySequenceId() : -1;
  // A negative id means there is no timeline to replay; the node still enters and is tagged, and
  // playAnimation returns early.
  if (m_autoPlaySequenceId < 0 && m_missingAutoPlayLine) CCLog("Assert failed: %s", m_missingAutoPlayLine);
  // The controller searches its children by this tag in its own onEnter, after they have entered,
  // so the tag must be set by the end of this method.
  setTag(kTag);
}

SEL_MenuHandler CCBPartsQuestReplayAction::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsQuestReplayAction::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }
bool CCBPartsQuestReplayAction::onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) { return false; }
void CCBPartsQuestReplayAction::completedAnimationSequenceNamed(const char*) {}

void CCBPartsQuestReplayAction::playAnimation(float tween) {
  if (!m_animationManager || m_autoPlaySequenceId < 0) return;
  m_animationManager->runAnimationsForSequenceIdTweenDuration(m_autoPlaySequenceId, tween);
}
