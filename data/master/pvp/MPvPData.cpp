// @file Holder of the PvP tables: NPC opponents and decks, ranks, rewards, stories, effect corrections and season PvP.
#include "data/master/pvp/MPvPData.h"

namespace Data {

void MPvPData::clearMasterData() {
  m_mPvpNpcDeckCard.clear();
  m_mPvpEventNpc.clear();
  m_mPvpRankReward.clear();
  m_mPvpRank.clear();
  m_mPvpRankBonusEffect.clear();
  m_mPvpNpc.clear();
  m_mPvpWinReward.clear();
  m_mPvpOpeningNovel.clear();
  m_mPvpExtraBattleEffectCorrect.clear();
  m_mNextSeasonPvpRank.clear();
  m_mSeasonPvpRatingReward.clear();
  m_mSeasonPvpRank.clear();
  m_mSeasonPvpDeckCondition.clear();
  m_mSeasonPvpRankingReward.clear();
  m_mSeasonPvp.clear();
}

void MPvPData::loadMasterData() {
  clearMasterData();
  m_mPvpEventNpc.load();
  m_mPvpNpcDeckCard.load();
  m_mPvpRankReward.load();
  m_mPvpRank.load();
  m_mPvpRankBonusEffect.load();
  m_mPvpNpc.load();
  m_mPvpWinReward.load();
  m_mPvpExtraBattleEffectCorrect.load();
  m_mNextSeasonPvpRank.load();
  m_mSeasonPvpRatingReward.load();
  m_mSeasonPvpRank.load();
  m_mSeasonPvpDeckCondition.load();
  m_mSeasonPvpRankingReward.load();
  m_mSeasonPvp.load();
}

}  // namespace Data
