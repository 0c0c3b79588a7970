// @file The entry rules of the season PvP top.
#include "Classes/ccb/scene/pvpSeason/PvpSeasonTopEntry.h"

#include <cstdio>

// Picks the season top's opening content and music from the arguments alone, keeping no state; the
// resume flag counts only after the season deck or PvP result scene, and after the others the
// stored view or the plain page decides.
PvpSeasonTopEntry::Entry PvpSeasonTopEntry::firstContent(int previousScene, int storedView, bool resumeFlag) {
  switch (previousScene) {
    case kProfileScene:
    case kCardDetailScene:
      return { storedView == kViewTargets ? kFirstStoredTargets : kFirstPage, false };
    case kSeasonDeckScene:
      if (resumeFlag) return { kFirstStoredTargets, true };
      return {};
    case kPvpResultScene:
      if (resumeFlag) return { kFirstMatching, true };
      return {};
    case kMiniRoomScene:
      return { storedView == kViewRanking ? kFirstRanking : kFirstPage, false };
    default:
      return {};
  }
}

// Phase 2 with background 4 gives bgm_pvpseason_top_rank_4.mp3.
std::string PvpSeasonTopEntry::musicFor(int phase, int backgroundNumber) {
  if (phase == 1 || phase == 3) return kEndMusic;
  if (phase != 2) return {};
  char name[64] {};
  std::snprintf(name, sizeof name, kRankMusicFormat, backgroundNumber);
  return name;
}
