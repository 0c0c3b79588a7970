// @file Master row MQuestCardVariety of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one card that can drop in a chapter, with its drop rate and round type, and maps the
// row to its columns.
struct MQuestCardVariety {
  int cardId {};
  int chapterId {};
  int chapterType {};
  int seqNo {};
  int dropRoundType {};
  char insertDatetime[256] {};
  int questCardVarietyId {};
  // A float whose scale is not fixed by this row, so check the code that reads it before changing
  // stored values.
  float dropRate {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestCardVariety> {
  static const TableLayout& get() {
    // The row has its own id in the final list, which leaves cardId free to repeat, for instance
    // for one card in two chapters.
    static const TableLayout layout("MQuestCardVariety", {
        field("cardId", &MQuestCardVariety::cardId),
        field("chapterId", &MQuestCardVariety::chapterId),
        field("chapterType", &MQuestCardVariety::chapterType),
        field("seqNo", &MQuestCardVariety::seqNo),
        field("dropRoundType", &MQuestCardVariety::dropRoundType),
        field("insertDatetime", &MQuestCardVariety::insertDatetime),
        field("questCardVarietyId", &MQuestCardVariety::questCardVarietyId),
        field("dropRate", &MQuestCardVariety::dropRate),
        field("updateDatetime", &MQuestCardVariety::updateDatetime),
    }, {"questCardVarietyId"});
    return layout;
  }
};

}  // namespace Data
