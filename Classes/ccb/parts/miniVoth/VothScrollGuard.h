// @file The lists' guard against taps that end a scroll: a drag of more than 10 points from where the touch began.
#pragma once

// A touch that begins on a row records the table's vertical offset; scrolling more than 10
// points from it marks the touch as moved, and the list ignores thumbnail taps while it is.
// Scrolling before the first touch (the table's own layout) is not counted.
class VothScrollGuard {
 public:
  static constexpr float kMoveLimit = 10.0f;

  void begin(float offsetY) {
    m_startY = offsetY;
    m_moved = false;
    m_tracking = true;
  }
  void scrolled(float offsetY);
  bool isMoved() const { return m_moved; }

 private:
  float m_startY { 0 };
  bool m_moved { false };
  bool m_tracking { false };  // a reload before any touch moves nothing
};
