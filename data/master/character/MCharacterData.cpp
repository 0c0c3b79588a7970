// @file Holder of the character master tables: profiles, images, faces, animations, episodes, collaborations, costume boxes and backgrounds.
#include "data/master/character/MCharacterData.h"

namespace Data {

// Loads, clears and lists thirteen character tables by forwarding to one MasterTable member for
// each. Unlike MCasinoData, the constructor calls no load, so the owner has to call loadMasterData
// or the single-table loads before relying on the lists. A full reload clears all the tables
// first. The list getters return raw row pointers, which must be fetched again after the table
// concerned is cleared.
MCharacterData::MCharacterData() = default;
MCharacterData::~MCharacterData() = default;

// Empties the tables but keeps the table objects for later loads. Collaboration characters go
// before collaborations and box rewards before boxes, while loadMasterData takes both pairs the
// other way round. A new table needs a line in both methods.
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
  // Makes a repeated call start from empty tables. It also ends the life of the old rows, so
  // callers must let go of row pointers before a reload and not just after it.
  clearMasterData();
  m_mCharacter.load();
  m_mCharacterParameter.load();
  m_mCharacterStandImage.load();
  m_mCharacterFace.load();
  m_mCharacterThumbnail.load();
  m_mCharacterAnimation.load();
  m_mCharacterCooperationSkill.load();
  m_mCharacterEpisodeNovel.load();
  // Collaborations are loaded before their characters, and below, costume boxes before their
  // rewards, the reverse of the clearing order.
  m_mCollaboration.load();
  m_mCollaborationCharacter.load();
  m_mCostumeBox.load();
  m_mCostumeBoxReward.load();
  m_mBackgroundImage.load();
}

