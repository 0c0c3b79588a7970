// @file Holder of the wish-event tables, with the cached wish state of the player and the guild.
#include "data/master/wish/MWishData.h"

namespace Data {

void MWishData::clearAll() {
  m_mWishSpecialEncountPvp.clear();
  m_mWishSpecialEventJudge.clear();
  m_mWishVoice.clear();
  m_iGuildWishBingoChallenge.clear();
  m_mWishBingoSheet.clear();
  m_mWishChallengeVoice.clear();
  m_mWishBingoMassClearCondition.clear();
  m_mWishEventJudge.clear();
  m_mWishSpecialCard.clear();
  m_iGuildWishBingoClearMass.clear();
  m_mWishBingoBonus.clear();
  m_mWishEncountPvp.clear();
  m_mWishChallengeGroup.clear();
  m_mWishRoulette.clear();
  m_mWishSpecialEncountTreasureHunt.clear();
  m_iUserWishTreasureHunt.clear();
  m_iUserWish.clear();
  m_mWishRouletteDetail.clear();
  m_mWishItem.clear();
  m_iGuildWishBingo.clear();
  m_mWishBingo.clear();
  m_mWishItemGroup.clear();
  m_mWishChallenge.clear();
  m_iGuildWishBbsRelation.clear();
  m_mWishBingoMass.clear();
  m_mWishEncountPvpRankBonus.clear();
  m_mWishQuest.clear();
  m_mWishBingoCountReward.clear();
  m_mWishEncountTreasureHunt.clear();
  m_mWishChallengeItem.clear();
  m_mWishCharacter.clear();
  m_mWishOpeningNovel.clear();
}

void MWishData::loadMasterData() {
  m_mWishSpecialEncountPvp.load();
  m_mWishSpecialEventJudge.load();
  m_mWishVoice.load();
  m_iGuildWishBingoChallenge.load();
  m_mWishBingoSheet.load();
  m_mWishChallengeVoice.load();
  m_mWishBingoMassClearCondition.load();
  m_mWishEventJudge.load();
  m_mWishSpecialCard.load();
  m_iGuildWishBingoClearMass.load();
  m_mWishBingoBonus.load();
  m_mWishEncountPvp.load();
  m_mWishChallengeGroup.load();
  m_mWishRoulette.load();
  m_mWishSpecialEncountTreasureHunt.load();
  m_iUserWishTreasureHunt.load();
  m_iUserWish.load();
  m_mWishRouletteDetail.load();
  m_mWishItem.load();
  m_iGuildWishBingo.load();
  m_mWishBingo.load();
  m_mWishItemGroup.load();
  m_mWishChallenge.load();
  m_iGuildWishBbsRelation.load();
  m_mWishBingoMass.load();
  m_mWishEncountPvpRankBonus.load();
  m_mWishQuest.load();
  m_mWishBingoCountReward.load();
  m_mWishEncountTreasureHunt.load();
  m_mWishChallengeItem.load();
  m_mWishCharacter.load();
  m_mWishOpeningNovel.load();
}

}  // namespace Data
