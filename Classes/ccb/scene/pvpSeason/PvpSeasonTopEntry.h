// @file The rules of the season PvP top worked out without a scene: which content it opens on
// entry, from the previous scene, the stored view and the resume flag; which music a season phase
// plays; and whether the ranking list's tab starts over.
#pragma once

#include <string>

class PvpSeasonTopEntry {
 public:
  // The child view shown, stored on exit and read on the next visit.
  enum ViewState { kViewPage = 0, kViewReward = 1, kViewRanking = 2, kViewTargets = 3, kViewPrepare = 4 };
  // What entry opens: the page, the ranking (a new request), the opponent list from the stored
  // matching answer, or a new matching request.
  enum FirstContent { kFirstPage = 0, kFirstRanking = 1, kFirstStoredTargets = 2, kFirstMatching = 3 };

  static constexpr int kProfileScene = 1003;
  static constexpr int kCardDetailScene = 2300;
  static constexpr int kSeasonDeckScene = 2250;
  static constexpr int kPvpResultScene = 6002;
  static constexpr int kMiniRoomScene = 30000;
  static constexpr int kRankingTabReset = 2000;
  static constexpr const char* kEndMusic = "bgm_pvpseason_top_end.mp3";
  static constexpr const char* kRankMusicFormat = "bgm_pvpseason_top_rank_%d.mp3";

  struct Entry {
    FirstContent content { kFirstPage };
    // The resume flag was used up: the scene clears it and stores the record again.
    bool consumesResume { false };
  };

  static Entry firstContent(int previousScene, int storedView, bool resumeFlag);
  // Every content but the ranking starts the ranking list on its first tab again.
  static bool resetsRankingTab(FirstContent content) { return content != kFirstRanking; }
  // Phases 1 and 3 play the end music, 2 the rank's music; 0 (no season) keeps what plays: empty.
  static std::string musicFor(int phase, int backgroundNumber);
};
