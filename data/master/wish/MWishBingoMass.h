// @file Master row MWishBingoMass of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one square of a bingo sheet and describes its columns for the table code. It has no
// eventId; bingoSheetId is the field it shares with MWishBingoSheet, and clearConditionId the one
// it shares with MWishBingoMassClearCondition.
struct MWishBingoMass {
  int massNo {};
  int clearConditionId {};
  char insertDatetime[256] {};
  int bingoSheetId {};
  char updateDatetime[256] {};
  // Stays 0 in a row that has not been filled.
  int defaultClearFlg {};  // flag, 0 or 1
};

namespace Data {

template <>
struct MasterRowLayout<MWishBingoMass> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishBingoMass", {
        field("massNo", &MWishBingoMass::massNo),
        field("clearConditionId", &MWishBingoMass::clearConditionId),
        field("insertDatetime", &MWishBingoMass::insertDatetime),
        field("bingoSheetId", &MWishBingoMass::bingoSheetId),
        field("updateDatetime", &MWishBingoMass::updateDatetime),
        field("defaultClearFlg", &MWishBingoMass::defaultClearFlg),
    }, {});
    return layout;
  }
};

}  // namespace Data
