// @file Master row MDicegameMass of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameMass {
  int massId {};  // square id
  char updateDatetime[256] {};  // date-time text of the row's last change
  float massX {};  // square position, x
  int massEventType {};  // kind of square event
  char insertDatetime[256] {};  // date-time text of the row's creation
  int massEventValue {};  // value of that event
  int dicegameMapId {};
  float feverModeRate {};  // fever-mode rate of the square
  int absoluteFlg {};
  float massY {};  // square position, y
  int nextMassId {};  // square that follows
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameMass> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameMass", {
        field("massId", &MDicegameMass::massId),
        field("updateDatetime", &MDicegameMass::updateDatetime),
        field("massX", &MDicegameMass::massX),
        field("massEventType", &MDicegameMass::massEventType),
        field("insertDatetime", &MDicegameMass::insertDatetime),
        field("massEventValue", &MDicegameMass::massEventValue),
        field("dicegameMapId", &MDicegameMass::dicegameMapId),
        field("feverModeRate", &MDicegameMass::feverModeRate),
        field("absoluteFlg", &MDicegameMass::absoluteFlg),
        field("massY", &MDicegameMass::massY),
        field("nextMassId", &MDicegameMass::nextMassId),
    }, {"massId", "dicegameMapId"});
    return layout;
  }
};

}  // namespace Data
