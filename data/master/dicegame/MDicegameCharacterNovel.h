// @file Master row MDicegameCharacterNovel of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameCharacterNovel {
  int novelId {};  // story (novel) to play
  char novelTitle[256] {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int storySeq {};
  int successCountConditon {};  // number of successes needed
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};  // date-time text of the row's last change
  int characterId {};  // character
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameCharacterNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameCharacterNovel", {
        field("novelId", &MDicegameCharacterNovel::novelId),
        field("novelTitle", &MDicegameCharacterNovel::novelTitle),
        field("insertDatetime", &MDicegameCharacterNovel::insertDatetime),
        field("storySeq", &MDicegameCharacterNovel::storySeq),
        field("successCountConditon", &MDicegameCharacterNovel::successCountConditon),
        field("eventId", &MDicegameCharacterNovel::eventId),
        field("updateDatetime", &MDicegameCharacterNovel::updateDatetime),
        field("characterId", &MDicegameCharacterNovel::characterId),
    }, {"storySeq", "eventId", "characterId"});
    return layout;
  }
};

}  // namespace Data
