// @file The tutorial's item cut-in picture.
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialItemWipe.h"

// Makes the cut-in either through the shared createPart helper or, in createFromCCB, by reading
// the layout named by kLayout.
CCBPartsTutorialItemWipe* CCBPartsTutorialItemWipe::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsTutorialItemWipe>(parent, reader);
}

CCBPartsTutorialItemWipe* CCBPartsTutorialItemWipe::createFromCCB() { return loadFromLayout<CCBPartsTutorialItemWipe, CCBPartsTutorialItemWipeBuilderLoader>(kLayout); }
