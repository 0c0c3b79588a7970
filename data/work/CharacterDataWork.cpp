// @file Facade of the character data: the player's character rows and the character master queries.
#include "data/work/CharacterDataWork.h"

#include <algorithm>
#include <cstring>

#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/character/MCharacterData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

MCharacterData* CharacterDataWork::holder() { return MDataManager::sharedManager()->getMCharacterData(); }

IUserCharacterData* CharacterDataWork::userCharacters() {
  return UserDataManager::sharedManager()->getUserCharacterData();
}

bool CharacterDataWork::isReleased(const MCharacter& character) {
  return ZelvothTime::sharedTime()->beyondTime(ZelvothTime::getTimeFromAPIFormatJST(character.releaseDatetime));
}

bool CharacterDataWork::setIUserCharacter(const IUserCharacter& row) {
  userCharacters()->setIUserCharacter(row);
  return true;
}

void CharacterDataWork::setIUserCharacterCostume(const IUserCharacterCostume& row) {
  userCharacters()->setIUserCharacterCostume(row);
}

bool CharacterDataWork::getMCharacter(MCharacter* out, int characterId) {
  if (!out) return false;
  bool found = false;
  for (const MCharacter* row : holder()->getMCharacterListAll()) {
    if (row->characterId != characterId) continue;
    *out = *row;
    found = true;
  }
  return found;
}

bool CharacterDataWork::getMCharacterStandImage(MCharacterStandImage* out, int characterId, int costumeType,
                                                int poseType) {
  return copyFirst(holder()->getMCharacterStandImageListAll(), out, [=](const MCharacterStandImage& row) {
    return row.characterId == characterId && row.costumeType == costumeType && row.poseType == poseType;
  });
}

bool CharacterDataWork::getMCharacterStandImage(int characterId, int costumeType, int poseType,
                                                MCharacterStandImage* out) {
  return getMCharacterStandImage(out, characterId, costumeType, poseType);
}

bool CharacterDataWork::getMCharacterFace(MCharacterFace* out, int characterId, int costumeType, int poseType,
                                          int faceType) {
  return copyFirst(holder()->getMCharacterFaceListAll(), out, [=](const MCharacterFace& row) {
    return row.characterId == characterId && row.costumeType == costumeType && row.poseType == poseType &&
           row.faceType == faceType;
  });
}

bool CharacterDataWork::getMCharacterThumbnail(MCharacterThumbnail* out, int characterId, int faceType,
                                               int costumeType) {
  return copyFirst(holder()->getMCharacterThumbnailListAll(), out, [=](const MCharacterThumbnail& row) {
    return row.characterId == characterId && row.faceType == faceType && row.costumeType == costumeType;
  });
}

bool CharacterDataWork::getIUserCharacter(IUserCharacter* out, int userId, int characterId) {
  return copyFirst(userCharacters()->getIUserCharacterListAll(), out,
                   [=](const IUserCharacter& row) { return row.userId == userId && row.characterId == characterId; });
}

bool CharacterDataWork::getMCollaboration(int collaborationId, MCollaboration* out) {
  return copyFirst(holder()->getMCollaborationListAll(), out,
                   [=](const MCollaboration& row) { return row.collaborationId == collaborationId; });
}

bool CharacterDataWork::getMCollaborationCharacter(int collaborationId, int characterId, MCollaborationCharacter* out) {
  return copyFirst(holder()->getMCollaborationCharacterListAll(), out, [=](const MCollaborationCharacter& row) {
    return row.collaborationId == collaborationId && row.characterId == characterId;
  });
}

