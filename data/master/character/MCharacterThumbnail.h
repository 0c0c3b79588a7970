// @file Master row MCharacterThumbnail of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one thumbnail by character, face, costume and blink flag, and maps each member to its
// column. Unlike MCharacterFace it carries no pose, so faces that differ only in pose cannot be
// told apart by these numbers.
struct MCharacterThumbnail {
  int characterId {};
  int faceType {};
  int costumeType {};
  int blinkFlg {};
  // The 256 bytes include the terminating zero, which leaves 255 for the path; a multi-byte
  // character uses up several of them.
  char thumbnailPath[256] {};
  char manageComment[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterThumbnail> {
  static const TableLayout& get() {
    static const TableLayout layout("MCharacterThumbnail", {
        field("characterId", &MCharacterThumbnail::characterId),
        field("faceType", &MCharacterThumbnail::faceType),
        field("costumeType", &MCharacterThumbnail::costumeType),
        field("blinkFlg", &MCharacterThumbnail::blinkFlg),
        field("thumbnailPath", &MCharacterThumbnail::thumbnailPath),
        field("manageComment", &MCharacterThumbnail::manageComment),
        field("updateDatetime", &MCharacterThumbnail::updateDatetime),
        field("insertDatetime", &MCharacterThumbnail::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
