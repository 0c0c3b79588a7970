// @file The rescue raid's fever count-down.
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseQuestFeverTime.h"

#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseQuestFeverTimeDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

// Creates the fever count-down from its own layout and passes the end of the count to the rescue
// raid's delegate.
CCBPartsRaidReverseQuestFeverTime* CCBPartsRaidReverseQuestFeverTime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidReverseQuestFeverTime>(parent, reader);
}

CCBPartsRaidReverseQuestFeverTime* CCBPartsRaidReverseQuestFeverTime::createFromCCB() {
  // The cast gives null if loading returned null or a node of another type, so callers must check
  // the result.
  return dynamic_cast<CCBPartsRaidReverseQuestFeverTime*>(Util::loadCustomParts(
      "CCBPartsRaidReverseQuestFeverTime", CCBPartsRaidReverseQuestFeverTimeBuilderLoader::loader()));
}

void CCBPartsRaidReverseQuestFeverTime::reportEnd() {
  // Without a delegate the end goes unreported.
  if (m_reverseDelegate) m_reverseDelegate->endRaidQuestFeverTime();
}
