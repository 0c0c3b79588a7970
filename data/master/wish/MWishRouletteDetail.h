// @file Master row MWishRouletteDetail of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishRouletteDetail {
  int rouletteGroupId {};
  char insertDatetime[256] {};
  int rewardGroupId {};
  int internalNo {};
  char updateDatetime[256] {};
  char imagePath[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishRouletteDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishRouletteDetail", {
        field("rouletteGroupId", &MWishRouletteDetail::rouletteGroupId),
        field("insertDatetime", &MWishRouletteDetail::insertDatetime),
        field("rewardGroupId", &MWishRouletteDetail::rewardGroupId),
        field("internalNo", &MWishRouletteDetail::internalNo),
        field("updateDatetime", &MWishRouletteDetail::updateDatetime),
        field("imagePath", &MWishRouletteDetail::imagePath),
    }, {});
    return layout;
  }
};

}  // namespace Data
