// @file Where a sprite-sheet character asks whether its sheet is present and has it downloaded.
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaDownloader.h"

#include "data/work/CharacterDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"

std::unique_ptr<CCBPartsSSCharaDownloader> CCBPartsSSCharaDownloader::create() {
  if (factory()) return factory()();
  return std::make_unique<CCBPartsSSCharaDownloader>();
}

void CCBPartsSSCharaDownloader::setFactory(Factory made) {
  factory() = std::move(made);
}

CCBPartsSSCharaDownloader::Factory& CCBPartsSSCharaDownloader::factory() {
  static Factory current;
  return current;
}

bool CCBPartsSSCharaDownloader::isStandImageExist(int characterId, int costumeType, int poseType) {
  return isResouceExist(characterId, costumeType, poseType);
}

bool CCBPartsSSCharaDownloader::isResouceExist(int characterId, int costumeType, int poseType) {
  MCharacterStandImage record;
  Data::CharacterDataWork work;
  if (!work.getMCharacterStandImage(&record, characterId, costumeType, poseType)) return false;
  std::string sheet = std::string(record.imagePath) + ".plist";
  return CCFileUtils::sharedFileUtils()->isFileExist(sheet);
}

void CCBPartsSSCharaDownloader::requestCharaResouceDownload(CCArray* /*list*/, bool /*showIndicator*/,
                                                           Completion completion) {
  CCLog("CCBPartsSSCharaDownloader: character sheet downloads are not available in this build");
  if (completion) completion(Result {});
}
