// @file Holder of the PvP tables: NPC opponents and decks, ranks, rewards, stories, effect corrections and season PvP.
#include "data/master/pvp/MPvPData.h"

namespace Data {

MPvPData::MPvPData() = default;
MPvPData::~MPvPData() = default;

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

void MPvPData::loadMPvpNpcDeckCard() { m_mPvpNpcDeckCard.load(); }
void MPvPData::loadCheckMPvpNpcDeckCard() { m_mPvpNpcDeckCard.loadCheck(); }
std::vector<MPvpNpcDeckCard*> MPvPData::getMPvpNpcDeckCardListAll() { return m_mPvpNpcDeckCard.listAll(); }
void MPvPData::clearMPvpNpcDeckCard() { m_mPvpNpcDeckCard.clear(); }
void MPvPData::loadMPvpRankReward() { m_mPvpRankReward.load(); }
void MPvPData::loadCheckMPvpRankReward() { m_mPvpRankReward.loadCheck(); }
std::vector<MPvpRankReward*> MPvPData::getMPvpRankRewardListAll() { return m_mPvpRankReward.listAll(); }
void MPvPData::clearMPvpRankReward() { m_mPvpRankReward.clear(); }
void MPvPData::loadMPvpRank() { m_mPvpRank.load(); }
void MPvPData::loadCheckMPvpRank() { m_mPvpRank.loadCheck(); }
std::vector<MPvpRank*> MPvPData::getMPvpRankListAll() { return m_mPvpRank.listAll(); }
void MPvPData::clearMPvpRank() { m_mPvpRank.clear(); }
void MPvPData::loadMPvpRankBonusEffect() { m_mPvpRankBonusEffect.load(); }
void MPvPData::loadCheckMPvpRankBonusEffect() { m_mPvpRankBonusEffect.loadCheck(); }
std::vector<MPvpRankBonusEffect*> MPvPData::getMPvpRankBonusEffectListAll() { return m_mPvpRankBonusEffect.listAll(); }
void MPvPData::clearMPvpRankBonusEffect() { m_mPvpRankBonusEffect.clear(); }
void MPvPData::loadMPvpNpc() { m_mPvpNpc.load(); }
void MPvPData::loadCheckMPvpNpc() { m_mPvpNpc.loadCheck(); }
std::vector<MPvpNpc*> MPvPData::getMPvpNpcListAll() { return m_mPvpNpc.listAll(); }
void MPvPData::clearMPvpNpc() { m_mPvpNpc.clear(); }
void MPvPData::loadMPvpEventNpc() { m_mPvpEventNpc.load(); }
void MPvPData::loadCheckMPvpEventNpc() { m_mPvpEventNpc.loadCheck(); }
std::vector<MPvpEventNpc*> MPvPData::getMPvpEventNpcListAll() { return m_mPvpEventNpc.listAll(); }
void MPvPData::clearMPvpEventNpc() { m_mPvpEventNpc.clear(); }
void MPvPData::loadMPvpWinReward() { m_mPvpWinReward.load(); }
void MPvPData::loadCheckMPvpWinReward() { m_mPvpWinReward.loadCheck(); }
std::vector<MPvpWinReward*> MPvPData::getMPvpWinRewardListAll() { return m_mPvpWinReward.listAll(); }
void MPvPData::clearMPvpWinReward() { m_mPvpWinReward.clear(); }
void MPvPData::loadMPvpOpeningNovel() { m_mPvpOpeningNovel.load(); }
void MPvPData::loadCheckMPvpOpeningNovel() { m_mPvpOpeningNovel.loadCheck(); }
std::vector<MPvpOpeningNovel*> MPvPData::getMPvpOpeningNovelListAll() { return m_mPvpOpeningNovel.listAll(); }
void MPvPData::clearMPvpOpeningNovel() { m_mPvpOpeningNovel.clear(); }
void MPvPData::loadMPvpExtraBattleEffectCorrect() { m_mPvpExtraBattleEffectCorrect.load(); }
void MPvPData::loadCheckMPvpExtraBattleEffectCorrect() { m_mPvpExtraBattleEffectCorrect.loadCheck(); }
std::vector<MPvpExtraBattleEffectCorrect*> MPvPData::getMPvpExtraBattleEffectCorrectListAll() { return m_mPvpExtraBattleEffectCorrect.listAll(); }
void MPvPData::clearMPvpExtraBattleEffectCorrect() { m_mPvpExtraBattleEffectCorrect.clear(); }
void MPvPData::loadMNextSeasonPvpRank() { m_mNextSeasonPvpRank.load(); }
void MPvPData::loadCheckMNextSeasonPvpRank() { m_mNextSeasonPvpRank.loadCheck(); }
std::vector<MNextSeasonPvpRank*> MPvPData::getMNextSeasonPvpRankListAll() { return m_mNextSeasonPvpRank.listAll(); }
void MPvPData::setMNextSeasonPvpRank(const MNextSeasonPvpRank& row) { m_mNextSeasonPvpRank.set(row); }
void MPvPData::clearMNextSeasonPvpRank() { m_mNextSeasonPvpRank.clear(); }
void MPvPData::loadMSeasonPvpRatingReward() { m_mSeasonPvpRatingReward.load(); }
void MPvPData::loadCheckMSeasonPvpRatingReward() { m_mSeasonPvpRatingReward.loadCheck(); }
std::vector<MSeasonPvpRatingReward*> MPvPData::getMSeasonPvpRatingRewardListAll() { return m_mSeasonPvpRatingReward.listAll(); }
void MPvPData::setMSeasonPvpRatingReward(const MSeasonPvpRatingReward& row) { m_mSeasonPvpRatingReward.set(row); }
void MPvPData::clearMSeasonPvpRatingReward() { m_mSeasonPvpRatingReward.clear(); }
void MPvPData::loadMSeasonPvpRank() { m_mSeasonPvpRank.load(); }
void MPvPData::loadCheckMSeasonPvpRank() { m_mSeasonPvpRank.loadCheck(); }
std::vector<MSeasonPvpRank*> MPvPData::getMSeasonPvpRankListAll() { return m_mSeasonPvpRank.listAll(); }
void MPvPData::setMSeasonPvpRank(const MSeasonPvpRank& row) { m_mSeasonPvpRank.set(row); }
void MPvPData::clearMSeasonPvpRank() { m_mSeasonPvpRank.clear(); }
void MPvPData::loadMSeasonPvpDeckCondition() { m_mSeasonPvpDeckCondition.load(); }
void MPvPData::loadCheckMSeasonPvpDeckCondition() { m_mSeasonPvpDeckCondition.loadCheck(); }
std::vector<MSeasonPvpDeckCondition*> MPvPData::getMSeasonPvpDeckConditionListAll() { return m_mSeasonPvpDeckCondition.listAll(); }
void MPvPData::setMSeasonPvpDeckCondition(const MSeasonPvpDeckCondition& row) { m_mSeasonPvpDeckCondition.set(row); }
void MPvPData::clearMSeasonPvpDeckCondition() { m_mSeasonPvpDeckCondition.clear(); }
void MPvPData::loadMSeasonPvpRankingReward() { m_mSeasonPvpRankingReward.load(); }
void MPvPData::loadCheckMSeasonPvpRankingReward() { m_mSeasonPvpRankingReward.loadCheck(); }
std::vector<MSeasonPvpRankingReward*> MPvPData::getMSeasonPvpRankingRewardListAll() { return m_mSeasonPvpRankingReward.listAll(); }
void MPvPData::setMSeasonPvpRankingReward(const MSeasonPvpRankingReward& row) { m_mSeasonPvpRankingReward.set(row); }
void MPvPData::clearMSeasonPvpRankingReward() { m_mSeasonPvpRankingReward.clear(); }
void MPvPData::loadMSeasonPvp() { m_mSeasonPvp.load(); }
void MPvPData::loadCheckMSeasonPvp() { m_mSeasonPvp.loadCheck(); }
std::vector<MSeasonPvp*> MPvPData::getMSeasonPvpListAll() { return m_mSeasonPvp.listAll(); }
void MPvPData::setMSeasonPvp(const MSeasonPvp& row) { m_mSeasonPvp.set(row); }
void MPvPData::clearMSeasonPvp() { m_mSeasonPvp.clear(); }

}  // namespace Data
