// @file What the round history shows.
#include "Classes/ccb/parts/wish/WishRoundHistoryRows.h"

#include <cstdio>

#include "Classes/core/Util.h"

// Splits a list of rounds into a current block and an old block, and formats the numbers of its
// rows. Four rounds give old rows 3, 2, 1 at heights 0, 107, 214 and a lift of 214.
WishRoundHistoryRows::Blocks WishRoundHistoryRows::blocksFor(size_t rounds) {
  Blocks blocks;
  blocks.showNow = rounds > 0;
  blocks.showOld = rounds > 1;
  if (!blocks.showOld) return blocks;
  for (size_t entry = rounds - 1; entry >= 1; --entry) {
    const float y = kCellHeight * static_cast<float>(blocks.oldRows.size());
    blocks.oldRows.push_back({ entry, y });
  }
  // One old row needs no lift: 2 rounds give 0, 3 give 107. The return above keeps this unsigned
  // subtraction from wrapping.
  blocks.oldLift = kCellHeight * static_cast<float>(rounds - 2);
  return blocks;
}

std::string WishRoundHistoryRows::roundText(int roundId) {
  char text[64];
  std::snprintf(text, sizeof text, "第%dラウンド", roundId);
  return text;
}

std::string WishRoundHistoryRows::rankText(int rank) {
  if (rank < 1) return "- 位";
  char text[32];
  std::snprintf(text, sizeof text, "%d位", rank);
  return text;
}

std::string WishRoundHistoryRows::pointText(int point) { return Util::convertStringToNumberWithComma(point); }
