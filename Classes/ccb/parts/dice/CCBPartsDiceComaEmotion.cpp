// @file The emotion bubble over the dice piece and the navigator.
#include "Classes/ccb/parts/dice/CCBPartsDiceComaEmotion.h"

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Plays emotion timelines by name through the animation manager taken from the layout's reader.
// `showEmotion` and names from outside share `playAnimation`, which does nothing until the layout
// has been loaded.
CCBPartsDiceComaEmotion* CCBPartsDiceComaEmotion::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceComaEmotion>(parent, reader);
}

CCBPartsDiceComaEmotion* CCBPartsDiceComaEmotion::createFromCCB() {
  return dynamic_cast<CCBPartsDiceComaEmotion*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceComaEmotionBuilderLoader::loader()));
}

void CCBPartsDiceComaEmotion::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // The pointer is borrowed and stays null without a reader.
  if (reader) m_animationManager = reader->getAnimationManager();
}

void CCBPartsDiceComaEmotion::playAnimation(const std::string& name) {
  // An empty name is a valid request for no emotion.
  if (name.empty() || !m_animationManager) return;
  m_animationManager->runAnimationsForSequenceNamed(name.c_str());
}
