// @file Holder of the card master tables: cards, evolutions, rarities, skills, affection bonuses and rewards.
#include "data/master/card/MCardData.h"

namespace Data {

void MCardData::clearMasterData() {
  m_mCard.clear();
  m_mCardEvolution.clear();
  m_mCardRarity.clear();
  m_mCardFeature.clear();
  m_mCardEpisodeNovel.clear();
  m_mCardRarityBelovedPointCost.clear();
  m_mCardEevee.clear();
  m_mCardBattleSkill.clear();
  m_mCardBattleSkillInvocationRateLevel.clear();
  m_mCardBattleSkillEffect.clear();
  m_mCardBattleSkillEffectLevel.clear();
  m_mCardBattleSkillEffectAnimation.clear();
  m_mCardPowerupDifferentRarityPoint.clear();
  m_mCardPowerupResultRate.clear();
  m_mCooperationSkill.clear();
  m_mCardCooperationSkill.clear();
  m_mCardBelovedBonus.clear();
  m_mCardDictionaryReward.clear();
  m_mCardBelovedReward.clear();
  m_mCardSupportSkill.clear();
  m_mSuperCooperationSkillAnimation.clear();
  m_mSuperCooperationSkill.clear();
  m_mCharacterSuperCooperationSkill.clear();
  m_mSuperCooperationSkillAnimationOdds.clear();
  m_mSuperCooperationSkillSerif.clear();
  m_loaded = false;
}

void MCardData::loadMasterData() {
  if (m_loaded) return;
  clearMasterData();
  m_mCard.load();
  m_mCardEvolution.load();
  m_mCardRarity.load();
  m_mCardFeature.load();
  m_mCardEpisodeNovel.load();
  m_mCardRarityBelovedPointCost.load();
  m_mCardEevee.load();
  m_mCardBattleSkill.load();
  m_mCardBattleSkillInvocationRateLevel.load();
  m_mCardBattleSkillEffect.load();
  m_mCardBattleSkillEffectLevel.load();
  m_mCardBattleSkillEffectAnimation.load();
  m_mCardPowerupDifferentRarityPoint.load();
  m_mCardPowerupResultRate.load();
  m_mCooperationSkill.load();
  m_mCardCooperationSkill.load();
  m_mCardBelovedBonus.load();
  m_mCardDictionaryReward.load();
  m_mCardBelovedReward.load();
  m_mCardSupportSkill.load();
  m_mSuperCooperationSkillAnimation.load();
  m_mSuperCooperationSkill.load();
  m_mCharacterSuperCooperationSkill.load();
  m_mSuperCooperationSkillAnimationOdds.load();
  m_mSuperCooperationSkillSerif.load();
  m_loaded = true;
}

}  // namespace Data
