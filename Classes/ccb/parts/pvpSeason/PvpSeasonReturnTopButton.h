// @file The return-to-top button of the season lists: raised while the table is scrolled down
// past half its content, back at rest otherwise, and a tap scrolls the table to its first row.
#pragma once

class CCNode;
class CCTableView;

class PvpSeasonReturnTopButton {
 public:
  static constexpr float kRestX = 260;
  static constexpr float kRestY = -16;
  static constexpr float kRise = 50;
  static constexpr float kMoveTime = 0.4f;
  static constexpr float kLoadingMoveTime = 0.6f;
  static constexpr float kScrollTime = 0.3f;
  static constexpr int kMoveActionTag = 7;

  // Raises the button while `offsetY` lies above `threshold`, rests it otherwise. Each move takes
  // 0.4 s, eased in and out, and is skipped while the button moves or already stands there.
  // Answers whether the button is raised or on its way.
  static bool follow(CCNode* button, float offsetY, float threshold);
  // Moves the button back to rest in 0.6 s while its table is still loading, under the same skip
  // rule as `follow`.
  static void restWhileLoading(CCNode* button);
  // Puts the button back at rest at once.
  static void rest(CCNode* button);
  // Scrolls the table to its first row in 0.3 s.
  static void scrollToTop(CCTableView* table);
};
