// @file Holder of the character master tables: profiles, images, faces, animations, episodes, collaborations, costume boxes and backgrounds.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterParameter.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/character/MCharacterFace.h"
#include "data/master/character/MCharacterThumbnail.h"
#include "data/master/character/MCharacterAnimation.h"
#include "data/master/character/MCharacterCooperationSkill.h"
#include "data/master/character/MCharacterEpisodeNovel.h"
#include "data/master/character/MCollaborationCharacter.h"
#include "data/master/character/MCollaboration.h"
#include "data/master/character/MCostumeBoxReward.h"
#include "data/master/character/MCostumeBox.h"
#include "data/master/character/MBackgroundImage.h"

namespace Data {

// Thirteen tables; `MCharacterCooperationSkill` is read ordered by skill, then character. No set operations.
class MCharacterData {
 public:
  MCharacterData() = default;
  virtual ~MCharacterData() = default;
  MCharacterData(const MCharacterData&) = delete;
  MCharacterData& operator=(const MCharacterData&) = delete;

  void loadMCharacter() { m_mCharacter.load(); }
  void loadCheckMCharacter() { m_mCharacter.loadCheck(); }
  std::vector<MCharacter*> getMCharacterListAll() { return m_mCharacter.listAll(); }
  void clearMCharacter() { m_mCharacter.clear(); }

  void loadMCharacterParameter() { m_mCharacterParameter.load(); }
  void loadCheckMCharacterParameter() { m_mCharacterParameter.loadCheck(); }
  std::vector<MCharacterParameter*> getMCharacterParameterListAll() { return m_mCharacterParameter.listAll(); }
  void clearMCharacterParameter() { m_mCharacterParameter.clear(); }

  void loadMCharacterStandImage() { m_mCharacterStandImage.load(); }
  void loadCheckMCharacterStandImage() { m_mCharacterStandImage.loadCheck(); }
  std::vector<MCharacterStandImage*> getMCharacterStandImageListAll() { return m_mCharacterStandImage.listAll(); }
  void clearMCharacterStandImage() { m_mCharacterStandImage.clear(); }

  void loadMCharacterFace() { m_mCharacterFace.load(); }
  void loadCheckMCharacterFace() { m_mCharacterFace.loadCheck(); }
  std::vector<MCharacterFace*> getMCharacterFaceListAll() { return m_mCharacterFace.listAll(); }
  void clearMCharacterFace() { m_mCharacterFace.clear(); }

  void loadMCharacterThumbnail() { m_mCharacterThumbnail.load(); }
  void loadCheckMCharacterThumbnail() { m_mCharacterThumbnail.loadCheck(); }
  std::vector<MCharacterThumbnail*> getMCharacterThumbnailListAll() { return m_mCharacterThumbnail.listAll(); }
  void clearMCharacterThumbnail() { m_mCharacterThumbnail.clear(); }

  void loadMCharacterAnimation() { m_mCharacterAnimation.load(); }
  void loadCheckMCharacterAnimation() { m_mCharacterAnimation.loadCheck(); }
  std::vector<MCharacterAnimation*> getMCharacterAnimationListAll() { return m_mCharacterAnimation.listAll(); }
  void clearMCharacterAnimation() { m_mCharacterAnimation.clear(); }

  void loadMCharacterCooperationSkill() { m_mCharacterCooperationSkill.load(); }
  void loadCheckMCharacterCooperationSkill() { m_mCharacterCooperationSkill.loadCheck(); }
  std::vector<MCharacterCooperationSkill*> getMCharacterCooperationSkillListAll() { return m_mCharacterCooperationSkill.listAll(); }
  void clearMCharacterCooperationSkill() { m_mCharacterCooperationSkill.clear(); }

  void loadMCharacterEpisodeNovel() { m_mCharacterEpisodeNovel.load(); }
  void loadCheckMCharacterEpisodeNovel() { m_mCharacterEpisodeNovel.loadCheck(); }
  std::vector<MCharacterEpisodeNovel*> getMCharacterEpisodeNovelListAll() { return m_mCharacterEpisodeNovel.listAll(); }

  void loadMCollaborationCharacter() { m_mCollaborationCharacter.load(); }
  void loadCheckMCollaborationCharacter() { m_mCollaborationCharacter.loadCheck(); }
  std::vector<MCollaborationCharacter*> getMCollaborationCharacterListAll() { return m_mCollaborationCharacter.listAll(); }
  void clearMCollaborationCharacter() { m_mCollaborationCharacter.clear(); }

  void loadMCollaboration() { m_mCollaboration.load(); }
  void loadCheckMCollaboration() { m_mCollaboration.loadCheck(); }
  std::vector<MCollaboration*> getMCollaborationListAll() { return m_mCollaboration.listAll(); }
  void clearMCollaboration() { m_mCollaboration.clear(); }

  void loadMCostumeBoxReward() { m_mCostumeBoxReward.load(); }
  void loadCheckMCostumeBoxReward() { m_mCostumeBoxReward.loadCheck(); }
  std::vector<MCostumeBoxReward*> getMCostumeBoxRewardListAll() { return m_mCostumeBoxReward.listAll(); }
  void clearMCostumeBoxReward() { m_mCostumeBoxReward.clear(); }

  void loadMCostumeBox() { m_mCostumeBox.load(); }
  void loadCheckMCostumeBox() { m_mCostumeBox.loadCheck(); }
  std::vector<MCostumeBox*> getMCostumeBoxListAll() { return m_mCostumeBox.listAll(); }
  void clearMCostumeBox() { m_mCostumeBox.clear(); }

  void loadMBackgroundImage() { m_mBackgroundImage.load(); }
  void loadCheckMBackgroundImage() { m_mBackgroundImage.loadCheck(); }
  std::vector<MBackgroundImage*> getMBackgroundImageListAll() { return m_mBackgroundImage.listAll(); }
  void clearMBackgroundImage() { m_mBackgroundImage.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MCharacter> m_mCharacter;
  MasterTable<MCharacterParameter> m_mCharacterParameter;
  MasterTable<MCharacterStandImage> m_mCharacterStandImage;
  MasterTable<MCharacterFace> m_mCharacterFace;
  MasterTable<MCharacterThumbnail> m_mCharacterThumbnail;
  MasterTable<MCharacterAnimation> m_mCharacterAnimation;
  MasterTable<MCharacterCooperationSkill> m_mCharacterCooperationSkill;
  MasterTable<MCharacterEpisodeNovel> m_mCharacterEpisodeNovel;
  MasterTable<MCollaborationCharacter> m_mCollaborationCharacter;
  MasterTable<MCollaboration> m_mCollaboration;
  MasterTable<MCostumeBoxReward> m_mCostumeBoxReward;
  MasterTable<MCostumeBox> m_mCostumeBox;
  MasterTable<MBackgroundImage> m_mBackgroundImage;
};

}  // namespace Data
