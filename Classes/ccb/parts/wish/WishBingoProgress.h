// @file The circle's count on a bingo cell's task, read from the server's progress list.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/WishRecords.h"
#include "data/master/wish/MWishBingoMassClearCondition.h"

class WishBingoProgress {
 public:
  // The kinds whose progress entries also name the task's target (a challenge, a material).
  static constexpr int kKindChallenge = 3;
  static constexpr int kKindMaterial = 4;

  enum class Pick { First, Last };

  // Whether the entry counts for the task: the same kind and, for kinds 3 and 4, the same target.
  static bool belongsTo(const Work::WishGuildBingoProgress& entry, const MWishBingoMassClearCondition& task);
  // The first or the last entry of the list that belongs to the task; null when none does.
  static const Work::WishGuildBingoProgress* find(const std::vector<Work::WishGuildBingoProgress>& list,
                                                  const MWishBingoMassClearCondition& task, Pick pick);
  // "<count>/<target>" with the count capped at the target.
  static std::string text(int value, int target);
  // The header's cap: the count and the target compared as unsigned numbers.
  static int cappedUnsigned(int value, int target);
};
