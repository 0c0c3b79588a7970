// @file Master row MWishBingoBonus of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one bonus row, where bonusPoint goes with a bingoCount inside a bingoBonusGroupId, and
// lists its columns for the table code. MWishBingo carries a field of the same group name.
struct MWishBingoBonus {
  int bonusPoint {};
  char insertDatetime[256] {};
  int bingoCount {};
  int bingoBonusGroupId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishBingoBonus> {
  static const TableLayout& get() {
    // Built once, on the first call, and the same object is returned after that.
    static const TableLayout layout("MWishBingoBonus", {
        field("bonusPoint", &MWishBingoBonus::bonusPoint),
        field("insertDatetime", &MWishBingoBonus::insertDatetime),
        field("bingoCount", &MWishBingoBonus::bingoCount),
        field("bingoBonusGroupId", &MWishBingoBonus::bingoBonusGroupId),
        field("updateDatetime", &MWishBingoBonus::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
