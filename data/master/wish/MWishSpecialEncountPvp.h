// @file Master row MWishSpecialEncountPvp of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishSpecialEncountPvp {
  char endDate[256] {};
  int baseRouletteGauge {};
  char startDate[256] {};
  char insertDatetime[256] {};
  int encountPvpId {};
  char updateDatetime[256] {};
  float specialRate {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishSpecialEncountPvp> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishSpecialEncountPvp", {
        field("endDate", &MWishSpecialEncountPvp::endDate),
        field("baseRouletteGauge", &MWishSpecialEncountPvp::baseRouletteGauge),
        field("startDate", &MWishSpecialEncountPvp::startDate),
        field("insertDatetime", &MWishSpecialEncountPvp::insertDatetime),
        field("encountPvpId", &MWishSpecialEncountPvp::encountPvpId),
        field("updateDatetime", &MWishSpecialEncountPvp::updateDatetime),
        field("specialRate", &MWishSpecialEncountPvp::specialRate),
    }, {});
    return layout;
  }
};

}  // namespace Data
