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
  // Construction and destruction are defined out of line; nothing in this declaration says that
  // construction loads a table, so call loadMasterData or the single loaders before relying on
  // rows.
  MCharacterData();
  // Virtual, so deleting a derived object through an MCharacterData pointer also runs the derived
  // destructor.
  virtual ~MCharacterData();
  // With the copy operations deleted, no move operations are generated either, so the holder has
  // to be passed by reference or pointer. Row pointers handed out therefore keep referring to one
  // set of tables.
  MCharacterData(const MCharacterData&) = delete;
  MCharacterData& operator=(const MCharacterData&) = delete;

  // The groups below repeat one pattern for each table. A loader returns nothing, so its outcome
  // can only be judged from the rows present afterwards.
  void loadMCharacter();
  void loadCheckMCharacter();
  // The vector is the caller's own, but its elements are pointers to rows, not copies. Writing
  // through one changes the row that other callers see, and a list taken before a clear or a
  // reload must be fetched again.
  std::vector<MCharacter*> getMCharacterListAll();
  // Empties this one table, so it can be refreshed without disturbing the other twelve.
  void clearMCharacter();

  void loadMCharacterParameter();
  void loadCheckMCharacterParameter();
  std::vector<MCharacterParameter*> getMCharacterParameterListAll();
  void clearMCharacterParameter();

  void loadMCharacterStandImage();
  void loadCheckMCharacterStandImage();
  std::vector<MCharacterStandImage*> getMCharacterStandImageListAll();
  void clearMCharacterStandImage();

  void loadMCharacterFace();
  void loadCheckMCharacterFace();
  std::vector<MCharacterFace*> getMCharacterFaceListAll();
  void clearMCharacterFace();

  void loadMCharacterThumbnail();
  void loadCheckMCharacterThumbnail();
  std::vector<MCharacterThumbnail*> getMCharacterThumbnailListAll();
  void clearMCharacterThumbnail();

  void loadMCharacterAnimation();
  void loadCheckMCharacterAnimation();
  std::vector<MCharacterAnimation*> getMCharacterAnimationListAll();
  void clearMCharacterAnimation();

  void loadMCharacterCooperationSkill();
  void loadCheckMCharacterCooperationSkill();
  std::vector<MCharacterCooperationSkill*> getMCharacterCooperationSkillListAll();
  void clearMCharacterCooperationSkill();

  // This table has no clear method of its own. Emptying it goes through clearMasterData, which
  // empties the other tables too.
  void loadMCharacterEpisodeNovel();
  void loadCheckMCharacterEpisodeNovel();
  std::vector<MCharacterEpisodeNovel*> getMCharacterEpisodeNovelListAll();

  void loadMCollaborationCharacter();
  void loadCheckMCollaborationCharacter();
  std::vector<MCollaborationCharacter*> getMCollaborationCharacterListAll();
  void clearMCollaborationCharacter();

  void loadMCollaboration();
  void loadCheckMCollaboration();
  std::vector<MCollaboration*> getMCollaborationListAll();
  void clearMCollaboration();

  void loadMCostumeBoxReward();
  void loadCheckMCostumeBoxReward();
  std::vector<MCostumeBoxReward*> getMCostumeBoxRewardListAll();
  void clearMCostumeBoxReward();

  void loadMCostumeBox();
  void loadCheckMCostumeBox();
  std::vector<MCostumeBox*> getMCostumeBoxListAll();
  void clearMCostumeBox();

  void loadMBackgroundImage();
  void loadCheckMBackgroundImage();
  std::vector<MBackgroundImage*> getMBackgroundImageListAll();
  void clearMBackgroundImage();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  // Tables are held by value, so they live exactly as long as this object. A new table needs a
  // member here, its accessors, and a place in both clearMasterData and loadMasterData.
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
