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
  MPvPData() = default;
  virtual ~MPvPData() = default;
  MPvPData(const MPvPData&) = delete;
  MPvPData& operator=(const MPvPData&) = delete;

  void loadMPvpNpcDeckCard() { m_mPvpNpcDeckCard.load(); }
  void loadCheckMPvpNpcDeckCard() { m_mPvpNpcDeckCard.loadCheck(); }
  std::vector<MPvpNpcDeckCard*> getMPvpNpcDeckCardListAll() { return m_mPvpNpcDeckCard.listAll(); }
  void clearMPvpNpcDeckCard() { m_mPvpNpcDeckCard.clear(); }

  void loadMPvpRankReward() { m_mPvpRankReward.load(); }
  void loadCheckMPvpRankReward() { m_mPvpRankReward.loadCheck(); }
  std::vector<MPvpRankReward*> getMPvpRankRewardListAll() { return m_mPvpRankReward.listAll(); }
  void clearMPvpRankReward() { m_mPvpRankReward.clear(); }

  void loadMPvpRank() { m_mPvpRank.load(); }
  void loadCheckMPvpRank() { m_mPvpRank.loadCheck(); }
  std::vector<MPvpRank*> getMPvpRankListAll() { return m_mPvpRank.listAll(); }
  void clearMPvpRank() { m_mPvpRank.clear(); }

  void loadMPvpRankBonusEffect() { m_mPvpRankBonusEffect.load(); }
  void loadCheckMPvpRankBonusEffect() { m_mPvpRankBonusEffect.loadCheck(); }
  std::vector<MPvpRankBonusEffect*> getMPvpRankBonusEffectListAll() { return m_mPvpRankBonusEffect.listAll(); }
  void clearMPvpRankBonusEffect() { m_mPvpRankBonusEffect.clear(); }

  void loadMPvpNpc() { m_mPvpNpc.load(); }
  void loadCheckMPvpNpc() { m_mPvpNpc.loadCheck(); }
  std::vector<MPvpNpc*> getMPvpNpcListAll() { return m_mPvpNpc.listAll(); }
  void clearMPvpNpc() { m_mPvpNpc.clear(); }

  void loadMPvpEventNpc() { m_mPvpEventNpc.load(); }
  void loadCheckMPvpEventNpc() { m_mPvpEventNpc.loadCheck(); }
  std::vector<MPvpEventNpc*> getMPvpEventNpcListAll() { return m_mPvpEventNpc.listAll(); }
  void clearMPvpEventNpc() { m_mPvpEventNpc.clear(); }

  void loadMPvpWinReward() { m_mPvpWinReward.load(); }
  void loadCheckMPvpWinReward() { m_mPvpWinReward.loadCheck(); }
  std::vector<MPvpWinReward*> getMPvpWinRewardListAll() { return m_mPvpWinReward.listAll(); }
  void clearMPvpWinReward() { m_mPvpWinReward.clear(); }

  void loadMPvpOpeningNovel() { m_mPvpOpeningNovel.load(); }
  void loadCheckMPvpOpeningNovel() { m_mPvpOpeningNovel.loadCheck(); }
  std::vector<MPvpOpeningNovel*> getMPvpOpeningNovelListAll() { return m_mPvpOpeningNovel.listAll(); }
  void clearMPvpOpeningNovel() { m_mPvpOpeningNovel.clear(); }

  void loadMPvpExtraBattleEffectCorrect() { m_mPvpExtraBattleEffectCorrect.load(); }
  void loadCheckMPvpExtraBattleEffectCorrect() { m_mPvpExtraBattleEffectCorrect.loadCheck(); }
  std::vector<MPvpExtraBattleEffectCorrect*> getMPvpExtraBattleEffectCorrectListAll() { return m_mPvpExtraBattleEffectCorrect.listAll(); }
  void clearMPvpExtraBattleEffectCorrect() { m_mPvpExtraBattleEffectCorrect.clear(); }

  void loadMNextSeasonPvpRank() { m_mNextSeasonPvpRank.load(); }
  void loadCheckMNextSeasonPvpRank() { m_mNextSeasonPvpRank.loadCheck(); }
  std::vector<MNextSeasonPvpRank*> getMNextSeasonPvpRankListAll() { return m_mNextSeasonPvpRank.listAll(); }
  void setMNextSeasonPvpRank(const MNextSeasonPvpRank& row) { m_mNextSeasonPvpRank.set(row); }
  void clearMNextSeasonPvpRank() { m_mNextSeasonPvpRank.clear(); }

  void loadMSeasonPvpRatingReward() { m_mSeasonPvpRatingReward.load(); }
  void loadCheckMSeasonPvpRatingReward() { m_mSeasonPvpRatingReward.loadCheck(); }
  std::vector<MSeasonPvpRatingReward*> getMSeasonPvpRatingRewardListAll() { return m_mSeasonPvpRatingReward.listAll(); }
  void setMSeasonPvpRatingReward(const MSeasonPvpRatingReward& row) { m_mSeasonPvpRatingReward.set(row); }
  void clearMSeasonPvpRatingReward() { m_mSeasonPvpRatingReward.clear(); }

  void loadMSeasonPvpRank() { m_mSeasonPvpRank.load(); }
  void loadCheckMSeasonPvpRank() { m_mSeasonPvpRank.loadCheck(); }
  std::vector<MSeasonPvpRank*> getMSeasonPvpRankListAll() { return m_mSeasonPvpRank.listAll(); }
  void setMSeasonPvpRank(const MSeasonPvpRank& row) { m_mSeasonPvpRank.set(row); }
  void clearMSeasonPvpRank() { m_mSeasonPvpRank.clear(); }

  void loadMSeasonPvpDeckCondition() { m_mSeasonPvpDeckCondition.load(); }
  void loadCheckMSeasonPvpDeckCondition() { m_mSeasonPvpDeckCondition.loadCheck(); }
  std::vector<MSeasonPvpDeckCondition*> getMSeasonPvpDeckConditionListAll() { return m_mSeasonPvpDeckCondition.listAll(); }
  void setMSeasonPvpDeckCondition(const MSeasonPvpDeckCondition& row) { m_mSeasonPvpDeckCondition.set(row); }
  void clearMSeasonPvpDeckCondition() { m_mSeasonPvpDeckCondition.clear(); }

  void loadMSeasonPvpRankingReward() { m_mSeasonPvpRankingReward.load(); }
  void loadCheckMSeasonPvpRankingReward() { m_mSeasonPvpRankingReward.loadCheck(); }
  std::vector<MSeasonPvpRankingReward*> getMSeasonPvpRankingRewardListAll() { return m_mSeasonPvpRankingReward.listAll(); }
  void setMSeasonPvpRankingReward(const MSeasonPvpRankingReward& row) { m_mSeasonPvpRankingReward.set(row); }
  void clearMSeasonPvpRankingReward() { m_mSeasonPvpRankingReward.clear(); }

  void loadMSeasonPvp() { m_mSeasonPvp.load(); }
  void loadCheckMSeasonPvp() { m_mSeasonPvp.loadCheck(); }
  std::vector<MSeasonPvp*> getMSeasonPvpListAll() { return m_mSeasonPvp.listAll(); }
  void setMSeasonPvp(const MSeasonPvp& row) { m_mSeasonPvp.set(row); }
  void clearMSeasonPvp() { m_mSeasonPvp.clear(); }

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
