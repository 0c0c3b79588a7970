// @file Master row MCardPowerupResultRate of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Keeps two float factors for a result type in a flat row and publishes the members, by name and
// pointer, through a single shared layout.
struct MCardPowerupResultRate {
  int powerupResultType {};
  // Fractional, unlike the int rate in MSuperCooperationSkillAnimationOdds, so the two cannot be
  // handled by the same typed code.
  float rate {};
  float effectRate {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardPowerupResultRate> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardPowerupResultRate", {
        field("powerupResultType", &MCardPowerupResultRate::powerupResultType),
        field("rate", &MCardPowerupResultRate::rate),
        field("effectRate", &MCardPowerupResultRate::effectRate),
        field("insertDatetime", &MCardPowerupResultRate::insertDatetime),
        field("updateDatetime", &MCardPowerupResultRate::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
