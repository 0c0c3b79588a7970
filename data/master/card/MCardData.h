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
  MCardData();
  // Virtual, so deleting a derived holder through an MCardData pointer runs the derived destructor
  // as well as this one.
  virtual ~MCardData();
  // A holder is shared by pointer or reference. Declaring the copy operations as deleted also
  // keeps the compiler from generating move operations, so a holder cannot be moved, nor stored
  // directly in a container that relocates its elements, such as a growing std::vector.
  MCardData(const MCardData&) = delete;
  MCardData& operator=(const MCardData&) = delete;

  // Concerns the MCard table alone, whereas loadMasterData covers the whole set and is the call
  // guarded by the loaded flag.
  void loadMCard();
  // Returns the vector by value, so sorting or trimming the result leaves the holder's own list
  // alone. The elements are raw pointers that the caller must not delete: clearMasterData deletes
  // the rows, and a pointer kept past that call dangles. The method is not const, so it cannot be
  // called through a const MCardData. The same holds for the other ListAll getters below.
  std::vector<MCard*> getMCardListAll();
  // Drop the pointers taken from getMCardListAll before calling this, and fetch a new list after
  // the next load.
  void clearMCard();

  void loadMCardEvolution();
  std::vector<MCardEvolution*> getMCardEvolutionListAll();
  void clearMCardEvolution();

  void loadMCardRarity();
  std::vector<MCardRarity*> getMCardRarityListAll();
  void clearMCardRarity();

  void loadMCardFeature();
  std::vector<MCardFeature*> getMCardFeatureListAll();
  void clearMCardFeature();

  void loadMCardEpisodeNovel();
  std::vector<MCardEpisodeNovel*> getMCardEpisodeNovelListAll();
  void clearMCardEpisodeNovel();

  void loadMCardRarityBelovedPointCost();
  std::vector<MCardRarityBelovedPointCost*> getMCardRarityBelovedPointCostListAll();
  void clearMCardRarityBelovedPointCost();

  void loadMCardEevee();
  std::vector<MCardEevee*> getMCardEeveeListAll();
  void clearMCardEevee();

  void loadMCardBattleSkill();
  std::vector<MCardBattleSkill*> getMCardBattleSkillListAll();
  void clearMCardBattleSkill();

  void loadMCardBattleSkillInvocationRateLevel();
  std::vector<MCardBattleSkillInvocationRateLevel*> getMCardBattleSkillInvocationRateLevelListAll();
  void clearMCardBattleSkillInvocationRateLevel();

  void loadMCardBattleSkillEffect();
  std::vector<MCardBattleSkillEffect*> getMCardBattleSkillEffectListAll();
  void clearMCardBattleSkillEffect();

  void loadMCardBattleSkillEffectLevel();
  std::vector<MCardBattleSkillEffectLevel*> getMCardBattleSkillEffectLevelListAll();
  void clearMCardBattleSkillEffectLevel();

  void loadMCardBattleSkillEffectAnimation();
  std::vector<MCardBattleSkillEffectAnimation*> getMCardBattleSkillEffectAnimationListAll();
  void clearMCardBattleSkillEffectAnimation();

  void loadMCardPowerupDifferentRarityPoint();
  std::vector<MCardPowerupDifferentRarityPoint*> getMCardPowerupDifferentRarityPointListAll();
  void clearMCardPowerupDifferentRarityPoint();

  void loadMCardPowerupResultRate();
  std::vector<MCardPowerupResultRate*> getMCardPowerupResultRateListAll();
  void clearMCardPowerupResultRate();

  void loadMCooperationSkill();
  std::vector<MCooperationSkill*> getMCooperationSkillListAll();
  void clearMCooperationSkill();

  void loadMCardCooperationSkill();
  std::vector<MCardCooperationSkill*> getMCardCooperationSkillListAll();
  void clearMCardCooperationSkill();

  // This table, MCardDictionaryReward and MCardBelovedReward have no clear method of their own;
  // clearMasterData is the public call that empties them, together with the rest.
  void loadMCardBelovedBonus();
  std::vector<MCardBelovedBonus*> getMCardBelovedBonusListAll();

  void loadMCardDictionaryReward();
  std::vector<MCardDictionaryReward*> getMCardDictionaryRewardListAll();

  void loadMCardBelovedReward();
  std::vector<MCardBelovedReward*> getMCardBelovedRewardListAll();

  void loadMCardSupportSkill();
  std::vector<MCardSupportSkill*> getMCardSupportSkillListAll();
  void clearMCardSupportSkill();

  void loadMSuperCooperationSkillAnimation();
  // The five tables from here on offer a loadCheck method beside the plain load and, unlike
  // MCardSupportSkill above, no clear for the single table.
  void loadCheckMSuperCooperationSkillAnimation();
  std::vector<MSuperCooperationSkillAnimation*> getMSuperCooperationSkillAnimationListAll();

  void loadMSuperCooperationSkill();
  void loadCheckMSuperCooperationSkill();
  std::vector<MSuperCooperationSkill*> getMSuperCooperationSkillListAll();

  void loadMCharacterSuperCooperationSkill();
  void loadCheckMCharacterSuperCooperationSkill();
  std::vector<MCharacterSuperCooperationSkill*> getMCharacterSuperCooperationSkillListAll();

  void loadMSuperCooperationSkillAnimationOdds();
  void loadCheckMSuperCooperationSkillAnimationOdds();
  std::vector<MSuperCooperationSkillAnimationOdds*> getMSuperCooperationSkillAnimationOddsListAll();

  void loadMSuperCooperationSkillSerif();
  void loadCheckMSuperCooperationSkillSerif();
  std::vector<MSuperCooperationSkillSerif*> getMSuperCooperationSkillSerifListAll();

  // Deletes every row of every table; the holder counts as not loaded.
  void clearMasterData();
  // Once per holder: returns at once when loaded, else clearMasterData, loads the twenty-five
  // tables in declaration order and counts as loaded.
  void loadMasterData();
  // Reports the flag for the set as a whole and does not look at the tables, so true is no promise
  // that a given list has rows. Being const, it can be asked through a const reference, unlike the
  // getters.
  bool isLoaded() const { return m_loaded; }

 private:
  // The tables are direct members, so they live exactly as long as the holder and are destroyed
  // after the destructor body, last declared first. Each row type must be complete here, which is
  // why the row headers are included above.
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
  // A table added after this one needs more than a field and its own methods: loadMasterData and
  // clearMasterData cover the full set, so both have to include it too.
  MasterTable<MSuperCooperationSkillSerif> m_mSuperCooperationSkillSerif;
  // Starts false so that the first loadMasterData does not return early. Calling load twice in a
  // row reads the tables once; load, clearMasterData, load reads them twice, which is the way to
  // refresh the data.
  bool m_loaded { false };
};

}  // namespace Data
