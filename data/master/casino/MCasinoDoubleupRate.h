// @file Master row MCasinoDoubleupRate of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCasinoDoubleupRate {
  float rate {};
  unsigned int doubleupOddsId {};
  int reserved {};  // no column fills it (0 in every loaded row)
  int doubleupResultType {};
  char insertDatetime[260] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCasinoDoubleupRate> {
  static const TableLayout& get() {
    static const TableLayout layout("MCasinoDoubleupRate", {
        field("rate", &MCasinoDoubleupRate::rate),
        field("doubleupOddsId", &MCasinoDoubleupRate::doubleupOddsId),
        unfilledField("reserved", &MCasinoDoubleupRate::reserved),
        field("doubleupResultType", &MCasinoDoubleupRate::doubleupResultType),
        field("insertDatetime", &MCasinoDoubleupRate::insertDatetime),
        field("updateDatetime", &MCasinoDoubleupRate::updateDatetime),
    }, {"doubleupOddsId", "doubleupResultType"});
    return layout;
  }
};

}  // namespace Data
