// @file Cached user row IUserRaidNovel: one raid story recorded for the player, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserRaidNovel {
  int userId {};
  int storyType {};  // storyType of MRaidNovel
  char insertDatetime[256] {};
  int storySeq {};  // storySeq of MRaidNovel
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserRaidNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserRaidNovel", {
        field("userId", &IUserRaidNovel::userId),
        field("storyType", &IUserRaidNovel::storyType),
        field("insertDatetime", &IUserRaidNovel::insertDatetime),
        field("storySeq", &IUserRaidNovel::storySeq),
        field("eventId", &IUserRaidNovel::eventId),
        field("updateDatetime", &IUserRaidNovel::updateDatetime),
    }, {"userId", "eventId", "storyType", "storySeq"});
    return layout;
  }
};

}  // namespace Data
