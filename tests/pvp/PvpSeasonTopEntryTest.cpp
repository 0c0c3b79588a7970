// @file The season PvP top's entry rules: the first content by previous scene, stored view and
// resume flag; the ranking tab reset; the music of each season phase.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/scene/pvpSeason/PvpSeasonTopEntry.h"

namespace {

using Entry = PvpSeasonTopEntry;

// Checks the decisions made on entering the season top, each a static function of plain numbers.
// firstContent picks what to show from the previous scene, the stored view and the resume flag,
// and also reports whether the flag is used up; resetsRankingTab then takes that content. musicFor
// picks the track from the season phase and the rank.
TEST(PvpSeasonTopEntryRule, FirstContentFollowsThePreviousSceneTheStoredViewAndTheResumeFlag) {
  struct Case {
    int previous;
    int stored;
    bool resume;
    Entry::FirstContent content;
    bool consumes;
  };
  // Scenes 2250 and 6002 depend on the resume flag and use it up. Scenes 1003 and 2300 need stored
  // view 3, and 30000 needs view 2; these leave the flag alone. Every other combination listed
  // falls back to the first page.
  const std::vector<Case> cases = {
    { 2250, 0, true, Entry::kFirstStoredTargets, true },
    { 2250, 3, false, Entry::kFirstPage, false },
    { 6002, 0, true, Entry::kFirstMatching, true },
    { 6002, 3, false, Entry::kFirstPage, false },
    { 30000, 2, false, Entry::kFirstRanking, false },
    { 30000, 3, true, Entry::kFirstPage, false },
    { 1003, 3, false, Entry::kFirstStoredTargets, false },
    { 2300, 3, true, Entry::kFirstStoredTargets, false },
    { 1003, 2, false, Entry::kFirstPage, false },
    { 2300, 4, false, Entry::kFirstPage, false },
    { 1000, 3, true, Entry::kFirstPage, false },
    { 6000, 2, false, Entry::kFirstPage, false },
  };
  for (const Case& c : cases) {
    const Entry::Entry entry = Entry::firstContent(c.previous, c.stored, c.resume);
    EXPECT_EQ(c.content, entry.content) << "from " << c.previous << " view " << c.stored;
    EXPECT_EQ(c.consumes, entry.consumesResume) << "from " << c.previous << " view " << c.stored;
  }
}

TEST(PvpSeasonTopEntryRule, OnlyTheRankingKeepsTheRankingTab) {
  EXPECT_FALSE(Entry::resetsRankingTab(Entry::kFirstRanking));
  for (Entry::FirstContent content : { Entry::kFirstPage, Entry::kFirstStoredTargets, Entry::kFirstMatching }) {
    EXPECT_TRUE(Entry::resetsRankingTab(content));
  }
}

TEST(PvpSeasonTopEntryRule, MusicByPhase) {
  // The first argument is the phase and the second the rank. The rank enters the file name in
  // phase 2; phases 1 and 3 share the end track, and phase 0 has none.
  EXPECT_EQ("bgm_pvpseason_top_end.mp3", Entry::musicFor(1, 4));
  EXPECT_EQ("bgm_pvpseason_top_end.mp3", Entry::musicFor(3, 2));
  EXPECT_EQ("bgm_pvpseason_top_rank_3.mp3", Entry::musicFor(2, 3));
  EXPECT_EQ("bgm_pvpseason_top_rank_5.mp3", Entry::musicFor(2, 5));
  EXPECT_EQ("", Entry::musicFor(0, 3));
}

}  // namespace
