// @file The tutorial's pointing arrow, which guides and the home screen's buttons show.
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialArrow.h"

CCBPartsTutorialArrow* CCBPartsTutorialArrow::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsTutorialArrow>(parent, reader);
}

CCBPartsTutorialArrow* CCBPartsTutorialArrow::createFromCCB() { return loadFromLayout<CCBPartsTutorialArrow, CCBPartsTutorialArrowBuilderLoader>(kLayout); }
