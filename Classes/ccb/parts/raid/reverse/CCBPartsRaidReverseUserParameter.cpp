// @file The rescue raid's status strip.
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseUserParameter.h"

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Two ways to build the status strip: create for a given parent and reader, createFromCCB for
// loading its own layout.
CCBPartsRaidReverseUserParameter* CCBPartsRaidReverseUserParameter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidReverseUserParameter>(parent, reader);
}

CCBPartsRaidReverseUserParameter* CCBPartsRaidReverseUserParameter::createFromCCB() {
  // The cast yields null when loading gives null or another node type, so check before use.
  return dynamic_cast<CCBPartsRaidReverseUserParameter*>(Util::loadCustomParts(
      "CCBPartsRaidReverseUserParameter", CCBPartsRaidReverseUserParameterBuilderLoader::loader()));
}
