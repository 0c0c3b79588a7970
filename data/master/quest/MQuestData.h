// @file Holder of the story quest tables: chapters, areas, enemies, bosses, rewards, drops, bursts, stories and judgement tables.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/quest/MQuestReward.h"
#include "data/master/quest/MQuestCardVariety.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestBoss.h"
#include "data/master/quest/MQuestChapterBurst.h"
#include "data/master/quest/MQuestChapterBurstGroup.h"
#include "data/master/quest/MQuestDropJudge.h"
#include "data/master/quest/MQuestEnemy.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/master/quest/MQuestAreaNormalReward.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestGachaMerchantJudge.h"
#include "data/master/quest/MQuestMiniEventJudge.h"

namespace Data {

// The story quest tables; no per-table clear.
class MQuestData {
 public:
  // Construction loads nothing by itself; call loadMasterData, or the load method of a single
  // table, before relying on the lists.
  MQuestData();
  // Virtual, so an object of a derived class can be deleted through an MQuestData pointer.
  virtual ~MQuestData();
  // Copying is ruled out, and declaring these also suppresses the implicit move operations. Pass
  // the holder by reference or pointer; a std::vector of holders could not grow, because it would
  // have to move or copy them.
  MQuestData(const MQuestData&) = delete;
  MQuestData& operator=(const MQuestData&) = delete;

  // The same four operations repeat for every table below: load, loadCheck, list and set. The load
  // methods return void, so a caller learns nothing about failure from the call itself.
  void loadMQuestReward();
  void loadCheckMQuestReward();
  // Returns raw pointers that the caller must not delete. Fetch the list again after a clear or a
  // bulk load instead of keeping it, because clearing deletes the rows.
  std::vector<MQuestReward*> getMQuestRewardListAll();
  void setMQuestReward(const MQuestReward& row);

  void loadMQuestCardVariety();
  void loadCheckMQuestCardVariety();
  std::vector<MQuestCardVariety*> getMQuestCardVarietyListAll();
  void setMQuestCardVariety(const MQuestCardVariety& row);

  void loadMQuestArea();
  void loadCheckMQuestArea();
  std::vector<MQuestArea*> getMQuestAreaListAll();
  void setMQuestArea(const MQuestArea& row);

  void loadMQuestBoss();
  void loadCheckMQuestBoss();
  std::vector<MQuestBoss*> getMQuestBossListAll();
  void setMQuestBoss(const MQuestBoss& row);

  void loadMQuestChapterBurst();
  void loadCheckMQuestChapterBurst();
  std::vector<MQuestChapterBurst*> getMQuestChapterBurstListAll();
  void setMQuestChapterBurst(const MQuestChapterBurst& row);

  void loadMQuestChapterBurstGroup();
  void loadCheckMQuestChapterBurstGroup();
  std::vector<MQuestChapterBurstGroup*> getMQuestChapterBurstGroupListAll();
  void setMQuestChapterBurstGroup(const MQuestChapterBurstGroup& row);

  void loadMQuestDropJudge();
  void loadCheckMQuestDropJudge();
  std::vector<MQuestDropJudge*> getMQuestDropJudgeListAll();
  void setMQuestDropJudge(const MQuestDropJudge& row);

  void loadMQuestEnemy();
  void loadCheckMQuestEnemy();
  std::vector<MQuestEnemy*> getMQuestEnemyListAll();
  void setMQuestEnemy(const MQuestEnemy& row);

  void loadMQuestNovel();
  void loadCheckMQuestNovel();
  std::vector<MQuestNovel*> getMQuestNovelListAll();
  void setMQuestNovel(const MQuestNovel& row);

  void loadMQuestAreaNormalReward();
  void loadCheckMQuestAreaNormalReward();
  std::vector<MQuestAreaNormalReward*> getMQuestAreaNormalRewardListAll();
  void setMQuestAreaNormalReward(const MQuestAreaNormalReward& row);

  // There is no lookup by id on this class; finding one chapter means walking the list and
  // comparing chapterId.
  void loadMQuestChapter();
  void loadCheckMQuestChapter();
  std::vector<MQuestChapter*> getMQuestChapterListAll();
  void setMQuestChapter(const MQuestChapter& row);

  void loadMQuestGachaMerchantJudge();
  void loadCheckMQuestGachaMerchantJudge();
  std::vector<MQuestGachaMerchantJudge*> getMQuestGachaMerchantJudgeListAll();
  void setMQuestGachaMerchantJudge(const MQuestGachaMerchantJudge& row);

  void loadMQuestMiniEventJudge();
  void loadCheckMQuestMiniEventJudge();
  std::vector<MQuestMiniEventJudge*> getMQuestMiniEventJudgeListAll();
  // Sets one row per call, so filling a table from outside takes one call for each row.
  void setMQuestMiniEventJudge(const MQuestMiniEventJudge& row);

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  // Each table is held by value, so its lifetime equals that of the holder. The row type picks the
  // MasterRowLayout specialization, which is why the headers of all row types are included above
  // and forward declarations alone would not do.
  MasterTable<MQuestReward> m_mQuestReward;
  MasterTable<MQuestCardVariety> m_mQuestCardVariety;
  MasterTable<MQuestArea> m_mQuestArea;
  MasterTable<MQuestBoss> m_mQuestBoss;
  MasterTable<MQuestChapterBurst> m_mQuestChapterBurst;
  MasterTable<MQuestChapterBurstGroup> m_mQuestChapterBurstGroup;
  MasterTable<MQuestDropJudge> m_mQuestDropJudge;
  MasterTable<MQuestEnemy> m_mQuestEnemy;
  MasterTable<MQuestNovel> m_mQuestNovel;
  MasterTable<MQuestAreaNormalReward> m_mQuestAreaNormalReward;
  MasterTable<MQuestChapter> m_mQuestChapter;
  MasterTable<MQuestGachaMerchantJudge> m_mQuestGachaMerchantJudge;
  // Destroyed first, being declared last. The clear and load sequences follow this same member
  // order, which makes a missing table easy to spot when comparing the three lists.
  MasterTable<MQuestMiniEventJudge> m_mQuestMiniEventJudge;
};

}  // namespace Data
