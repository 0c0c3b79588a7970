// @file Facade of the quest data: chapters, areas and their rewards joined with the player's quest progress.
#pragma once

#include <vector>

#include "data/master/quest/MQuestData.h"
#include "data/user/IUserQuestData.h"

namespace Data {

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// the caller's record and answer whether one was found (false leaves the record untouched);
// list queries answer copies in table order. Changes go to memory only.
class QuestDataWork {
 public:
  // The highest area id the start-area walk begins with: no area found.
  static constexpr int kNoStartArea = 2147483647;
  // `questAreaType` of a normal, numbered area.
  static constexpr int kNormalAreaType = 1;

  QuestDataWork() = default;
  virtual ~QuestDataWork() = default;

  // Changes.
  bool setIUserQuest(const IUserQuest& row);
  bool setTUserQuestCardReward(const TUserQuestCardReward& row);
  bool setMQuestReward(const MQuestReward& row);
  bool setMQuestCardVariety(const MQuestCardVariety& row);
  bool setMQuestArea(const MQuestArea& row);
  bool setMQuestBoss(const MQuestBoss& row);
  bool setMQuestChapterBurst(const MQuestChapterBurst& row);
  bool setMQuestChapterBurstGroup(const MQuestChapterBurstGroup& row);
  bool setMQuestDropJudge(const MQuestDropJudge& row);
  bool setMQuestEnemy(const MQuestEnemy& row);
  bool setMQuestNovel(const MQuestNovel& row);
  bool setMQuestAreaNormalReward(const MQuestAreaNormalReward& row);
  bool setMQuestChapter(const MQuestChapter& row);
  bool setMQuestGachaMerchantJudge(const MQuestGachaMerchantJudge& row);
  bool setMQuestMiniEventJudge(const MQuestMiniEventJudge& row);

  // Single rows.
  bool getMQuestReward(int questRewardGroupId, int questRewardId, MQuestReward* out);
  bool getMQuestCardVariety(int questCardVarietyId, MQuestCardVariety* out);
  bool getMQuestArea(int chapterId, int chapterType, int questAreaId, MQuestArea* out);
  bool getMQuestBoss(int questBossId, MQuestBoss* out);
  bool getMQuestChapterBurst(int chapterId, MQuestChapterBurst* out);
  bool getMQuestChapterBurstGroup(int chapterBurstGroupId, int chapterId, MQuestChapterBurstGroup* out);
  bool getMQuestDropJudge(int questDropJudgeId, int cardRewardType, MQuestDropJudge* out);
  bool getMQuestEnemy(int questEnemyId, MQuestEnemy* out);
  bool getMQuestEnemy(int questEnemyGroupId, int questEnemyId, MQuestEnemy* out);
  bool getMQuestNovel(int chapterId, int questAreaId, int questNovelType, MQuestNovel* out);
  bool getMQuestNovel(int chapterId, int questAreaId, MQuestNovel* out);
  bool getMQuestAreaNormalReward(int questAreaNormalRewardGroupId, int questAreaNormalRewardId,
                                 MQuestAreaNormalReward* out);
  bool getMQuestChapter(int chapterId, MQuestChapter* out);
  bool getMQuestGachaMerchantJudge(int questGachaJudgeGroupId, int gachaId, MQuestGachaMerchantJudge* out);
  bool getMQuestMiniEventJudge(int miniEventJudgeGroupId, int internalNo, MQuestMiniEventJudge* out);
  // By chapter alone: the cache holds the player's own rows only.
  bool getIUserQuest(int chapterId, IUserQuest* out);
  bool getTUserQuestCardReward(int chapterId, int questCardVarietyId, TUserQuestCardReward* out);

  // Filtered lists.
  std::vector<MQuestCardVariety> getMQuestCardVarietyList(int chapterId);
  std::vector<MQuestArea> getMQuestAreaList(int chapterId, int chapterType);
  std::vector<MQuestEnemy> getMQuestEnemyList(int questEnemyGroupId);
  // The player's cards of the chapter.
  std::vector<TUserQuestCardReward> getIUserQuestCardList(int chapterId);
  // The chapters of the type whose period [fromDatetime, toDatetime) holds the game time now.
  std::vector<MQuestChapter> getEnableMQuestChapterList(int chapterType);
  // The chapters open now, of every type.
  std::vector<MQuestChapter> getEnableMQuestChapterList();

  // Whole tables.
  std::vector<MQuestReward> getMQuestRewardListAll();
  std::vector<MQuestCardVariety> getMQuestCardVarietyListAll();
  std::vector<MQuestArea> getMQuestAreaListAll();
  std::vector<MQuestBoss> getMQuestBossListAll();
  std::vector<MQuestChapterBurst> getMQuestChapterBurstListAll();
  std::vector<MQuestChapterBurstGroup> getMQuestChapterBurstGroupListAll();
  std::vector<MQuestDropJudge> getMQuestDropJudgeListAll();
  std::vector<MQuestEnemy> getMQuestEnemyListAll();
  std::vector<MQuestNovel> getMQuestNovelListAll();
  std::vector<MQuestAreaNormalReward> getMQuestAreaNormalRewardListAll();
  std::vector<MQuestChapter> getMQuestChapterListAll();
  std::vector<MQuestGachaMerchantJudge> getMQuestGachaMerchantJudgeListAll();
  std::vector<MQuestMiniEventJudge> getMQuestMiniEventJudgeListAll();
  std::vector<IUserQuest> getIUserQuestListAll();
  std::vector<TUserQuestCardReward> getTUserQuestCardRewardListAll();

  // Computed.
  // The largest chapter id among the open chapters of the type; 0 when none is open.
  int getMaxChapterId(int chapterType);
  // The first chapter (any type, open or not) whose chapterSeq follows the given chapter's.
  bool getNextMQuestChapter(const MQuestChapter& chapter, MQuestChapter* out);
  // The smallest area id (compared unsigned) of the chapter and type; kNoStartArea, logged,
  // when the chapter has no area.
  int getMQuestStartAreaId(int chapterId, int chapterType);
  // The number the area shows: 1 at the start area, one more at each following normal area,
  // walking by seqNo; an area of another type shares the number of the normal area before it.
  // The walk stops at a gap in seqNo (the number reached is answered). 1, logged, without a
  // start area.
  int getMQuestAreaDispNo(int chapterId, int chapterType, int questAreaId);
  // Numbered (normal) areas and all areas of the chapter and type.
  int getMQuestAreaDispNum(int chapterId, int chapterType);
  int getMQuestAreaNum(int chapterId, int chapterType);
  // The area of the same chapter and type whose seqNo follows the given one's.
  bool getNextMQuestArea(const MQuestArea& area, MQuestArea* out);
  // The next normal area after the given one, skipping areas of other types; false at a gap in
  // seqNo. A null `out` only asks whether there is one.
  bool getNextNormalMQuestArea(const MQuestArea& area, MQuestArea* out);

 private:
  static MQuestData* holder();
  static IUserQuestData* userQuests();
  // The first area of the chapter and type with that seqNo; null when there is none. The seqNo
  // is wide so that the one after the largest int matches nothing.
  static const MQuestArea* areaAtSeq(const std::vector<MQuestArea*>& areas, int chapterId, int chapterType,
                                     long long seqNo);
};

}  // namespace Data
