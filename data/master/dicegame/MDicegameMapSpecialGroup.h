// @file Master row of the dice-game map groups that an event opens for a period, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameMapSpecialGroup {
  char endDatetime[256] {};  // end of the period, date-time text
  int dicegameMapGroupId {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};  // date-time text of the row's last change
  char startDatetime[256] {};  // start of the period, date-time text
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameMapSpecialGroup> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameMapSpecialGroup", {
        field("endDatetime", &MDicegameMapSpecialGroup::endDatetime),
        field("dicegameMapGroupId", &MDicegameMapSpecialGroup::dicegameMapGroupId),
        field("insertDatetime", &MDicegameMapSpecialGroup::insertDatetime),
        field("eventId", &MDicegameMapSpecialGroup::eventId),
        field("updateDatetime", &MDicegameMapSpecialGroup::updateDatetime),
        field("startDatetime", &MDicegameMapSpecialGroup::startDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
