// @file The story select screen's rules.
#include "Classes/ccb/scene/storySelect/StorySelectRules.h"

#include <algorithm>

namespace StorySelectRules {

namespace {

// Row i belongs to mode i, so the order matters. Each row switches on exactly one of the three
// header flags.
constexpr ModeSetting kSettings[kModeCount] = {
  { "メインストーリー", 295, true, false, false, 6 },
  { "特級クエスト", 295, true, false, false, 6 },
  { "メインストーリー", 257, false, true, false, 14 },
  { "メインストーリー", 257, false, true, false, 6 },
  { "vod、あのね。", 285, false, false, true, 8 },
};

}  // namespace

const ModeSetting& modeSetting(int mode) {
  if (mode < 0 || mode >= kModeCount) return kSettings[0];
  return kSettings[mode];
}

float viewHeight(int mode, bool tallScreen) {
  return modeSetting(mode).viewHeight + (tallScreen ? kTallScreenExtraHeight : 0);
}

// Rows of 100 and 100 with margin 6 give 6 + 100 + 106 = 212; the first row brings no gap.
float containerHeight(const std::vector<float>& rowHeights, float margin) {
  float height = margin;
  for (size_t i = 0; i < rowHeights.size(); ++i) height += rowHeights[i] + (i > 0 ? kRowGap : 0);
  return height;
}

float rowTop(const std::vector<float>& rowHeights, float containerHeight, size_t index) {
  // In that container of 212, row 0 has its top at 206 and row 1 at 206 - 106 = 100.
  float top = containerHeight - kRowGap;
  for (size_t i = 0; i < index && i < rowHeights.size(); ++i) top -= rowHeights[i] + kRowGap;
  return top;
}

float offsetBringingToTop(float rowTopY, float viewHeight, float containerHeight) {
  const float lowest = viewHeight - containerHeight;
  // With a view of 150 the range is -62 to 0, and row 0 (top 206) gets 150 - 206 = -56. A list
  // shorter than the view would make the lower bound positive; std::min holds it at 0, since
  // std::clamp needs its bounds in order.
  return std::clamp(viewHeight - rowTopY, std::min(lowest, 0.0f), 0.0f);
}

float topOffset(float viewHeight, float containerHeight) { return viewHeight - containerHeight; }

}  // namespace StorySelectRules
