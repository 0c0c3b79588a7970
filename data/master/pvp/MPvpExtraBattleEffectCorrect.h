// @file Master row MPvpExtraBattleEffectCorrect of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries one row that ties an effectCorrectGroupId to a start and an end datetime, and supplies
// the name-to-member mapping for that row type.
struct MPvpExtraBattleEffectCorrect {
  char endDatetime[256] {};
  int effectCorrectGroupId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char startDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPvpExtraBattleEffectCorrect> {
  static const TableLayout& get() {
    // A member left out of this list still compiles but is unknown to the layout, so a new column
    // needs both a member above and an entry here.
    static const TableLayout layout("MPvpExtraBattleEffectCorrect", {
        field("endDatetime", &MPvpExtraBattleEffectCorrect::endDatetime),
        field("effectCorrectGroupId", &MPvpExtraBattleEffectCorrect::effectCorrectGroupId),
        field("insertDatetime", &MPvpExtraBattleEffectCorrect::insertDatetime),
        field("updateDatetime", &MPvpExtraBattleEffectCorrect::updateDatetime),
        field("startDatetime", &MPvpExtraBattleEffectCorrect::startDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
