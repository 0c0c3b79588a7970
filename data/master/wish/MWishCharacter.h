// @file Master row MWishCharacter of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one character entry of a wish event, with costume and pose, and describes its columns for
// the table code.
struct MWishCharacter {
  char updateDatetime[256] {};
  char insertDatetime[256] {};
  int eventId {};
  int costumeType {};
  int characterId {};
  int poseType {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishCharacter> {
  static const TableLayout& get() {
    // The second list is empty here, while the layouts of the cached state, such as IUserWish,
    // name eventId and an owner id in it.
    static const TableLayout layout("MWishCharacter", {
        field("updateDatetime", &MWishCharacter::updateDatetime),
        field("insertDatetime", &MWishCharacter::insertDatetime),
        field("eventId", &MWishCharacter::eventId),
        field("costumeType", &MWishCharacter::costumeType),
        field("characterId", &MWishCharacter::characterId),
        field("poseType", &MWishCharacter::poseType),
    }, {});
    return layout;
  }
};

}  // namespace Data
