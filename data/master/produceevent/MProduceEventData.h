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
  MProduceEventData();
  virtual ~MProduceEventData();
  MProduceEventData(const MProduceEventData&) = delete;
  MProduceEventData& operator=(const MProduceEventData&) = delete;

  void loadMProduceRankingPointNovel();
  void loadCheckMProduceRankingPointNovel();
  std::vector<MProduceRankingPointNovel*> getMProduceRankingPointNovelListAll();
  void setMProduceRankingPointNovel(const MProduceRankingPointNovel& row);

  void loadMProduceMemoriesLevelNovel();
  void loadCheckMProduceMemoriesLevelNovel();
  std::vector<MProduceMemoriesLevelNovel*> getMProduceMemoriesLevelNovelListAll();
  void setMProduceMemoriesLevelNovel(const MProduceMemoriesLevelNovel& row);

  void loadMProduceRankingPointReward();
  void loadCheckMProduceRankingPointReward();
  std::vector<MProduceRankingPointReward*> getMProduceRankingPointRewardListAll();
  void setMProduceRankingPointReward(const MProduceRankingPointReward& row);

  void loadMProduceSuccessPattern();
  void loadCheckMProduceSuccessPattern();
  std::vector<MProduceSuccessPattern*> getMProduceSuccessPatternListAll();
  void setMProduceSuccessPattern(const MProduceSuccessPattern& row);

  void loadMProduceMemoriesLevelSerif();
  void loadCheckMProduceMemoriesLevelSerif();
  std::vector<MProduceMemoriesLevelSerif*> getMProduceMemoriesLevelSerifListAll();
  void setMProduceMemoriesLevelSerif(const MProduceMemoriesLevelSerif& row);

  void loadMProduceMemoriesLevel();
  void loadCheckMProduceMemoriesLevel();
  std::vector<MProduceMemoriesLevel*> getMProduceMemoriesLevelListAll();
  void setMProduceMemoriesLevel(const MProduceMemoriesLevel& row);

  void loadMProduceQuest();
  void loadCheckMProduceQuest();
  std::vector<MProduceQuest*> getMProduceQuestListAll();
  void setMProduceQuest(const MProduceQuest& row);

  void loadMProduceQuestReward();
  void loadCheckMProduceQuestReward();
  std::vector<MProduceQuestReward*> getMProduceQuestRewardListAll();
  void setMProduceQuestReward(const MProduceQuestReward& row);

  void loadMProduceRankingPointResource();
  void loadCheckMProduceRankingPointResource();
  std::vector<MProduceRankingPointResource*> getMProduceRankingPointResourceListAll();
  void setMProduceRankingPointResource(const MProduceRankingPointResource& row);

  void loadMProduceMemoriesLevelRangeImg();
  void loadCheckMProduceMemoriesLevelRangeImg();
  std::vector<MProduceMemoriesLevelRangeImg*> getMProduceMemoriesLevelRangeImgListAll();
  void setMProduceMemoriesLevelRangeImg(const MProduceMemoriesLevelRangeImg& row);

  void loadMProduceSpecialCard();
  void loadCheckMProduceSpecialCard();
  std::vector<MProduceSpecialCard*> getMProduceSpecialCardListAll();
  void setMProduceSpecialCard(const MProduceSpecialCard& row);

  void loadMProduceQuestItem();
  void loadCheckMProduceQuestItem();
  std::vector<MProduceQuestItem*> getMProduceQuestItemListAll();
  void setMProduceQuestItem(const MProduceQuestItem& row);

  void loadMProduceMemoriesLevelReward();
  void loadCheckMProduceMemoriesLevelReward();
  std::vector<MProduceMemoriesLevelReward*> getMProduceMemoriesLevelRewardListAll();
  void setMProduceMemoriesLevelReward(const MProduceMemoriesLevelReward& row);

  void loadMProduceMemoriesLevelClearResource();
  void loadCheckMProduceMemoriesLevelClearResource();
  std::vector<MProduceMemoriesLevelClearResource*> getMProduceMemoriesLevelClearResourceListAll();
  void setMProduceMemoriesLevelClearResource(const MProduceMemoriesLevelClearResource& row);

  void loadMProduceDropCard();
  void loadCheckMProduceDropCard();
  std::vector<MProduceDropCard*> getMProduceDropCardListAll();
  void setMProduceDropCard(const MProduceDropCard& row);

  void loadMProduceMemoriesReward();
  void loadCheckMProduceMemoriesReward();
  std::vector<MProduceMemoriesReward*> getMProduceMemoriesRewardListAll();
  void setMProduceMemoriesReward(const MProduceMemoriesReward& row);

  void loadMProduceCommunication();
  void loadCheckMProduceCommunication();
  std::vector<MProduceCommunication*> getMProduceCommunicationListAll();
  void setMProduceCommunication(const MProduceCommunication& row);

  void loadMProduceEvent();
  void loadCheckMProduceEvent();
  std::vector<MProduceEvent*> getMProduceEventListAll();
  void setMProduceEvent(const MProduceEvent& row);

  void loadMProduceRankingRankReward();
  void loadCheckMProduceRankingRankReward();
  std::vector<MProduceRankingRankReward*> getMProduceRankingRankRewardListAll();
  void setMProduceRankingRankReward(const MProduceRankingRankReward& row);

  void loadMProduceSuccessTypeSerif();
  void loadCheckMProduceSuccessTypeSerif();
  std::vector<MProduceSuccessTypeSerif*> getMProduceSuccessTypeSerifListAll();
  void setMProduceSuccessTypeSerif(const MProduceSuccessTypeSerif& row);

  void loadMProduceVoice();
  void loadCheckMProduceVoice();
  std::vector<MProduceVoice*> getMProduceVoiceListAll();
  void setMProduceVoice(const MProduceVoice& row);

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
