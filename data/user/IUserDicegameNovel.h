// @file Cached user row IUserDicegameNovel: one dice-event story the player has reached, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserDicegameNovel {
  int userId {};
  int storyType {};
  char insertDatetime[256] {};
  int storySeq {};  // the story's place in its kind
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserDicegameNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserDicegameNovel", {
        field("userId", &IUserDicegameNovel::userId),
        field("storyType", &IUserDicegameNovel::storyType),
        field("insertDatetime", &IUserDicegameNovel::insertDatetime),
        field("storySeq", &IUserDicegameNovel::storySeq),
        field("eventId", &IUserDicegameNovel::eventId),
        field("updateDatetime", &IUserDicegameNovel::updateDatetime),
    }, {"userId", "eventId", "storyType", "storySeq"});
    return layout;
  }
};

}  // namespace Data
