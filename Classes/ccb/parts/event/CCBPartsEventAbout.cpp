// @file The PvP event's link button to the event's how-to page.
#include "Classes/ccb/parts/event/CCBPartsEventAbout.h"

#include "Classes/core/Util.h"

CCBPartsEventAbout* CCBPartsEventAbout::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventAbout>(parent, reader);
}

CCBPartsEventAbout* CCBPartsEventAbout::createFromCCB() {
  return dynamic_cast<CCBPartsEventAbout*>(Util::loadCustomParts(kLayout, CCBPartsEventAboutBuilderLoader::loader()));
}

CCBPartsEventAbout::~CCBPartsEventAbout() = default;
