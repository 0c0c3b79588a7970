// @file Holder of the produce-event tables: events, quests, memories levels, communications, rankings, special cards and voices.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/produceevent/MProduceRankingPointNovel.h"
#include "data/master/produceevent/MProduceMemoriesLevelNovel.h"
#include "data/master/produceevent/MProduceRankingPointReward.h"
#include "data/master/produceevent/MProduceSuccessPattern.h"
#include "data/master/produceevent/MProduceMemoriesLevelSerif.h"
#include "data/master/produceevent/MProduceMemoriesLevel.h"
#include "data/master/produceevent/MProduceQuest.h"
#include "data/master/produceevent/MProduceQuestReward.h"
#include "data/master/produceevent/MProduceRankingPointResource.h"
#include "data/master/produceevent/MProduceMemoriesLevelRangeImg.h"
#include "data/master/produceevent/MProduceSpecialCard.h"
#include "data/master/produceevent/MProduceQuestItem.h"
#include "data/master/produceevent/MProduceMemoriesLevelReward.h"
#include "data/master/produceevent/MProduceMemoriesLevelClearResource.h"
#include "data/master/produceevent/MProduceDropCard.h"
#include "data/master/produceevent/MProduceMemoriesReward.h"
#include "data/master/produceevent/MProduceCommunication.h"
#include "data/master/produceevent/MProduceEvent.h"
#include "data/master/produceevent/MProduceRankingRankReward.h"
#include "data/master/produceevent/MProduceSuccessTypeSerif.h"
#include "data/master/produceevent/MProduceVoice.h"

namespace Data {

// The produce-event tables; no per-table clear. The produce-event work object also makes
// short-lived private holders of this class.
class MProduceEventData {
 public:
  MProduceEventData() = default;
  virtual ~MProduceEventData() = default;
  MProduceEventData(const MProduceEventData&) = delete;
  MProduceEventData& operator=(const MProduceEventData&) = delete;

  void loadMProduceRankingPointNovel() { m_mProduceRankingPointNovel.load(); }
  void loadCheckMProduceRankingPointNovel() { m_mProduceRankingPointNovel.loadCheck(); }
  std::vector<MProduceRankingPointNovel*> getMProduceRankingPointNovelListAll() { return m_mProduceRankingPointNovel.listAll(); }
  void setMProduceRankingPointNovel(const MProduceRankingPointNovel& row) { m_mProduceRankingPointNovel.set(row); }

  void loadMProduceMemoriesLevelNovel() { m_mProduceMemoriesLevelNovel.load(); }
  void loadCheckMProduceMemoriesLevelNovel() { m_mProduceMemoriesLevelNovel.loadCheck(); }
  std::vector<MProduceMemoriesLevelNovel*> getMProduceMemoriesLevelNovelListAll() { return m_mProduceMemoriesLevelNovel.listAll(); }
  void setMProduceMemoriesLevelNovel(const MProduceMemoriesLevelNovel& row) { m_mProduceMemoriesLevelNovel.set(row); }

  void loadMProduceRankingPointReward() { m_mProduceRankingPointReward.load(); }
  void loadCheckMProduceRankingPointReward() { m_mProduceRankingPointReward.loadCheck(); }
  std::vector<MProduceRankingPointReward*> getMProduceRankingPointRewardListAll() { return m_mProduceRankingPointReward.listAll(); }
  void setMProduceRankingPointReward(const MProduceRankingPointReward& row) { m_mProduceRankingPointReward.set(row); }

  void loadMProduceSuccessPattern() { m_mProduceSuccessPattern.load(); }
  void loadCheckMProduceSuccessPattern() { m_mProduceSuccessPattern.loadCheck(); }
  std::vector<MProduceSuccessPattern*> getMProduceSuccessPatternListAll() { return m_mProduceSuccessPattern.listAll(); }
  void setMProduceSuccessPattern(const MProduceSuccessPattern& row) { m_mProduceSuccessPattern.set(row); }

  void loadMProduceMemoriesLevelSerif() { m_mProduceMemoriesLevelSerif.load(); }
  void loadCheckMProduceMemoriesLevelSerif() { m_mProduceMemoriesLevelSerif.loadCheck(); }
  std::vector<MProduceMemoriesLevelSerif*> getMProduceMemoriesLevelSerifListAll() { return m_mProduceMemoriesLevelSerif.listAll(); }
  void setMProduceMemoriesLevelSerif(const MProduceMemoriesLevelSerif& row) { m_mProduceMemoriesLevelSerif.set(row); }

