// @file Master row MCharacterFace of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one face image, picked out by character, costume, pose and face type, and binds each
// member to its column. The empty second list in the layout names no column, so nothing here
// declares the four numbers to be unique together.
struct MCharacterFace {
  int characterId {};
  int costumeType {};
  int poseType {};
  int faceType {};
  int blinkFlg {};
  char facePath[256] {};
  char manageComment[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterFace> {
  static const TableLayout& get() {
    // Built on the first call and shared by later ones; since C++11 that first construction is
    // thread-safe.
    static const TableLayout layout("MCharacterFace", {
        field("characterId", &MCharacterFace::characterId),
        field("costumeType", &MCharacterFace::costumeType),
        field("poseType", &MCharacterFace::poseType),
        field("faceType", &MCharacterFace::faceType),
        field("blinkFlg", &MCharacterFace::blinkFlg),
        field("facePath", &MCharacterFace::facePath),
        field("manageComment", &MCharacterFace::manageComment),
        field("updateDatetime", &MCharacterFace::updateDatetime),
        field("insertDatetime", &MCharacterFace::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
