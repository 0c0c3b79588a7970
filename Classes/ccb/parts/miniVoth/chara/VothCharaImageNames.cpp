// @file The file names of a mini character's parts lists, sprite sheets, part images and faces.
#include "Classes/ccb/parts/miniVoth/chara/VothCharaImageNames.h"

#include "Classes/Work/VothCharacterWork.h"

namespace {

// The order is fixed: each name sits at the part index the renderer uses, and partName reads the
// table by that index. The strings serve twice, as the keys of a parts list entry and as pieces of
// image names, so a changed spelling breaks both lookups.
const char* const kPartNames[VothCharaImageNames::kPartCount] = {
  "head", "bang", "backHair", "frontHut", "backHut", "body", "skirt", "shoulder_r",
  "shoulder_l", "arm_r", "arm_l", "thigh_r", "thigh_l", "shin_r", "shin_l",
};

std::string id(int value) { return std::to_string(value); }

std::string facing(int direction) { return Work::VothCharacterWork::getVectorName(direction); }

std::string charaPrefix(int minivothCharacterId, int direction) {
  return "minivoth_chara_" + id(minivothCharacterId) + "_" + facing(direction) + "_";
}

}  // namespace

const char* VothCharaImageNames::partName(int partIndex) {
  // An index out of range gives an empty text and not null, because partImage builds a std::string
  // from the result.
  if (partIndex < 0 || partIndex >= kPartCount) return "";
  return kPartNames[partIndex];
}

std::string VothCharaImageNames::characterPartsList(int minivothCharacterId) {
  return "vothCharacter" + id(minivothCharacterId) + "PartsData.plist";
}

std::string VothCharaImageNames::costumePartsList(int costumeItemId) {
  return "vothCostume" + id(costumeItemId) + "PartsData.plist";
}

std::string VothCharaImageNames::bodySheet(int minivothCharacterId, int direction) {
  return charaPrefix(minivothCharacterId, direction) + "body.plist";
}

std::string VothCharaImageNames::costumeSheet(int costumeItemId, int direction) {
  return "minivoth_costume_" + id(costumeItemId) + "_" + facing(direction) + ".plist";
}

// The suffix is looked at first, so with `hasSuffix` it decides the name whether or not a costume
// is worn. Character 3 facing FR gives "minivoth_chara_3_FR_head.plist" bare and
// "minivoth_chara_3_FR_head_nonHat.plist" with a costume but no suffix.
std::string VothCharaImageNames::headSheet(int minivothCharacterId, int direction, int costumeItemId, bool hasSuffix,
                                           const std::string& suffix) {
  const std::string head = charaPrefix(minivothCharacterId, direction) + "head";
  if (hasSuffix) return head + suffix + ".plist";
  if (costumeItemId <= 0) return head + ".plist";
  return head + "_nonHat.plist";
}

std::string VothCharaImageNames::partImage(int minivothCharacterId, int direction, int partIndex, int costumeItemId,
                                           bool hasSuffix, const std::string& suffix) {
  const std::string part = partName(partIndex);
  if (costumeItemId <= 0) return charaPrefix(minivothCharacterId, direction) + part;
  // A costume replaces the parts from index 3 up; head, bang and backHair stay the character's own
  // images. With costume 12 facing FR, part 5 becomes "minivoth_costume_12_FR_body".
  if (partIndex > kBackHair) return "minivoth_costume_" + id(costumeItemId) + "_" + facing(direction) + "_" + part;
  if (hasSuffix) return charaPrefix(minivothCharacterId, direction) + part + suffix;
  return charaPrefix(minivothCharacterId, direction) + part + "_nonHat";
}

std::string VothCharaImageNames::faceImage(int minivothCharacterId, int direction, int faceType, bool closed,
                                           int costumeItemId, bool hasSuffix, const std::string& suffix) {
  // The closed-eye mark comes before the suffix or the no-hat ending, as in "face_2_close_nonHat".
  const std::string face = charaPrefix(minivothCharacterId, direction) + "face_" + id(faceType) + (closed ? "_close" : "");
  if (hasSuffix) return face + suffix;
  if (costumeItemId <= 0) return face;
  return face + "_nonHat";
}
