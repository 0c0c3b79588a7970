// @file Holder of the mini-room tables: mini characters, communications, gimmicks, interiors, items with their skills, and costumes.
#include "data/master/minivoth/MMiniVothData.h"

namespace Data {

void MMiniVothData::clearAll() {
  m_mMinivothGimmickCategory.clear();
  m_mMinivothCharacterItemGimmick.clear();
  m_mMinivothGimmick.clear();
  m_mMinivothCharacterGimmick.clear();
  m_mMinivothCharacterSpecialCommunication.clear();
  m_mMinivothCharacterLevel.clear();
  m_mMinivothItemGimmick.clear();
  m_mMinivothCommunication.clear();
  m_mMinivothAbsent.clear();
  m_mMinivothCharacter.clear();
  m_mMinivothCharacterVoice.clear();
  m_mMinivothEmotion.clear();
  m_mMinivothInteriorGimmick.clear();
  m_mMinivothItem.clear();
  m_mMinivothItemSkill.clear();
  m_mMinivothItemSkillEffect.clear();
  m_mMinivothItemSkillInvocationCondition.clear();
  m_mMinivothInterior.clear();
  m_mMinivothCharacterCommunication.clear();
  m_mMinivothCharacterInteriorGimmick.clear();
  m_mMinivothCharacterBoard.clear();
  m_mMinivothCharacterBoardStone.clear();
  m_mMinivothCharacterFace.clear();
  m_mMinivothCostumeOffset.clear();
  m_mMinivothCharacterLevelVoice.clear();
  m_mMinivothCostumeGimmick.clear();
  m_mMinivothGimmickExclusionCostume.clear();
  m_mMinivothCharacterCommonGimmick.clear();
  m_mMinivothCommonGimmick.clear();
}

void MMiniVothData::loadMasterData() {
  m_mMinivothGimmickCategory.loadCheck();
  m_mMinivothCharacterItemGimmick.loadCheck();
  m_mMinivothGimmick.loadCheck();
  m_mMinivothCharacterGimmick.loadCheck();
  m_mMinivothCharacterSpecialCommunication.loadCheck();
  m_mMinivothCharacterLevel.loadCheck();
  m_mMinivothItemGimmick.loadCheck();
  m_mMinivothCommunication.loadCheck();
  m_mMinivothAbsent.loadCheck();
  m_mMinivothCharacter.loadCheck();
  m_mMinivothCharacterVoice.loadCheck();
  m_mMinivothEmotion.loadCheck();
  m_mMinivothInteriorGimmick.loadCheck();
  m_mMinivothItem.loadCheck();
  m_mMinivothItemSkill.loadCheck();
  m_mMinivothItemSkillEffect.loadCheck();
  m_mMinivothItemSkillInvocationCondition.loadCheck();
  m_mMinivothInterior.loadCheck();
  m_mMinivothCharacterCommunication.loadCheck();
  m_mMinivothCharacterInteriorGimmick.loadCheck();
  m_mMinivothCharacterBoard.loadCheck();
  m_mMinivothCharacterBoardStone.loadCheck();
  m_mMinivothCharacterFace.loadCheck();
  m_mMinivothCostumeOffset.loadCheck();
  m_mMinivothCharacterCommonGimmick.loadCheck();
}

}  // namespace Data
