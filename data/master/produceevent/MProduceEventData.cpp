// @file Holder of the produce-event tables: events, quests, memories levels, communications, rankings, special cards and voices.
#include "data/master/produceevent/MProduceEventData.h"

namespace Data {

MProduceEventData::MProduceEventData() = default;
MProduceEventData::~MProduceEventData() = default;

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

void MProduceEventData::loadMProduceRankingPointNovel() { m_mProduceRankingPointNovel.load(); }
void MProduceEventData::loadCheckMProduceRankingPointNovel() { m_mProduceRankingPointNovel.loadCheck(); }
std::vector<MProduceRankingPointNovel*> MProduceEventData::getMProduceRankingPointNovelListAll() { return m_mProduceRankingPointNovel.listAll(); }
void MProduceEventData::setMProduceRankingPointNovel(const MProduceRankingPointNovel& row) { m_mProduceRankingPointNovel.set(row); }
void MProduceEventData::loadMProduceMemoriesLevelNovel() { m_mProduceMemoriesLevelNovel.load(); }
void MProduceEventData::loadCheckMProduceMemoriesLevelNovel() { m_mProduceMemoriesLevelNovel.loadCheck(); }
std::vector<MProduceMemoriesLevelNovel*> MProduceEventData::getMProduceMemoriesLevelNovelListAll() { return m_mProduceMemoriesLevelNovel.listAll(); }
void MProduceEventData::setMProduceMemoriesLevelNovel(const MProduceMemoriesLevelNovel& row) { m_mProduceMemoriesLevelNovel.set(row); }
void MProduceEventData::loadMProduceRankingPointReward() { m_mProduceRankingPointReward.load(); }
void MProduceEventData::loadCheckMProduceRankingPointReward() { m_mProduceRankingPointReward.loadCheck(); }
std::vector<MProduceRankingPointReward*> MProduceEventData::getMProduceRankingPointRewardListAll() { return m_mProduceRankingPointReward.listAll(); }
void MProduceEventData::setMProduceRankingPointReward(const MProduceRankingPointReward& row) { m_mProduceRankingPointReward.set(row); }
void MProduceEventData::loadMProduceSuccessPattern() { m_mProduceSuccessPattern.load(); }
void MProduceEventData::loadCheckMProduceSuccessPattern() { m_mProduceSuccessPattern.loadCheck(); }
std::vector<MProduceSuccessPattern*> MProduceEventData::getMProduceSuccessPatternListAll() { return m_mProduceSuccessPattern.listAll(); }
void MProduceEventData::setMProduceSuccessPattern(const MProduceSuccessPattern& row) { m_mProduceSuccessPattern.set(row); }
void MProduceEventData::loadMProduceMemoriesLevelSerif() { m_mProduceMemoriesLevelSerif.load(); }
void MProduceEventData::loadCheckMProduceMemoriesLevelSerif() { m_mProduceMemoriesLevelSerif.loadCheck(); }
std::vector<MProduceMemoriesLevelSerif*> MProduceEventData::getMProduceMemoriesLevelSerifListAll() { return m_mProduceMemoriesLevelSerif.listAll(); }
void MProduceEventData::setMProduceMemoriesLevelSerif(const MProduceMemoriesLevelSerif& row) { m_mProduceMemoriesLevelSerif.set(row); }
void MProduceEventData::loadMProduceMemoriesLevel() { m_mProduceMemoriesLevel.load(); }
void MProduceEventData::loadCheckMProduceMemoriesLevel() { m_mProduceMemoriesLevel.loadCheck(); }
std::vector<MProduceMemoriesLevel*> MProduceEventData::getMProduceMemoriesLevelListAll() { return m_mProduceMemoriesLevel.listAll(); }
void MProduceEventData::setMProduceMemoriesLevel(const MProduceMemoriesLevel& row) { m_mProduceMemoriesLevel.set(row); }
void MProduceEventData::loadMProduceQuest() { m_mProduceQuest.load(); }
void MProduceEventData::loadCheckMProduceQuest() { m_mProduceQuest.loadCheck(); }
std::vector<MProduceQuest*> MProduceEventData::getMProduceQuestListAll() { return m_mProduceQuest.listAll(); }
void MProduceEventData::setMProduceQuest(const MProduceQuest& row) { m_mProduceQuest.set(row); }
void MProduceEventData::loadMProduceQuestReward() { m_mProduceQuestReward.load(); }
void MProduceEventData::loadCheckMProduceQuestReward() { m_mProduceQuestReward.loadCheck(); }
std::vector<MProduceQuestReward*> MProduceEventData::getMProduceQuestRewardListAll() { return m_mProduceQuestReward.listAll(); }
void MProduceEventData::setMProduceQuestReward(const MProduceQuestReward& row) { m_mProduceQuestReward.set(row); }
void MProduceEventData::loadMProduceRankingPointResource() { m_mProduceRankingPointResource.load(); }
void MProduceEventData::loadCheckMProduceRankingPointResource() { m_mProduceRankingPointResource.loadCheck(); }
std::vector<MProduceRankingPointResource*> MProduceEventData::getMProduceRankingPointResourceListAll() { return m_mProduceRankingPointResource.listAll(); }
void MProduceEventData::setMProduceRankingPointResource(const MProduceRankingPointResource& row) { m_mProduceRankingPointResource.set(row); }
void MProduceEventData::loadMProduceMemoriesLevelRangeImg() { m_mProduceMemoriesLevelRangeImg.load(); }
void MProduceEventData::loadCheckMProduceMemoriesLevelRangeImg() { m_mProduceMemoriesLevelRangeImg.loadCheck(); }
std::vector<MProduceMemoriesLevelRangeImg*> MProduceEventData::getMProduceMemoriesLevelRangeImgListAll() { return m_mProduceMemoriesLevelRangeImg.listAll(); }
void MProduceEventData::setMProduceMemoriesLevelRangeImg(const MProduceMemoriesLevelRangeImg& row) { m_mProduceMemoriesLevelRangeImg.set(row); }
void MProduceEventData::loadMProduceSpecialCard() { m_mProduceSpecialCard.load(); }
void MProduceEventData::loadCheckMProduceSpecialCard() { m_mProduceSpecialCard.loadCheck(); }
std::vector<MProduceSpecialCard*> MProduceEventData::getMProduceSpecialCardListAll() { return m_mProduceSpecialCard.listAll(); }
void MProduceEventData::setMProduceSpecialCard(const MProduceSpecialCard& row) { m_mProduceSpecialCard.set(row); }
void MProduceEventData::loadMProduceQuestItem() { m_mProduceQuestItem.load(); }
void MProduceEventData::loadCheckMProduceQuestItem() { m_mProduceQuestItem.loadCheck(); }
std::vector<MProduceQuestItem*> MProduceEventData::getMProduceQuestItemListAll() { return m_mProduceQuestItem.listAll(); }
void MProduceEventData::setMProduceQuestItem(const MProduceQuestItem& row) { m_mProduceQuestItem.set(row); }
void MProduceEventData::loadMProduceMemoriesLevelReward() { m_mProduceMemoriesLevelReward.load(); }
void MProduceEventData::loadCheckMProduceMemoriesLevelReward() { m_mProduceMemoriesLevelReward.loadCheck(); }
std::vector<MProduceMemoriesLevelReward*> MProduceEventData::getMProduceMemoriesLevelRewardListAll() { return m_mProduceMemoriesLevelReward.listAll(); }
void MProduceEventData::setMProduceMemoriesLevelReward(const MProduceMemoriesLevelReward& row) { m_mProduceMemoriesLevelReward.set(row); }
void MProduceEventData::loadMProduceMemoriesLevelClearResource() { m_mProduceMemoriesLevelClearResource.load(); }
void MProduceEventData::loadCheckMProduceMemoriesLevelClearResource() { m_mProduceMemoriesLevelClearResource.loadCheck(); }
std::vector<MProduceMemoriesLevelClearResource*> MProduceEventData::getMProduceMemoriesLevelClearResourceListAll() { return m_mProduceMemoriesLevelClearResource.listAll(); }
void MProduceEventData::setMProduceMemoriesLevelClearResource(const MProduceMemoriesLevelClearResource& row) { m_mProduceMemoriesLevelClearResource.set(row); }
void MProduceEventData::loadMProduceDropCard() { m_mProduceDropCard.load(); }
void MProduceEventData::loadCheckMProduceDropCard() { m_mProduceDropCard.loadCheck(); }
std::vector<MProduceDropCard*> MProduceEventData::getMProduceDropCardListAll() { return m_mProduceDropCard.listAll(); }
void MProduceEventData::setMProduceDropCard(const MProduceDropCard& row) { m_mProduceDropCard.set(row); }
void MProduceEventData::loadMProduceMemoriesReward() { m_mProduceMemoriesReward.load(); }
void MProduceEventData::loadCheckMProduceMemoriesReward() { m_mProduceMemoriesReward.loadCheck(); }
std::vector<MProduceMemoriesReward*> MProduceEventData::getMProduceMemoriesRewardListAll() { return m_mProduceMemoriesReward.listAll(); }
void MProduceEventData::setMProduceMemoriesReward(const MProduceMemoriesReward& row) { m_mProduceMemoriesReward.set(row); }
void MProduceEventData::loadMProduceCommunication() { m_mProduceCommunication.load(); }
void MProduceEventData::loadCheckMProduceCommunication() { m_mProduceCommunication.loadCheck(); }
std::vector<MProduceCommunication*> MProduceEventData::getMProduceCommunicationListAll() { return m_mProduceCommunication.listAll(); }
void MProduceEventData::setMProduceCommunication(const MProduceCommunication& row) { m_mProduceCommunication.set(row); }
void MProduceEventData::loadMProduceEvent() { m_mProduceEvent.load(); }
void MProduceEventData::loadCheckMProduceEvent() { m_mProduceEvent.loadCheck(); }
std::vector<MProduceEvent*> MProduceEventData::getMProduceEventListAll() { return m_mProduceEvent.listAll(); }
void MProduceEventData::setMProduceEvent(const MProduceEvent& row) { m_mProduceEvent.set(row); }
void MProduceEventData::loadMProduceRankingRankReward() { m_mProduceRankingRankReward.load(); }
void MProduceEventData::loadCheckMProduceRankingRankReward() { m_mProduceRankingRankReward.loadCheck(); }
std::vector<MProduceRankingRankReward*> MProduceEventData::getMProduceRankingRankRewardListAll() { return m_mProduceRankingRankReward.listAll(); }
void MProduceEventData::setMProduceRankingRankReward(const MProduceRankingRankReward& row) { m_mProduceRankingRankReward.set(row); }
void MProduceEventData::loadMProduceSuccessTypeSerif() { m_mProduceSuccessTypeSerif.load(); }
void MProduceEventData::loadCheckMProduceSuccessTypeSerif() { m_mProduceSuccessTypeSerif.loadCheck(); }
std::vector<MProduceSuccessTypeSerif*> MProduceEventData::getMProduceSuccessTypeSerifListAll() { return m_mProduceSuccessTypeSerif.listAll(); }
void MProduceEventData::setMProduceSuccessTypeSerif(const MProduceSuccessTypeSerif& row) { m_mProduceSuccessTypeSerif.set(row); }
void MProduceEventData::loadMProduceVoice() { m_mProduceVoice.load(); }
void MProduceEventData::loadCheckMProduceVoice() { m_mProduceVoice.loadCheck(); }
std::vector<MProduceVoice*> MProduceEventData::getMProduceVoiceListAll() { return m_mProduceVoice.listAll(); }
void MProduceEventData::setMProduceVoice(const MProduceVoice& row) { m_mProduceVoice.set(row); }

}  // namespace Data
