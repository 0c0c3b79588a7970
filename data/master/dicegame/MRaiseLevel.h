// @file Master row MRaiseLevel of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MRaiseLevel {
  int raiseLevel {};
  int raiseExp {};  // experience needed for the level
  char insertDatetime[256] {};  // date-time text of the row's creation
  int raisePoint {};  // points granted at the level
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MRaiseLevel> {
  static const TableLayout& get() {
    static const TableLayout layout("MRaiseLevel", {
        field("raiseLevel", &MRaiseLevel::raiseLevel),
        field("raiseExp", &MRaiseLevel::raiseExp),
        field("insertDatetime", &MRaiseLevel::insertDatetime),
        field("raisePoint", &MRaiseLevel::raisePoint),
        field("updateDatetime", &MRaiseLevel::updateDatetime),
    }, {"raiseLevel"});
    return layout;
  }
};

}  // namespace Data
