// @file Master row MCharacterStandImage of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one standing picture by character, costume and pose, with positions for an emotion and
// the head, and maps each member to its column. The layout is what generic code works from, so a
// member added without a field entry would just keep its default.
struct MCharacterStandImage {
  int characterId {};
  int costumeType {};
  int poseType {};
  char imagePath[256] {};
  // The emotion position is kept in whole numbers while the head offset below uses floats, so only
  // the latter can hold a fraction such as 0.5.
  int emotionX {};
  int emotionY {};
  float headOffsetX {};
  float headOffsetY {};
  char manageComment[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterStandImage> {
  static const TableLayout& get() {
    // Each field call takes a member pointer, so the member's type, including the array length, is
    // known at compile time.
    static const TableLayout layout("MCharacterStandImage", {
        field("characterId", &MCharacterStandImage::characterId),
        field("costumeType", &MCharacterStandImage::costumeType),
        field("poseType", &MCharacterStandImage::poseType),
        field("imagePath", &MCharacterStandImage::imagePath),
        field("emotionX", &MCharacterStandImage::emotionX),
        field("emotionY", &MCharacterStandImage::emotionY),
        field("headOffsetX", &MCharacterStandImage::headOffsetX),
        field("headOffsetY", &MCharacterStandImage::headOffsetY),
        field("manageComment", &MCharacterStandImage::manageComment),
        field("updateDatetime", &MCharacterStandImage::updateDatetime),
        field("insertDatetime", &MCharacterStandImage::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
