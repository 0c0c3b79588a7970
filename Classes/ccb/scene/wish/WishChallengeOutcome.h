// @file What a create challenge brought, read from the hand-over record: the points gained, the
// special points, whether a completion reward was reached and the rows of the points detail.
#pragma once

#include <vector>

#include "Classes/ccb/parts/wish/CCBPartsWishChallengePointContainer.h"
#include "Classes/core/GameDataRecords.h"

class WishChallengeOutcome {
 public:
  // The execute answer's ranking point minus the challenge-get answer's "rankingPoint".
  static int gainedPoints(const Data::WishGameData& wish);
  // The sum of "addSpecialRankingPoint" over the created challenges.
  static int specialPoints(const Work::ApiWishChallengeExecuteParam& answer);
  // A completion reward exists when its "rewardType" is above 0.
  static bool hasCompletionReward(const Work::ApiWishChallengeExecuteParam& answer);
  // One row per created challenge, with the count chosen for it and its name from the matching
  // challenge parameter (0 and empty when none matches).
  static std::vector<CCBPartsWishChallengePointContainer::PointData> pointRows(const Data::WishGameData& wish);
  // The challenges chosen at least once, in the selector's order.
  static std::vector<Work::ExecutionWishChallenge> executionList(
      const std::vector<Data::TWishChallengeParameter>& parameters);
  // The used materials with a count above 0, by item id ascending.
  static std::vector<Data::TWishChallengeSelectItem> usedMaterials(std::vector<Data::TWishChallengeSelectItem> items);
};
