// @file Holder of the card master tables: cards, evolutions, rarities, skills, affection bonuses and rewards.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardRarity.h"
#include "data/master/card/MCardFeature.h"
#include "data/master/card/MCardEpisodeNovel.h"
#include "data/master/card/MCardRarityBelovedPointCost.h"
#include "data/master/card/MCardEevee.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/master/card/MCardBattleSkillInvocationRateLevel.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardBattleSkillEffectLevel.h"
#include "data/master/card/MCardBattleSkillEffectAnimation.h"
#include "data/master/card/MCardPowerupDifferentRarityPoint.h"
#include "data/master/card/MCardPowerupResultRate.h"
#include "data/master/card/MCooperationSkill.h"
#include "data/master/card/MCardCooperationSkill.h"
#include "data/master/card/MCardBelovedBonus.h"
#include "data/master/card/MCardDictionaryReward.h"
#include "data/master/card/MCardBelovedReward.h"
#include "data/master/card/MCardSupportSkill.h"
#include "data/master/card/MSuperCooperationSkillAnimation.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/master/card/MCharacterSuperCooperationSkill.h"
#include "data/master/card/MSuperCooperationSkillAnimationOdds.h"
#include "data/master/card/MSuperCooperationSkillSerif.h"

namespace Data {

// Loads all twenty-five tables at once, once per holder (a loaded flag); no set operations.
class MCardData {
 public:
  MCardData() = default;
  virtual ~MCardData() = default;
  MCardData(const MCardData&) = delete;
  MCardData& operator=(const MCardData&) = delete;

  void loadMCard() { m_mCard.load(); }
  std::vector<MCard*> getMCardListAll() { return m_mCard.listAll(); }
  void clearMCard() { m_mCard.clear(); }

  void loadMCardEvolution() { m_mCardEvolution.load(); }
  std::vector<MCardEvolution*> getMCardEvolutionListAll() { return m_mCardEvolution.listAll(); }
  void clearMCardEvolution() { m_mCardEvolution.clear(); }

  void loadMCardRarity() { m_mCardRarity.load(); }
  std::vector<MCardRarity*> getMCardRarityListAll() { return m_mCardRarity.listAll(); }
  void clearMCardRarity() { m_mCardRarity.clear(); }

  void loadMCardFeature() { m_mCardFeature.load(); }
  std::vector<MCardFeature*> getMCardFeatureListAll() { return m_mCardFeature.listAll(); }
  void clearMCardFeature() { m_mCardFeature.clear(); }

  void loadMCardEpisodeNovel() { m_mCardEpisodeNovel.load(); }
  std::vector<MCardEpisodeNovel*> getMCardEpisodeNovelListAll() { return m_mCardEpisodeNovel.listAll(); }
  void clearMCardEpisodeNovel() { m_mCardEpisodeNovel.clear(); }

  void loadMCardRarityBelovedPointCost() { m_mCardRarityBelovedPointCost.load(); }
  std::vector<MCardRarityBelovedPointCost*> getMCardRarityBelovedPointCostListAll() { return m_mCardRarityBelovedPointCost.listAll(); }
  void clearMCardRarityBelovedPointCost() { m_mCardRarityBelovedPointCost.clear(); }

  void loadMCardEevee() { m_mCardEevee.load(); }
  std::vector<MCardEevee*> getMCardEeveeListAll() { return m_mCardEevee.listAll(); }
  void clearMCardEevee() { m_mCardEevee.clear(); }

  void loadMCardBattleSkill() { m_mCardBattleSkill.load(); }
  std::vector<MCardBattleSkill*> getMCardBattleSkillListAll() { return m_mCardBattleSkill.listAll(); }
  void clearMCardBattleSkill() { m_mCardBattleSkill.clear(); }

  void loadMCardBattleSkillInvocationRateLevel() { m_mCardBattleSkillInvocationRateLevel.load(); }
  std::vector<MCardBattleSkillInvocationRateLevel*> getMCardBattleSkillInvocationRateLevelListAll() { return m_mCardBattleSkillInvocationRateLevel.listAll(); }
  void clearMCardBattleSkillInvocationRateLevel() { m_mCardBattleSkillInvocationRateLevel.clear(); }

