// @file Master row MSeasonPvpRatingReward of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one rating reward of a season, and binds its columns to the members that store them.
struct MSeasonPvpRatingReward {
  int recommendFlg {};
  int pt {};
  int count {};
  char insertDatetime[256] {};
  int rewardType {};
  // Last of the columns named in the layout's final list, where it separates rows whose first two
  // listed values are equal.
  int internalNo {};
  int seasonPvpId {};
  char updateDatetime[256] {};
  int rewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MSeasonPvpRatingReward> {
  static const TableLayout& get() {
    // Each string is paired by hand with a member pointer; the pointer is checked by the compiler,
    // the string is not, so a typing mistake in a name shows up only at run time.
    static const TableLayout layout("MSeasonPvpRatingReward", {
        field("recommendFlg", &MSeasonPvpRatingReward::recommendFlg),
        field("pt", &MSeasonPvpRatingReward::pt),
        field("count", &MSeasonPvpRatingReward::count),
        field("insertDatetime", &MSeasonPvpRatingReward::insertDatetime),
        field("rewardType", &MSeasonPvpRatingReward::rewardType),
        field("internalNo", &MSeasonPvpRatingReward::internalNo),
        field("seasonPvpId", &MSeasonPvpRatingReward::seasonPvpId),
        field("updateDatetime", &MSeasonPvpRatingReward::updateDatetime),
        field("rewardId", &MSeasonPvpRatingReward::rewardId),
    }, {"seasonPvpId", "pt", "internalNo"});
    return layout;
  }
};

}  // namespace Data
