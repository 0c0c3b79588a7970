// @file Master row MStampcardRewardDetail of the stamp-card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row for a single reward entry and the layout that names its columns. Rows carry
// numbers for the card, day and reward rather than pointers, so they can be loaded independently
// of other tables.
struct MStampcardRewardDetail {
  int stampcardId {};
  int count {};
  char insertDatetime[64] {};
  int dayCount {};
  // Tells apart rows with the same stampcardId and dayCount, which a day with several rewards
  // would have.
  int internalNo {};
  char description[256] {};
  int rewardType {};
  char updateDatetime[64] {};
  int selectFlg {};  // flag, 0 or 1
  int rewardId {};
};

namespace Data {

// The row type is global but the primary template belongs to Data, so the specialisation must stay
// inside this namespace.
template <>
struct MasterRowLayout<MStampcardRewardDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("MStampcardRewardDetail", {
        field("stampcardId", &MStampcardRewardDetail::stampcardId),
        field("count", &MStampcardRewardDetail::count),
        field("insertDatetime", &MStampcardRewardDetail::insertDatetime),
        field("dayCount", &MStampcardRewardDetail::dayCount),
        field("internalNo", &MStampcardRewardDetail::internalNo),
        field("description", &MStampcardRewardDetail::description),
        field("rewardType", &MStampcardRewardDetail::rewardType),
        field("updateDatetime", &MStampcardRewardDetail::updateDatetime),
        field("selectFlg", &MStampcardRewardDetail::selectFlg),
        field("rewardId", &MStampcardRewardDetail::rewardId),
    }, {});
    return layout;
  }
};

}  // namespace Data
