// @file What the battle screen's small layout parts share.
#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Connects a part to its layout's animation manager: onLoadCCB registers the part as delegate, and
// each finished timeline then reaches timelineEnded, with a null name turned into an empty one.
// The destructor unregisters only if the part is still the delegate, so a later delegate is not
// removed.
GvgBattleTimelinePart::~GvgBattleTimelinePart() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void GvgBattleTimelinePart::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void GvgBattleTimelinePart::completedAnimationSequenceNamed(const char* name) { timelineEnded(name ? name : ""); }

std::string GvgBattleTimelinePart::runningTimeline() const {
  // The name may be null, and building a std::string from a null pointer is undefined, so null
  // becomes empty.
  const char* name = m_animationManager ? m_animationManager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

void GvgBattleTimelinePart::run(const std::string& name) { PvpParts::runTimeline(m_animationManager, name); }
