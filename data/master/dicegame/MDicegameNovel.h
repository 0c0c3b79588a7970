// @file Master row MDicegameNovel of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameNovel {
  int novelId {};  // story (novel) to play
  char novelTitle[256] {};
  int storyType {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int storySeq {};
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameNovel", {
        field("novelId", &MDicegameNovel::novelId),
        field("novelTitle", &MDicegameNovel::novelTitle),
        field("storyType", &MDicegameNovel::storyType),
        field("insertDatetime", &MDicegameNovel::insertDatetime),
        field("storySeq", &MDicegameNovel::storySeq),
        field("eventId", &MDicegameNovel::eventId),
        field("updateDatetime", &MDicegameNovel::updateDatetime),
    }, {"storyType", "storySeq", "eventId"});
    return layout;
  }
};

}  // namespace Data
