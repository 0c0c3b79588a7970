// @file Holder of the master tables that drive the gacha presentation lotteries.
#include "data/master/gacha/MGachaData.h"

namespace Data {

MGachaData::MGachaData() = default;
MGachaData::~MGachaData() = default;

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

void MGachaData::loadMGachaChanceupBackgroundSceneTypeOdds() { m_mGachaChanceupBackgroundSceneTypeOdds.load(); }
void MGachaData::loadCheckMGachaChanceupBackgroundSceneTypeOdds() { m_mGachaChanceupBackgroundSceneTypeOdds.loadCheck(); }
std::vector<MGachaChanceupBackgroundSceneTypeOdds*> MGachaData::getMGachaChanceupBackgroundSceneTypeOddsListAll() { return m_mGachaChanceupBackgroundSceneTypeOdds.listAll(); }
void MGachaData::setMGachaChanceupBackgroundSceneTypeOdds(const MGachaChanceupBackgroundSceneTypeOdds& row) { m_mGachaChanceupBackgroundSceneTypeOdds.set(row); }
void MGachaData::clearMGachaChanceupBackgroundSceneTypeOdds() { m_mGachaChanceupBackgroundSceneTypeOdds.clear(); }
void MGachaData::loadMGachaChanceupCharacter() { m_mGachaChanceupCharacter.load(); }
void MGachaData::loadCheckMGachaChanceupCharacter() { m_mGachaChanceupCharacter.loadCheck(); }
std::vector<MGachaChanceupCharacter*> MGachaData::getMGachaChanceupCharacterListAll() { return m_mGachaChanceupCharacter.listAll(); }
void MGachaData::setMGachaChanceupCharacter(const MGachaChanceupCharacter& row) { m_mGachaChanceupCharacter.set(row); }
void MGachaData::clearMGachaChanceupCharacter() { m_mGachaChanceupCharacter.clear(); }
void MGachaData::loadMGachaChanceupResurrectionTypeOdds() { m_mGachaChanceupResurrectionTypeOdds.load(); }
void MGachaData::loadCheckMGachaChanceupResurrectionTypeOdds() { m_mGachaChanceupResurrectionTypeOdds.loadCheck(); }
std::vector<MGachaChanceupResurrectionTypeOdds*> MGachaData::getMGachaChanceupResurrectionTypeOddsListAll() { return m_mGachaChanceupResurrectionTypeOdds.listAll(); }
void MGachaData::setMGachaChanceupResurrectionTypeOdds(const MGachaChanceupResurrectionTypeOdds& row) { m_mGachaChanceupResurrectionTypeOdds.set(row); }
void MGachaData::clearMGachaChanceupResurrectionTypeOdds() { m_mGachaChanceupResurrectionTypeOdds.clear(); }
void MGachaData::loadMGachaChanceupSpecialCharacterOdds() { m_mGachaChanceupSpecialCharacterOdds.load(); }
void MGachaData::loadCheckMGachaChanceupSpecialCharacterOdds() { m_mGachaChanceupSpecialCharacterOdds.loadCheck(); }
std::vector<MGachaChanceupSpecialCharacterOdds*> MGachaData::getMGachaChanceupSpecialCharacterOddsListAll() { return m_mGachaChanceupSpecialCharacterOdds.listAll(); }
void MGachaData::setMGachaChanceupSpecialCharacterOdds(const MGachaChanceupSpecialCharacterOdds& row) { m_mGachaChanceupSpecialCharacterOdds.set(row); }
void MGachaData::clearMGachaChanceupSpecialCharacterOdds() { m_mGachaChanceupSpecialCharacterOdds.clear(); }
void MGachaData::loadMGachaChanceupCharacterAttackTypeOdds() { m_mGachaChanceupCharacterAttackTypeOdds.load(); }
void MGachaData::loadCheckMGachaChanceupCharacterAttackTypeOdds() { m_mGachaChanceupCharacterAttackTypeOdds.loadCheck(); }
std::vector<MGachaChanceupCharacterAttackTypeOdds*> MGachaData::getMGachaChanceupCharacterAttackTypeOddsListAll() { return m_mGachaChanceupCharacterAttackTypeOdds.listAll(); }
void MGachaData::setMGachaChanceupCharacterAttackTypeOdds(const MGachaChanceupCharacterAttackTypeOdds& row) { m_mGachaChanceupCharacterAttackTypeOdds.set(row); }
void MGachaData::clearMGachaChanceupCharacterAttackTypeOdds() { m_mGachaChanceupCharacterAttackTypeOdds.clear(); }
void MGachaData::loadMGachaChanceupEnemyTypeOdds() { m_mGachaChanceupEnemyTypeOdds.load(); }
void MGachaData::loadCheckMGachaChanceupEnemyTypeOdds() { m_mGachaChanceupEnemyTypeOdds.loadCheck(); }
std::vector<MGachaChanceupEnemyTypeOdds*> MGachaData::getMGachaChanceupEnemyTypeOddsListAll() { return m_mGachaChanceupEnemyTypeOdds.listAll(); }
void MGachaData::setMGachaChanceupEnemyTypeOdds(const MGachaChanceupEnemyTypeOdds& row) { m_mGachaChanceupEnemyTypeOdds.set(row); }
void MGachaData::clearMGachaChanceupEnemyTypeOdds() { m_mGachaChanceupEnemyTypeOdds.clear(); }
void MGachaData::loadMGachaChanceupBossRarityTypeOdds() { m_mGachaChanceupBossRarityTypeOdds.load(); }
void MGachaData::loadCheckMGachaChanceupBossRarityTypeOdds() { m_mGachaChanceupBossRarityTypeOdds.loadCheck(); }
std::vector<MGachaChanceupBossRarityTypeOdds*> MGachaData::getMGachaChanceupBossRarityTypeOddsListAll() { return m_mGachaChanceupBossRarityTypeOdds.listAll(); }
void MGachaData::setMGachaChanceupBossRarityTypeOdds(const MGachaChanceupBossRarityTypeOdds& row) { m_mGachaChanceupBossRarityTypeOdds.set(row); }
void MGachaData::clearMGachaChanceupBossRarityTypeOdds() { m_mGachaChanceupBossRarityTypeOdds.clear(); }
void MGachaData::loadMGachaSpecialAnimation() { m_mGachaSpecialAnimation.load(); }
void MGachaData::loadCheckMGachaSpecialAnimation() { m_mGachaSpecialAnimation.loadCheck(); }
std::vector<MGachaSpecialAnimation*> MGachaData::getMGachaSpecialAnimationListAll() { return m_mGachaSpecialAnimation.listAll(); }
void MGachaData::setMGachaSpecialAnimation(const MGachaSpecialAnimation& row) { m_mGachaSpecialAnimation.set(row); }
void MGachaData::clearMGachaSpecialAnimation() { m_mGachaSpecialAnimation.clear(); }
void MGachaData::loadMGachaSpecialAnimationDetail() { m_mGachaSpecialAnimationDetail.load(); }
void MGachaData::loadCheckMGachaSpecialAnimationDetail() { m_mGachaSpecialAnimationDetail.loadCheck(); }
std::vector<MGachaSpecialAnimationDetail*> MGachaData::getMGachaSpecialAnimationDetailListAll() { return m_mGachaSpecialAnimationDetail.listAll(); }
void MGachaData::setMGachaSpecialAnimationDetail(const MGachaSpecialAnimationDetail& row) { m_mGachaSpecialAnimationDetail.set(row); }
void MGachaData::clearMGachaSpecialAnimationDetail() { m_mGachaSpecialAnimationDetail.clear(); }

}  // namespace Data
