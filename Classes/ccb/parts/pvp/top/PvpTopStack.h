// @file Which parts the PvP top page stacks, in order, for the event status and the stored top
// answer.
#pragma once

#include <vector>

#include "Classes/Work/PvpRecords.h"

namespace PvpTopStack {

// 0 no PvP event, 1 one is open, 2 one has ended but is still public.
enum EventStatus { kNoEvent = 0, kEventOpen = 1, kEventEndedPublic = 2 };

enum Piece {
  kTopView,
  kPromotionBar,
  kRewardAndBattle,
  kEventAdvantage,
  kNextReward,
  kRankingInfo,
  kMedalChallenge,
  kRecommendItem,
  kHintMessage,
  kBattleHistory,
  kNextRank,
  kStoryButton,
  kEventAbout,
  kEventNotice,
};

struct Entry {
  Piece piece;
  // For a medal row: -1 for the event box list, else the index in the regular box list.
  int medalIndex { -1 };
};

std::vector<Entry> plan(const Work::ApiPvpTopGetParam& top, bool promotion, int status);

}  // namespace PvpTopStack
