// @file The turning chip of the school map's screens.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapUiChip.h"

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Loads the chip from its layout, keeps the animation manager the reader hands over in onLoadCCB,
// and lets playAnimation start one of two named timelines on it.
CCBPartsSchoolMapUiChip* CCBPartsSchoolMapUiChip::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapUiChip>(parent, reader);
}

CCBPartsSchoolMapUiChip* CCBPartsSchoolMapUiChip::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapUiChip*>(Util::loadCustomParts(kLayout, CCBPartsSchoolMapUiChipBuilderLoader::loader()));
}

void CCBPartsSchoolMapUiChip::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

void CCBPartsSchoolMapUiChip::playAnimation(int type) {
  const char* name = type == kAnimeLoop ? "loop" : type == kAnimeRotation ? "rotaion" : nullptr;
  // Without a manager (a null reader at load) or without the timeline in the layout, the call does
  // nothing and reports nothing.
  if (name && m_animationManager && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
  }
}
