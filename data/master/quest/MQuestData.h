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
  MQuestData() = default;
  virtual ~MQuestData() = default;
  MQuestData(const MQuestData&) = delete;
  MQuestData& operator=(const MQuestData&) = delete;

  void loadMQuestReward() { m_mQuestReward.load(); }
  void loadCheckMQuestReward() { m_mQuestReward.loadCheck(); }
  std::vector<MQuestReward*> getMQuestRewardListAll() { return m_mQuestReward.listAll(); }
  void setMQuestReward(const MQuestReward& row) { m_mQuestReward.set(row); }

  void loadMQuestCardVariety() { m_mQuestCardVariety.load(); }
  void loadCheckMQuestCardVariety() { m_mQuestCardVariety.loadCheck(); }
  std::vector<MQuestCardVariety*> getMQuestCardVarietyListAll() { return m_mQuestCardVariety.listAll(); }
  void setMQuestCardVariety(const MQuestCardVariety& row) { m_mQuestCardVariety.set(row); }

  void loadMQuestArea() { m_mQuestArea.load(); }
  void loadCheckMQuestArea() { m_mQuestArea.loadCheck(); }
  std::vector<MQuestArea*> getMQuestAreaListAll() { return m_mQuestArea.listAll(); }
  void setMQuestArea(const MQuestArea& row) { m_mQuestArea.set(row); }

  void loadMQuestBoss() { m_mQuestBoss.load(); }
  void loadCheckMQuestBoss() { m_mQuestBoss.loadCheck(); }
  std::vector<MQuestBoss*> getMQuestBossListAll() { return m_mQuestBoss.listAll(); }
  void setMQuestBoss(const MQuestBoss& row) { m_mQuestBoss.set(row); }

  void loadMQuestChapterBurst() { m_mQuestChapterBurst.load(); }
  void loadCheckMQuestChapterBurst() { m_mQuestChapterBurst.loadCheck(); }
  std::vector<MQuestChapterBurst*> getMQuestChapterBurstListAll() { return m_mQuestChapterBurst.listAll(); }
  void setMQuestChapterBurst(const MQuestChapterBurst& row) { m_mQuestChapterBurst.set(row); }

  void loadMQuestChapterBurstGroup() { m_mQuestChapterBurstGroup.load(); }
  void loadCheckMQuestChapterBurstGroup() { m_mQuestChapterBurstGroup.loadCheck(); }
  std::vector<MQuestChapterBurstGroup*> getMQuestChapterBurstGroupListAll() { return m_mQuestChapterBurstGroup.listAll(); }
  void setMQuestChapterBurstGroup(const MQuestChapterBurstGroup& row) { m_mQuestChapterBurstGroup.set(row); }

  void loadMQuestDropJudge() { m_mQuestDropJudge.load(); }
  void loadCheckMQuestDropJudge() { m_mQuestDropJudge.loadCheck(); }
  std::vector<MQuestDropJudge*> getMQuestDropJudgeListAll() { return m_mQuestDropJudge.listAll(); }
  void setMQuestDropJudge(const MQuestDropJudge& row) { m_mQuestDropJudge.set(row); }

  void loadMQuestEnemy() { m_mQuestEnemy.load(); }
  void loadCheckMQuestEnemy() { m_mQuestEnemy.loadCheck(); }
  std::vector<MQuestEnemy*> getMQuestEnemyListAll() { return m_mQuestEnemy.listAll(); }
  void setMQuestEnemy(const MQuestEnemy& row) { m_mQuestEnemy.set(row); }

  void loadMQuestNovel() { m_mQuestNovel.load(); }
  void loadCheckMQuestNovel() { m_mQuestNovel.loadCheck(); }
  std::vector<MQuestNovel*> getMQuestNovelListAll() { return m_mQuestNovel.listAll(); }
  void setMQuestNovel(const MQuestNovel& row) { m_mQuestNovel.set(row); }

  void loadMQuestAreaNormalReward() { m_mQuestAreaNormalReward.load(); }
  void loadCheckMQuestAreaNormalReward() { m_mQuestAreaNormalReward.loadCheck(); }
  std::vector<MQuestAreaNormalReward*> getMQuestAreaNormalRewardListAll() { return m_mQuestAreaNormalReward.listAll(); }
  void setMQuestAreaNormalReward(const MQuestAreaNormalReward& row) { m_mQuestAreaNormalReward.set(row); }

  void loadMQuestChapter() { m_mQuestChapter.load(); }
  void loadCheckMQuestChapter() { m_mQuestChapter.loadCheck(); }
  std::vector<MQuestChapter*> getMQuestChapterListAll() { return m_mQuestChapter.listAll(); }
  void setMQuestChapter(const MQuestChapter& row) { m_mQuestChapter.set(row); }

  void loadMQuestGachaMerchantJudge() { m_mQuestGachaMerchantJudge.load(); }
  void loadCheckMQuestGachaMerchantJudge() { m_mQuestGachaMerchantJudge.loadCheck(); }
  std::vector<MQuestGachaMerchantJudge*> getMQuestGachaMerchantJudgeListAll() { return m_mQuestGachaMerchantJudge.listAll(); }
  void setMQuestGachaMerchantJudge(const MQuestGachaMerchantJudge& row) { m_mQuestGachaMerchantJudge.set(row); }

  void loadMQuestMiniEventJudge() { m_mQuestMiniEventJudge.load(); }
  void loadCheckMQuestMiniEventJudge() { m_mQuestMiniEventJudge.loadCheck(); }
  std::vector<MQuestMiniEventJudge*> getMQuestMiniEventJudgeListAll() { return m_mQuestMiniEventJudge.listAll(); }
  void setMQuestMiniEventJudge(const MQuestMiniEventJudge& row) { m_mQuestMiniEventJudge.set(row); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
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
  MasterTable<MQuestMiniEventJudge> m_mQuestMiniEventJudge;
};

}  // namespace Data
