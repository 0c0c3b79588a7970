// @file The end title of a quest chapter's next-installment panel.
#include "Classes/ccb/parts/quest/CCBPartsQuestOpeningTitleEndTerop.h"

#include "Classes/ccb/parts/quest/QuestTeropFiles.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

CCBPartsQuestOpeningTitleEndTerop* CCBPartsQuestOpeningTitleEndTerop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestOpeningTitleEndTerop>(parent, reader);
}

CCBPartsQuestOpeningTitleEndTerop* CCBPartsQuestOpeningTitleEndTerop::createFromCCB(int number) {
  const std::string file = QuestTeropFiles::layoutName("CCBPartsQuestOpeningTitleEndTerop", number);
  return dynamic_cast<CCBPartsQuestOpeningTitleEndTerop*>(Util::loadCustomParts("CCBPartsQuestOpeningTitleEndTerop", file.c_str(), CCBPartsQuestOpeningTitleEndTeropBuilderLoader::loader()));
}

void CCBPartsQuestOpeningTitleEndTerop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // The end title keeps its animation manager, so its own timelines can be run later.
  if (reader) m_animationManager = reader->getAnimationManager();
}
