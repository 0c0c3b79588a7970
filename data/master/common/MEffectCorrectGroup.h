// @file Master row MEffectCorrectGroup of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEffectCorrectGroup {
  char manageComment[256] {};
  int effectCorrectGroupId {};  // group id
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int effectCorrectId {};  // member correction (effectCorrectId of MEffectCorrect)
};

namespace Data {

template <>
struct MasterRowLayout<MEffectCorrectGroup> {
  static const TableLayout& get() {
    static const TableLayout layout("MEffectCorrectGroup", {
        field("manageComment", &MEffectCorrectGroup::manageComment),
        field("effectCorrectGroupId", &MEffectCorrectGroup::effectCorrectGroupId),
        field("insertDatetime", &MEffectCorrectGroup::insertDatetime),
        field("updateDatetime", &MEffectCorrectGroup::updateDatetime),
        field("effectCorrectId", &MEffectCorrectGroup::effectCorrectId),
    }, {});
    return layout;
  }
};

}  // namespace Data
