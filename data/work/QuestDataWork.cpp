// @file Facade of the quest data: chapters, areas and their rewards joined with the player's quest progress.
#include "data/work/QuestDataWork.h"

#include <algorithm>

#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"
#include "engine/base/CCLog.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::first;

// Both period texts are parsed as Japan time on each call and checked against the shared game
// clock, so the answer holds only for the moment of the call. A chapter listed as open by one
// query can be closed by the next.
bool isOpenNow(const MQuestChapter& chapter) {
  return ZelvothTime::sharedTime()->betweenTime(ZelvothTime::getTimeFromAPIFormatJST(chapter.fromDatetime),
                                                ZelvothTime::getTimeFromAPIFormatJST(chapter.toDatetime));
}

// An area belongs to a chapter only when id and type both agree; the same chapterId under another
// chapterType counts as a different chapter. The area lookups, counts and walks below share this
// test so that they agree on what belongs.
bool inChapter(const MQuestArea& area, int chapterId, int chapterType) {
  return area.chapterId == chapterId && area.chapterType == chapterType;
}

}  // namespace

// Asked of the manager at each use instead of being kept in a member, which is what lets the
// facade hold no state and be built anew for each query.
MQuestData* QuestDataWork::holder() { return MDataManager::sharedManager()->getMQuestData(); }

IUserQuestData* QuestDataWork::userQuests() { return UserDataManager::sharedManager()->getUserQuestData(); }

// Answers a pointer to the table's own row, not a copy. It stays usable after the list of pointers
// passed in is gone, but only as long as the row itself lives, so the callers here use it at once
// and never store it.
const MQuestArea* QuestDataWork::areaAtSeq(const std::vector<MQuestArea*>& areas, int chapterId, int chapterType,
                                           long long seqNo) {
  return first(areas,
               [=](const MQuestArea& row) { return inChapter(row, chapterId, chapterType) && row.seqNo == seqNo; });
}

// ---- changes

bool QuestDataWork::setIUserQuest(const IUserQuest& row) {
  userQuests()->setIUserQuest(row);
  // The answer is a constant: nothing about how the holder took the row is passed on, so true
  // doesn't tell an added row from a replaced one. The same goes for the other setters below.
  return true;
}

bool QuestDataWork::setTUserQuestCardReward(const TUserQuestCardReward& row) {
  userQuests()->setTUserQuestCardReward(row);
  return true;
}

bool QuestDataWork::setMQuestReward(const MQuestReward& row) {
  holder()->setMQuestReward(row);
  return true;
}

bool QuestDataWork::setMQuestCardVariety(const MQuestCardVariety& row) {
  holder()->setMQuestCardVariety(row);
  return true;
}

bool QuestDataWork::setMQuestArea(const MQuestArea& row) {
  holder()->setMQuestArea(row);
  return true;
}

bool QuestDataWork::setMQuestBoss(const MQuestBoss& row) {
  holder()->setMQuestBoss(row);
  return true;
}

bool QuestDataWork::setMQuestChapterBurst(const MQuestChapterBurst& row) {
  holder()->setMQuestChapterBurst(row);
  return true;
}

bool QuestDataWork::setMQuestChapterBurstGroup(const MQuestChapterBurstGroup& row) {
  holder()->setMQuestChapterBurstGroup(row);
  return true;
}

bool QuestDataWork::setMQuestDropJudge(const MQuestDropJudge& row) {
  holder()->setMQuestDropJudge(row);
  return true;
}

bool QuestDataWork::setMQuestEnemy(const MQuestEnemy& row) {
  holder()->setMQuestEnemy(row);
  return true;
}

bool QuestDataWork::setMQuestNovel(const MQuestNovel& row) {
  holder()->setMQuestNovel(row);
  return true;
}

bool QuestDataWork::setMQuestAreaNormalReward(const MQuestAreaNormalReward& row) {
  holder()->setMQuestAreaNormalReward(row);
  return true;
}

// Nothing derived from chapters is cached here, so the open lists, the largest id and the
// next-chapter lookup work from the holder's current rows at their next call.
bool QuestDataWork::setMQuestChapter(const MQuestChapter& row) {
  holder()->setMQuestChapter(row);
  return true;
}

