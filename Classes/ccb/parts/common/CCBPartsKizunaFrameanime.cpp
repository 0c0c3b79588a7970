// @file The animated bond-burst frame laid over a card picture.
#include "Classes/ccb/parts/common/CCBPartsKizunaFrameanime.h"

#include "Classes/core/Util.h"

// Creates the frame part, either for a layout that is being read or from the part's own layout,
// and fits it to a picture through its content size.
CCBPartsKizunaFrameanime* CCBPartsKizunaFrameanime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsKizunaFrameanime>(parent, reader);
}

CCBPartsKizunaFrameanime* CCBPartsKizunaFrameanime::createFromCCB() {
  // The cast also gives null when the loaded root is of another type.
  return dynamic_cast<CCBPartsKizunaFrameanime*>(
      Util::loadCustomParts("CCBPartsKizunaFrameanime", CCBPartsKizunaFrameanimeBuilderLoader::loader()));
}

void CCBPartsKizunaFrameanime::setSize(const CCSize& size) { setContentSize(size); }
