// @file Master row MChronologicalStoryGroup of the story catalogue master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MChronologicalStoryGroup {
  int chronologicalGroupId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char name[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MChronologicalStoryGroup> {
  static const TableLayout& get() {
    static const TableLayout layout("MChronologicalStoryGroup", {
        field("chronologicalGroupId", &MChronologicalStoryGroup::chronologicalGroupId),
        field("insertDatetime", &MChronologicalStoryGroup::insertDatetime),
        field("updateDatetime", &MChronologicalStoryGroup::updateDatetime),
        field("name", &MChronologicalStoryGroup::name),
    }, {"chronologicalGroupId"});
    return layout;
  }
};

}  // namespace Data
