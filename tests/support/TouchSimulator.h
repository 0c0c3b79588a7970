// @file Simulated fingers: taps, drags, long presses and swipes through the view's touch path.
#pragma once

#include "engine/base/CCGeometry.h"

class CCNode;

namespace testsupport {

// Every gesture goes in as frame pixels through CCEGLView's handleTouches* (so through the
// design-resolution conversion and the real touch dispatcher, which honours its on/off
// switch), with one frame stepped after each touch event. Points are in design space (y up).
class TouchSimulator {
 public:
  static constexpr float kLongPressShort = 0.7f;
  static constexpr float kLongPressMedium = 1.05f;
  static constexpr float kLongPressLong = 2.0f;
  // A swipe covers this share of the design width.
  static constexpr float kSwipeWidthShare = 0.3f;
  static constexpr int kDragSteps = 10;
  static constexpr int kSwipeSteps = 10;
  // Frames between the two taps of a double tap (0.1 s).
  static constexpr int kDoubleTapGapFrames = 6;

  explicit TouchSimulator(int touchId = 0) : m_id(touchId) {}

  // A design point in frame pixels (y down), as the host would report it.
  static CCPoint designToFrame(const CCPoint& designPoint);
  // The centre of the node's content rectangle in design space.
  static CCPoint worldCenterOf(CCNode* node);

  // Single events of this finger.
  void down(const CCPoint& designPoint);
  void move(const CCPoint& designPoint);
  void up(const CCPoint& designPoint);
  void cancel(const CCPoint& designPoint);

  void tap(const CCPoint& designPoint);
  void tap(CCNode* node);
  void doubleTap(const CCPoint& designPoint);
  // Down at `from`, `steps` moves to `to`, up at `to`.
  void drag(const CCPoint& from, const CCPoint& to, int steps = kDragSteps);
  // Down, held for `seconds` (frames stepped), up at the same point.
  void longPress(const CCPoint& designPoint, float seconds);
  // A quick horizontal drag over 30 % of the design width, in well under 0.5 s.
  void swipeLeft(const CCPoint& start);
  void swipeRight(const CCPoint& start);

 private:
  enum class Phase { Began, Moved, Ended, Cancelled };
  void send(Phase phase, const CCPoint& designPoint);

  int m_id { 0 };
};

}  // namespace testsupport
