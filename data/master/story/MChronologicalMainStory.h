// @file Master row MChronologicalMainStory of the story catalogue master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row that attaches main-story material to a catalogue entry, together with its column
// layout. One entry can have several such rows, told apart by their order number.
struct MChronologicalMainStory {
  int chapterId {};
  int mainMissionId {};
  int mainStoryType {};
  int questNovelType {};
  // MChronologicalStory has the same column and lists it alone, whereas here it is listed with
  // viewOrder. Entry 4 could thus have rows (4, 1) and (4, 2).
  int chronologicalId {};
  char insertDatetime[256] {};
  int questAreaId {};
  char updateDatetime[256] {};
  int viewOrder {};
};

namespace Data {

template <>
struct MasterRowLayout<MChronologicalMainStory> {
  static const TableLayout& get() {
    // Names are bound to members by pointer, so the order of the struct's members can change
    // without breaking the binding.
    static const TableLayout layout("MChronologicalMainStory", {
        field("chapterId", &MChronologicalMainStory::chapterId),
        field("mainMissionId", &MChronologicalMainStory::mainMissionId),
        field("mainStoryType", &MChronologicalMainStory::mainStoryType),
        field("questNovelType", &MChronologicalMainStory::questNovelType),
        field("chronologicalId", &MChronologicalMainStory::chronologicalId),
        field("insertDatetime", &MChronologicalMainStory::insertDatetime),
        field("questAreaId", &MChronologicalMainStory::questAreaId),
        field("updateDatetime", &MChronologicalMainStory::updateDatetime),
        field("viewOrder", &MChronologicalMainStory::viewOrder),
    }, {"chronologicalId", "viewOrder"});
    return layout;
  }
};

}  // namespace Data