  void loadMProduceMemoriesLevel() { m_mProduceMemoriesLevel.load(); }
  void loadCheckMProduceMemoriesLevel() { m_mProduceMemoriesLevel.loadCheck(); }
  std::vector<MProduceMemoriesLevel*> getMProduceMemoriesLevelListAll() { return m_mProduceMemoriesLevel.listAll(); }
  void setMProduceMemoriesLevel(const MProduceMemoriesLevel& row) { m_mProduceMemoriesLevel.set(row); }

  void loadMProduceQuest() { m_mProduceQuest.load(); }
  void loadCheckMProduceQuest() { m_mProduceQuest.loadCheck(); }
  std::vector<MProduceQuest*> getMProduceQuestListAll() { return m_mProduceQuest.listAll(); }
  void setMProduceQuest(const MProduceQuest& row) { m_mProduceQuest.set(row); }

  void loadMProduceQuestReward() { m_mProduceQuestReward.load(); }
  void loadCheckMProduceQuestReward() { m_mProduceQuestReward.loadCheck(); }
  std::vector<MProduceQuestReward*> getMProduceQuestRewardListAll() { return m_mProduceQuestReward.listAll(); }
  void setMProduceQuestReward(const MProduceQuestReward& row) { m_mProduceQuestReward.set(row); }

  void loadMProduceRankingPointResource() { m_mProduceRankingPointResource.load(); }
  void loadCheckMProduceRankingPointResource() { m_mProduceRankingPointResource.loadCheck(); }
  std::vector<MProduceRankingPointResource*> getMProduceRankingPointResourceListAll() { return m_mProduceRankingPointResource.listAll(); }
  void setMProduceRankingPointResource(const MProduceRankingPointResource& row) { m_mProduceRankingPointResource.set(row); }

  void loadMProduceMemoriesLevelRangeImg() { m_mProduceMemoriesLevelRangeImg.load(); }
  void loadCheckMProduceMemoriesLevelRangeImg() { m_mProduceMemoriesLevelRangeImg.loadCheck(); }
  std::vector<MProduceMemoriesLevelRangeImg*> getMProduceMemoriesLevelRangeImgListAll() { return m_mProduceMemoriesLevelRangeImg.listAll(); }
  void setMProduceMemoriesLevelRangeImg(const MProduceMemoriesLevelRangeImg& row) { m_mProduceMemoriesLevelRangeImg.set(row); }

  void loadMProduceSpecialCard() { m_mProduceSpecialCard.load(); }
  void loadCheckMProduceSpecialCard() { m_mProduceSpecialCard.loadCheck(); }
  std::vector<MProduceSpecialCard*> getMProduceSpecialCardListAll() { return m_mProduceSpecialCard.listAll(); }
  void setMProduceSpecialCard(const MProduceSpecialCard& row) { m_mProduceSpecialCard.set(row); }

  void loadMProduceQuestItem() { m_mProduceQuestItem.load(); }
  void loadCheckMProduceQuestItem() { m_mProduceQuestItem.loadCheck(); }
  std::vector<MProduceQuestItem*> getMProduceQuestItemListAll() { return m_mProduceQuestItem.listAll(); }
  void setMProduceQuestItem(const MProduceQuestItem& row) { m_mProduceQuestItem.set(row); }

  void loadMProduceMemoriesLevelReward() { m_mProduceMemoriesLevelReward.load(); }
  void loadCheckMProduceMemoriesLevelReward() { m_mProduceMemoriesLevelReward.loadCheck(); }
  std::vector<MProduceMemoriesLevelReward*> getMProduceMemoriesLevelRewardListAll() { return m_mProduceMemoriesLevelReward.listAll(); }
  void setMProduceMemoriesLevelReward(const MProduceMemoriesLevelReward& row) { m_mProduceMemoriesLevelReward.set(row); }

  void loadMProduceMemoriesLevelClearResource() { m_mProduceMemoriesLevelClearResource.load(); }
  void loadCheckMProduceMemoriesLevelClearResource() { m_mProduceMemoriesLevelClearResource.loadCheck(); }
  std::vector<MProduceMemoriesLevelClearResource*> getMProduceMemoriesLevelClearResourceListAll() { return m_mProduceMemoriesLevelClearResource.listAll(); }
  void setMProduceMemoriesLevelClearResource(const MProduceMemoriesLevelClearResource& row) { m_mProduceMemoriesLevelClearResource.set(row); }

  void loadMProduceDropCard() { m_mProduceDropCard.load(); }
  void loadCheckMProduceDropCard() { m_mProduceDropCard.loadCheck(); }
  std::vector<MProduceDropCard*> getMProduceDropCardListAll() { return m_mProduceDropCard.listAll(); }
  void setMProduceDropCard(const MProduceDropCard& row) { m_mProduceDropCard.set(row); }

