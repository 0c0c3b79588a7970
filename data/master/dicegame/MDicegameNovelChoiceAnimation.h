// @file Master row MDicegameNovelChoiceAnimation of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameNovelChoiceAnimation {
  char actionType[256] {};  // name of the character's action animation
  int novelChallengeId {};
  int selectNo {};
  char selectSerif[256] {};  // line for the choice
  char insertDatetime[256] {};  // date-time text of the row's creation
  int faceType {};  // face (expression) number
  char emotionType[256] {};  // name of the character's emotion animation
  int eventId {};  // event the row belongs to
  char resultSerif[256] {};  // line for its result
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameNovelChoiceAnimation> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameNovelChoiceAnimation", {
        field("actionType", &MDicegameNovelChoiceAnimation::actionType),
        field("novelChallengeId", &MDicegameNovelChoiceAnimation::novelChallengeId),
        field("selectNo", &MDicegameNovelChoiceAnimation::selectNo),
        field("selectSerif", &MDicegameNovelChoiceAnimation::selectSerif),
        field("insertDatetime", &MDicegameNovelChoiceAnimation::insertDatetime),
        field("faceType", &MDicegameNovelChoiceAnimation::faceType),
        field("emotionType", &MDicegameNovelChoiceAnimation::emotionType),
        field("eventId", &MDicegameNovelChoiceAnimation::eventId),
        field("resultSerif", &MDicegameNovelChoiceAnimation::resultSerif),
        field("updateDatetime", &MDicegameNovelChoiceAnimation::updateDatetime),
    }, {"novelChallengeId", "selectNo", "eventId"});
    return layout;
  }
};

}  // namespace Data
