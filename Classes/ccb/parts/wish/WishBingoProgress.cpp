// @file The circle's count on a bingo cell's task.
#include "Classes/ccb/parts/wish/WishBingoProgress.h"

#include <algorithm>

// Matches server progress entries to a cell's task and caps the count for display. find relies on
// this test, in which kinds other than 3 and 4 ignore the target value.
bool WishBingoProgress::belongsTo(const Work::WishGuildBingoProgress& entry, const MWishBingoMassClearCondition& task) {
  if (entry.wishBingoChallengeType != task.bingoChallengeType) return false;
  const bool targeted = task.bingoChallengeType == kKindChallenge || task.bingoChallengeType == kKindMaterial;
  return !targeted || entry.targetValue == task.targetValue;
}

const Work::WishGuildBingoProgress* WishBingoProgress::find(const std::vector<Work::WishGuildBingoProgress>& list,
                                                            const MWishBingoMassClearCondition& task, Pick pick) {
  const Work::WishGuildBingoProgress* found = nullptr;
  for (const Work::WishGuildBingoProgress& entry : list) {
    if (!belongsTo(entry, task)) continue;
    found = &entry;
    // Pick::Last lets the loop run on, so later matches replace earlier ones. The result points
    // into the caller's list and lasts only as long as its elements do.
    if (pick == Pick::First) break;
  }
  return found;
}

std::string WishBingoProgress::text(int value, int target) {
  // 7 of 5 gives "5/5".
  return std::to_string(std::min(value, target)) + "/" + std::to_string(target);
}

int WishBingoProgress::cappedUnsigned(int value, int target) {
  // A negative count becomes a huge unsigned number, so -1 against 5 returns 5.
  return static_cast<unsigned>(value) < static_cast<unsigned>(target) ? value : target;
}
