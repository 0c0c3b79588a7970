// @file The decisions of the PvP result scene's chain, apart from the scene: the win rewards'
// detail texts, the season steps and the crown-gap notice. Each step reads the record it is
// given and, where it clears a flag, changes that record so the caller stores it at once.
#pragma once

#include <vector>

#include "Classes/core/GameDataRecords.h"

class PvpResultChain {
 public:
  static constexpr int kSeasonBattle = 5;
  static constexpr int kBadgeReward = 50;

  // What a season step shows.
  enum class SeasonStep { kCrownRewards, kUnlockedSlots, kCrownGapNotice, kNothing, kEnd };

  // "昇格報酬です" (category 2), "連勝報酬です" (3), "勝利報酬です" otherwise.
  static const char* winRewardDetail(int pvpRewardType);
  // Whether the win rewards are due: some rewards and the shown flag not set. When due, sets the
  // flag in the record.
  static bool takeWinRewards(Data::PvpGameData* record);
  // The season step `step` (1 the crown rewards, 2 the unlocked slots, 3 the crown-gap notice,
  // later steps end the chain) for the record; a step that shows clears its mark in the record.
  // `seasonPhase` is the season's phase now (2 while it runs). The crown rewards move from the
  // record into `crownRewards`.
  static SeasonStep seasonStep(int step, Data::PvpGameData* record, int seasonPhase,
                               std::vector<Work::RatingPointReward>* crownRewards);
  // The five conditions of the crown-gap notice.
  static bool crownGapNoticeDue(const Data::PvpGameData& record, int seasonPhase);
};
