// @file Holder of the PvP tables: NPC opponents and decks, ranks, rewards, stories, effect corrections and season PvP.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/pvp/MPvpNpcDeckCard.h"
#include "data/master/pvp/MPvpRankReward.h"
#include "data/master/pvp/MPvpRank.h"
#include "data/master/pvp/MPvpRankBonusEffect.h"
#include "data/master/pvp/MPvpNpc.h"
#include "data/master/pvp/MPvpEventNpc.h"
#include "data/master/pvp/MPvpWinReward.h"
#include "data/master/pvp/MPvpOpeningNovel.h"
#include "data/master/pvp/MPvpExtraBattleEffectCorrect.h"
#include "data/master/pvp/MNextSeasonPvpRank.h"
#include "data/master/pvp/MSeasonPvpRatingReward.h"
#include "data/master/pvp/MSeasonPvpRank.h"
#include "data/master/pvp/MSeasonPvpDeckCondition.h"
#include "data/master/pvp/MSeasonPvpRankingReward.h"
#include "data/master/pvp/MSeasonPvp.h"

namespace Data {

// The PvP tables; only the season tables have set operations.
class MPvPData {
 public:
  MPvPData();
  virtual ~MPvPData();
  MPvPData(const MPvPData&) = delete;
  MPvPData& operator=(const MPvPData&) = delete;

  void loadMPvpNpcDeckCard();
  void loadCheckMPvpNpcDeckCard();
  std::vector<MPvpNpcDeckCard*> getMPvpNpcDeckCardListAll();
  void clearMPvpNpcDeckCard();

  void loadMPvpRankReward();
  void loadCheckMPvpRankReward();
  std::vector<MPvpRankReward*> getMPvpRankRewardListAll();
  void clearMPvpRankReward();

  void loadMPvpRank();
  void loadCheckMPvpRank();
  std::vector<MPvpRank*> getMPvpRankListAll();
  void clearMPvpRank();

  void loadMPvpRankBonusEffect();
  void loadCheckMPvpRankBonusEffect();
  std::vector<MPvpRankBonusEffect*> getMPvpRankBonusEffectListAll();
  void clearMPvpRankBonusEffect();

  void loadMPvpNpc();
  void loadCheckMPvpNpc();
  std::vector<MPvpNpc*> getMPvpNpcListAll();
  void clearMPvpNpc();

  void loadMPvpEventNpc();
  void loadCheckMPvpEventNpc();
  std::vector<MPvpEventNpc*> getMPvpEventNpcListAll();
  void clearMPvpEventNpc();

  void loadMPvpWinReward();
  void loadCheckMPvpWinReward();
  std::vector<MPvpWinReward*> getMPvpWinRewardListAll();
  void clearMPvpWinReward();

  void loadMPvpOpeningNovel();
  void loadCheckMPvpOpeningNovel();
  std::vector<MPvpOpeningNovel*> getMPvpOpeningNovelListAll();
  void clearMPvpOpeningNovel();

  void loadMPvpExtraBattleEffectCorrect();
  void loadCheckMPvpExtraBattleEffectCorrect();
  std::vector<MPvpExtraBattleEffectCorrect*> getMPvpExtraBattleEffectCorrectListAll();
  void clearMPvpExtraBattleEffectCorrect();

  void loadMNextSeasonPvpRank();
  void loadCheckMNextSeasonPvpRank();
  std::vector<MNextSeasonPvpRank*> getMNextSeasonPvpRankListAll();
  void setMNextSeasonPvpRank(const MNextSeasonPvpRank& row);
  void clearMNextSeasonPvpRank();

  void loadMSeasonPvpRatingReward();
  void loadCheckMSeasonPvpRatingReward();
  std::vector<MSeasonPvpRatingReward*> getMSeasonPvpRatingRewardListAll();
  void setMSeasonPvpRatingReward(const MSeasonPvpRatingReward& row);
  void clearMSeasonPvpRatingReward();

  void loadMSeasonPvpRank();
  void loadCheckMSeasonPvpRank();
  std::vector<MSeasonPvpRank*> getMSeasonPvpRankListAll();
  void setMSeasonPvpRank(const MSeasonPvpRank& row);
  void clearMSeasonPvpRank();

  void loadMSeasonPvpDeckCondition();
  void loadCheckMSeasonPvpDeckCondition();
  std::vector<MSeasonPvpDeckCondition*> getMSeasonPvpDeckConditionListAll();
  void setMSeasonPvpDeckCondition(const MSeasonPvpDeckCondition& row);
  void clearMSeasonPvpDeckCondition();

  void loadMSeasonPvpRankingReward();
  void loadCheckMSeasonPvpRankingReward();
  std::vector<MSeasonPvpRankingReward*> getMSeasonPvpRankingRewardListAll();
  void setMSeasonPvpRankingReward(const MSeasonPvpRankingReward& row);
  void clearMSeasonPvpRankingReward();

  void loadMSeasonPvp();
  void loadCheckMSeasonPvp();
  std::vector<MSeasonPvp*> getMSeasonPvpListAll();
  void setMSeasonPvp(const MSeasonPvp& row);
  void clearMSeasonPvp();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table but the opening stories, which load on first read.
  void loadMasterData();

 private:
  MasterTable<MPvpNpcDeckCard> m_mPvpNpcDeckCard;
  MasterTable<MPvpRankReward> m_mPvpRankReward;
  MasterTable<MPvpRank> m_mPvpRank;
  MasterTable<MPvpRankBonusEffect> m_mPvpRankBonusEffect;
  MasterTable<MPvpNpc> m_mPvpNpc;
  MasterTable<MPvpEventNpc> m_mPvpEventNpc;
  MasterTable<MPvpWinReward> m_mPvpWinReward;
  MasterTable<MPvpOpeningNovel> m_mPvpOpeningNovel;
  MasterTable<MPvpExtraBattleEffectCorrect> m_mPvpExtraBattleEffectCorrect;
  MasterTable<MNextSeasonPvpRank> m_mNextSeasonPvpRank;
  MasterTable<MSeasonPvpRatingReward> m_mSeasonPvpRatingReward;
  MasterTable<MSeasonPvpRank> m_mSeasonPvpRank;
  MasterTable<MSeasonPvpDeckCondition> m_mSeasonPvpDeckCondition;
  MasterTable<MSeasonPvpRankingReward> m_mSeasonPvpRankingReward;
  MasterTable<MSeasonPvp> m_mSeasonPvp;
};

}  // namespace Data
