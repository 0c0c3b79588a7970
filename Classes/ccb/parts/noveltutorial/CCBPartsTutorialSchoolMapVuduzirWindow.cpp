// @file The tutorial's picture of the guide character's window on the school map.
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMapVuduzirWindow.h"

CCBPartsTutorialSchoolMapVuduzirWindow* CCBPartsTutorialSchoolMapVuduzirWindow::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsTutorialSchoolMapVuduzirWindow>(parent, reader);
}

CCBPartsTutorialSchoolMapVuduzirWindow* CCBPartsTutorialSchoolMapVuduzirWindow::createFromCCB() { return loadFromLayout<CCBPartsTutorialSchoolMapVuduzirWindow, CCBPartsTutorialSchoolMapVuduzirWindowBuilderLoader>(kLayout); }
