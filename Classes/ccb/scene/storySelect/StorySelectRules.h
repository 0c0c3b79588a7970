// @file The story select screen's rules: the settings of each mode, the list's container height
// and the offset that brings a row to the top of the view.
#pragma once

#include <cstddef>
#include <vector>

namespace StorySelectRules {

constexpr int kModeCount = 5;
constexpr float kRowGap = 6;
constexpr float kTallScreenExtraHeight = 64;
constexpr float kScrollBottom = 48;
constexpr float kTallScrollBottom = 16;

// What a mode shows.
struct ModeSetting {
  const char* title;
  float viewHeight;
  bool mainTab;     // ccbPartsMainTab
  bool subTab;      // ccbPartsTab and ccbNodeChapter
  bool dailyHeader; // ccbNodeDailyHeader
  float margin;     // added to the stacked rows' height
};

// The setting of a mode 0 to 4; mode 0's for any other value.
const ModeSetting& modeSetting(int mode);
// The view height of a mode, 64 more on a tall screen.
float viewHeight(int mode, bool tallScreen);

// The container's height: the rows, 6 points between each two, and the mode's margin.
float containerHeight(const std::vector<float>& rowHeights, float margin);
// The Y (in the container) of the top edge of row `index`: the first row lies 6 below the top.
float rowTop(const std::vector<float>& rowHeights, float containerHeight, size_t index);
// The vertical content offset that puts `rowTopY` at the top of the view, clamped so that the
// list never scrolls past its bottom (nor above its top).
float offsetBringingToTop(float rowTopY, float viewHeight, float containerHeight);
// The offset that shows the top of the list.
float topOffset(float viewHeight, float containerHeight);

}  // namespace StorySelectRules
