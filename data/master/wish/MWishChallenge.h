// @file Master row MWishChallenge of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one wish challenge and describes its columns for the table code. Besides its own
// challengeId it carries group ids, and materialGroupId and challengeGroupId are also field names
// in MWishChallengeItem and MWishChallengeGroup.
struct MWishChallenge {
  int challengeId {};
  int materialGroupId {};
  int point {};
  int wishChallengeRarityType {};
  char insertDatetime[256] {};
  int rewardGroupId {};
  int eventId {};
  char updateDatetime[256] {};
  // Holds at most 255 bytes of text and the closing zero; in UTF-8 that is fewer characters when
  // they take several bytes each, for instance 85 at three bytes.
  char name[256] {};
  int challengeGroupId {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishChallenge> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishChallenge", {
        field("challengeId", &MWishChallenge::challengeId),
        field("materialGroupId", &MWishChallenge::materialGroupId),
        field("point", &MWishChallenge::point),
        field("wishChallengeRarityType", &MWishChallenge::wishChallengeRarityType),
        field("insertDatetime", &MWishChallenge::insertDatetime),
        field("rewardGroupId", &MWishChallenge::rewardGroupId),
        field("eventId", &MWishChallenge::eventId),
        field("updateDatetime", &MWishChallenge::updateDatetime),
        field("name", &MWishChallenge::name),
        field("challengeGroupId", &MWishChallenge::challengeGroupId),
    }, {});
    return layout;
  }
};

}  // namespace Data
