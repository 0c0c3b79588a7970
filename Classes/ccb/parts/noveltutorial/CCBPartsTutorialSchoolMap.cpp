// @file The tutorial's picture of the school map.
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMap.h"

// Makes the map picture through the createPart helper, or from its kLayout file with the matching
// builder loader in createFromCCB.
CCBPartsTutorialSchoolMap* CCBPartsTutorialSchoolMap::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsTutorialSchoolMap>(parent, reader);
}

CCBPartsTutorialSchoolMap* CCBPartsTutorialSchoolMap::createFromCCB() { return loadFromLayout<CCBPartsTutorialSchoolMap, CCBPartsTutorialSchoolMapBuilderLoader>(kLayout); }