bool QuestDataWork::setMQuestGachaMerchantJudge(const MQuestGachaMerchantJudge& row) {
  holder()->setMQuestGachaMerchantJudge(row);
  return true;
}

bool QuestDataWork::setMQuestMiniEventJudge(const MQuestMiniEventJudge& row) {
  holder()->setMQuestMiniEventJudge(row);
  return true;
}

// ---- single rows

bool QuestDataWork::getMQuestReward(int questRewardGroupId, int questRewardId, MQuestReward* out) {
  // Group and id together form the key. With two rows of the same pair, the earlier one in table
  // order wins, as in the other single-row lookups.
  return copyFirst(holder()->getMQuestRewardListAll(), out, [=](const MQuestReward& row) {
    return row.questRewardGroupId == questRewardGroupId && row.questRewardId == questRewardId;
  });
}

bool QuestDataWork::getMQuestCardVariety(int questCardVarietyId, MQuestCardVariety* out) {
  return copyFirst(holder()->getMQuestCardVarietyListAll(), out,
                   [=](const MQuestCardVariety& row) { return row.questCardVarietyId == questCardVarietyId; });
}

bool QuestDataWork::getMQuestArea(int chapterId, int chapterType, int questAreaId, MQuestArea* out) {
  return copyFirst(holder()->getMQuestAreaListAll(), out, [=](const MQuestArea& row) {
    return inChapter(row, chapterId, chapterType) && row.questAreaId == questAreaId;
  });
}

bool QuestDataWork::getMQuestBoss(int questBossId, MQuestBoss* out) {
  return copyFirst(holder()->getMQuestBossListAll(), out,
                   [=](const MQuestBoss& row) { return row.questBossId == questBossId; });
}

bool QuestDataWork::getMQuestChapterBurst(int chapterId, MQuestChapterBurst* out) {
  return copyFirst(holder()->getMQuestChapterBurstListAll(), out,
                   [=](const MQuestChapterBurst& row) { return row.chapterId == chapterId; });
}

bool QuestDataWork::getMQuestChapterBurstGroup(int chapterBurstGroupId, int chapterId, MQuestChapterBurstGroup* out) {
  return copyFirst(holder()->getMQuestChapterBurstGroupListAll(), out, [=](const MQuestChapterBurstGroup& row) {
    return row.chapterBurstGroupId == chapterBurstGroupId && row.chapterId == chapterId;
  });
}

bool QuestDataWork::getMQuestDropJudge(int questDropJudgeId, int cardRewardType, MQuestDropJudge* out) {
  return copyFirst(holder()->getMQuestDropJudgeListAll(), out, [=](const MQuestDropJudge& row) {
    return row.questDropJudgeId == questDropJudgeId && row.cardRewardType == cardRewardType;
  });
}

// Matches the enemy id in whatever group comes first in the table. Where an id occurs in several
// groups, the overload below, which also takes the group, picks the exact row.
bool QuestDataWork::getMQuestEnemy(int questEnemyId, MQuestEnemy* out) {
  return copyFirst(holder()->getMQuestEnemyListAll(), out,
                   [=](const MQuestEnemy& row) { return row.questEnemyId == questEnemyId; });
}

bool QuestDataWork::getMQuestEnemy(int questEnemyGroupId, int questEnemyId, MQuestEnemy* out) {
  return copyFirst(holder()->getMQuestEnemyListAll(), out, [=](const MQuestEnemy& row) {
    return row.questEnemyGroupId == questEnemyGroupId && row.questEnemyId == questEnemyId;
  });
}

bool QuestDataWork::getMQuestNovel(int chapterId, int questAreaId, int questNovelType, MQuestNovel* out) {
  return copyFirst(holder()->getMQuestNovelListAll(), out, [=](const MQuestNovel& row) {
    return row.chapterId == chapterId && row.questAreaId == questAreaId && row.questNovelType == questNovelType;
  });
}

// Leaves the novel type out of the match, so an area with several novels answers the one that
// stands first in the table, whatever its type.
bool QuestDataWork::getMQuestNovel(int chapterId, int questAreaId, MQuestNovel* out) {
  return copyFirst(holder()->getMQuestNovelListAll(), out, [=](const MQuestNovel& row) {
    return row.chapterId == chapterId && row.questAreaId == questAreaId;
  });
}

