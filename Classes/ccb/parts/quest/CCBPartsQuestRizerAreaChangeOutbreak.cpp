// @file The button that switches to the running outbreak chapter.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeOutbreak.h"

#include "Classes/core/Util.h"

// Only supplies the factories for the outbreak type: binding, tap handling and the end of the
// count-down are inherited from the base. createFromCCB gives null when the loaded root is of
// another type.
CCBPartsQuestRizerAreaChangeOutbreak* CCBPartsQuestRizerAreaChangeOutbreak::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaChangeOutbreak>(parent, reader);
}

CCBPartsQuestRizerAreaChangeOutbreak* CCBPartsQuestRizerAreaChangeOutbreak::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerAreaChangeOutbreak*>(Util::loadCustomParts(
      "CCBPartsQuestRizerAreaChangeOutbreak", CCBPartsQuestRizerAreaChangeOutbreakBuilderLoader::loader()));
}
