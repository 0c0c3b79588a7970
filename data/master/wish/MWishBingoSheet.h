// @file Master row MWishBingoSheet of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one bingo sheet row and describes its columns for the table code. It links two ids:
// bingoSheetGroupId, also in MWishBingo, and bingoSheetId, also in MWishBingoMass.
struct MWishBingoSheet {
  int displayNo {};
  char insertDatetime[256] {};
  int bingoSheetGroupId {};
  int bingoSheetId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishBingoSheet> {
  // Returns a reference to a static object, so it stays valid after the call.
  static const TableLayout& get() {
    static const TableLayout layout("MWishBingoSheet", {
        field("displayNo", &MWishBingoSheet::displayNo),
        field("insertDatetime", &MWishBingoSheet::insertDatetime),
        field("bingoSheetGroupId", &MWishBingoSheet::bingoSheetGroupId),
        field("bingoSheetId", &MWishBingoSheet::bingoSheetId),
        field("updateDatetime", &MWishBingoSheet::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