bool QuestDataWork::getMQuestAreaNormalReward(int questAreaNormalRewardGroupId, int questAreaNormalRewardId,
                                              MQuestAreaNormalReward* out) {
  return copyFirst(holder()->getMQuestAreaNormalRewardListAll(), out, [=](const MQuestAreaNormalReward& row) {
    return row.questAreaNormalRewardGroupId == questAreaNormalRewardGroupId &&
           row.questAreaNormalRewardId == questAreaNormalRewardId;
  });
}

// Looks at the id alone, not the period: a chapter that is closed now is found too.
bool QuestDataWork::getMQuestChapter(int chapterId, MQuestChapter* out) {
  return copyFirst(holder()->getMQuestChapterListAll(), out,
                   [=](const MQuestChapter& row) { return row.chapterId == chapterId; });
}

bool QuestDataWork::getMQuestGachaMerchantJudge(int questGachaJudgeGroupId, int gachaId,
                                                MQuestGachaMerchantJudge* out) {
  return copyFirst(holder()->getMQuestGachaMerchantJudgeListAll(), out, [=](const MQuestGachaMerchantJudge& row) {
    return row.questGachaJudgeGroupId == questGachaJudgeGroupId && row.gachaId == gachaId;
  });
}

bool QuestDataWork::getMQuestMiniEventJudge(int miniEventJudgeGroupId, int internalNo, MQuestMiniEventJudge* out) {
  return copyFirst(holder()->getMQuestMiniEventJudgeListAll(), out, [=](const MQuestMiniEventJudge& row) {
    return row.miniEventJudgeGroupId == miniEventJudgeGroupId && row.internalNo == internalNo;
  });
}

bool QuestDataWork::getIUserQuest(int chapterId, IUserQuest* out) {
  return copyFirst(userQuests()->getIUserQuestListAll(), out,
                   [=](const IUserQuest& row) { return row.chapterId == chapterId; });
}

bool QuestDataWork::getTUserQuestCardReward(int chapterId, int questCardVarietyId, TUserQuestCardReward* out) {
  return copyFirst(userQuests()->getTUserQuestCardRewardListAll(), out, [=](const TUserQuestCardReward& row) {
    return row.chapterId == chapterId && row.questCardVarietyId == questCardVarietyId;
  });
}

// ---- lists

std::vector<MQuestCardVariety> QuestDataWork::getMQuestCardVarietyList(int chapterId) {
  return copies(holder()->getMQuestCardVarietyListAll(),
                [=](const MQuestCardVariety& row) { return row.chapterId == chapterId; });
}

std::vector<MQuestArea> QuestDataWork::getMQuestAreaList(int chapterId, int chapterType) {
  return copies(holder()->getMQuestAreaListAll(),
                [=](const MQuestArea& row) { return inChapter(row, chapterId, chapterType); });
}

std::vector<MQuestEnemy> QuestDataWork::getMQuestEnemyList(int questEnemyGroupId) {
  return copies(holder()->getMQuestEnemyListAll(),
                [=](const MQuestEnemy& row) { return row.questEnemyGroupId == questEnemyGroupId; });
}

// The rows come from the TUserQuestCardReward table, despite the IUser in the method's name;
// getTUserQuestCardReward reads the same table for a single card.
std::vector<TUserQuestCardReward> QuestDataWork::getIUserQuestCardList(int chapterId) {
  return copies(userQuests()->getTUserQuestCardRewardListAll(),
                [=](const TUserQuestCardReward& row) { return row.chapterId == chapterId; });
}

std::vector<MQuestChapter> QuestDataWork::getEnableMQuestChapterList(int chapterType) {
  // The period is checked row by row, with the clock read again for each chapter, and the type is
  // compared only for chapters that are open. Both must hold, so the order doesn't change the
  // result.
  return copies(holder()->getMQuestChapterListAll(),
                [=](const MQuestChapter& row) { return isOpenNow(row) && row.chapterType == chapterType; });
}

std::vector<MQuestChapter> QuestDataWork::getEnableMQuestChapterList() {
  return copies(holder()->getMQuestChapterListAll(), isOpenNow);
}

