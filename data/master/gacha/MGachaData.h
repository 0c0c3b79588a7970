// @file Holder of the master tables that drive the gacha presentation lotteries.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/gacha/MGachaChanceupBackgroundSceneTypeOdds.h"
#include "data/master/gacha/MGachaChanceupCharacter.h"
#include "data/master/gacha/MGachaChanceupResurrectionTypeOdds.h"
#include "data/master/gacha/MGachaChanceupSpecialCharacterOdds.h"
#include "data/master/gacha/MGachaChanceupCharacterAttackTypeOdds.h"
#include "data/master/gacha/MGachaChanceupEnemyTypeOdds.h"
#include "data/master/gacha/MGachaChanceupBossRarityTypeOdds.h"
#include "data/master/gacha/MGachaSpecialAnimation.h"
#include "data/master/gacha/MGachaSpecialAnimationDetail.h"

namespace Data {

// Chance-up characters, the weighted odds of the chance-up scene elements, and the special draw animations. A plain class: the manager deletes it directly.
class MGachaData {
 public:
  MGachaData();
  // An object of a derived class must not be deleted through an MGachaData pointer, because
  // without a virtual destructor that is undefined behaviour.
  ~MGachaData();  // not virtual: the manager deletes the holder directly
  // Deleting the copy operations also leaves the class without implicit moves, so a holder stays
  // where it was made and is passed on by pointer or reference.
  MGachaData(const MGachaData&) = delete;
  MGachaData& operator=(const MGachaData&) = delete;

  // Pair this with the matching clear when the table is read a second time, for the reason given
  // at loadAll. The same pattern of operations repeats for the other eight tables below.
  void loadMGachaChanceupBackgroundSceneTypeOdds();
  void loadCheckMGachaChanceupBackgroundSceneTypeOdds();
  // The vector is the caller's own, but its elements are plain pointers that keep no row alive.
  // Fetch the list again after a clear or a loadAll, since both delete the rows.
  std::vector<MGachaChanceupBackgroundSceneTypeOdds*> getMGachaChanceupBackgroundSceneTypeOddsListAll();
  void setMGachaChanceupBackgroundSceneTypeOdds(const MGachaChanceupBackgroundSceneTypeOdds& row);
  void clearMGachaChanceupBackgroundSceneTypeOdds();

  void loadMGachaChanceupCharacter();
  void loadCheckMGachaChanceupCharacter();
  std::vector<MGachaChanceupCharacter*> getMGachaChanceupCharacterListAll();
  void setMGachaChanceupCharacter(const MGachaChanceupCharacter& row);
  // Ends the life of this table's rows alone: pointers from its own list dangle afterwards, while
  // lists taken from the other tables stay usable.
  void clearMGachaChanceupCharacter();

  void loadMGachaChanceupResurrectionTypeOdds();
  void loadCheckMGachaChanceupResurrectionTypeOdds();
  std::vector<MGachaChanceupResurrectionTypeOdds*> getMGachaChanceupResurrectionTypeOddsListAll();
  void setMGachaChanceupResurrectionTypeOdds(const MGachaChanceupResurrectionTypeOdds& row);
  void clearMGachaChanceupResurrectionTypeOdds();

  void loadMGachaChanceupSpecialCharacterOdds();
  void loadCheckMGachaChanceupSpecialCharacterOdds();
  std::vector<MGachaChanceupSpecialCharacterOdds*> getMGachaChanceupSpecialCharacterOddsListAll();
  void setMGachaChanceupSpecialCharacterOdds(const MGachaChanceupSpecialCharacterOdds& row);
  void clearMGachaChanceupSpecialCharacterOdds();

  void loadMGachaChanceupCharacterAttackTypeOdds();
  void loadCheckMGachaChanceupCharacterAttackTypeOdds();
  std::vector<MGachaChanceupCharacterAttackTypeOdds*> getMGachaChanceupCharacterAttackTypeOddsListAll();
  void setMGachaChanceupCharacterAttackTypeOdds(const MGachaChanceupCharacterAttackTypeOdds& row);
  void clearMGachaChanceupCharacterAttackTypeOdds();

  void loadMGachaChanceupEnemyTypeOdds();
  void loadCheckMGachaChanceupEnemyTypeOdds();
  std::vector<MGachaChanceupEnemyTypeOdds*> getMGachaChanceupEnemyTypeOddsListAll();
  void setMGachaChanceupEnemyTypeOdds(const MGachaChanceupEnemyTypeOdds& row);
  void clearMGachaChanceupEnemyTypeOdds();

  void loadMGachaChanceupBossRarityTypeOdds();
  void loadCheckMGachaChanceupBossRarityTypeOdds();
  std::vector<MGachaChanceupBossRarityTypeOdds*> getMGachaChanceupBossRarityTypeOddsListAll();
  void setMGachaChanceupBossRarityTypeOdds(const MGachaChanceupBossRarityTypeOdds& row);
  void clearMGachaChanceupBossRarityTypeOdds();

  // Rows here lead to the detail table through gachaSpecialAnimationGroupId, which both row types
  // carry. Load both tables before following a group id, or its animations will not be found.
  void loadMGachaSpecialAnimation();
  void loadCheckMGachaSpecialAnimation();
  std::vector<MGachaSpecialAnimation*> getMGachaSpecialAnimationListAll();
  // The row layout names gachaSpecialAnimationType and internalNo as the key. Type 1 with number 2
  // and type 1 with number 3 are thus two rows, while a new rate or group id alone does not make a
  // different row.
  void setMGachaSpecialAnimation(const MGachaSpecialAnimation& row);
  void clearMGachaSpecialAnimation();

  void loadMGachaSpecialAnimationDetail();
  void loadCheckMGachaSpecialAnimationDetail();
  std::vector<MGachaSpecialAnimationDetail*> getMGachaSpecialAnimationDetailListAll();
  // The key has four columns here: animationNo, internalNo, gachaSpecialAnimationGroupId and
  // rarityType. The same animation in the same group is therefore a separate row for another
  // rarity, and rate is not part of the key.
  void setMGachaSpecialAnimationDetail(const MGachaSpecialAnimationDetail& row);
  void clearMGachaSpecialAnimationDetail();

  // Deletes every row of every table.
  void clearALL();
  // clearALL, then loads the nine tables in declaration order. Clearing first keeps a second
  // call from holding every row twice.
  void loadAll();

 private:
  // The tables are held by value, so they are built with the holder and destroyed with it. A table
  // added here also has to be added to clearALL and loadAll, or it would keep old rows or stay
  // empty after a full reload.
  MasterTable<MGachaChanceupBackgroundSceneTypeOdds> m_mGachaChanceupBackgroundSceneTypeOdds;
  MasterTable<MGachaChanceupCharacter> m_mGachaChanceupCharacter;
  MasterTable<MGachaChanceupResurrectionTypeOdds> m_mGachaChanceupResurrectionTypeOdds;
  MasterTable<MGachaChanceupSpecialCharacterOdds> m_mGachaChanceupSpecialCharacterOdds;
  MasterTable<MGachaChanceupCharacterAttackTypeOdds> m_mGachaChanceupCharacterAttackTypeOdds;
  MasterTable<MGachaChanceupEnemyTypeOdds> m_mGachaChanceupEnemyTypeOdds;
  MasterTable<MGachaChanceupBossRarityTypeOdds> m_mGachaChanceupBossRarityTypeOdds;
  MasterTable<MGachaSpecialAnimation> m_mGachaSpecialAnimation;
  MasterTable<MGachaSpecialAnimationDetail> m_mGachaSpecialAnimationDetail;
};

}  // namespace Data
