// @file Master row MDicegameMapDecoration of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameMapDecoration {
  char updateDatetime[256] {};  // date-time text of the row's last change
  float massX {};  // position, x
  char insertDatetime[256] {};  // date-time text of the row's creation
  int dicegameMapId {};
  int eventId {};  // event the row belongs to
  float massY {};  // position, y
  char resourceId[256] {};
  int resourceType {};
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameMapDecoration> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameMapDecoration", {
        field("updateDatetime", &MDicegameMapDecoration::updateDatetime),
        field("massX", &MDicegameMapDecoration::massX),
        field("insertDatetime", &MDicegameMapDecoration::insertDatetime),
        field("dicegameMapId", &MDicegameMapDecoration::dicegameMapId),
        field("eventId", &MDicegameMapDecoration::eventId),
        field("massY", &MDicegameMapDecoration::massY),
        field("resourceId", &MDicegameMapDecoration::resourceId),
        field("resourceType", &MDicegameMapDecoration::resourceType),
    }, {"massX", "dicegameMapId", "eventId", "massY"});
    return layout;
  }
};

}  // namespace Data