std::vector<MCharacter> CharacterDataWork::getMCharacterListAll() { return copies(holder()->getMCharacterListAll()); }
std::vector<MCharacterStandImage> CharacterDataWork::getMCharacterStandImageListAll() {
  return copies(holder()->getMCharacterStandImageListAll());
}
std::vector<MCharacterFace> CharacterDataWork::getMCharacterFaceListAll() { return copies(holder()->getMCharacterFaceListAll()); }
std::vector<MBackgroundImage> CharacterDataWork::getMBackgroundImageListAll() {
  return copies(holder()->getMBackgroundImageListAll());
}
std::vector<MCollaboration> CharacterDataWork::getMCollaborationListAll() { return copies(holder()->getMCollaborationListAll()); }
std::vector<MCollaborationCharacter> CharacterDataWork::getMCollaborationCharacterListAll() {
  return copies(holder()->getMCollaborationCharacterListAll());
}
std::vector<MCostumeBoxReward> CharacterDataWork::getMCostumeBoxRewardListAll() {
  return copies(holder()->getMCostumeBoxRewardListAll());
}
std::vector<IUserCharacterCostume> CharacterDataWork::getIUserCharacterCostumeListAll() {
  return copies(userCharacters()->getIUserCharacterCostumeListAll());
}

std::vector<IUserCharacterCostume> CharacterDataWork::getUserCharacterCostumeList(int userId, int characterId) {
  return copies(userCharacters()->getIUserCharacterCostumeListAll(), [=](const IUserCharacterCostume& row) {
    return row.userId == userId && row.characterId == characterId;
  });
}

std::vector<MCharacter> CharacterDataWork::getStandImageCharacterListAll() {
  return copies(holder()->getMCharacterListAll(),
                [](const MCharacter& row) { return row.standImageFlg != 0 && isReleased(row); });
}

std::vector<MCharacter> CharacterDataWork::getGameCharacterListAll() {
  return copies(holder()->getMCharacterListAll(), [](const MCharacter& row) { return row.guestFlg == 0 && isReleased(row); });
}

std::vector<unsigned int> CharacterDataWork::getCharacterCostumeTypeList(int characterId) {
  std::vector<unsigned int> types;
  for (const MCharacterStandImage* image : holder()->getMCharacterStandImageListAll()) {
    if (image->characterId != characterId) continue;
    const unsigned int type = static_cast<unsigned int>(image->costumeType);
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  }
  return types;
}

std::vector<unsigned int> CharacterDataWork::getCharacterPoseTypeList(int characterId, int costumeType) {
  std::vector<unsigned int> types;
  for (const MCharacterStandImage* image : holder()->getMCharacterStandImageListAll()) {
    if (image->characterId != characterId || image->costumeType != costumeType) continue;
    const unsigned int type = static_cast<unsigned int>(image->poseType);
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  }
  return types;
}

bool CharacterDataWork::getMCharacterFaceList(std::vector<MCharacterFace>* list, int characterId, int costumeType,
                                              int poseType) {
  if (!list) return false;
  bool added = false;
  for (const MCharacterFace* face : holder()->getMCharacterFaceListAll()) {
    if (face->characterId != characterId || face->costumeType != costumeType || face->poseType != poseType) continue;
    list->push_back(*face);
    added = true;
  }
  return added;
}

int CharacterDataWork::getCharacterFaceTypeForPath(int characterId, int costumeType, int poseType, const char* path) {
  if (!path) return 0;
  std::vector<MCharacterFace> faces;
  getMCharacterFaceList(&faces, characterId, costumeType, poseType);
  for (const MCharacterFace& face : faces) {
    if (std::strcmp(face.facePath, path) == 0) return face.faceType;
  }
  return 0;
}

bool CharacterDataWork::getMCharacterStandImageForPath(MCharacterStandImage* out, const char* path) {
  if (!path) return false;
  std::string name = path;
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  return copyFirst(holder()->getMCharacterStandImageListAll(), out, [&name](const MCharacterStandImage& row) {
    return std::strstr(row.imagePath, name.c_str()) != nullptr;
  });
}

unsigned int CharacterDataWork::getMaxCharaId() {
  CharacterDataWork work;
  unsigned int largest = 0;
  for (const MCharacter& character : work.getMCharacterListAll()) {
    largest = std::max(largest, static_cast<unsigned int>(character.characterId));
  }
  return largest;
}

}  // namespace Data
