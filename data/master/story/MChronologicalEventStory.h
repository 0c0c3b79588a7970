// @file Master row MChronologicalEventStory of the story catalogue master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Places an event in the story catalogue as a flat row and names its columns in a layout created
// on first use. Novels and the event are referred to by number.
struct MChronologicalEventStory {
  char title[256] {};
  int afterNovelId {};
  char insertDatetime[256] {};
  int eventId {};
  int beforeNovelId {};
  char updateDatetime[256] {};
  int viewOrder {};
};

namespace Data {

template <>
struct MasterRowLayout<MChronologicalEventStory> {
  static const TableLayout& get() {
    // The closing list pairs eventId with viewOrder: rows (5, 1) and (5, 2) share an event but
    // differ as a pair. Both strings must match names in the field list.
    static const TableLayout layout("MChronologicalEventStory", {
        field("title", &MChronologicalEventStory::title),
        field("afterNovelId", &MChronologicalEventStory::afterNovelId),
        field("insertDatetime", &MChronologicalEventStory::insertDatetime),
        field("eventId", &MChronologicalEventStory::eventId),
        field("beforeNovelId", &MChronologicalEventStory::beforeNovelId),
        field("updateDatetime", &MChronologicalEventStory::updateDatetime),
        field("viewOrder", &MChronologicalEventStory::viewOrder),
    }, {"eventId", "viewOrder"});
    return layout;
  }
};

}  // namespace Data
