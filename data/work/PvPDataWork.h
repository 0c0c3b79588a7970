// @file Facade of the PvP data: NPCs, ranks, rewards and seasons joined with the player's season rows.
#pragma once

#include <vector>

#include "data/master/pvp/MPvPData.h"
#include "data/user/IUserPvpData.h"

namespace Data {

// True when the first condition's threshold is below the second's, as unsigned numbers: the
// lowest threshold sorts first.
bool sortConditionLow(const MSeasonPvpDeckCondition& first, const MSeasonPvpDeckCondition& second);

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// the caller's record and answer whether one was found (false leaves the record untouched);
// those taking `out` first also accept a null `out` and then only say whether the row exists.
// List queries answer copies in table order. Which season runs is the season work's business:
// nothing here reads the clock.
class PvPDataWork {
 public:
  PvPDataWork() = default;
  virtual ~PvPDataWork() = default;

  // The PvP holder's tables, read whole.
  void loadMasterData();
  void clearMasterData() {}

  // Changes, memory only.
  bool setIUserSeasonPvpRank(const IUserSeasonPvpRank& row);
  bool setIUserSeasonPvpDefense(const IUserSeasonPvpDefense& row);
  bool setIUserSeasonPvp(const IUserSeasonPvp& row);
  bool setIUserSeasonPvpDeck(const IUserSeasonPvpDeck& row);
  bool setIUserPvpEvent(const IUserPvpEvent& row);
  bool setIUserSeasonPvpResult(const IUserSeasonPvpResult& row);
  bool setMNextSeasonPvpRank(const MNextSeasonPvpRank& row);
  bool setMSeasonPvpRatingReward(const MSeasonPvpRatingReward& row);
  bool setMSeasonPvpRank(const MSeasonPvpRank& row);
  bool setMSeasonPvpDeckCondition(const MSeasonPvpDeckCondition& row);
  bool setMSeasonPvpRankingReward(const MSeasonPvpRankingReward& row);
  bool setMSeasonPvp(const MSeasonPvp& row);

  // Single rows.
  bool getMPvpNpcDeckCard(MPvpNpcDeckCard* out, int npcId, int cardId, int limitBreakCount);
  bool getMPvpRankReward(MPvpRankReward* out, int pvpRewardType, int pvpRank, int no);
  bool getMPvpRank(MPvpRank* out, int pvpRank);
  bool getMPvpRankBonusEffect(MPvpRankBonusEffect* out, int pvpRank, int effectTargetType);
  bool getMPvpNpc(MPvpNpc* out, int npcId);
  bool getMPvpWinReward(MPvpWinReward* out, int pvpRewardType, int winCount, int no);
  bool getMPvpEventNpc(int eventId, int npcId, MPvpEventNpc* out);
  bool getMPvpOpeningNovel(MPvpOpeningNovel* out, int eventId);
  // The start text compared byte for byte; false for a null text.
  bool getMPvpExtraBattleEffectCorrect(const char* startDatetime, MPvpExtraBattleEffectCorrect* out);
  bool getMNextSeasonPvpRank(int seasonPvpRank, int nextSeasonRankConditionType, MNextSeasonPvpRank* out);
  bool getMSeasonPvpRatingReward(int seasonPvpId, int pt, int internalNo, MSeasonPvpRatingReward* out);
  bool getMSeasonPvpRank(int seasonPvpRank, MSeasonPvpRank* out);
  // The second argument takes no part in the match.
  bool getMSeasonPvpDeckCondition(int ratingConditionValue, int ignored, int dispNo, MSeasonPvpDeckCondition* out);
  bool getMSeasonPvpRankingReward(int seasonPvpId, int seasonPvpRank, int internalNo, MSeasonPvpRankingReward* out);
  bool getMSeasonPvp(int seasonPvpId, MSeasonPvp* out);
  bool getIUserSeasonPvpRank(int userId, int seasonPvpId, IUserSeasonPvpRank* out);
  bool getIUserSeasonPvpDefense(int userId, int seasonPvpId, IUserSeasonPvpDefense* out);
  bool getIUserSeasonPvp(int userId, IUserSeasonPvp* out);
  // The second argument takes no part in the match.
  bool getIUserSeasonPvpDeck(int userId, int ignored, int dispNo, IUserSeasonPvpDeck* out);
  bool getIUserSeasonPvpResult(int userId, int seasonPvpId, IUserSeasonPvpResult* out);
  bool getIUserPvpEvent(int userId, IUserPvpEvent* out);

  // Filtered and sorted lists.
  std::vector<MNextSeasonPvpRank> getMNextSeasonPvpRankListWithSeasonPvpRank(int seasonPvpRank);
  std::vector<MSeasonPvpRatingReward> getMSeasonPvpRatingRewardListAllWithSeasonPvpId(int seasonPvpId);
  std::vector<MSeasonPvpRankingReward> getMSeasonPvpRankingRewardListAllWithSeasonId(int seasonPvpId);
  // Every deck condition, lowest threshold first (sortConditionLow; equal thresholds in no set order).
  std::vector<MSeasonPvpDeckCondition> getMSeasonPvpDeckConditionListAllValueLow();

  // Whole tables.
  std::vector<MPvpNpcDeckCard> getMPvpNpcDeckCardListAll();
  std::vector<MPvpRankReward> getMPvpRankRewardListAll();
  std::vector<MPvpRank> getMPvpRankListAll();
  std::vector<MPvpRankBonusEffect> getMPvpRankBonusEffectListAll();
  std::vector<MPvpNpc> getMPvpNpcListAll();
  std::vector<MPvpWinReward> getMPvpWinRewardListAll();
  std::vector<MPvpEventNpc> getMPvpEventNpcListAll();
  std::vector<MPvpOpeningNovel> getMPvpOpeningNovelListAll();
  std::vector<MPvpExtraBattleEffectCorrect> getMPvpExtraBattleEffectCorrectListAll();
  std::vector<MNextSeasonPvpRank> getMNextSeasonPvpRankListAll();
  std::vector<MSeasonPvpRatingReward> getMSeasonPvpRatingRewardListAll();
  std::vector<MSeasonPvpRank> getMSeasonPvpRankListAll();
  std::vector<MSeasonPvpDeckCondition> getMSeasonPvpDeckConditionListAll();
  std::vector<MSeasonPvpRankingReward> getMSeasonPvpRankingRewardListAll();
  std::vector<MSeasonPvp> getMSeasonPvpListAll();
  std::vector<IUserSeasonPvpRank> getIUserSeasonPvpRankListAll();
  std::vector<IUserSeasonPvpDefense> getIUserSeasonPvpDefenseListAll();
  std::vector<IUserSeasonPvp> getIUserSeasonPvpListAll();
  std::vector<IUserSeasonPvpDeck> getIUserSeasonPvpDeckListAll();
  std::vector<IUserSeasonPvpResult> getIUserSeasonPvpResultListAll();
  std::vector<IUserPvpEvent> getIUserPvpEventListAll();

 private:
  static MPvPData* holder();
  static IUserPvpData* userPvp();
};

}  // namespace Data
