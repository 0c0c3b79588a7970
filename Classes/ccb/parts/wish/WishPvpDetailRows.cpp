// @file The rows of the rival battle details table.
#include "Classes/ccb/parts/wish/WishPvpDetailRows.h"

#include <algorithm>

float WishPvpDetailRows::rowHeight(int row, int tab, float skillNodeHeight, float reportedHeight,
                                   float defaultHeight) {
  if (row == 0) return kSummaryHeight;
  if (row != kRowCount - 1) return defaultHeight;
  return (tab == kSkillTab ? skillNodeHeight : reportedHeight) + kListMargin;
}

float WishPvpDetailRows::skillNodeHeight(const std::vector<Action>& actions, int detailCount) {
  float sum = 0.0f;
  for (const Action& action : actions) {
    sum += 14.0f * static_cast<float>(std::max(0, action.lines - 1)) + action.cellHeight + 5.0f;
  }
  return sum + 60.0f * static_cast<float>(std::clamp(detailCount, 0, 3)) + 163.0f;
}

float WishPvpDetailRows::keptOffsetY(float offsetY, float oldContentHeight, float newContentHeight) {
  // A table filled from the top keeps its top row in place when its offset follows the growth.
  return offsetY - (newContentHeight - oldContentHeight);
}
