// @file The rules of the season ranking list.
#include "Classes/ccb/parts/pvpSeason/ranking/PvpSeasonRankingRows.h"

#include <cstdio>

// Answers questions about the three ranking lists from plain data, with no scene involved. listOf
// hands back a pointer into the caller's own record, so it is good only while that record lives.
const std::vector<Work::SeasonPvpRankingUser>* PvpSeasonRankingRows::listOf(const Work::ApiPvpSeasonRankingParam& lists,
                                                                           int tab) {
  switch (tab) {
    case kTabTop: return &lists.seasonPvpTopRankingUserList;
    case kTabNear: return &lists.seasonPvpNearRankingUserList;
    case kTabCircle: return &lists.seasonPvpGuildRankingUserList;
    default: return nullptr;
  }
}

int PvpSeasonRankingRows::focusIndex(const std::vector<Work::SeasonPvpRankingUser>& rows, int tab) {
  if (tab != kTabNear) return 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The first own row wins; with the flag on the fourth row the list opens at index 3.
    if (rows[i].rankingUser.ownFlg) return static_cast<int>(i);
  }
  return 0;
}

std::string PvpSeasonRankingRows::cupImage(int rank) {
  if (rank < 1 || rank > 3) return "";
  // Room to spare: rank 2 gives "ui_common_ranking_cup_002.png", 29 characters and the terminator.
  char name[48];
  std::snprintf(name, sizeof name, kCupFormat, rank);
  return name;
}

int PvpSeasonRankingRows::markLiked(Work::ApiPvpSeasonRankingParam& lists, int userId) {
  int marked = 0;
  for (auto* rows : { &lists.seasonPvpTopRankingUserList, &lists.seasonPvpNearRankingUserList,
                      &lists.seasonPvpGuildRankingUserList }) {
    // No early exit, as one user can stand in several lists and each copy carries its own flag.
    for (Work::SeasonPvpRankingUser& row : *rows) {
      if (row.rankingUser.userId != userId) continue;
      row.todayLikeFlg = true;
      ++marked;
    }
  }
  return marked;
}
