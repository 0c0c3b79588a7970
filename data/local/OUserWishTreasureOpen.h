// @file Device row OUserWishTreasureOpen: one opened treasure box of a wish event's hunt, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct OUserWishTreasureOpen {
  int event_id {};
  int treasure_idx {};  // position of the box in the hunt
  int reward_id {};
  int reward_type {};
  int count {};
};

namespace Data {

template <>
struct MasterRowLayout<OUserWishTreasureOpen> {
  static const TableLayout& get() {
    static const TableLayout layout("OUserWishTreasureOpen", {
        field("event_id", &OUserWishTreasureOpen::event_id),
        field("treasure_idx", &OUserWishTreasureOpen::treasure_idx),
        field("reward_id", &OUserWishTreasureOpen::reward_id),
        field("reward_type", &OUserWishTreasureOpen::reward_type),
        field("count", &OUserWishTreasureOpen::count),
    }, {"event_id", "treasure_idx"});
    return layout;
  }
};

}  // namespace Data