// Loads only this table and clears nothing itself; the twelve other tables keep their rows. To
// start from empty, call clearMCharacter first.
void MCharacterData::loadMCharacter() { m_mCharacter.load(); }
void MCharacterData::loadCheckMCharacter() { m_mCharacter.loadCheck(); }
// Returns a new vector on each call, so fetch it once outside a loop. The caller may reorder the
// vector but must not delete the rows it points to.
std::vector<MCharacter*> MCharacterData::getMCharacterListAll() { return m_mCharacter.listAll(); }
// Frees one table without touching the others. Rows elsewhere that carry a characterId, such as
// those of MCharacterAnimation, stay loaded, so a lookup from them may then find no character.
void MCharacterData::clearMCharacter() { m_mCharacter.clear(); }
void MCharacterData::loadMCharacterParameter() { m_mCharacterParameter.load(); }
void MCharacterData::loadCheckMCharacterParameter() { m_mCharacterParameter.loadCheck(); }
std::vector<MCharacterParameter*> MCharacterData::getMCharacterParameterListAll() { return m_mCharacterParameter.listAll(); }
void MCharacterData::clearMCharacterParameter() { m_mCharacterParameter.clear(); }
void MCharacterData::loadMCharacterStandImage() { m_mCharacterStandImage.load(); }
void MCharacterData::loadCheckMCharacterStandImage() { m_mCharacterStandImage.loadCheck(); }
std::vector<MCharacterStandImage*> MCharacterData::getMCharacterStandImageListAll() { return m_mCharacterStandImage.listAll(); }
void MCharacterData::clearMCharacterStandImage() { m_mCharacterStandImage.clear(); }
void MCharacterData::loadMCharacterFace() { m_mCharacterFace.load(); }
void MCharacterData::loadCheckMCharacterFace() { m_mCharacterFace.loadCheck(); }
std::vector<MCharacterFace*> MCharacterData::getMCharacterFaceListAll() { return m_mCharacterFace.listAll(); }
void MCharacterData::clearMCharacterFace() { m_mCharacterFace.clear(); }
void MCharacterData::loadMCharacterThumbnail() { m_mCharacterThumbnail.load(); }
void MCharacterData::loadCheckMCharacterThumbnail() { m_mCharacterThumbnail.loadCheck(); }
std::vector<MCharacterThumbnail*> MCharacterData::getMCharacterThumbnailListAll() { return m_mCharacterThumbnail.listAll(); }
void MCharacterData::clearMCharacterThumbnail() { m_mCharacterThumbnail.clear(); }
void MCharacterData::loadMCharacterAnimation() { m_mCharacterAnimation.load(); }
void MCharacterData::loadCheckMCharacterAnimation() { m_mCharacterAnimation.loadCheck(); }
std::vector<MCharacterAnimation*> MCharacterData::getMCharacterAnimationListAll() { return m_mCharacterAnimation.listAll(); }
void MCharacterData::clearMCharacterAnimation() { m_mCharacterAnimation.clear(); }
void MCharacterData::loadMCharacterCooperationSkill() { m_mCharacterCooperationSkill.load(); }
void MCharacterData::loadCheckMCharacterCooperationSkill() { m_mCharacterCooperationSkill.loadCheck(); }
// The layout of this table passes its own ORDER BY query, by cooperationSkillId and then
// characterId.
std::vector<MCharacterCooperationSkill*> MCharacterData::getMCharacterCooperationSkillListAll() { return m_mCharacterCooperationSkill.listAll(); }
void MCharacterData::clearMCharacterCooperationSkill() { m_mCharacterCooperationSkill.clear(); }
// The only table of the thirteen without a clear method of its own here. To empty it, call
// clearMasterData, which empties the other twelve too.
void MCharacterData::loadMCharacterEpisodeNovel() { m_mCharacterEpisodeNovel.load(); }
void MCharacterData::loadCheckMCharacterEpisodeNovel() { m_mCharacterEpisodeNovel.loadCheck(); }
std::vector<MCharacterEpisodeNovel*> MCharacterData::getMCharacterEpisodeNovelListAll() { return m_mCharacterEpisodeNovel.listAll(); }
void MCharacterData::loadMCollaborationCharacter() { m_mCollaborationCharacter.load(); }
void MCharacterData::loadCheckMCollaborationCharacter() { m_mCollaborationCharacter.loadCheck(); }
std::vector<MCollaborationCharacter*> MCharacterData::getMCollaborationCharacterListAll() { return m_mCollaborationCharacter.listAll(); }
// Leaves the collaborations themselves loaded; clearMCollaboration is a separate call, and neither
// one triggers the other.
void MCharacterData::clearMCollaborationCharacter() { m_mCollaborationCharacter.clear(); }
void MCharacterData::loadMCollaboration() { m_mCollaboration.load(); }
void MCharacterData::loadCheckMCollaboration() { m_mCollaboration.loadCheck(); }
std::vector<MCollaboration*> MCharacterData::getMCollaborationListAll() { return m_mCollaboration.listAll(); }
void MCharacterData::clearMCollaboration() { m_mCollaboration.clear(); }
// Rewards and boxes are separate tables with separate loads, so refreshing both takes this call
// and loadMCostumeBox.
void MCharacterData::loadMCostumeBoxReward() { m_mCostumeBoxReward.load(); }
void MCharacterData::loadCheckMCostumeBoxReward() { m_mCostumeBoxReward.loadCheck(); }
std::vector<MCostumeBoxReward*> MCharacterData::getMCostumeBoxRewardListAll() { return m_mCostumeBoxReward.listAll(); }
void MCharacterData::clearMCostumeBoxReward() { m_mCostumeBoxReward.clear(); }
void MCharacterData::loadMCostumeBox() { m_mCostumeBox.load(); }
void MCharacterData::loadCheckMCostumeBox() { m_mCostumeBox.loadCheck(); }
std::vector<MCostumeBox*> MCharacterData::getMCostumeBoxListAll() { return m_mCostumeBox.listAll(); }
void MCharacterData::clearMCostumeBox() { m_mCostumeBox.clear(); }
void MCharacterData::loadMBackgroundImage() { m_mBackgroundImage.load(); }
void MCharacterData::loadCheckMBackgroundImage() { m_mBackgroundImage.loadCheck(); }
std::vector<MBackgroundImage*> MCharacterData::getMBackgroundImageListAll() { return m_mBackgroundImage.listAll(); }
// Pointers from getMBackgroundImageListAll must not be used after this call; lists from the other
// getters are not affected.
void MCharacterData::clearMBackgroundImage() { m_mBackgroundImage.clear(); }

}  // namespace Data
