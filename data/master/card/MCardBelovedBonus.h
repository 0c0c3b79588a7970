// @file Master row MCardBelovedBonus of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row of offense and defense bonus coefficients for a bonus id and point limen, and the
// layout that loads it. Nothing here combines the base and add values; they are only carried to
// the reader.
struct MCardBelovedBonus {
  int cardBelovedPointLimen {};
  float offenseBonusCoefficientAdd {};
  float offenseBonusCoefficientBase {};
  int cardBelovedBonusId {};
  // Wider than the 64 bytes used in many other rows; field() deduces the width from the array, so
  // resizing it needs no change in the layout.
  char insertDatetime[256] {};
  float defenseBonusCoefficientBase {};
  int cardBelovedAnimationType {};
  float defenseBonusCoefficientAdd {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardBelovedBonus> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardBelovedBonus", {
        field("cardBelovedPointLimen", &MCardBelovedBonus::cardBelovedPointLimen),
        field("offenseBonusCoefficientAdd", &MCardBelovedBonus::offenseBonusCoefficientAdd),
        field("offenseBonusCoefficientBase", &MCardBelovedBonus::offenseBonusCoefficientBase),
        field("cardBelovedBonusId", &MCardBelovedBonus::cardBelovedBonusId),
        field("insertDatetime", &MCardBelovedBonus::insertDatetime),
        field("defenseBonusCoefficientBase", &MCardBelovedBonus::defenseBonusCoefficientBase),
        field("cardBelovedAnimationType", &MCardBelovedBonus::cardBelovedAnimationType),
        field("defenseBonusCoefficientAdd", &MCardBelovedBonus::defenseBonusCoefficientAdd),
        field("updateDatetime", &MCardBelovedBonus::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
