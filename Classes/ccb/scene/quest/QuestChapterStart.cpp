// @file Starting a chapter from the chapter lists.
#include "Classes/ccb/scene/quest/QuestChapterStart.h"

#include <cstdio>
#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/QuestBeginnerRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/user/IUserQuest.h"
#include "data/work/QuestDataWork.h"

namespace {

// Prepares the cached quest row and the hand-over record for a chapter's start. handOver is the
// combined step; moveQuestRow changes only a row that already exists, so for a chapter never
// played it has to come after the row is made.
constexpr int kAreaTypeNormal = 1;

// Taking the array by reference keeps sizeof at 256; longer text is cut to 255 bytes and still
// terminated.
void copyText(char (&field)[256], const std::string& text) { std::snprintf(field, sizeof field, "%s", text.c_str()); }

}  // namespace

int QuestChapterStart::requiredPoints(int vitalCost) { return Work::QuestBeginnerRules::vitalCost(vitalCost).value; }

bool QuestChapterStart::hasEnoughPoints(int vitalCost) {
  return Work::MyUserWork().getNowQuestPoint() >= requiredPoints(vitalCost);
}

bool QuestChapterStart::ensureQuestRow(unsigned chapterId, int chapterType) {
  Data::QuestDataWork quests;
  IUserQuest row;
  if (quests.getIUserQuest(static_cast<int>(chapterId), &row)) return false;
  // Clears anything the failed lookup may have left, so fields not set below, such as tapCount,
  // start from their defaults.
  row = IUserQuest();
  row.chapterId = static_cast<int>(chapterId);
  row.currentQuestAreaId = quests.getMQuestStartAreaId(static_cast<int>(chapterId), chapterType);
  row.questAreaType = kAreaTypeNormal;
  // The clock is read once so that the three times are identical.
  const std::string now = ZelvothTime::sharedTime()->getNowTime();
  copyText(row.questAreaStartDatetime, now);
  copyText(row.insertDatetime, now);
  copyText(row.updateDatetime, now);
  row.userId = Work::MyUserWork::getUserId();
  quests.setIUserQuest(row);
  return true;
}

void QuestChapterStart::moveQuestRow(unsigned chapterId, int questAreaId, int tapCount) {
  Data::QuestDataWork quests;
  IUserQuest row;
  if (!quests.getIUserQuest(static_cast<int>(chapterId), &row)) return;
  row.currentQuestAreaId = questAreaId;
  row.tapCount = tapCount;
  quests.setIUserQuest(row);
}

bool QuestChapterStart::handOver(unsigned chapterId, int chapterType) {
  // Runs before the record is written because the record needs to know whether a row was made; a
  // second call for the same chapter finds the row and answers false.
  const bool made = ensureQuestRow(chapterId, chapterType);
  Data::GameDataManager::sharedManager()->setQuestGameData(chapterId, static_cast<Work::eQuestChapterType>(chapterType),
                                                           made);
  return made;
}
