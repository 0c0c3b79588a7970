// @file The timeline side both room footers share.
#include "Classes/ccb/parts/miniVoth/VothFooterTimeline.h"

#include <cstring>

#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

VothFooterTimeline::~VothFooterTimeline() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void VothFooterTimeline::keepReader(CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

void VothFooterTimeline::listen() {
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void VothFooterTimeline::play(bool in) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(in ? kIn : kOut);
}

void VothFooterTimeline::completedAnimationSequenceNamed(const char* name) {
  const std::string finished = name ? name : "";
  // The footer stays alive until its listener has heard the end, even once off its parent.
  engine::RetainPtr<CCNode> keep(m_owner);
  EndListener onEnd = m_onEnd;
  if (finished == kOut && m_owner) m_owner->removeFromParentAndCleanup(true);
  if (onEnd) onEnd(finished.c_str());
}
