// @file Master row MQuestNovel of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Links one novel to a chapter, a quest area and a novel type, and maps the columns to those
// members.
struct MQuestNovel {
  int chapterId {};
  // Not in the layout's closing list, so two rows that differ in novelId alone have the same
  // chapterId, questAreaId and questNovelType there.
  int novelId {};
  int questNovelType {};
  int questAreaId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MQuestNovel", {
        field("chapterId", &MQuestNovel::chapterId),
        field("novelId", &MQuestNovel::novelId),
        field("questNovelType", &MQuestNovel::questNovelType),
        field("questAreaId", &MQuestNovel::questAreaId),
        field("insertDatetime", &MQuestNovel::insertDatetime),
        field("updateDatetime", &MQuestNovel::updateDatetime),
    }, {"chapterId", "questAreaId", "questNovelType"});
    return layout;
  }
};

}  // namespace Data
