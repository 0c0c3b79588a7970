// @file Holder of the story quest tables: chapters, areas, enemies, bosses, rewards, drops, bursts, stories and judgement tables.
#include "data/master/quest/MQuestData.h"

namespace Data {

void MQuestData::clearMasterData() {
  m_mQuestReward.clear();
  m_mQuestCardVariety.clear();
  m_mQuestArea.clear();
  m_mQuestBoss.clear();
  m_mQuestChapterBurst.clear();
  m_mQuestChapterBurstGroup.clear();
  m_mQuestDropJudge.clear();
  m_mQuestEnemy.clear();
  m_mQuestNovel.clear();
  m_mQuestAreaNormalReward.clear();
  m_mQuestChapter.clear();
  m_mQuestGachaMerchantJudge.clear();
  m_mQuestMiniEventJudge.clear();
}

void MQuestData::loadMasterData() {
  clearMasterData();
  m_mQuestReward.load();
  m_mQuestCardVariety.load();
  m_mQuestArea.load();
  m_mQuestBoss.load();
  m_mQuestChapterBurst.load();
  m_mQuestChapterBurstGroup.load();
  m_mQuestDropJudge.load();
  m_mQuestEnemy.load();
  m_mQuestNovel.load();
  m_mQuestAreaNormalReward.load();
  m_mQuestChapter.load();
  m_mQuestGachaMerchantJudge.load();
  m_mQuestMiniEventJudge.load();
}

}  // namespace Data
