// @file Master row MQuestChapterBurstGroup of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Links a burst group to a chapter with a rate, one row per pairing, and maps the row to its
// columns.
struct MQuestChapterBurstGroup {
  int chapterId {};
  char insertDatetime[256] {};
  int chapterBurstGroupId {};
  char updateDatetime[256] {};
  float chapterRate {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestChapterBurstGroup> {
  static const TableLayout& get() {
    // The final list starts with the group, not with chapterId as the members do; group 4 can thus
    // hold chapters 1 and 2 as (4, 1) and (4, 2).
    static const TableLayout layout("MQuestChapterBurstGroup", {
        field("chapterId", &MQuestChapterBurstGroup::chapterId),
        field("insertDatetime", &MQuestChapterBurstGroup::insertDatetime),
        field("chapterBurstGroupId", &MQuestChapterBurstGroup::chapterBurstGroupId),
        field("updateDatetime", &MQuestChapterBurstGroup::updateDatetime),
        field("chapterRate", &MQuestChapterBurstGroup::chapterRate),
    }, {"chapterBurstGroupId", "chapterId"});
    return layout;
  }
};

}  // namespace Data
