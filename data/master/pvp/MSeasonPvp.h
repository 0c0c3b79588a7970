// @file Master row MSeasonPvp of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines one PvP season: its identifier, its display name and several separate datetimes, all
// reachable by column name through the layout.
struct MSeasonPvp {
  // Datetimes are kept as text in char arrays, so == on two of them compares addresses, not
  // contents; compare the strings or parse them first.
  char startDatetime[256] {};
  char endDatetime[256] {};
  char updateDatetime[256] {};
  char publicEndDatetime[256] {};
  int borderRatingCount {};
  char insertDatetime[256] {};
  char publicStartDatetime[256] {};
  int seasonPvpId {};
  char distributionStartDatetime[256] {};
  char name[256] {};
  int hideRank {};
};

namespace Data {

template <>
struct MasterRowLayout<MSeasonPvp> {
  static const TableLayout& get() {
    // seasonPvpId appears twice, as a field and in the final list; renaming the column means
    // changing both strings, and the compiler checks neither.
    static const TableLayout layout("MSeasonPvp", {
        field("startDatetime", &MSeasonPvp::startDatetime),
        field("endDatetime", &MSeasonPvp::endDatetime),
        field("updateDatetime", &MSeasonPvp::updateDatetime),
        field("publicEndDatetime", &MSeasonPvp::publicEndDatetime),
        field("borderRatingCount", &MSeasonPvp::borderRatingCount),
        field("insertDatetime", &MSeasonPvp::insertDatetime),
        field("publicStartDatetime", &MSeasonPvp::publicStartDatetime),
        field("seasonPvpId", &MSeasonPvp::seasonPvpId),
        field("distributionStartDatetime", &MSeasonPvp::distributionStartDatetime),
        field("name", &MSeasonPvp::name),
        field("hideRank", &MSeasonPvp::hideRank),
    }, {"seasonPvpId"});
    return layout;
  }
};

}  // namespace Data
