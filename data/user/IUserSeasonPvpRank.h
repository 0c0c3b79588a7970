// @file Cached user row IUserSeasonPvpRank: the player's standing in one PvP season, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserSeasonPvpRank {
  int userId {};
  int maxRatingCount {};  // highest rating count reached in the season
  int ratingCount {};  // current rating count: the season's crowns
  char insertDatetime[256] {};
  int offenseWinCountSum {};  // attacks won in the season
  int seasonPvpId {};
  char updateDatetime[256] {};
  int rewardFlg {};
  int offenseLoseCountSum {};  // attacks lost in the season
};

namespace Data {

template <>
struct MasterRowLayout<IUserSeasonPvpRank> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserSeasonPvpRank", {
        field("userId", &IUserSeasonPvpRank::userId),
        field("maxRatingCount", &IUserSeasonPvpRank::maxRatingCount),
        field("ratingCount", &IUserSeasonPvpRank::ratingCount),
        field("insertDatetime", &IUserSeasonPvpRank::insertDatetime),
        field("offenseWinCountSum", &IUserSeasonPvpRank::offenseWinCountSum),
        field("seasonPvpId", &IUserSeasonPvpRank::seasonPvpId),
        field("updateDatetime", &IUserSeasonPvpRank::updateDatetime),
        field("rewardFlg", &IUserSeasonPvpRank::rewardFlg),
        field("offenseLoseCountSum", &IUserSeasonPvpRank::offenseLoseCountSum),
    }, {"userId", "seasonPvpId"});
    return layout;
  }
};

}  // namespace Data
