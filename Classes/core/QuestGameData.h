// @file The quest hand-over record: the chosen chapter and area with their master rows, and the server's answers for the walk and boss scenes.
#pragma once

#include <vector>

#include "Classes/Work/QuestRecords.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestBoss.h"
#include "data/master/quest/MQuestCardVariety.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestEnemy.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/user/IUserQuest.h"
#include "data/user/TUserQuestCardReward.h"

namespace Work {

// 1 normal chapters opened in order, 2 burst, 4 main-mission story chapters, 5 high burst,
// 6 outbreak.
enum eQuestChapterType : int {
  QUEST_CHAPTER_TYPE_NONE = 0,
  QUEST_CHAPTER_TYPE_NORMAL = 1,
  QUEST_CHAPTER_TYPE_BURST = 2,
  QUEST_CHAPTER_TYPE_MAIN_MISSION = 4,
  QUEST_CHAPTER_TYPE_HIGH_BURST = 5,
  QUEST_CHAPTER_TYPE_OUTBREAK = 6,
};

}  // namespace Work

namespace Data {

// Built by the game-data manager from the quest facade's rows; the quest manager writes the
// resource information and every execute answer into it. The chapter list, thumbnails and boss
// scene fill it before a quest starts.
struct QuestGameData {
  static constexpr int kAreaTypeBoss = 2;
  static constexpr int kDummyBossArea = 8;

  // Builds the record for a chapter: the player's row, the master chapter, area, boss, stories.
  void build(unsigned chapterId, Work::eQuestChapterType type, bool firstTime);
  // As build, for the boss scene's stand-alone boss: area 8, kept as a boss area, chapter type 1.
  void buildDummyBoss(unsigned chapterId, Work::eQuestChapterType type, bool firstTime);
  // Reads the player's quest row (and whether it exists) and quest card list from the cache again.
  void syncUserStatus();

  int noticeFlag { 0 };
  bool flag { false };
  unsigned chapterId { 0 };
  Work::eQuestChapterType chapterType { Work::QUEST_CHAPTER_TYPE_NONE };
  unsigned areaNumber { 1 };
  int areaCount { 0 };
  int areaDispNo { 0 };
  int areaDispNum { 0 };
  int enemyGroupId { 0 };
  int bossId { 0 };
  bool hasNextArea { false };
  bool nextAreaIsFirstBoss { false };
  bool lastNormalArea { false };
  int beforeChapterId { 0 };
  int beforeChapterType { 0 };
  IUserQuest userQuest;
  bool userQuestFound { false };
  std::vector<TUserQuestCardReward> rewardCards;
  MQuestChapter chapter;
  MQuestArea area;
  std::vector<MQuestCardVariety> cardVarieties;
  std::vector<MQuestEnemy> enemies;
  MQuestBoss boss;
  bool hasBoss { false };
  MQuestNovel openingNovel;
  bool hasOpeningNovel { false };
  MQuestNovel novel5;
  bool hasNovel5 { false };
  MQuestNovel novel6;
  bool hasNovel6 { false };
  MQuestNovel bossNovel;
  bool hasBossNovel { false };
  Work::AQuestResouceParam resourceInfo;
  Work::AQuestExecuteParam executeResult;

 private:
  void fill(unsigned chapterId, Work::eQuestChapterType lookupType, bool firstTime, bool dummyBoss);
};

}  // namespace Data
