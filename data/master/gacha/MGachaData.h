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
  MGachaData() = default;
  ~MGachaData() = default;  // not virtual: the manager deletes the holder directly
  MGachaData(const MGachaData&) = delete;
  MGachaData& operator=(const MGachaData&) = delete;

  void loadMGachaChanceupBackgroundSceneTypeOdds() { m_mGachaChanceupBackgroundSceneTypeOdds.load(); }
  void loadCheckMGachaChanceupBackgroundSceneTypeOdds() { m_mGachaChanceupBackgroundSceneTypeOdds.loadCheck(); }
  std::vector<MGachaChanceupBackgroundSceneTypeOdds*> getMGachaChanceupBackgroundSceneTypeOddsListAll() { return m_mGachaChanceupBackgroundSceneTypeOdds.listAll(); }
  void setMGachaChanceupBackgroundSceneTypeOdds(const MGachaChanceupBackgroundSceneTypeOdds& row) { m_mGachaChanceupBackgroundSceneTypeOdds.set(row); }
  void clearMGachaChanceupBackgroundSceneTypeOdds() { m_mGachaChanceupBackgroundSceneTypeOdds.clear(); }

  void loadMGachaChanceupCharacter() { m_mGachaChanceupCharacter.load(); }
  void loadCheckMGachaChanceupCharacter() { m_mGachaChanceupCharacter.loadCheck(); }
  std::vector<MGachaChanceupCharacter*> getMGachaChanceupCharacterListAll() { return m_mGachaChanceupCharacter.listAll(); }
  void setMGachaChanceupCharacter(const MGachaChanceupCharacter& row) { m_mGachaChanceupCharacter.set(row); }
  void clearMGachaChanceupCharacter() { m_mGachaChanceupCharacter.clear(); }

  void loadMGachaChanceupResurrectionTypeOdds() { m_mGachaChanceupResurrectionTypeOdds.load(); }
  void loadCheckMGachaChanceupResurrectionTypeOdds() { m_mGachaChanceupResurrectionTypeOdds.loadCheck(); }
  std::vector<MGachaChanceupResurrectionTypeOdds*> getMGachaChanceupResurrectionTypeOddsListAll() { return m_mGachaChanceupResurrectionTypeOdds.listAll(); }
  void setMGachaChanceupResurrectionTypeOdds(const MGachaChanceupResurrectionTypeOdds& row) { m_mGachaChanceupResurrectionTypeOdds.set(row); }
  void clearMGachaChanceupResurrectionTypeOdds() { m_mGachaChanceupResurrectionTypeOdds.clear(); }

  void loadMGachaChanceupSpecialCharacterOdds() { m_mGachaChanceupSpecialCharacterOdds.load(); }
  void loadCheckMGachaChanceupSpecialCharacterOdds() { m_mGachaChanceupSpecialCharacterOdds.loadCheck(); }
  std::vector<MGachaChanceupSpecialCharacterOdds*> getMGachaChanceupSpecialCharacterOddsListAll() { return m_mGachaChanceupSpecialCharacterOdds.listAll(); }
  void setMGachaChanceupSpecialCharacterOdds(const MGachaChanceupSpecialCharacterOdds& row) { m_mGachaChanceupSpecialCharacterOdds.set(row); }
  void clearMGachaChanceupSpecialCharacterOdds() { m_mGachaChanceupSpecialCharacterOdds.clear(); }

  void loadMGachaChanceupCharacterAttackTypeOdds() { m_mGachaChanceupCharacterAttackTypeOdds.load(); }
  void loadCheckMGachaChanceupCharacterAttackTypeOdds() { m_mGachaChanceupCharacterAttackTypeOdds.loadCheck(); }
  std::vector<MGachaChanceupCharacterAttackTypeOdds*> getMGachaChanceupCharacterAttackTypeOddsListAll() { return m_mGachaChanceupCharacterAttackTypeOdds.listAll(); }
  void setMGachaChanceupCharacterAttackTypeOdds(const MGachaChanceupCharacterAttackTypeOdds& row) { m_mGachaChanceupCharacterAttackTypeOdds.set(row); }
  void clearMGachaChanceupCharacterAttackTypeOdds() { m_mGachaChanceupCharacterAttackTypeOdds.clear(); }

  void loadMGachaChanceupEnemyTypeOdds() { m_mGachaChanceupEnemyTypeOdds.load(); }
  void loadCheckMGachaChanceupEnemyTypeOdds() { m_mGachaChanceupEnemyTypeOdds.loadCheck(); }
  std::vector<MGachaChanceupEnemyTypeOdds*> getMGachaChanceupEnemyTypeOddsListAll() { return m_mGachaChanceupEnemyTypeOdds.listAll(); }
  void setMGachaChanceupEnemyTypeOdds(const MGachaChanceupEnemyTypeOdds& row) { m_mGachaChanceupEnemyTypeOdds.set(row); }
  void clearMGachaChanceupEnemyTypeOdds() { m_mGachaChanceupEnemyTypeOdds.clear(); }

  void loadMGachaChanceupBossRarityTypeOdds() { m_mGachaChanceupBossRarityTypeOdds.load(); }
  void loadCheckMGachaChanceupBossRarityTypeOdds() { m_mGachaChanceupBossRarityTypeOdds.loadCheck(); }
  std::vector<MGachaChanceupBossRarityTypeOdds*> getMGachaChanceupBossRarityTypeOddsListAll() { return m_mGachaChanceupBossRarityTypeOdds.listAll(); }
  void setMGachaChanceupBossRarityTypeOdds(const MGachaChanceupBossRarityTypeOdds& row) { m_mGachaChanceupBossRarityTypeOdds.set(row); }
  void clearMGachaChanceupBossRarityTypeOdds() { m_mGachaChanceupBossRarityTypeOdds.clear(); }

  void loadMGachaSpecialAnimation() { m_mGachaSpecialAnimation.load(); }
  void loadCheckMGachaSpecialAnimation() { m_mGachaSpecialAnimation.loadCheck(); }
  std::vector<MGachaSpecialAnimation*> getMGachaSpecialAnimationListAll() { return m_mGachaSpecialAnimation.listAll(); }
  void setMGachaSpecialAnimation(const MGachaSpecialAnimation& row) { m_mGachaSpecialAnimation.set(row); }
  void clearMGachaSpecialAnimation() { m_mGachaSpecialAnimation.clear(); }

  void loadMGachaSpecialAnimationDetail() { m_mGachaSpecialAnimationDetail.load(); }
  void loadCheckMGachaSpecialAnimationDetail() { m_mGachaSpecialAnimationDetail.loadCheck(); }
  std::vector<MGachaSpecialAnimationDetail*> getMGachaSpecialAnimationDetailListAll() { return m_mGachaSpecialAnimationDetail.listAll(); }
  void setMGachaSpecialAnimationDetail(const MGachaSpecialAnimationDetail& row) { m_mGachaSpecialAnimationDetail.set(row); }
  void clearMGachaSpecialAnimationDetail() { m_mGachaSpecialAnimationDetail.clear(); }

  // Deletes every row of every table.
  void clearALL();
  // clearALL, then loads the nine tables in declaration order. Clearing first keeps a second
  // call from holding every row twice.
  void loadAll();

 private:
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
