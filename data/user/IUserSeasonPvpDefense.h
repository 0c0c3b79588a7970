// @file Cached user row IUserSeasonPvpDefense: the player's defence record in one PvP season, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserSeasonPvpDefense {
  int userId {};
  int defenseWinCountSum {};
  char insertDatetime[256] {};
  int seasonPvpId {};
  int defenseLoseCountSum {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserSeasonPvpDefense> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserSeasonPvpDefense", {
        field("userId", &IUserSeasonPvpDefense::userId),
        field("defenseWinCountSum", &IUserSeasonPvpDefense::defenseWinCountSum),
        field("insertDatetime", &IUserSeasonPvpDefense::insertDatetime),
        field("seasonPvpId", &IUserSeasonPvpDefense::seasonPvpId),
        field("defenseLoseCountSum", &IUserSeasonPvpDefense::defenseLoseCountSum),
        field("updateDatetime", &IUserSeasonPvpDefense::updateDatetime),
    }, {"userId", "seasonPvpId"});
    return layout;
  }
};

}  // namespace Data
