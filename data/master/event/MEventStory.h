// @file Master row MEventStory of the event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventStory {
  char manageComment[256] {};
  char displayStartDatetime[256] {};  // date-time from which the story is shown
  char insertDatetime[256] {};
  char bannerImagePath[256] {};  // banner image file path
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MEventStory> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventStory", {
        field("manageComment", &MEventStory::manageComment),
        field("displayStartDatetime", &MEventStory::displayStartDatetime),
        field("insertDatetime", &MEventStory::insertDatetime),
        field("bannerImagePath", &MEventStory::bannerImagePath),
        field("eventId", &MEventStory::eventId),
        field("updateDatetime", &MEventStory::updateDatetime),
    }, {"eventId"});
    return layout;
  }
};

}  // namespace Data
