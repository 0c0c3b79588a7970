// @file Master row MWishRoulette of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishRoulette {
  int rouletteGroupId {};
  int requiredGauge {};
  int totalCount {};
  char insertDatetime[256] {};
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishRoulette> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishRoulette", {
        field("rouletteGroupId", &MWishRoulette::rouletteGroupId),
        field("requiredGauge", &MWishRoulette::requiredGauge),
        field("totalCount", &MWishRoulette::totalCount),
        field("insertDatetime", &MWishRoulette::insertDatetime),
        field("eventId", &MWishRoulette::eventId),
        field("updateDatetime", &MWishRoulette::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
