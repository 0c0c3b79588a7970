// @file Master row MCardPowerupDifferentRarityPoint of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Pairs a whole-number difference with a fractional point value in a flat row, and exposes its
// four members to generic table code through a static layout.
struct MCardPowerupDifferentRarityPoint {
  // A float, so fractions such as 0.5 survive; reading it into an int would cut that to 0.
  float differentRarityPoint {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
  int differentRarityNum {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardPowerupDifferentRarityPoint> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardPowerupDifferentRarityPoint", {
        field("differentRarityPoint", &MCardPowerupDifferentRarityPoint::differentRarityPoint),
        field("insertDatetime", &MCardPowerupDifferentRarityPoint::insertDatetime),
        field("updateDatetime", &MCardPowerupDifferentRarityPoint::updateDatetime),
        field("differentRarityNum", &MCardPowerupDifferentRarityPoint::differentRarityNum),
    }, {});
    return layout;
  }
};

}  // namespace Data
