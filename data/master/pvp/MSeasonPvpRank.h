// @file Master row MSeasonPvpRank of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one season rank with its ticket amounts for a win and a loss and its rating point for
// the next season, plus the matching column layout.
struct MSeasonPvpRank {
  int winPvpTicket {};
  int seasonPvpRank {};
  char insertDatetime[256] {};
  int losePvpTicket {};
  int nextSeasonRatingPoint {};
  char updateDatetime[256] {};
  char name[256] {};
  // Limited to 255 bytes and a terminator, like the name; longer text needs a bigger array here.
  char comment[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MSeasonPvpRank> {
  static const TableLayout& get() {
    // Unlike MPvpRank, whose final list is empty, this table names its rank column there.
    static const TableLayout layout("MSeasonPvpRank", {
        field("winPvpTicket", &MSeasonPvpRank::winPvpTicket),
        field("seasonPvpRank", &MSeasonPvpRank::seasonPvpRank),
        field("insertDatetime", &MSeasonPvpRank::insertDatetime),
        field("losePvpTicket", &MSeasonPvpRank::losePvpTicket),
        field("nextSeasonRatingPoint", &MSeasonPvpRank::nextSeasonRatingPoint),
        field("updateDatetime", &MSeasonPvpRank::updateDatetime),
        field("name", &MSeasonPvpRank::name),
        field("comment", &MSeasonPvpRank::comment),
    }, {"seasonPvpRank"});
    return layout;
  }
};

}  // namespace Data
