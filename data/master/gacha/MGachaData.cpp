// @file Holder of the master tables that drive the gacha presentation lotteries.
#include "data/master/gacha/MGachaData.h"

namespace Data {

void MGachaData::clearALL() {
  m_mGachaChanceupBackgroundSceneTypeOdds.clear();
  m_mGachaChanceupCharacter.clear();
  m_mGachaChanceupResurrectionTypeOdds.clear();
  m_mGachaChanceupSpecialCharacterOdds.clear();
  m_mGachaChanceupCharacterAttackTypeOdds.clear();
  m_mGachaChanceupEnemyTypeOdds.clear();
  m_mGachaChanceupBossRarityTypeOdds.clear();
  m_mGachaSpecialAnimation.clear();
  m_mGachaSpecialAnimationDetail.clear();
}

void MGachaData::loadAll() {
  clearALL();
  m_mGachaChanceupBackgroundSceneTypeOdds.load();
  m_mGachaChanceupCharacter.load();
  m_mGachaChanceupResurrectionTypeOdds.load();
  m_mGachaChanceupSpecialCharacterOdds.load();
  m_mGachaChanceupCharacterAttackTypeOdds.load();
  m_mGachaChanceupEnemyTypeOdds.load();
  m_mGachaChanceupBossRarityTypeOdds.load();
  m_mGachaSpecialAnimation.load();
  m_mGachaSpecialAnimationDetail.load();
}

}  // namespace Data
