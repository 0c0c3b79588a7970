// @file Facade of the character data: the player's character rows and the character master queries.
#pragma once

#include <string>
#include <vector>

#include "data/master/character/MCharacterData.h"
#include "data/user/IUserCharacterData.h"

namespace Data {

// Built on the caller's stack; holds nothing. Lookups copy a match into the caller's record
// and answer whether one was found (the record untouched otherwise).
class CharacterDataWork {
 public:
  CharacterDataWork() = default;
  virtual ~CharacterDataWork() = default;

  // Memory only.
  bool setIUserCharacter(const IUserCharacter& row);
  void setIUserCharacterCostume(const IUserCharacterCostume& row);

  // The LAST row of the id (every match is copied over `out`); false for a null `out`.
  bool getMCharacter(MCharacter* out, int characterId);
  bool getMCharacterStandImage(MCharacterStandImage* out, int characterId, int costumeType, int poseType);
  bool getMCharacterStandImage(int characterId, int costumeType, int poseType, MCharacterStandImage* out);
  bool getMCharacterFace(MCharacterFace* out, int characterId, int costumeType, int poseType, int faceType);
  bool getMCharacterThumbnail(MCharacterThumbnail* out, int characterId, int faceType, int costumeType);
  bool getIUserCharacter(IUserCharacter* out, int userId, int characterId);
  bool getMCollaboration(int collaborationId, MCollaboration* out);
  bool getMCollaborationCharacter(int collaborationId, int characterId, MCollaborationCharacter* out);

  std::vector<MCharacter> getMCharacterListAll();
  std::vector<MCharacterStandImage> getMCharacterStandImageListAll();
  std::vector<MCharacterFace> getMCharacterFaceListAll();
  std::vector<MBackgroundImage> getMBackgroundImageListAll();
  std::vector<MCollaboration> getMCollaborationListAll();
  std::vector<MCollaborationCharacter> getMCollaborationCharacterListAll();
  std::vector<MCostumeBoxReward> getMCostumeBoxRewardListAll();
  std::vector<IUserCharacterCostume> getIUserCharacterCostumeListAll();
  std::vector<IUserCharacterCostume> getUserCharacterCostumeList(int userId, int characterId);
  // Released characters with stand images, and released characters of the game itself (not guests).
  std::vector<MCharacter> getStandImageCharacterListAll();
  std::vector<MCharacter> getGameCharacterListAll();
  // Distinct values in the order of first appearance.
  std::vector<unsigned int> getCharacterCostumeTypeList(int characterId);
  std::vector<unsigned int> getCharacterPoseTypeList(int characterId, int costumeType);

  // Appends the faces of the stand image to `list` (not emptied first); true when any was added.
  bool getMCharacterFaceList(std::vector<MCharacterFace>* list, int characterId, int costumeType, int poseType);
  // The face type of the first face whose path equals `path`; 0 when none does.
  int getCharacterFaceTypeForPath(int characterId, int costumeType, int poseType, const char* path);
  // The first stand image whose path contains the bare file name of `path`.
  bool getMCharacterStandImageForPath(MCharacterStandImage* out, const char* path);
  // The largest character id (unsigned), 0 for an empty table.
  static unsigned int getMaxCharaId();

 private:
  static MCharacterData* holder();
  static IUserCharacterData* userCharacters();
  static bool isReleased(const MCharacter& character);
};

}  // namespace Data
