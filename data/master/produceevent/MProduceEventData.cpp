// @file Holder of the produce-event tables: events, quests, memories levels, communications, rankings, special cards and voices.
#include "data/master/produceevent/MProduceEventData.h"

namespace Data {

void MProduceEventData::clearMasterData() {
  m_mProduceRankingPointNovel.clear();
  m_mProduceMemoriesLevelNovel.clear();
  m_mProduceRankingPointReward.clear();
  m_mProduceSuccessPattern.clear();
  m_mProduceMemoriesLevelSerif.clear();
  m_mProduceMemoriesLevel.clear();
  m_mProduceQuest.clear();
  m_mProduceQuestReward.clear();
  m_mProduceRankingPointResource.clear();
  m_mProduceMemoriesLevelRangeImg.clear();
  m_mProduceSpecialCard.clear();
  m_mProduceQuestItem.clear();
  m_mProduceMemoriesLevelReward.clear();
  m_mProduceMemoriesLevelClearResource.clear();
  m_mProduceDropCard.clear();
  m_mProduceMemoriesReward.clear();
  m_mProduceCommunication.clear();
  m_mProduceEvent.clear();
  m_mProduceRankingRankReward.clear();
  m_mProduceSuccessTypeSerif.clear();
  m_mProduceVoice.clear();
}

void MProduceEventData::loadMasterData() {
  clearMasterData();
  m_mProduceRankingPointNovel.load();
  m_mProduceMemoriesLevelNovel.load();
  m_mProduceRankingPointReward.load();
  m_mProduceSuccessPattern.load();
  m_mProduceMemoriesLevelSerif.load();
  m_mProduceMemoriesLevel.load();
  m_mProduceQuest.load();
  m_mProduceQuestReward.load();
  m_mProduceRankingPointResource.load();
  m_mProduceMemoriesLevelRangeImg.load();
  m_mProduceSpecialCard.load();
  m_mProduceQuestItem.load();
  m_mProduceMemoriesLevelReward.load();
  m_mProduceMemoriesLevelClearResource.load();
  m_mProduceDropCard.load();
  m_mProduceMemoriesReward.load();
  m_mProduceCommunication.load();
  m_mProduceEvent.load();
  m_mProduceSuccessTypeSerif.load();
  m_mProduceVoice.load();
}

}  // namespace Data
