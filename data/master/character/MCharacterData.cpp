// @file Holder of the character master tables: profiles, images, faces, animations, episodes, collaborations, costume boxes and backgrounds.
#include "data/master/character/MCharacterData.h"

namespace Data {

void MCharacterData::clearMasterData() {
  m_mCharacter.clear();
  m_mCharacterParameter.clear();
  m_mCharacterStandImage.clear();
  m_mCharacterFace.clear();
  m_mCharacterThumbnail.clear();
  m_mCharacterAnimation.clear();
  m_mCharacterCooperationSkill.clear();
  m_mCharacterEpisodeNovel.clear();
  m_mCollaborationCharacter.clear();
  m_mCollaboration.clear();
  m_mCostumeBoxReward.clear();
  m_mCostumeBox.clear();
  m_mBackgroundImage.clear();
}

void MCharacterData::loadMasterData() {
  clearMasterData();
  m_mCharacter.load();
  m_mCharacterParameter.load();
  m_mCharacterStandImage.load();
  m_mCharacterFace.load();
  m_mCharacterThumbnail.load();
  m_mCharacterAnimation.load();
  m_mCharacterCooperationSkill.load();
  m_mCharacterEpisodeNovel.load();
  m_mCollaboration.load();
  m_mCollaborationCharacter.load();
  m_mCostumeBox.load();
  m_mCostumeBoxReward.load();
  m_mBackgroundImage.load();
}

}  // namespace Data
