// @file Master row IUserWishTreasureHunt of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// The server's cached wish state, kept in the master database and read like a master table.
struct IUserWishTreasureHunt {
  int userId {};
  int remainingSpecialBoxCount {};
  int roundId {};
  char insertDatetime[256] {};
  int remainingNormalCount {};
  int treasureHuntGroupId {};
  int eventId {};
  char updateDatetime[256] {};
  int boxCount {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserWishTreasureHunt> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserWishTreasureHunt", {
        field("userId", &IUserWishTreasureHunt::userId),
        field("remainingSpecialBoxCount", &IUserWishTreasureHunt::remainingSpecialBoxCount),
        field("roundId", &IUserWishTreasureHunt::roundId),
        field("insertDatetime", &IUserWishTreasureHunt::insertDatetime),
        field("remainingNormalCount", &IUserWishTreasureHunt::remainingNormalCount),
        field("treasureHuntGroupId", &IUserWishTreasureHunt::treasureHuntGroupId),
        field("eventId", &IUserWishTreasureHunt::eventId),
        field("updateDatetime", &IUserWishTreasureHunt::updateDatetime),
        field("boxCount", &IUserWishTreasureHunt::boxCount),
    }, {"eventId", "userId"});
    return layout;
  }
};

}  // namespace Data
