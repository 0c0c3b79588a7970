// @file The tutorial's picture of one place of the school map under a grey cover.
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMapPlace.h"

#include "engine/scene/CCLayerColor.h"

CCBPartsTutorialSchoolMapPlace* CCBPartsTutorialSchoolMapPlace::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsTutorialSchoolMapPlace>(parent, reader);
}

CCBPartsTutorialSchoolMapPlace* CCBPartsTutorialSchoolMapPlace::createFromCCB() { return loadFromLayout<CCBPartsTutorialSchoolMapPlace, CCBPartsTutorialSchoolMapPlaceBuilderLoader>(kLayout); }

void CCBPartsTutorialSchoolMapPlace::onEnter() {
  CCBPartsTutorialGuideBase::onEnter();
  // Above the other pictures of the story, under its window.
  setZOrder(kZOrder);
}

bool CCBPartsTutorialSchoolMapPlace::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (Zorvik::CCB::Parts::isMemberName(name, "ccbLayerGray")) {
    return Zorvik::CCB::Parts::bindMember(m_layerGray, node, "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMapPlace");
  }
  return false;
}
