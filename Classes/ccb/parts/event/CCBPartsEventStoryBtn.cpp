// @file The PvP event's link button to the event's story list.
#include "Classes/ccb/parts/event/CCBPartsEventStoryBtn.h"

#include "Classes/core/Util.h"

CCBPartsEventStoryBtn* CCBPartsEventStoryBtn::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventStoryBtn>(parent, reader);
}

CCBPartsEventStoryBtn* CCBPartsEventStoryBtn::createFromCCB() {
  return dynamic_cast<CCBPartsEventStoryBtn*>(Util::loadCustomParts(kLayout, CCBPartsEventStoryBtnBuilderLoader::loader()));
}

CCBPartsEventStoryBtn::~CCBPartsEventStoryBtn() = default;
