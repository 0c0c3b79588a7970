// @file Master row MDicegameNovelChallengeAnimation of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameNovelChallengeAnimation {
  char actionType[256] {};  // name of the character's action animation
  int novelChallengeId {};
  int internalNumber {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int faceType {};  // face (expression) number
  char emotionType[256] {};  // name of the character's emotion animation
  int eventId {};  // event the row belongs to
  char serif[256] {};  // spoken line shown in the balloon
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameNovelChallengeAnimation> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameNovelChallengeAnimation", {
        field("actionType", &MDicegameNovelChallengeAnimation::actionType),
        field("novelChallengeId", &MDicegameNovelChallengeAnimation::novelChallengeId),
        field("internalNumber", &MDicegameNovelChallengeAnimation::internalNumber),
        field("insertDatetime", &MDicegameNovelChallengeAnimation::insertDatetime),
        field("faceType", &MDicegameNovelChallengeAnimation::faceType),
        field("emotionType", &MDicegameNovelChallengeAnimation::emotionType),
        field("eventId", &MDicegameNovelChallengeAnimation::eventId),
        field("serif", &MDicegameNovelChallengeAnimation::serif),
        field("updateDatetime", &MDicegameNovelChallengeAnimation::updateDatetime),
    }, {"novelChallengeId", "internalNumber", "eventId"});
    return layout;
  }
};

}  // namespace Data
