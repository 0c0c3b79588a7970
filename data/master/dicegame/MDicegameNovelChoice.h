// @file Master row MDicegameNovelChoice of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameNovelChoice {
  int selectNo {};
  int novelChallengeId {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int successType {};  // result of the choice
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameNovelChoice> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameNovelChoice", {
        field("selectNo", &MDicegameNovelChoice::selectNo),
        field("novelChallengeId", &MDicegameNovelChoice::novelChallengeId),
        field("insertDatetime", &MDicegameNovelChoice::insertDatetime),
        field("successType", &MDicegameNovelChoice::successType),
        field("eventId", &MDicegameNovelChoice::eventId),
        field("updateDatetime", &MDicegameNovelChoice::updateDatetime),
    }, {"selectNo", "novelChallengeId", "eventId"});
    return layout;
  }
};

}  // namespace Data
