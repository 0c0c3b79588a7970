// @file Master row MEventCharacter of the event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventCharacter {
  char manageComment[256] {};
  char insertDatetime[256] {};
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};
  int characterId {};  // character
};

namespace Data {

template <>
struct MasterRowLayout<MEventCharacter> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventCharacter", {
        field("manageComment", &MEventCharacter::manageComment),
        field("insertDatetime", &MEventCharacter::insertDatetime),
        field("eventId", &MEventCharacter::eventId),
        field("updateDatetime", &MEventCharacter::updateDatetime),
        field("characterId", &MEventCharacter::characterId),
    }, {"eventId", "characterId"});
    return layout;
  }
};

}  // namespace Data