// Without a condition the whole table is copied. Editing a record in the answer leaves the table
// as it was; a change has to go back through setMQuestReward.
std::vector<MQuestReward> QuestDataWork::getMQuestRewardListAll() { return copies(holder()->getMQuestRewardListAll()); }

std::vector<MQuestCardVariety> QuestDataWork::getMQuestCardVarietyListAll() {
  return copies(holder()->getMQuestCardVarietyListAll());
}

std::vector<MQuestArea> QuestDataWork::getMQuestAreaListAll() { return copies(holder()->getMQuestAreaListAll()); }

std::vector<MQuestBoss> QuestDataWork::getMQuestBossListAll() { return copies(holder()->getMQuestBossListAll()); }

std::vector<MQuestChapterBurst> QuestDataWork::getMQuestChapterBurstListAll() {
  return copies(holder()->getMQuestChapterBurstListAll());
}

std::vector<MQuestChapterBurstGroup> QuestDataWork::getMQuestChapterBurstGroupListAll() {
  return copies(holder()->getMQuestChapterBurstGroupListAll());
}

std::vector<MQuestDropJudge> QuestDataWork::getMQuestDropJudgeListAll() {
  return copies(holder()->getMQuestDropJudgeListAll());
}

std::vector<MQuestEnemy> QuestDataWork::getMQuestEnemyListAll() { return copies(holder()->getMQuestEnemyListAll()); }

std::vector<MQuestNovel> QuestDataWork::getMQuestNovelListAll() { return copies(holder()->getMQuestNovelListAll()); }

std::vector<MQuestAreaNormalReward> QuestDataWork::getMQuestAreaNormalRewardListAll() {
  return copies(holder()->getMQuestAreaNormalRewardListAll());
}

// Includes chapters whose period is over or has not begun, unlike the getEnableMQuestChapterList
// queries.
std::vector<MQuestChapter> QuestDataWork::getMQuestChapterListAll() {
  return copies(holder()->getMQuestChapterListAll());
}

std::vector<MQuestGachaMerchantJudge> QuestDataWork::getMQuestGachaMerchantJudgeListAll() {
  return copies(holder()->getMQuestGachaMerchantJudgeListAll());
}

std::vector<MQuestMiniEventJudge> QuestDataWork::getMQuestMiniEventJudgeListAll() {
  return copies(holder()->getMQuestMiniEventJudgeListAll());
}

std::vector<IUserQuest> QuestDataWork::getIUserQuestListAll() { return copies(userQuests()->getIUserQuestListAll()); }

std::vector<TUserQuestCardReward> QuestDataWork::getTUserQuestCardRewardListAll() {
  return copies(userQuests()->getTUserQuestCardRewardListAll());
}

// ---- computed

int QuestDataWork::getMaxChapterId(int chapterType) {
  const std::vector<MQuestChapter> open = getEnableMQuestChapterList(chapterType);
  // On an empty list max_element answers end(), which must not be dereferenced, so this check has
  // to come before it.
  if (open.empty()) return 0;
  // Ids compare as signed numbers here, unlike in getMQuestStartAreaId. Open chapters 3, 7 and 5
  // give 7, wherever they stand in the table.
  return std::max_element(open.begin(), open.end(),
                          [](const MQuestChapter& a, const MQuestChapter& b) { return a.chapterId < b.chapterId; })
      ->chapterId;
}

// Needs a row numbered exactly one higher: after chapterSeq 4 only 5 matches, and if the table
// jumps from 4 to 6 the answer is false. The condition works on its own copy of the chapter, so
// `out` may point to the very record passed in.
bool QuestDataWork::getNextMQuestChapter(const MQuestChapter& chapter, MQuestChapter* out) {
  return copyFirst(holder()->getMQuestChapterListAll(), out,
                   [=](const MQuestChapter& row) { return row.chapterSeq == chapter.chapterSeq + 1; });
}

