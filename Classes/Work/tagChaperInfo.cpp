// @file The chapter summary: the player's progress in a chapter, its open test and its four reward cards.
#include "Classes/Work/tagChaperInfo.h"

#include <algorithm>
#include <vector>

#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserQuest.h"
#include "data/user/TUserQuestCardReward.h"
#include "data/work/QuestDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Builds the summary of one quest chapter from master rows and the player's rows. setChapterInfo
// takes the player's progress first, then the area, the lock state through isOpen and the master's
// texts and costs, and last the reward cards, whose drop test needs the clear count set earlier.
// It leaves burstInfo and outbreakInfo untouched. getCardInfo reads the cards afterwards.
constexpr int kAreaTypeBoss = 2;
// Serves two purposes in isOpen: it selects the rule that looks at the last mission row alone, and
// it marks a preceding chapter that the clear check steps over.
constexpr int kTypeMainMission = 4;

// With a precondition of 10, a row for mission 11 passes whatever its status, while a row for
// mission 10 passes only with a non-zero statusType.
bool qualifies(const IUserMainMission& row, int precondMissionId) {
  return row.mainMissionId > precondMissionId || (row.mainMissionId == precondMissionId && row.statusType != 0);
}

// A chapter without a player row counts as not cleared, the same as a row with a clearCount of 0.
bool clearedOnce(Data::QuestDataWork& quests, int chapterId) {
  IUserQuest row;
  return quests.getIUserQuest(chapterId, &row) && row.clearCount != 0;
}

}  // namespace

// Round 1 with sequence 5 sorts before round 2 with sequence 1. Equal pairs answer false both
// ways, as std::stable_sort requires.
bool tagChaperInfo::cardCompare(const MQuestCardVariety& a, const MQuestCardVariety& b) {
  if (a.dropRoundType != b.dropRoundType) return a.dropRoundType < b.dropRoundType;
  return a.seqNo < b.seqNo;
}

tagChaperInfo::CardInfo tagChaperInfo::getCardInfo(int index) const {
  if (index < 0 || index >= kCardCount) {
    return engine::assertFailedReturn(CardInfo(), "CCBSceneQuestRizerAreaList::ChapterInfo::getCardInfo 不正なカード情報インデックス");
  }
  return cards[static_cast<size_t>(index)];
}

// Types 2, 5 and 6 are open without any mission lookup. For the remaining types other than main
// missions, a qualifying mission row is needed first, and then the preceding chapter must have
// been cleared, except for chapter 1.
bool tagChaperInfo::isOpen(unsigned id, int type, int precondMissionId) const {
  if (type == 2 || type == 5 || type == 6) return true;
  const std::vector<IUserMainMission> missions = Data::SchoolDataWork().getIUserMainMissionListAll();
  // Without a mission row nothing qualifies, so the chapter stays locked.
  if (type == kTypeMainMission) return !missions.empty() && qualifies(missions.back(), precondMissionId);
  for (const IUserMainMission& row : missions) {
    if (!qualifies(row, precondMissionId)) continue;
    if (id == 1) return true;
    Data::QuestDataWork quests;
    int previous = static_cast<int>(id) - 1;
    MQuestChapter before;
    // Steps back once at most: for chapter 7, if chapter 6 is a main mission, chapter 5 is the one
    // that must be cleared.
    if (quests.getMQuestChapter(previous, &before) && before.chapterType == kTypeMainMission) --previous;
    // Returns from inside the loop, so the first qualifying row settles the answer; further rows
    // could not change it, as this check does not depend on the row.
    return clearedOnce(quests, previous);
  }
  return false;
}

void tagChaperInfo::setChapterInfo(unsigned id, int type) {
  Data::QuestDataWork quests;
  const int chapter = static_cast<int>(id);
  MQuestChapter master;
  if (!quests.getMQuestChapter(chapter, &master)) {
    engine::assertFailed("Work::ChapterInfo::setChapterInfo マスター章情報が取得出来ない");
  }
  chapterId = id;
  // Cleared on every fill and not set again here, so a caller that marks the current chapter has
  // to do so after this call.
  current = false;
  IUserQuest row;
  const bool hasRow = quests.getIUserQuest(chapter, &row);
  int currentArea = 0;
  if (hasRow) {
    currentArea = row.currentQuestAreaId;
    currentAreaPosition = quests.getMQuestAreaDispNo(chapter, type, currentArea);
    tapsDone = row.tapCount;
    clearCount = row.clearCount;
  } else {
    currentArea = quests.getMQuestStartAreaId(chapter, type);
    currentAreaPosition = currentArea;
    tapsDone = 0;
    clearCount = 0;
  }
  MQuestArea area;
  if (!quests.getMQuestArea(chapter, type, currentArea, &area)) {
    engine::assertFailed("Work::ChapterInfo::setChapterInfo エリア情報が取得出来ない");
  }
  bossAreaNow = area.questAreaType == kAreaTypeBoss;
  areaTapTotal = area.totalTapCount;
  locked = !isOpen(id, type, master.precondMissionId);

  chapterTitle = master.chapterTitle;
  areaCount = quests.getMQuestAreaDispNum(chapter, type);
  vitalCost = master.vitalCost;
  experience = master.perExp;
  chapterCharacterCardId = master.chapterCharacterCardId;
  chapterType = master.chapterType;
  topBgImage = master.chapterTopBgImg;
  titleImage1 = master.chapterTitleImg1;
  titleImage2 = master.chapterTitleImg2;

  // Empties all slots first, so a summary that is filled again for a chapter with fewer cards
  // shows none of the old ones.
  cards = {};
  std::vector<MQuestCardVariety> varieties = quests.getMQuestCardVarietyList(chapter);
  std::stable_sort(varieties.begin(), varieties.end(), &tagChaperInfo::cardCompare);
  // Bounded by both sizes: varieties beyond the fourth are left out, and with only two varieties
  // the last two slots keep present at false.
  for (size_t i = 0; i < varieties.size() && i < cards.size(); ++i) {
    const MQuestCardVariety& variety = varieties[i];
    TUserQuestCardReward reward;
    cards[i].present = true;
    cards[i].obtained = quests.getTUserQuestCardReward(chapter, variety.questCardVarietyId, &reward);
    // The run in progress is number clearCount + 1. With a clearCount of 0 and a dropRoundType of
    // 2, 1 < 2 marks the card as not yet droppable; after one clear, 2 < 2 is false and the mark
    // goes.
    cards[i].notYetDroppable = clearCount + 1 < variety.dropRoundType;
    cards[i].cardId = variety.cardId;
  }
}

}  // namespace Work
