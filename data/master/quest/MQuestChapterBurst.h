// @file Master row MQuestChapterBurst of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MQuestChapterBurst {
  int chapterId {};
  char insertDatetime[256] {};
  int limitSeconds {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestChapterBurst> {
  static const TableLayout& get() {
    static const TableLayout layout("MQuestChapterBurst", {
        field("chapterId", &MQuestChapterBurst::chapterId),
        field("insertDatetime", &MQuestChapterBurst::insertDatetime),
        field("limitSeconds", &MQuestChapterBurst::limitSeconds),
        field("updateDatetime", &MQuestChapterBurst::updateDatetime),
    }, {"chapterId"});
    return layout;
  }
};

}  // namespace Data
