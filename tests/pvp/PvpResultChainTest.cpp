// @file The PvP result chain's decisions: reward texts, the once-only win rewards, the season
// steps with the marks they clear, and the crown-gap notice's five conditions.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/scene/pvp/PvpResultChain.h"

namespace {

using Step = PvpResultChain::SeasonStep;

// Checks the static decisions of PvpResultChain on plain records, with no scene, layout or server.
// The record is input and memory at once: showing something sets a flag, clears a flag or empties
// a list in it, and a second call with the same record then finds nothing. The record built here
// is the starting point for which the crown-gap notice is due in phase 2, and the tests change it
// from there.
Data::PvpGameData seasonRecord() {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 5;
  record.battleData.win = true;
  record.battleData.seasonPvpResult.addRatingCount = 0;
  return record;
}

TEST(PvpResultChainRules, WinRewardDetailsByCategory) {
  EXPECT_STREQ("昇格報酬です", PvpResultChain::winRewardDetail(2));
  EXPECT_STREQ("連勝報酬です", PvpResultChain::winRewardDetail(3));
  // Categories 2 and 3 have texts of their own; the rest tried here, 0 included, fall back to the
  // plain win text.
  for (int other : { 0, 1, 4, 50 }) EXPECT_STREQ("勝利報酬です", PvpResultChain::winRewardDetail(other)) << other;
}

TEST(PvpResultChainRules, WinRewardsAreTakenOncePerBattle) {
  Data::PvpGameData record;
  // The same record is accepted two lines later, so a call that finds no rewards must not set the
  // shown mark.
  EXPECT_FALSE(PvpResultChain::takeWinRewards(&record)) << "no rewards";
  record.battleData.pvpRewardList.resize(2);
  EXPECT_TRUE(PvpResultChain::takeWinRewards(&record));
  EXPECT_TRUE(record.battleData.rewardShownFlg);
  EXPECT_FALSE(record.battleData.promotionFlg) << "the promotion flag is another mark";
  EXPECT_FALSE(PvpResultChain::takeWinRewards(&record)) << "entering again shows them no more";
}

TEST(PvpResultChainRules, SeasonStepsShowOnceAndClearTheirMarks) {
  Data::PvpGameData record = seasonRecord();
  record.battleData.seasonPvpResult.pointCompRewardList.resize(2);
  record.battleData.seasonPvpResult.unlockSupportCardFlg = true;
  std::vector<Work::RatingPointReward> shown;
  // Step 1 hands the rewards out through shown and empties the record's list, so the caller has to
  // use shown afterwards.
  EXPECT_EQ(Step::kCrownRewards, PvpResultChain::seasonStep(1, &record, 2, &shown));
  EXPECT_EQ(2u, shown.size());
  EXPECT_TRUE(record.battleData.seasonPvpResult.pointCompRewardList.empty()) << "emptied in the record";
  EXPECT_EQ(Step::kUnlockedSlots, PvpResultChain::seasonStep(2, &record, 2, &shown));
  EXPECT_FALSE(record.battleData.seasonPvpResult.unlockSupportCardFlg);
  EXPECT_EQ(Step::kCrownGapNotice, PvpResultChain::seasonStep(3, &record, 2, &shown));
  EXPECT_TRUE(record.crownGapNoticeFlg);
  // A step past the third answers kEnd, which is distinct from kNothing, the answer of a step that
  // exists but has nothing to show.
  EXPECT_EQ(Step::kEnd, PvpResultChain::seasonStep(4, &record, 2, &shown));

  // The same record again: every step has nothing left to show.
  for (int step = 1; step <= 3; ++step) {
    // Step 1 now meets an empty list, step 2 a cleared unlock flag and step 3 the notice flag it
    // set itself.
    EXPECT_EQ(Step::kNothing, PvpResultChain::seasonStep(step, &record, 2, &shown)) << step;
  }
}

TEST(PvpResultChainRules, TheCrownGapNoticeNeedsAllFiveConditions) {
  // The unchanged record has to be due first; otherwise the cases below would pass without their
  // broken condition having any effect.
  EXPECT_TRUE(PvpResultChain::crownGapNoticeDue(seasonRecord(), 2));
  struct Case {
    const char* broken;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*breakIt)(Data::PvpGameData*);
    // The phase is an argument and not part of the record, so the last case leaves the record
    // alone and passes 3 instead of 2.
    int phase;
  };
  const Case cases[] = {
    { "already shown", [](Data::PvpGameData* r) { r->crownGapNoticeFlg = true; }, 2 },
    { "lost", [](Data::PvpGameData* r) { r->battleData.win = false; }, 2 },
    { "crowns added", [](Data::PvpGameData* r) { r->battleData.seasonPvpResult.addRatingCount = 1; }, 2 },
    { "NPC opponent", [](Data::PvpGameData* r) { r->targetUser.npc = true; }, 2 },
    { "season not running", [](Data::PvpGameData*) {}, 3 },
  };
  for (const Case& c : cases) {
    // A fresh record per case keeps the breaks from adding up, so a false result belongs to the
    // one condition named.
    Data::PvpGameData record = seasonRecord();
    c.breakIt(&record);
    EXPECT_FALSE(PvpResultChain::crownGapNoticeDue(record, c.phase)) << c.broken;
  }
}

}  // namespace
