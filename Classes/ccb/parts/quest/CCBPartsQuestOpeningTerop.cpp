// @file The book caption of a quest chapter's opening panel.
#include "Classes/ccb/parts/quest/CCBPartsQuestOpeningTerop.h"

#include "Classes/ccb/parts/quest/QuestTeropFiles.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

// Builds a chapter's book caption from one of several numbered layouts. The caption number only
// selects the layout file; one class and one loader serve them all.
CCBPartsQuestOpeningTerop* CCBPartsQuestOpeningTerop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestOpeningTerop>(parent, reader);
}

CCBPartsQuestOpeningTerop* CCBPartsQuestOpeningTerop::createFromCCB(int number) {
  const std::string file = QuestTeropFiles::layoutName("CCBPartsQuestOpeningTerop", number);
  // The cast also gives null when the layout's root is of another class, so callers must check the
  // result.
  return dynamic_cast<CCBPartsQuestOpeningTerop*>(Util::loadCustomParts("CCBPartsQuestOpeningTerop", file.c_str(), CCBPartsQuestOpeningTeropBuilderLoader::loader()));
}

void CCBPartsQuestOpeningTerop::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
