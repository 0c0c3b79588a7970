// @file Master row MStampcardSelect of the stamp-card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MStampcardSelect {
  int stampcardId {};
  int selectRewardGroupId {};
  int dayCount {};
  int internalNo {};
};

namespace Data {

template <>
struct MasterRowLayout<MStampcardSelect> {
  static const TableLayout& get() {
    static const TableLayout layout("MStampcardSelect", {
        field("stampcardId", &MStampcardSelect::stampcardId),
        field("selectRewardGroupId", &MStampcardSelect::selectRewardGroupId),
        field("dayCount", &MStampcardSelect::dayCount),
        field("internalNo", &MStampcardSelect::internalNo),
    }, {});
    return layout;
  }
};

}  // namespace Data
