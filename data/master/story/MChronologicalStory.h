// @file Master row MChronologicalStory of the story catalogue master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a catalogue entry as a flat row with its texts stored inline, and the layout that names
// its columns. It stands between the group rows and the main-story rows, sharing one id column
// with each.
struct MChronologicalStory {
  // Also the column that MChronologicalStoryGroup lists alone, so many entries can carry the same
  // group number.
  int chronologicalGroupId {};
  int storyType {};
  int chronologicalId {};
  char insertDatetime[256] {};
  char title[256] {};
  char bannerImagePath[256] {};
  // Kept as text, so a numeric content would have to be parsed by the reader.
  char value[256] {};
  char addDatetime[256] {};
  char updateDatetime[256] {};
  int viewOrder {};
};

namespace Data {

template <>
struct MasterRowLayout<MChronologicalStory> {
  static const TableLayout& get() {
    static const TableLayout layout("MChronologicalStory", {
        field("chronologicalGroupId", &MChronologicalStory::chronologicalGroupId),
        field("storyType", &MChronologicalStory::storyType),
        field("chronologicalId", &MChronologicalStory::chronologicalId),
        field("insertDatetime", &MChronologicalStory::insertDatetime),
        field("title", &MChronologicalStory::title),
        field("bannerImagePath", &MChronologicalStory::bannerImagePath),
        field("value", &MChronologicalStory::value),
        field("addDatetime", &MChronologicalStory::addDatetime),
        field("updateDatetime", &MChronologicalStory::updateDatetime),
        field("viewOrder", &MChronologicalStory::viewOrder),
    }, {"chronologicalId"});
    return layout;
  }
};

}  // namespace Data
