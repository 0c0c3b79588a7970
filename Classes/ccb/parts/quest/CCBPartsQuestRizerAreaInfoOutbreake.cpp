// @file The area panel of an outbreak chapter.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoOutbreake.h"

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"

// Adapts the burst panel to outbreak chapters by overriding its banner name, area display and end
// time; everything else is inherited.
CCBPartsQuestRizerAreaInfoOutbreake* CCBPartsQuestRizerAreaInfoOutbreake::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaInfoOutbreake>(parent, reader);
}

CCBPartsQuestRizerAreaInfoOutbreake* CCBPartsQuestRizerAreaInfoOutbreake::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerAreaInfoOutbreake*>(Util::loadCustomParts(
      "CCBPartsQuestRizerAreaInfoOutbreake", CCBPartsQuestRizerAreaInfoOutbreakeBuilderLoader::loader()));
}

std::string CCBPartsQuestRizerAreaInfoOutbreake::bannerName(int /*chapterType*/) const {
  // The id is padded to three digits, so chapter 7 gives "ui_quest_banner_reward_burst_007.jpg".
  // The chapter type plays no part.
  return QuestText::format("ui_quest_banner_reward_burst_%03u.jpg", m_chapterId);
}

void CCBPartsQuestRizerAreaInfoOutbreake::setAreaOf(const Work::tagChaperInfo& info) {
  setAreaInfo(info.currentAreaPosition, info.areaCount);
}

long CCBPartsQuestRizerAreaInfoOutbreake::eventEndTime() const {
  // Read from the shared manager on every call, so the quest event info has to be there first. The
  // text is parsed as Japan time.
  return ZelvothTime::getTimeFromAPIFormatJST(MyPageManager::sharedManager()->getQuestEventInfo().outBreakInfo.endDatetime);
}
