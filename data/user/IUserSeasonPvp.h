// @file Cached user row IUserSeasonPvp: the player's current season rank, one row per player, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserSeasonPvp {
  int userId {};
  int seasonPvpRank {};  // seasonPvpRank of MSeasonPvpRank
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserSeasonPvp> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserSeasonPvp", {
        field("userId", &IUserSeasonPvp::userId),
        field("seasonPvpRank", &IUserSeasonPvp::seasonPvpRank),
        field("insertDatetime", &IUserSeasonPvp::insertDatetime),
        field("updateDatetime", &IUserSeasonPvp::updateDatetime),
    }, {"userId"});
    return layout;
  }
};

}  // namespace Data
