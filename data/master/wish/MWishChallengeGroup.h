// @file Master row MWishChallengeGroup of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one group of wish challenges, with its name and image path, and describes its columns for
// the table code. The challengeGroupId is also a field of MWishChallenge.
struct MWishChallengeGroup {
  char insertDatetime[256] {};
  // Text stored inside the row, not a pointer, so it lives and is copied with the row.
  char imagePath[256] {};
  int eventId {};
  char updateDatetime[256] {};
  int challengeGroupId {};
  char name[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishChallengeGroup> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishChallengeGroup", {
        field("insertDatetime", &MWishChallengeGroup::insertDatetime),
        field("imagePath", &MWishChallengeGroup::imagePath),
        field("eventId", &MWishChallengeGroup::eventId),
        field("updateDatetime", &MWishChallengeGroup::updateDatetime),
        field("challengeGroupId", &MWishChallengeGroup::challengeGroupId),
        field("name", &MWishChallengeGroup::name),
    }, {});
    return layout;
  }
};

}  // namespace Data
