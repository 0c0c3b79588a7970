// @file Master row MStampcardSelectInfo of the stamp-card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds the description of one choice and exposes its columns by name through a shared layout. The
// choice is identified by numbers that recur in the other selection rows.
struct MStampcardSelectInfo {
  int dispNo {};
  int selectNo {};
  int stampcardId {};
  // MStampcardSelectReward also has this column and selectNo, so the pair (10, 2) links a
  // description to its rewards.
  int selectRewardGroupId {};
  char description[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MStampcardSelectInfo> {
  static const TableLayout& get() {
    static const TableLayout layout("MStampcardSelectInfo", {
        field("dispNo", &MStampcardSelectInfo::dispNo),
        field("selectNo", &MStampcardSelectInfo::selectNo),
        field("stampcardId", &MStampcardSelectInfo::stampcardId),
        field("selectRewardGroupId", &MStampcardSelectInfo::selectRewardGroupId),
        field("description", &MStampcardSelectInfo::description),
    }, {});
    return layout;
  }
};

}  // namespace Data