  void loadMCardBattleSkillEffect() { m_mCardBattleSkillEffect.load(); }
  std::vector<MCardBattleSkillEffect*> getMCardBattleSkillEffectListAll() { return m_mCardBattleSkillEffect.listAll(); }
  void clearMCardBattleSkillEffect() { m_mCardBattleSkillEffect.clear(); }

  void loadMCardBattleSkillEffectLevel() { m_mCardBattleSkillEffectLevel.load(); }
  std::vector<MCardBattleSkillEffectLevel*> getMCardBattleSkillEffectLevelListAll() { return m_mCardBattleSkillEffectLevel.listAll(); }
  void clearMCardBattleSkillEffectLevel() { m_mCardBattleSkillEffectLevel.clear(); }

  void loadMCardBattleSkillEffectAnimation() { m_mCardBattleSkillEffectAnimation.load(); }
  std::vector<MCardBattleSkillEffectAnimation*> getMCardBattleSkillEffectAnimationListAll() { return m_mCardBattleSkillEffectAnimation.listAll(); }
  void clearMCardBattleSkillEffectAnimation() { m_mCardBattleSkillEffectAnimation.clear(); }

  void loadMCardPowerupDifferentRarityPoint() { m_mCardPowerupDifferentRarityPoint.load(); }
  std::vector<MCardPowerupDifferentRarityPoint*> getMCardPowerupDifferentRarityPointListAll() { return m_mCardPowerupDifferentRarityPoint.listAll(); }
  void clearMCardPowerupDifferentRarityPoint() { m_mCardPowerupDifferentRarityPoint.clear(); }

  void loadMCardPowerupResultRate() { m_mCardPowerupResultRate.load(); }
  std::vector<MCardPowerupResultRate*> getMCardPowerupResultRateListAll() { return m_mCardPowerupResultRate.listAll(); }
  void clearMCardPowerupResultRate() { m_mCardPowerupResultRate.clear(); }

  void loadMCooperationSkill() { m_mCooperationSkill.load(); }
  std::vector<MCooperationSkill*> getMCooperationSkillListAll() { return m_mCooperationSkill.listAll(); }
  void clearMCooperationSkill() { m_mCooperationSkill.clear(); }

  void loadMCardCooperationSkill() { m_mCardCooperationSkill.load(); }
  std::vector<MCardCooperationSkill*> getMCardCooperationSkillListAll() { return m_mCardCooperationSkill.listAll(); }
  void clearMCardCooperationSkill() { m_mCardCooperationSkill.clear(); }

  void loadMCardBelovedBonus() { m_mCardBelovedBonus.load(); }
  std::vector<MCardBelovedBonus*> getMCardBelovedBonusListAll() { return m_mCardBelovedBonus.listAll(); }

  void loadMCardDictionaryReward() { m_mCardDictionaryReward.load(); }
  std::vector<MCardDictionaryReward*> getMCardDictionaryRewardListAll() { return m_mCardDictionaryReward.listAll(); }

  void loadMCardBelovedReward() { m_mCardBelovedReward.load(); }
  std::vector<MCardBelovedReward*> getMCardBelovedRewardListAll() { return m_mCardBelovedReward.listAll(); }

  void loadMCardSupportSkill() { m_mCardSupportSkill.load(); }
  std::vector<MCardSupportSkill*> getMCardSupportSkillListAll() { return m_mCardSupportSkill.listAll(); }
  void clearMCardSupportSkill() { m_mCardSupportSkill.clear(); }

  void loadMSuperCooperationSkillAnimation() { m_mSuperCooperationSkillAnimation.load(); }
  void loadCheckMSuperCooperationSkillAnimation() { m_mSuperCooperationSkillAnimation.loadCheck(); }
  std::vector<MSuperCooperationSkillAnimation*> getMSuperCooperationSkillAnimationListAll() { return m_mSuperCooperationSkillAnimation.listAll(); }

