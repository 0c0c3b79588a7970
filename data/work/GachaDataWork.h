// @file Facade of the gacha presentation tables: the chance-up weights per drawn rarity and the special animations.
#pragma once

#include <vector>

#include "data/master/gacha/MGachaData.h"

namespace Data {

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// `out` and answer whether one was found (false leaves it untouched); list queries answer copies
// in table order. The rows only choose the animation a draw plays; the prize is the server's.
class GachaDataWork {
 public:
  // The weights of a special-ally table add up to this; the front row takes what is left.
  static constexpr int kTotalRate = 100;

  GachaDataWork() = default;
  virtual ~GachaDataWork() = default;

  // Changes, memory only.
  bool setMGachaChanceupBackgroundSceneTypeOdds(const MGachaChanceupBackgroundSceneTypeOdds& row);
  bool setMGachaChanceupCharacter(const MGachaChanceupCharacter& row);
  bool setMGachaChanceupResurrectionTypeOdds(const MGachaChanceupResurrectionTypeOdds& row);
  bool setMGachaChanceupSpecialCharacterOdds(const MGachaChanceupSpecialCharacterOdds& row);
  bool setMGachaChanceupCharacterAttackTypeOdds(const MGachaChanceupCharacterAttackTypeOdds& row);
  bool setMGachaChanceupEnemyTypeOdds(const MGachaChanceupEnemyTypeOdds& row);

  // Single rows.
  bool getMGachaChanceupBackgroundSceneTypeOdds(int rarityType, int chanceupBackgroundSceneType,
                                                MGachaChanceupBackgroundSceneTypeOdds* out);
  bool getMGachaChanceupCharacter(int chanceupCharacterId, MGachaChanceupCharacter* out);
  bool getMGachaChanceupResurrectionTypeOdds(int rarityType, int chanceupResurrectionType,
                                             MGachaChanceupResurrectionTypeOdds* out);
  bool getMGachaChanceupSpecialCharacterOdds(int rarityType, int chanceupCharacterId,
                                             MGachaChanceupSpecialCharacterOdds* out);
  bool getMGachaChanceupCharacterAttackTypeOdds(int rarityType, int chanceupCharacterAttackType,
                                                MGachaChanceupCharacterAttackTypeOdds* out);
  bool getMGachaChanceupEnemyTypeOdds(int rarityType, int chanceupEnemyAppearenceType, int chanceupEnemyType,
                                      MGachaChanceupEnemyTypeOdds* out);
  bool getMGachaSpecialAnimation(int gachaSpecialAnimationType, int internalNo, MGachaSpecialAnimation* out);
  bool getMGachaSpecialAnimationDetail(int gachaSpecialAnimationGroupId, int animationNo, int rarityType,
                                       int internalNo, MGachaSpecialAnimationDetail* out);

  // The weight tables of a drawn rarity.
  std::vector<MGachaChanceupBackgroundSceneTypeOdds> getBackgroundOddsListFromRarity(int rarityType);
  std::vector<MGachaChanceupResurrectionTypeOdds> getResurrectioOddsListFromRarity(int rarityType);
  std::vector<MGachaChanceupCharacterAttackTypeOdds> getCharacterAttackTypeOddsListFromRarity(int rarityType);
  std::vector<MGachaChanceupEnemyTypeOdds> getEnemyTypeOddsListFromRarity(int rarityType,
                                                                          int chanceupEnemyAppearenceType);
  std::vector<MGachaChanceupBossRarityTypeOdds> getBossRarityTypeOdds(int rarityType);
  // The special-ally table of the rarity: at the front a row for no special ally (character 0)
  // weighing what the rarity's allies leave of kTotalRate, never below 0, then the rarity's
  // allies in table order.
  std::vector<MGachaChanceupSpecialCharacterOdds> getCharacterOddsListFromRarity(int rarityType);
  std::vector<MGachaSpecialAnimation> getGachaSpecialAnimationList(int gachaSpecialAnimationType);
  // By group, animation number and rarity; every internalNo.
  std::vector<MGachaSpecialAnimationDetail> getGachaSpecialAnimationDetailList(int gachaSpecialAnimationGroupId,
                                                                               int animationNo, int rarityType);

  // Whole tables.
  std::vector<MGachaChanceupBackgroundSceneTypeOdds> getMGachaChanceupBackgroundSceneTypeOddsListAll();
  std::vector<MGachaChanceupCharacter> getMGachaChanceupCharacterListAll();
  std::vector<MGachaChanceupResurrectionTypeOdds> getMGachaChanceupResurrectionTypeOddsListAll();
  std::vector<MGachaChanceupSpecialCharacterOdds> getMGachaChanceupSpecialCharacterOddsListAll();
  std::vector<MGachaChanceupCharacterAttackTypeOdds> getMGachaChanceupCharacterAttackTypeOddsListAll();
  std::vector<MGachaChanceupEnemyTypeOdds> getMGachaChanceupEnemyTypeOddsListAll();
  std::vector<MGachaSpecialAnimation> getMGachaSpecialAnimationListAll();
  std::vector<MGachaSpecialAnimationDetail> getMGachaSpecialAnimationDetailListAll();

 private:
  static MGachaData* holder();
};

}  // namespace Data
