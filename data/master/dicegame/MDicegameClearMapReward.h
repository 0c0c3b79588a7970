// @file Master row MDicegameClearMapReward of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameClearMapReward {
  char insertDatetime[256] {};  // date-time text of the row's creation
  int rewardGroupId {};
  int clearMapCount {};  // number of cleared maps
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameClearMapReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameClearMapReward", {
        field("insertDatetime", &MDicegameClearMapReward::insertDatetime),
        field("rewardGroupId", &MDicegameClearMapReward::rewardGroupId),
        field("clearMapCount", &MDicegameClearMapReward::clearMapCount),
        field("eventId", &MDicegameClearMapReward::eventId),
        field("updateDatetime", &MDicegameClearMapReward::updateDatetime),
    }, {"clearMapCount", "eventId"});
    return layout;
  }
};

}  // namespace Data
