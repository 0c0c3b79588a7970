// @file The rules of the season ranking list worked out without a scene: which of the three lists
// a tab shows and where it opens, the rank a row shows, the cup of the top three, the slide-in
// times, and the like marked on every row of a user.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpSeasonRecords.h"

class PvpSeasonRankingRows {
 public:
  // The tabs: the top 50, the rows around the player, the player's circle.
  enum Tab { kTabTop = 2000, kTabNear = 2001, kTabCircle = 2002 };

  static constexpr float kRowWidth = 320;
  static constexpr float kRowHeight = 100;
  static constexpr float kSlideStep = 0.15f;
  static constexpr const char* kCupFormat = "ui_common_ranking_cup_%03d.png";

  static bool isKnownTab(int tab) { return tab == kTabTop || tab == kTabNear || tab == kTabCircle; }
  // The list of the tab; null for another value.
  static const std::vector<Work::SeasonPvpRankingUser>* listOf(const Work::ApiPvpSeasonRankingParam& lists, int tab);
  // The row to open at: the player's own row in the near list (0 when it has none), else 0.
  static int focusIndex(const std::vector<Work::SeasonPvpRankingUser>& rows, int tab);
  // The rank shown: 0 (no rank) for a rank above the hide-rank border.
  static int shownRanking(int rank, int hideRank) { return rank > hideRank ? 0 : rank; }
  // The cup of ranks 1 to 3; empty for other ranks.
  static std::string cupImage(int rank);
  // "Lv." and the level.
  static std::string levelText(int level) { return "Lv." + std::to_string(level); }
  // A row's slide-in time: 0.15 + (index − focus) × 0.15 s; rows above the focus row get zero or
  // less and stand at once.
  static float slideInDuration(int index, int focus) {
    return kSlideStep + static_cast<float>(index - focus) * kSlideStep;
  }
  // Marks today's like on every row of the user in all three lists; answers how many rows.
  static int markLiked(Work::ApiPvpSeasonRankingParam& lists, int userId);
};
