// @file Master row MRaidNovel of the raid master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one story of a raid event, with its title, its place in the sequence and its clear
// condition text, and maps the columns to members.
struct MRaidNovel {
  int novelId {};
  char novelTitle[256] {};
  int raidQuestId {};
  int storyType {};
  char insertDatetime[256] {};
  // Third in the layout's closing list after eventId and storyType, so story 2 of type 1 in event
  // 30 reads as (30, 1, 2), whichever novelId or raidQuestId the row carries.
  int storySeq {};
  char clearConditionText[256] {};
  int eventId {};
  char updateDatetime[256] {};
  int bossSubjugationCount {};
};

namespace Data {

template <>
struct MasterRowLayout<MRaidNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MRaidNovel", {
        field("novelId", &MRaidNovel::novelId),
        field("novelTitle", &MRaidNovel::novelTitle),
        field("raidQuestId", &MRaidNovel::raidQuestId),
        field("storyType", &MRaidNovel::storyType),
        field("insertDatetime", &MRaidNovel::insertDatetime),
        field("storySeq", &MRaidNovel::storySeq),
        field("clearConditionText", &MRaidNovel::clearConditionText),
        field("eventId", &MRaidNovel::eventId),
        field("updateDatetime", &MRaidNovel::updateDatetime),
        field("bossSubjugationCount", &MRaidNovel::bossSubjugationCount),
    }, {"eventId", "storyType", "storySeq"});
    return layout;
  }
};

}  // namespace Data
