// @file The tutorial's go-to-school pop-up content.
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerTutoGoSchool.h"

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Builds the go-to-school content from its layout and ties it to the reader's animation manager.
// onLoadCCB registers the part as the manager's delegate, and the destructor takes that
// registration back so that no ended timeline is reported to a destroyed object.
CCBPartsContainerTutoGoSchool::~CCBPartsContainerTutoGoSchool() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsContainerTutoGoSchool* CCBPartsContainerTutoGoSchool::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerTutoGoSchool>(parent, reader);
}

CCBPartsContainerTutoGoSchool* CCBPartsContainerTutoGoSchool::createFromCCB() {
  // A loaded node of another type gives null here.
  return dynamic_cast<CCBPartsContainerTutoGoSchool*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerTutoGoSchoolBuilderLoader::loader()));
}

void CCBPartsContainerTutoGoSchool::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}