  void loadMProduceMemoriesReward() { m_mProduceMemoriesReward.load(); }
  void loadCheckMProduceMemoriesReward() { m_mProduceMemoriesReward.loadCheck(); }
  std::vector<MProduceMemoriesReward*> getMProduceMemoriesRewardListAll() { return m_mProduceMemoriesReward.listAll(); }
  void setMProduceMemoriesReward(const MProduceMemoriesReward& row) { m_mProduceMemoriesReward.set(row); }

  void loadMProduceCommunication() { m_mProduceCommunication.load(); }
  void loadCheckMProduceCommunication() { m_mProduceCommunication.loadCheck(); }
  std::vector<MProduceCommunication*> getMProduceCommunicationListAll() { return m_mProduceCommunication.listAll(); }
  void setMProduceCommunication(const MProduceCommunication& row) { m_mProduceCommunication.set(row); }

  void loadMProduceEvent() { m_mProduceEvent.load(); }
  void loadCheckMProduceEvent() { m_mProduceEvent.loadCheck(); }
  std::vector<MProduceEvent*> getMProduceEventListAll() { return m_mProduceEvent.listAll(); }
  void setMProduceEvent(const MProduceEvent& row) { m_mProduceEvent.set(row); }

  void loadMProduceRankingRankReward() { m_mProduceRankingRankReward.load(); }
  void loadCheckMProduceRankingRankReward() { m_mProduceRankingRankReward.loadCheck(); }
  std::vector<MProduceRankingRankReward*> getMProduceRankingRankRewardListAll() { return m_mProduceRankingRankReward.listAll(); }
  void setMProduceRankingRankReward(const MProduceRankingRankReward& row) { m_mProduceRankingRankReward.set(row); }

  void loadMProduceSuccessTypeSerif() { m_mProduceSuccessTypeSerif.load(); }
  void loadCheckMProduceSuccessTypeSerif() { m_mProduceSuccessTypeSerif.loadCheck(); }
  std::vector<MProduceSuccessTypeSerif*> getMProduceSuccessTypeSerifListAll() { return m_mProduceSuccessTypeSerif.listAll(); }
  void setMProduceSuccessTypeSerif(const MProduceSuccessTypeSerif& row) { m_mProduceSuccessTypeSerif.set(row); }

  void loadMProduceVoice() { m_mProduceVoice.load(); }
  void loadCheckMProduceVoice() { m_mProduceVoice.loadCheck(); }
  std::vector<MProduceVoice*> getMProduceVoiceListAll() { return m_mProduceVoice.listAll(); }
  void setMProduceVoice(const MProduceVoice& row) { m_mProduceVoice.set(row); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table but the ranking-rank rewards, which load on first read.
  void loadMasterData();

 private:
  MasterTable<MProduceRankingPointNovel> m_mProduceRankingPointNovel;
  MasterTable<MProduceMemoriesLevelNovel> m_mProduceMemoriesLevelNovel;
  MasterTable<MProduceRankingPointReward> m_mProduceRankingPointReward;
  MasterTable<MProduceSuccessPattern> m_mProduceSuccessPattern;
  MasterTable<MProduceMemoriesLevelSerif> m_mProduceMemoriesLevelSerif;
  MasterTable<MProduceMemoriesLevel> m_mProduceMemoriesLevel;
  MasterTable<MProduceQuest> m_mProduceQuest;
  MasterTable<MProduceQuestReward> m_mProduceQuestReward;
  MasterTable<MProduceRankingPointResource> m_mProduceRankingPointResource;
  MasterTable<MProduceMemoriesLevelRangeImg> m_mProduceMemoriesLevelRangeImg;
  MasterTable<MProduceSpecialCard> m_mProduceSpecialCard;
  MasterTable<MProduceQuestItem> m_mProduceQuestItem;
  MasterTable<MProduceMemoriesLevelReward> m_mProduceMemoriesLevelReward;
  MasterTable<MProduceMemoriesLevelClearResource> m_mProduceMemoriesLevelClearResource;
  MasterTable<MProduceDropCard> m_mProduceDropCard;
  MasterTable<MProduceMemoriesReward> m_mProduceMemoriesReward;
  MasterTable<MProduceCommunication> m_mProduceCommunication;
  MasterTable<MProduceEvent> m_mProduceEvent;
  MasterTable<MProduceRankingRankReward> m_mProduceRankingRankReward;
  MasterTable<MProduceSuccessTypeSerif> m_mProduceSuccessTypeSerif;
  MasterTable<MProduceVoice> m_mProduceVoice;
};

}  // namespace Data
