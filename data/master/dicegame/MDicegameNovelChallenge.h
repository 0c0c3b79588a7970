// @file Master row MDicegameNovelChallenge of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameNovelChallenge {
  int novelChallengeId {};
  int novelChallengeGroupId {};
  int rate {};  // weight of the row in its lottery
  char insertDatetime[256] {};  // date-time text of the row's creation
  int eventId {};  // event the row belongs to
  int costumeType {};
  int characterId {};  // character
  char bgImagePath[256] {};  // background image file path
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameNovelChallenge> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameNovelChallenge", {
        field("novelChallengeId", &MDicegameNovelChallenge::novelChallengeId),
        field("novelChallengeGroupId", &MDicegameNovelChallenge::novelChallengeGroupId),
        field("rate", &MDicegameNovelChallenge::rate),
        field("insertDatetime", &MDicegameNovelChallenge::insertDatetime),
        field("eventId", &MDicegameNovelChallenge::eventId),
        field("costumeType", &MDicegameNovelChallenge::costumeType),
        field("characterId", &MDicegameNovelChallenge::characterId),
        field("bgImagePath", &MDicegameNovelChallenge::bgImagePath),
        field("updateDatetime", &MDicegameNovelChallenge::updateDatetime),
    }, {"novelChallengeId", "eventId", "characterId"});
    return layout;
  }
};

}  // namespace Data
