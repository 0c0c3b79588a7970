// @file The decisions of the PvP result scene's chain.
#include "Classes/ccb/scene/pvp/PvpResultChain.h"

namespace {
// Decides what a result screen shows next, without showing anything itself. The caller walks the
// season steps from 1 upwards, and each step that has something to show alters the record so that
// it is not due again. Those edits reach only the record passed in, so the caller has to store it.
constexpr int kPromotionReward = 2;
constexpr int kStreakReward = 3;
constexpr int kSeasonRunning = 2;
}  // namespace

const char* PvpResultChain::winRewardDetail(int pvpRewardType) {
  if (pvpRewardType == kPromotionReward) return "昇格報酬です";
  if (pvpRewardType == kStreakReward) return "連勝報酬です";
  return "勝利報酬です";
}

// The flag is set in the same call that answers true, so a second call on that record answers
// false.
bool PvpResultChain::takeWinRewards(Data::PvpGameData* record) {
  if (!record || record->battleData.pvpRewardList.empty() || record->battleData.rewardShownFlg) return false;
  record->battleData.rewardShownFlg = true;
  return true;
}

bool PvpResultChain::crownGapNoticeDue(const Data::PvpGameData& record, int seasonPhase) {
  return !record.crownGapNoticeFlg && record.battleData.win && record.battleData.seasonPvpResult.addRatingCount == 0 &&
         !record.targetUser.npc && seasonPhase == kSeasonRunning;
}

PvpResultChain::SeasonStep PvpResultChain::seasonStep(int step, Data::PvpGameData* record, int seasonPhase,
                                                      std::vector<Work::RatingPointReward>* crownRewards) {
  // Only 1 to 3 pass this line, which is why the switch's default can stand for step 3. A kNothing
  // below means go on to the next step; kEnd means stop.
  if (!record || step > 3 || step < 1) return SeasonStep::kEnd;
  Work::SeasonPvpResult& season = record->battleData.seasonPvpResult;
  switch (step) {
    case 1:
      if (season.pointCompRewardList.empty()) return SeasonStep::kNothing;
      // Copy first, then clear. The list is emptied even when crownRewards is null.
      if (crownRewards) *crownRewards = season.pointCompRewardList;
      season.pointCompRewardList.clear();
      return SeasonStep::kCrownRewards;
    case 2:
      if (!season.unlockSupportCardFlg) return SeasonStep::kNothing;
      season.unlockSupportCardFlg = false;
      return SeasonStep::kUnlockedSlots;
    default:
      if (!crownGapNoticeDue(*record, seasonPhase)) return SeasonStep::kNothing;
      record->crownGapNoticeFlg = true;
      return SeasonStep::kCrownGapNotice;
  }
}
