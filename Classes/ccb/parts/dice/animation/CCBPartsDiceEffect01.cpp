// @file The flash under a thrown die.
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceEffect01.h"

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Loads a flash layout as a node and plays one of its two timelines. Loading comes first:
// onLoadCCB takes the animation manager from the reader, and showAnimation runs the chosen
// timeline on it. Until a manager has been taken, showAnimation does nothing.
CCBPartsDiceEffect01* CCBPartsDiceEffect01::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceEffect01>(parent, reader);
}

CCBPartsDiceEffect01* CCBPartsDiceEffect01::createFromCCB(const char* layout) {
  if (!layout) return nullptr;
  return dynamic_cast<CCBPartsDiceEffect01*>(
      Util::loadCustomParts("CCBPartsDiceEffect01", layout, CCBPartsDiceEffect01BuilderLoader::loader()));
}

void CCBPartsDiceEffect01::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

void CCBPartsDiceEffect01::showAnimation(bool special) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(special ? "Special" : "Normal");
}
