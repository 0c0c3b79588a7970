// @file Holder of the card master tables: cards, evolutions, rarities, skills, affection bonuses and rewards.
#include "data/master/card/MCardData.h"

namespace Data {

// Holds the card tables and passes calls on to them, either as one group or table by table.
// loadMasterData fills the whole group once and records this in m_loaded; clearMasterData empties
// the group and resets that flag, so calling the two in turn forces a fresh load. The single-table
// methods go straight to their table and neither read nor change the flag, so it tells whether the
// group load has run, not whether a given table has rows now.
MCardData::MCardData() = default;
MCardData::~MCardData() = default;

void MCardData::clearMasterData() {
  // This list and the one in loadMasterData name the same 25 tables in the same order. A new table
  // belongs in both: left out here, its rows would outlive a clear.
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
  // Without this reset the next loadMasterData would return at once and leave the tables empty.
  m_loaded = false;
}

void MCardData::loadMasterData() {
  // Makes repeated calls cheap: the second call in a row returns here, and row pointers handed out
  // after the first one are left alone.
  if (m_loaded) return;
  // Single-table loads may already have put rows in some tables while the flag is still false.
  // Clearing first makes the group load start from empty tables, and it drops those earlier rows,
  // so pointers to them must not be used afterwards.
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
  // Set last, so if a load above leaves by an exception the flag stays false and the next call
  // clears the partly filled group and starts again. The flag does not show whether any table
  // received rows.
  m_loaded = true;
}

// Runs whatever m_loaded says and leaves it unchanged, so a later first loadMasterData still
// clears this table and loads it again with the others.
void MCardData::loadMCard() { m_mCard.load(); }
// The vector is returned by value and belongs to the caller, but it holds pointers to rows, not
// copies of them. Take a new list after a clear or reload instead of keeping an old one.
std::vector<MCard*> MCardData::getMCardListAll() { return m_mCard.listAll(); }
// Leaves m_loaded as it was. After loadMasterData, for example, clearMCard empties this table
// while the flag stays true; another loadMasterData then returns early, and it takes loadMCard, or
// clearMasterData followed by loadMasterData, to fill it again.
void MCardData::clearMCard() { m_mCard.clear(); }
void MCardData::loadMCardEvolution() { m_mCardEvolution.load(); }
std::vector<MCardEvolution*> MCardData::getMCardEvolutionListAll() { return m_mCardEvolution.listAll(); }
void MCardData::clearMCardEvolution() { m_mCardEvolution.clear(); }
void MCardData::loadMCardRarity() { m_mCardRarity.load(); }
std::vector<MCardRarity*> MCardData::getMCardRarityListAll() { return m_mCardRarity.listAll(); }
void MCardData::clearMCardRarity() { m_mCardRarity.clear(); }
void MCardData::loadMCardFeature() { m_mCardFeature.load(); }
std::vector<MCardFeature*> MCardData::getMCardFeatureListAll() { return m_mCardFeature.listAll(); }
void MCardData::clearMCardFeature() { m_mCardFeature.clear(); }
void MCardData::loadMCardEpisodeNovel() { m_mCardEpisodeNovel.load(); }
std::vector<MCardEpisodeNovel*> MCardData::getMCardEpisodeNovelListAll() { return m_mCardEpisodeNovel.listAll(); }
void MCardData::clearMCardEpisodeNovel() { m_mCardEpisodeNovel.clear(); }
void MCardData::loadMCardRarityBelovedPointCost() { m_mCardRarityBelovedPointCost.load(); }
std::vector<MCardRarityBelovedPointCost*> MCardData::getMCardRarityBelovedPointCostListAll() { return m_mCardRarityBelovedPointCost.listAll(); }
void MCardData::clearMCardRarityBelovedPointCost() { m_mCardRarityBelovedPointCost.clear(); }
void MCardData::loadMCardEevee() { m_mCardEevee.load(); }
std::vector<MCardEevee*> MCardData::getMCardEeveeListAll() { return m_mCardEevee.listAll(); }
void MCardData::clearMCardEevee() { m_mCardEevee.clear(); }
// Loads the skill rows alone. Their effects, effect levels, animations and invocation rates lie in
// four further tables, each with its own load below, so a caller not using loadMasterData has to
// load the ones it reads.
void MCardData::loadMCardBattleSkill() { m_mCardBattleSkill.load(); }
std::vector<MCardBattleSkill*> MCardData::getMCardBattleSkillListAll() { return m_mCardBattleSkill.listAll(); }
void MCardData::clearMCardBattleSkill() { m_mCardBattleSkill.clear(); }
void MCardData::loadMCardBattleSkillInvocationRateLevel() { m_mCardBattleSkillInvocationRateLevel.load(); }
std::vector<MCardBattleSkillInvocationRateLevel*> MCardData::getMCardBattleSkillInvocationRateLevelListAll() { return m_mCardBattleSkillInvocationRateLevel.listAll(); }
void MCardData::clearMCardBattleSkillInvocationRateLevel() { m_mCardBattleSkillInvocationRateLevel.clear(); }
void MCardData::loadMCardBattleSkillEffect() { m_mCardBattleSkillEffect.load(); }
std::vector<MCardBattleSkillEffect*> MCardData::getMCardBattleSkillEffectListAll() { return m_mCardBattleSkillEffect.listAll(); }
void MCardData::clearMCardBattleSkillEffect() { m_mCardBattleSkillEffect.clear(); }
void MCardData::loadMCardBattleSkillEffectLevel() { m_mCardBattleSkillEffectLevel.load(); }
std::vector<MCardBattleSkillEffectLevel*> MCardData::getMCardBattleSkillEffectLevelListAll() { return m_mCardBattleSkillEffectLevel.listAll(); }
void MCardData::clearMCardBattleSkillEffectLevel() { m_mCardBattleSkillEffectLevel.clear(); }
void MCardData::loadMCardBattleSkillEffectAnimation() { m_mCardBattleSkillEffectAnimation.load(); }
std::vector<MCardBattleSkillEffectAnimation*> MCardData::getMCardBattleSkillEffectAnimationListAll() { return m_mCardBattleSkillEffectAnimation.listAll(); }
void MCardData::clearMCardBattleSkillEffectAnimation() { m_mCardBattleSkillEffectAnimation.clear(); }
void MCardData::loadMCardPowerupDifferentRarityPoint() { m_mCardPowerupDifferentRarityPoint.load(); }
std::vector<MCardPowerupDifferentRarityPoint*> MCardData::getMCardPowerupDifferentRarityPointListAll() { return m_mCardPowerupDifferentRarityPoint.listAll(); }
void MCardData::clearMCardPowerupDifferentRarityPoint() { m_mCardPowerupDifferentRarityPoint.clear(); }
void MCardData::loadMCardPowerupResultRate() { m_mCardPowerupResultRate.load(); }
std::vector<MCardPowerupResultRate*> MCardData::getMCardPowerupResultRateListAll() { return m_mCardPowerupResultRate.listAll(); }
void MCardData::clearMCardPowerupResultRate() { m_mCardPowerupResultRate.clear(); }
// Not to be confused with loadMCardCooperationSkill: this table holds the cooperation skills, the
// other links cards to them.
void MCardData::loadMCooperationSkill() { m_mCooperationSkill.load(); }
std::vector<MCooperationSkill*> MCardData::getMCooperationSkillListAll() { return m_mCooperationSkill.listAll(); }
void MCardData::clearMCooperationSkill() { m_mCooperationSkill.clear(); }
void MCardData::loadMCardCooperationSkill() { m_mCardCooperationSkill.load(); }
std::vector<MCardCooperationSkill*> MCardData::getMCardCooperationSkillListAll() { return m_mCardCooperationSkill.listAll(); }
void MCardData::clearMCardCooperationSkill() { m_mCardCooperationSkill.clear(); }
void MCardData::loadMCardBelovedBonus() { m_mCardBelovedBonus.load(); }
std::vector<MCardBelovedBonus*> MCardData::getMCardBelovedBonusListAll() { return m_mCardBelovedBonus.listAll(); }
// Of the methods here, clearMasterData is the one that empties this table, which also empties all
// the others; the same holds for the card beloved bonus and card beloved reward tables.
void MCardData::loadMCardDictionaryReward() { m_mCardDictionaryReward.load(); }
std::vector<MCardDictionaryReward*> MCardData::getMCardDictionaryRewardListAll() { return m_mCardDictionaryReward.listAll(); }
void MCardData::loadMCardBelovedReward() { m_mCardBelovedReward.load(); }
std::vector<MCardBelovedReward*> MCardData::getMCardBelovedRewardListAll() { return m_mCardBelovedReward.listAll(); }
void MCardData::loadMCardSupportSkill() { m_mCardSupportSkill.load(); }
std::vector<MCardSupportSkill*> MCardData::getMCardSupportSkillListAll() { return m_mCardSupportSkill.listAll(); }
void MCardData::clearMCardSupportSkill() { m_mCardSupportSkill.clear(); }
void MCardData::loadMSuperCooperationSkillAnimation() { m_mSuperCooperationSkillAnimation.load(); }
// Uses the table's loadCheck instead of its load. Five tables offer this second way in, all for
// super cooperation skills; loadMasterData uses the plain load for them, and neither way touches
// m_loaded here.
void MCardData::loadCheckMSuperCooperationSkillAnimation() { m_mSuperCooperationSkillAnimation.loadCheck(); }
std::vector<MSuperCooperationSkillAnimation*> MCardData::getMSuperCooperationSkillAnimationListAll() { return m_mSuperCooperationSkillAnimation.listAll(); }
void MCardData::loadMSuperCooperationSkill() { m_mSuperCooperationSkill.load(); }
void MCardData::loadCheckMSuperCooperationSkill() { m_mSuperCooperationSkill.loadCheck(); }
std::vector<MSuperCooperationSkill*> MCardData::getMSuperCooperationSkillListAll() { return m_mSuperCooperationSkill.listAll(); }
// Loads only the character rows; the skills, animations, animation odds and serif rows are
// separate tables that this call does not bring in.
void MCardData::loadMCharacterSuperCooperationSkill() { m_mCharacterSuperCooperationSkill.load(); }
void MCardData::loadCheckMCharacterSuperCooperationSkill() { m_mCharacterSuperCooperationSkill.loadCheck(); }
std::vector<MCharacterSuperCooperationSkill*> MCardData::getMCharacterSuperCooperationSkillListAll() { return m_mCharacterSuperCooperationSkill.listAll(); }
void MCardData::loadMSuperCooperationSkillAnimationOdds() { m_mSuperCooperationSkillAnimationOdds.load(); }
void MCardData::loadCheckMSuperCooperationSkillAnimationOdds() { m_mSuperCooperationSkillAnimationOdds.loadCheck(); }
std::vector<MSuperCooperationSkillAnimationOdds*> MCardData::getMSuperCooperationSkillAnimationOddsListAll() { return m_mSuperCooperationSkillAnimationOdds.listAll(); }
void MCardData::loadMSuperCooperationSkillSerif() { m_mSuperCooperationSkillSerif.load(); }
void MCardData::loadCheckMSuperCooperationSkillSerif() { m_mSuperCooperationSkillSerif.loadCheck(); }
// Like the other list getters, this does not trigger a load, so the caller must have loaded the
// table first.
std::vector<MSuperCooperationSkillSerif*> MCardData::getMSuperCooperationSkillSerifListAll() { return m_mSuperCooperationSkillSerif.listAll(); }

}  // namespace Data
