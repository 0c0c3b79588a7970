// @file The tutorial's picture of the appointment choice frame.
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialAppointSelectBase.h"

// createFromCCB reads the kLayout file through the part's own builder loader and gives null when
// the root is not of this class; create only goes through the shared createPart helper.
CCBPartsTutorialAppointSelectBase* CCBPartsTutorialAppointSelectBase::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsTutorialAppointSelectBase>(parent, reader);
}

CCBPartsTutorialAppointSelectBase* CCBPartsTutorialAppointSelectBase::createFromCCB() { return loadFromLayout<CCBPartsTutorialAppointSelectBase, CCBPartsTutorialAppointSelectBaseBuilderLoader>(kLayout); }
