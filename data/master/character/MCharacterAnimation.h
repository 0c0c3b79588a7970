// @file Master row MCharacterAnimation of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes the path of an animation for a character, costume, pose and animation type, and binds
// its columns. The two datetime texts are 64 bytes here, against 256 in the casino rows, so
// buffers should be sized from the member.
struct MCharacterAnimation {
  int characterId {};
  int costumeType {};
  int poseType {};
  int animationType {};
  char animationPath[256] {};
  char manageComment[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterAnimation> {
  static const TableLayout& get() {
    // The four leading numbers look like a natural key but are not declared as one: the key list
    // is empty.
    static const TableLayout layout("MCharacterAnimation", {
        field("characterId", &MCharacterAnimation::characterId),
        field("costumeType", &MCharacterAnimation::costumeType),
        field("poseType", &MCharacterAnimation::poseType),
        field("animationType", &MCharacterAnimation::animationType),
        field("animationPath", &MCharacterAnimation::animationPath),
        field("manageComment", &MCharacterAnimation::manageComment),
        field("updateDatetime", &MCharacterAnimation::updateDatetime),
        field("insertDatetime", &MCharacterAnimation::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
