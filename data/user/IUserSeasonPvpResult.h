// @file Cached user row IUserSeasonPvpResult: the rank with which the player finished one PvP season, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserSeasonPvpResult {
  int userId {};
  char insertDatetime[256] {};
  int seasonPvpRank {};  // final season rank
  int seasonPvpId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserSeasonPvpResult> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserSeasonPvpResult", {
        field("userId", &IUserSeasonPvpResult::userId),
        field("insertDatetime", &IUserSeasonPvpResult::insertDatetime),
        field("seasonPvpRank", &IUserSeasonPvpResult::seasonPvpRank),
        field("seasonPvpId", &IUserSeasonPvpResult::seasonPvpId),
        field("updateDatetime", &IUserSeasonPvpResult::updateDatetime),
    }, {"userId", "seasonPvpId"});
    return layout;
  }
};

}  // namespace Data
