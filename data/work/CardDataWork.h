// @file Facade of the card data: the player's cards and album joined with the card master tables, and the card calculations.
#pragma once

#include <vector>

#include "data/master/card/MCardData.h"
#include "data/master/character/MCharacterCooperationSkill.h"
#include "data/user/IUserCardData.h"
#include "data/work/CompleteCardData.h"
#include "data/work/DetailCardData.h"

namespace Data {

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// the caller's record and answer whether one was found; list queries answer copies.
class CardDataWork {
 public:
  CardDataWork() = default;
  virtual ~CardDataWork() = default;

  // The card holder's tables and the card table set, read whole.
  void loadMasterData();
  void clearMasterData() {}

  // Single rows. A null `out` answers false unless said otherwise.
  bool getMCard(MCard* out, int cardId);
  bool getMCardEvolution(MCardEvolution* out, int cardId, int limitBreakCount);
  bool getMCardRarity(MCardRarity* out, int rarityType);
  // False also for a null id.
  bool getIUserCard(IUserCard* out, const char* userCardId);
  bool getIUserCardDictionary(IUserCardDictionary* out, int userId, int cardId, int limitBreakCount);
  bool getMCardFeature(MCardFeature* out, int cardFeatureId);
  // A null `out` asks whether the episode exists.
  bool getMCardEpisodeNovel(MCardEpisodeNovel* out, int cardId, int limitBreakCount);
  bool getMCardEevee(int cardId, MCardEevee* out);
  // These four leave `out` zeroed when nothing matches.
  bool getMCardBattleSkill(MCardBattleSkill* out, int cardBattleSkillId);
  bool getMCardBattleSkillInvocationRateLevel(MCardBattleSkillInvocationRateLevel* out, int invocationRateId,
                                              int skillLevel);
  bool getMCardBattleSkillEffect(MCardBattleSkillEffect* out, int cardBattleSkillEffectId);
  bool getMCardBattleSkillEffectLevel(MCardBattleSkillEffectLevel* out, int effectLevelId, int skillLevel);
  bool getMCardBattleSkillEffectAnimation(MCardBattleSkillEffectAnimation* out, int effectType, int strengthType,
                                          int categoryType);
  bool getMCardBelovedBonus(int cardBelovedBonusId, int cardBelovedPointLimen, MCardBelovedBonus* out);
  bool getMCardDictionaryReward(int cardDictionaryRewardId, MCardDictionaryReward* out);
  bool getMCardBelovedReward(int cardBelovedRewardId, MCardBelovedReward* out);
  bool getMCardSupportSkill(int cardSupportSkillId, MCardSupportSkill* out);
  bool getMCardPowerupDifferentRarityPoint(MCardPowerupDifferentRarityPoint* out, int differentRarityNum);
  bool getMCardPowerupResultRate(MCardPowerupResultRate* out, int powerupResultType);
  bool getMCooperationSkill(MCooperationSkill* out, int cooperationSkillId);

  // Counts: all cards, cards in the warehouse (flag not 0), cards in the card box (flag 0).
  int getIUserCardNum();
  int getIUserCardNumFromWarehouse();
  int getIUserCardNumFromUserCard();
  int getIUserCardDictionaryNum();
  int getIUserCardDictionaryNumCharacter(int characterId);

  // Lists of copies in table order.
  std::vector<IUserCard> getIUserCardListAll();
  std::vector<IUserCard> getIUserCardListAllFromWarehouse();
  std::vector<IUserCard> getIUserCardListAllFromUserCard();
  std::vector<IUserCardDictionary> getIUserCardDictionaryListAll();
  std::vector<MCard> getMCardListAllFromCharacterId(int characterId);
  std::vector<MCard> getMCardByCharacterId(int characterId) { return getMCardListAllFromCharacterId(characterId); }
  // The episodes of the character's cards; stage-1 episodes only when `includeStageOne`.
  std::vector<MCardEpisodeNovel> getMCardEpisodeNovelListFromCharacterId(int characterId, bool includeStageOne);
  std::vector<MCard> getMCardListAll();
  std::vector<MCardEvolution> getMCardEvolutionListAll();
  std::vector<MCardRarity> getMCardRarityListAll();
  std::vector<MCardFeature> getMCardFeatureListAll();
  std::vector<MCardEpisodeNovel> getMCardEpisodeNovelListAll();
  std::vector<MCardEevee> getMCardEeveeListAll();
  std::vector<MCardBattleSkill> getMCardBattleSkillListAll();
  std::vector<MCardBattleSkillInvocationRateLevel> getMCardBattleSkillInvocationRateLevelListAll();
  std::vector<MCardBattleSkillEffect> getMCardBattleSkillEffectListAll();
  std::vector<MCardBattleSkillEffectLevel> getMCardBattleSkillEffectLevelListAll();
  std::vector<MCardBattleSkillEffectAnimation> getMCardBattleSkillEffectAnimationListAll();
  std::vector<MCardPowerupDifferentRarityPoint> getMCardPowerupDifferentRarityPointListAll();
  std::vector<MCardPowerupResultRate> getMCardPowerupResultRateListAll();
  std::vector<MCardBelovedBonus> getMCardBelovedBonusListAll();
  std::vector<MCardDictionaryReward> getMCardDictionaryRewardListAll();
  std::vector<MCardBelovedReward> getMCardBelovedRewardListAll();
  std::vector<MCardSupportSkill> getMCardSupportSkillListAll();

  // Changes, memory only.
  bool setIUserCard(const IUserCard& row);
  bool setIUserCardDictionary(const IUserCardDictionary& row);
  bool eraseIUserCard(const IUserCard& row);
  bool eraseIUserCardDictionary(const IUserCardDictionary& row);
  // Erases the card of that id; false for a null id or an unknown card.
  bool eraseIUserCardId(const char* userCardId);