  void loadMSuperCooperationSkill() { m_mSuperCooperationSkill.load(); }
  void loadCheckMSuperCooperationSkill() { m_mSuperCooperationSkill.loadCheck(); }
  std::vector<MSuperCooperationSkill*> getMSuperCooperationSkillListAll() { return m_mSuperCooperationSkill.listAll(); }

  void loadMCharacterSuperCooperationSkill() { m_mCharacterSuperCooperationSkill.load(); }
  void loadCheckMCharacterSuperCooperationSkill() { m_mCharacterSuperCooperationSkill.loadCheck(); }
  std::vector<MCharacterSuperCooperationSkill*> getMCharacterSuperCooperationSkillListAll() { return m_mCharacterSuperCooperationSkill.listAll(); }

  void loadMSuperCooperationSkillAnimationOdds() { m_mSuperCooperationSkillAnimationOdds.load(); }
  void loadCheckMSuperCooperationSkillAnimationOdds() { m_mSuperCooperationSkillAnimationOdds.loadCheck(); }
  std::vector<MSuperCooperationSkillAnimationOdds*> getMSuperCooperationSkillAnimationOddsListAll() { return m_mSuperCooperationSkillAnimationOdds.listAll(); }

  void loadMSuperCooperationSkillSerif() { m_mSuperCooperationSkillSerif.load(); }
  void loadCheckMSuperCooperationSkillSerif() { m_mSuperCooperationSkillSerif.loadCheck(); }
  std::vector<MSuperCooperationSkillSerif*> getMSuperCooperationSkillSerifListAll() { return m_mSuperCooperationSkillSerif.listAll(); }

  // Deletes every row of every table; the holder counts as not loaded.
  void clearMasterData();
  // Once per holder: returns at once when loaded, else clearMasterData, loads the twenty-five
  // tables in declaration order and counts as loaded.
  void loadMasterData();
  bool isLoaded() const { return m_loaded; }

 private:
  MasterTable<MCard> m_mCard;
  MasterTable<MCardEvolution> m_mCardEvolution;
  MasterTable<MCardRarity> m_mCardRarity;
  MasterTable<MCardFeature> m_mCardFeature;
  MasterTable<MCardEpisodeNovel> m_mCardEpisodeNovel;
  MasterTable<MCardRarityBelovedPointCost> m_mCardRarityBelovedPointCost;
  MasterTable<MCardEevee> m_mCardEevee;
  MasterTable<MCardBattleSkill> m_mCardBattleSkill;
  MasterTable<MCardBattleSkillInvocationRateLevel> m_mCardBattleSkillInvocationRateLevel;
  MasterTable<MCardBattleSkillEffect> m_mCardBattleSkillEffect;
  MasterTable<MCardBattleSkillEffectLevel> m_mCardBattleSkillEffectLevel;
  MasterTable<MCardBattleSkillEffectAnimation> m_mCardBattleSkillEffectAnimation;
  MasterTable<MCardPowerupDifferentRarityPoint> m_mCardPowerupDifferentRarityPoint;
  MasterTable<MCardPowerupResultRate> m_mCardPowerupResultRate;
  MasterTable<MCooperationSkill> m_mCooperationSkill;
  MasterTable<MCardCooperationSkill> m_mCardCooperationSkill;
  MasterTable<MCardBelovedBonus> m_mCardBelovedBonus;
  MasterTable<MCardDictionaryReward> m_mCardDictionaryReward;
  MasterTable<MCardBelovedReward> m_mCardBelovedReward;
  MasterTable<MCardSupportSkill> m_mCardSupportSkill;
  MasterTable<MSuperCooperationSkillAnimation> m_mSuperCooperationSkillAnimation;
  MasterTable<MSuperCooperationSkill> m_mSuperCooperationSkill;
  MasterTable<MCharacterSuperCooperationSkill> m_mCharacterSuperCooperationSkill;
  MasterTable<MSuperCooperationSkillAnimationOdds> m_mSuperCooperationSkillAnimationOdds;
  MasterTable<MSuperCooperationSkillSerif> m_mSuperCooperationSkillSerif;
  bool m_loaded { false };
};

}  // namespace Data
