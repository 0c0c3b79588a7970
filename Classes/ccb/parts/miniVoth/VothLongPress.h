// @file The long-press rule of the mini room's thumbnails: a press held 0.7 s without drifting, and the tap that ends it swallowed.
#pragma once

#include "engine/base/CCGeometry.h"

// The owner schedules `check` once, `kDelay` after `begin`.
class VothLongPress {
 public:
  static constexpr float kDelay = 0.7f;
  static constexpr float kDriftLimit = 10.0f;

  void begin(const CCPoint& point);
  // A drift of more than 10 points in x or y marks the touch as moved until the next check.
  void move(const CCPoint& point);
  void end() { m_touching = false; }
  // True when the long press fires now; a moved or ended touch only forgets its drift.
  bool check();
  // True when the button's tap counts; the one right after a long press is swallowed.
  bool takeTap();

  bool isTouching() const { return m_touching; }
  bool isMoved() const { return m_moved; }
  bool isLongPressed() const { return m_longPressed; }

 private:
  CCPoint m_start;
  bool m_moved { false };
  bool m_touching { false };
  bool m_longPressed { false };
};
