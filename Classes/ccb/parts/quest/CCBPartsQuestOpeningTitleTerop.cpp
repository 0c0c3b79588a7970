// @file The title caption of a quest chapter's opening panel.
#include "Classes/ccb/parts/quest/CCBPartsQuestOpeningTitleTerop.h"

#include "Classes/ccb/parts/quest/QuestTeropFiles.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

// Builds a chapter's title caption from a numbered layout, with the number turned into a file name
// by the same helper as the book caption. The result is null if the loaded root is not this class.
CCBPartsQuestOpeningTitleTerop* CCBPartsQuestOpeningTitleTerop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestOpeningTitleTerop>(parent, reader);
}

CCBPartsQuestOpeningTitleTerop* CCBPartsQuestOpeningTitleTerop::createFromCCB(int number) {
  const std::string file = QuestTeropFiles::layoutName("CCBPartsQuestOpeningTitleTerop", number);
  return dynamic_cast<CCBPartsQuestOpeningTitleTerop*>(Util::loadCustomParts("CCBPartsQuestOpeningTitleTerop", file.c_str(), CCBPartsQuestOpeningTitleTeropBuilderLoader::loader()));
}

// Keeps nothing from the reader, unlike CCBPartsQuestOpeningTitleEndTerop, which stores the
// animation manager.
void CCBPartsQuestOpeningTitleTerop::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
