// @file Master row MElectionDailyRankingPrefigure of the election master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MElectionDailyRankingPrefigure {
  int prefigureRanking {};  // ranking place
  char insertDatetime[256] {};  // date-time text of the row's creation
  int rewardGroupId {};
  int dateCount {};  // day of the election
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MElectionDailyRankingPrefigure> {
  static const TableLayout& get() {
    static const TableLayout layout("MElectionDailyRankingPrefigure", {
        field("prefigureRanking", &MElectionDailyRankingPrefigure::prefigureRanking),
        field("insertDatetime", &MElectionDailyRankingPrefigure::insertDatetime),
        field("rewardGroupId", &MElectionDailyRankingPrefigure::rewardGroupId),
        field("dateCount", &MElectionDailyRankingPrefigure::dateCount),
        field("eventId", &MElectionDailyRankingPrefigure::eventId),
        field("updateDatetime", &MElectionDailyRankingPrefigure::updateDatetime),
    }, {"prefigureRanking", "dateCount", "eventId"});
    return layout;
  }
};

}  // namespace Data
