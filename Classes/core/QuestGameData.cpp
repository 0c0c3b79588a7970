// @file The quest hand-over record built from the quest facade's master and user rows.
#include "Classes/core/QuestGameData.h"

#include "data/work/QuestDataWork.h"
#include "engine/base/LogGuard.h"

namespace Data {

namespace {

// Fills the quest record in one pass through the quest facade, for a normal chapter or the
// stand-alone boss. The order matters: the player's row picks the area, and the area row then
// supplies the enemy group, boss and next area. Records are reset before their lookup so that a
// reused object carries no old rows over.
constexpr int kNovelOpening = 1;
constexpr int kNovelFive = 5;
constexpr int kNovelSix = 6;
constexpr int kBossNovelTypes[] = { 2, 3, 4 };

}  // namespace

void QuestGameData::build(unsigned id, Work::eQuestChapterType type, bool firstTime) { fill(id, type, firstTime, false); }

void QuestGameData::buildDummyBoss(unsigned id, Work::eQuestChapterType type, bool firstTime) {
  fill(id, type, firstTime, true);
}

// Works on the stored chapterId, so fill must assign that first. A missing row leaves a default
// userQuest with userQuestFound false.
void QuestGameData::syncUserStatus() {
  QuestDataWork quests;
  userQuest = IUserQuest();
  userQuestFound = quests.getIUserQuest(static_cast<int>(chapterId), &userQuest);
  rewardCards = quests.getIUserQuestCardList(static_cast<int>(chapterId));
}

void QuestGameData::fill(unsigned id, Work::eQuestChapterType lookupType, bool firstTime, bool dummyBoss) {
  QuestDataWork quests;
  const int chapter = static_cast<int>(id);
  const int type = static_cast<int>(lookupType);
  flag = firstTime;
  chapterId = id;
  // Only the stored type becomes normal for the stand-alone boss; the lookups below still use the
  // type passed in.
  chapterType = dummyBoss ? Work::QUEST_CHAPTER_TYPE_NORMAL : lookupType;
  syncUserStatus();
  // A player without a row for this chapter starts at area 1.
  areaNumber = dummyBoss ? kDummyBossArea : (userQuestFound ? static_cast<unsigned>(userQuest.currentQuestAreaId) : 1u);
  const int areaId = static_cast<int>(areaNumber);
  areaCount = quests.getMQuestAreaNum(chapter, type);
  areaDispNo = quests.getMQuestAreaDispNo(chapter, type, areaId);
  areaDispNum = quests.getMQuestAreaDispNum(chapter, type);

  this->chapter = MQuestChapter();
  if (!quests.getMQuestChapter(chapter, &this->chapter)) engine::assertFailed("マスター／章情報が取得出来ない");
  area = MQuestArea();
  if (dummyBoss) area.questAreaType = kAreaTypeBoss;
  if (!quests.getMQuestArea(chapter, type, areaId, &area)) {
    engine::assertFailed("エリア情報が取得出来ない");
    // Set again so the area counts as a boss area even after a failed lookup, whatever that did to
    // the record.
    if (dummyBoss) area.questAreaType = kAreaTypeBoss;
  }
  cardVarieties = quests.getMQuestCardVarietyList(chapter);
  enemyGroupId = area.questEnemyGroupId;
  enemies = quests.getMQuestEnemyList(enemyGroupId);
  bossId = area.questBossId;
  boss = MQuestBoss();
  hasBoss = quests.getMQuestBoss(bossId, &boss);

  MQuestArea next;
  hasNextArea = quests.getNextMQuestArea(area, &next);
  nextAreaIsFirstBoss = false;
  if (hasNextArea) {
    // Outside the stand-alone boss, this needs a boss area next and a player who has no row or a
    // clear count of 0.
    nextAreaIsFirstBoss = dummyBoss || (next.questAreaType == kAreaTypeBoss && (!userQuestFound || userQuest.clearCount == 0));
  }
  // Only the existence of a further normal area matters here, so no output record is passed.
  lastNormalArea = !quests.getNextNormalMQuestArea(area, nullptr);

  openingNovel = MQuestNovel();
  hasOpeningNovel = quests.getMQuestNovel(chapter, areaId, kNovelOpening, &openingNovel);
  novel5 = MQuestNovel();
  hasNovel5 = quests.getMQuestNovel(chapter, areaId, kNovelFive, &novel5);
  novel6 = MQuestNovel();
  hasNovel6 = quests.getMQuestNovel(chapter, areaId, kNovelSix, &novel6);
  bossNovel = MQuestNovel();
  hasBossNovel = false;
  // Tries the types in the order 2, 3, 4 and keeps the first story found; without a boss none is
  // looked up.
  for (int novelType : kBossNovelTypes) {
    if (!hasBoss) break;
    if ((hasBossNovel = quests.getMQuestNovel(chapter, areaId, novelType, &bossNovel))) break;
  }
  // The previous chapter fields, resource information and execute answer are not touched by a
  // rebuild.
  noticeFlag = 0;
}

}  // namespace Data
