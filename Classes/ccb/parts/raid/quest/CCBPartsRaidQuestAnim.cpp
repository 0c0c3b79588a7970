// @file A decoration of the raid quest scenery.
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestAnim.h"

#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Hides a decoration when its timeline ends and reports whether one is running or exists at all.
// It does not show itself: the scenery makes it visible while a timeline runs, and the manager's
// callback hides it again.
CCBPartsRaidQuestAnim* CCBPartsRaidQuestAnim::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidQuestAnim>(parent, reader);
}

CCBPartsRaidQuestAnim::~CCBPartsRaidQuestAnim() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

bool CCBPartsRaidQuestAnim::init() { return CCNode::init(); }

void CCBPartsRaidQuestAnim::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

// The name is ignored, so the end of any timeline hides it.
void CCBPartsRaidQuestAnim::completedAnimationSequenceNamed(const char* /*name*/) { setVisible(false); }

bool CCBPartsRaidQuestAnim::isRunningTimeline() const {
  // A null name means that nothing is playing.
  return m_animationManager && m_animationManager->getRunningSequenceName() != nullptr;
}

bool CCBPartsRaidQuestAnim::hasTimeline() const {
  return m_animationManager && m_animationManager->getSequences() && m_animationManager->getSequences()->count() > 0;
}