  // Joined records.
  bool getCardDataOfDetail(int cardId, int limitBreakCount, DetailCardData* out);
  bool getCardDataOfDetailFromUserCardId(const char* userCardId, DetailCardData* out);
  CompleteCardData getCardDataOfComplete(int cardId, int limitBreakCount);
  CompleteCardData getCardDataOfComplete(const char* userCardId);

  // Bond-burst gain: floor(v × (e − 1)) in single precision, v the card's offence or defence as
  // an unsigned number, e the rarity's effect; a negative product gives 0.
  unsigned int getKizunaBurstUpParamWithOffense(const IUserCard& card, const MCardRarity& rarity);
  unsigned int getKizunaBurstUpParamWithDefense(const IUserCard& card, const MCardRarity& rarity);
  // The same from the card of that id and the rarity of `cardId` at the card's stage.
  unsigned int getKizunaBurstUpParamWithOffense(const char* userCardId, int cardId);
  unsigned int getKizunaBurstUpParamWithDefense(const char* userCardId, int cardId);

  // Branch evolution: the card kinds of the card's branch group.
  std::vector<MCard> getEeveeCardList(int cardId);
  // The group without the card itself; empty for a card kind without branches (type 2).
  std::vector<MCard> getEeveeCardEvolutionList(int cardId);
  std::vector<MCardEvolution> getMCardEvolutionListEevee(int cardId);
  // The last stage-0 evolution of the group.
  bool getMCardEvolutionPreEvolved(MCardEvolution* out, int cardId);
  bool hasSupportSkillForEevee(int cardId);
  bool hasDoubleSkillForEevee(int cardId);
  // True when the effect exists and is a counter (type 13).
  static bool isBattleSkillEffectCounter(int cardBattleSkillEffectId);

  // Bond points of the character's album cards, and the album counted by branch groups.
  int getCharacterBelovedPointSum(int characterId);
  std::vector<IUserCardDictionary> getIUserCardDictionaryListDistinctEevee();
  int getIUserCardDictionaryNumCharacterLimitBreak(int characterId);

  // Bond-point cost; `beforeConvergeCost` itself when the table lacks the combination.
  int getMCardBelovedCost(int rarityType, int beforeConvergeCost, int convergeCount);
  // The rows of that rarity and cost, by converge count ascending.
  std::vector<MCardRarityBelovedPointCost> getMCardRarityBelovedPointCostByRarityCost(int rarityType,
                                                                                    int beforeConvergeCost);
  std::vector<MCardRarityBelovedPointCost> getMCardRarityBelovedPointCostListAll();
  std::vector<MCardBelovedBonus> getMCardBelovedBonusList(int cardBelovedBonusId);

  // Cooperation and super-cooperation skills and their cut-ins.
  bool getMSuperCooperationSkillAnimation(int animationGroupId, int cutinAnimationGroupId, int value,
                                          MSuperCooperationSkillAnimation* out);
  // The first row of both ids (no random choice is made).
  bool getMSuperCooperationSkillAnimationRandom(int animationGroupId, int cutinAnimationGroupId,
                                                MSuperCooperationSkillAnimation* out);
  bool getMSuperCooperationSkillAnimationOdds(int animationGroupId, int cutinAnimationGroupId,
                                              MSuperCooperationSkillAnimationOdds* out);
  bool getMSuperCooperationSkill(int cooperationSkillId, MSuperCooperationSkill* out);
  bool getMCharacterSuperCooperationSkill(int cooperationSkillId, int characterId, int requireType,
                                          MCharacterSuperCooperationSkill* out);
  bool getMSuperCooperationSkillSerif(int superCooperationSkillSerifId, MSuperCooperationSkillSerif* out);
  std::vector<MSuperCooperationSkillSerif> getMSuperCooperationSkillSerifListSkill(int animationPlayValue,
                                                                                  int characterId);
  std::vector<MSuperCooperationSkillSerif> getMSuperCooperationSkillSerifList(int animationPlayType, int characterId);
  // The lines of the cut-in's animations, ordered by cut-in group and value.
  std::vector<MSuperCooperationSkillSerif> getMSuperCooperationSkillSerifListOrder(int animationGroupId,
                                                                                  int cutinAnimationGroupId);
  // True when every line of the odds row's cut-in is spoken by one of `characterIds`.
  bool isContainAllCharacter(const MSuperCooperationSkillAnimationOdds& odds, const std::vector<int>& characterIds);
  // The odds rows of the group that the given characters can play.
  std::vector<MSuperCooperationSkillAnimationOdds> getMSuperCooperationSkillAnimationOddsListFrom(
      int animationGroupId, const std::vector<int>& characterIds);
  std::vector<MCharacterCooperationSkill> getMCharacterCooperationSkillList(int cooperationSkillId);
  std::vector<MSuperCooperationSkillAnimation> getMSuperCooperationSkillAnimationListAll();
  std::vector<MSuperCooperationSkill> getMSuperCooperationSkillListAll();
  std::vector<MCharacterSuperCooperationSkill> getMCharacterSuperCooperationSkillListAll();
  std::vector<MSuperCooperationSkillAnimationOdds> getMSuperCooperationSkillAnimationOddsListAll();
  std::vector<MSuperCooperationSkillSerif> getMSuperCooperationSkillSerifListAll();

 private:
  static MCardData* holder();
  static IUserCardData* userCards();
  void fillSkillEffects(CompleteCardData& data, int effect1Id, int effect2Id);
};

}  // namespace Data
