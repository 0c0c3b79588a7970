// @file Master row MDicegameMapGroup of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameMapGroup {
  char manageComment[256] {};  // free note of the data managers; not shown
  int dicegameMapGroupId {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int nextDicegameMapGroupId {};  // map group that follows
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameMapGroup> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameMapGroup", {
        field("manageComment", &MDicegameMapGroup::manageComment),
        field("dicegameMapGroupId", &MDicegameMapGroup::dicegameMapGroupId),
        field("insertDatetime", &MDicegameMapGroup::insertDatetime),
        field("nextDicegameMapGroupId", &MDicegameMapGroup::nextDicegameMapGroupId),
        field("eventId", &MDicegameMapGroup::eventId),
        field("updateDatetime", &MDicegameMapGroup::updateDatetime),
    }, {"dicegameMapGroupId", "eventId"});
    return layout;
  }
};

}  // namespace Data