int QuestDataWork::getMQuestStartAreaId(int chapterId, int chapterType) {
  // Ids compare as unsigned numbers, so a negative id never counts as the smallest.
  unsigned int smallest = static_cast<unsigned int>(kNoStartArea);
  for (const MQuestArea* area : holder()->getMQuestAreaListAll()) {
    if (!area || !inChapter(*area, chapterId, chapterType)) continue;
    // Starting from 2147483647, ids 12, -1 and 7 leave 12, 12 and then 7: as an unsigned number -1
    // is 4294967295 and loses to everything smaller.
    smallest = std::min(smallest, static_cast<unsigned int>(area->questAreaId));
  }
  // The minimum can never rise above its starting value, so this means it was never lowered. That
  // happens without a matching area, and also when all matching ids are negative.
  if (smallest >= static_cast<unsigned int>(kNoStartArea)) CCLogAssert("%s", "開始エリアIDが見つからない");
  return static_cast<int>(smallest);
}

// The walk begins at the area with the smallest id, not the smallest seqNo. An area whose seqNo
// lies before the start area's is therefore never reached, and asking for it answers the last
// number of the walk.
int QuestDataWork::getMQuestAreaDispNo(int chapterId, int chapterType, int questAreaId) {
  const int startAreaId = getMQuestStartAreaId(chapterId, chapterType);
  const std::vector<MQuestArea*> areas = holder()->getMQuestAreaListAll();
  // The start is known only by id so far; the walk needs its row for the seqNo.
  const MQuestArea* current = first(areas, [=](const MQuestArea& row) {
    return inChapter(row, chapterId, chapterType) && row.questAreaId == startAreaId;
  });
  if (!current) {
    CCLogAssert("%s", "開始エリアが見つからない");
    return 1;
  }
  int number = 1;
  // The target is tested before anything is counted, so the start area is 1 whatever its type.
  // Take seqNo 1 to 3 with ids 10 (normal), 11 (other type) and 12 (normal): 10 gives 1, 11 gives
  // 1 and 12 gives 2.
  while (current->questAreaId != questAreaId) {
    // Each step raises seqNo by one, so the loop must end, at the latest past the largest int,
    // where no row can match.
    const MQuestArea* next = areaAtSeq(areas, chapterId, chapterType, current->seqNo + 1LL);
    // An id that isn't in the chapter also ends here. In the example above, asking for 99 answers
    // 2, which the caller can't tell from the number of area 12.
    if (!next) return number;
    if (next->questAreaType == kNormalAreaType) ++number;
    current = next;
  }
  return number;
}

// Counts by type alone, without regard to seqNo, so it can differ from the last number
// getMQuestAreaDispNo reaches: areas behind a gap are counted here, and a start area of another
// type is not.
int QuestDataWork::getMQuestAreaDispNum(int chapterId, int chapterType) {
  return FacadeQuery::count(holder()->getMQuestAreaListAll(), [=](const MQuestArea& row) {
    return inChapter(row, chapterId, chapterType) && row.questAreaType == kNormalAreaType;
  });
}

int QuestDataWork::getMQuestAreaNum(int chapterId, int chapterType) {
  return FacadeQuery::count(holder()->getMQuestAreaListAll(),
                            [=](const MQuestArea& row) { return inChapter(row, chapterId, chapterType); });
}

// Takes the following area whatever its type; getNextNormalMQuestArea is the one that passes over
// the others.
bool QuestDataWork::getNextMQuestArea(const MQuestArea& area, MQuestArea* out) {
  const MQuestArea* next =
      areaAtSeq(holder()->getMQuestAreaListAll(), area.chapterId, area.chapterType, area.seqNo + 1LL);
  // A null `out` gives false even when a next area exists, so this method can't be used as a mere
  // existence test.
  if (!next || !out) return false;
  *out = *next;
  return true;
}

bool QuestDataWork::getNextNormalMQuestArea(const MQuestArea& area, MQuestArea* out) {
  const std::vector<MQuestArea*> areas = holder()->getMQuestAreaListAll();
  // No end condition is needed: the loop leaves at the first normal area or the first missing
  // seqNo. From 4, with 5 of another type and 6 normal, it answers 6; with 6 missing it answers
  // false even if 7 is normal.
  for (long long seqNo = area.seqNo + 1LL;; ++seqNo) {
    const MQuestArea* next = areaAtSeq(areas, area.chapterId, area.chapterType, seqNo);
    if (!next) return false;
    if (next->questAreaType != kNormalAreaType) continue;
    // Written only once the search is over, so `out` may be the record passed as `area`, whose
    // chapter and type are read on every round.
    if (out) *out = *next;
    return true;
  }
}

}  // namespace Data
