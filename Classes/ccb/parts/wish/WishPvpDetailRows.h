// @file The rows of the rival battle details table: the rival's summary, a spacer and the battle
// result list, whose height follows its tab; and the offset that keeps the visible part in place
// when the list's height changes.
#pragma once

#include <vector>

class WishPvpDetailRows {
 public:
  static constexpr int kRowCount = 3;
  static constexpr float kRowWidth = 290.0f;
  static constexpr float kSummaryHeight = 150.0f;
  static constexpr float kListMargin = 15.0f;
  static constexpr int kSkillTab = 2100;

  // Row 0 the summary, the last row the list (skill-node height + 15 on the skill tab, the last
  // reported height + 15 on the other), any other row the table's default height.
  static float rowHeight(int row, int tab, float skillNodeHeight, float reportedHeight, float defaultHeight);
  // The skill node's height from the measured actions: per action 14 for each line beyond the
  // first plus the cell's height plus 5, then 60 for each of at most three detail entries, + 163.
  struct Action {
    int lines { 1 };
    float cellHeight { 0.0f };
  };
  static float skillNodeHeight(const std::vector<Action>& actions, int detailCount);
  // The content offset after the content height changed, keeping the visible part where it was.
  static float keptOffsetY(float offsetY, float oldContentHeight, float newContentHeight);
};
