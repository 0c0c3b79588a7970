// @file The room camera's arithmetic.
#include "Classes/ccb/parts/miniVoth/VothRoomCameraRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

// min and max stop the step at the target instead of overshooting: from 0 to 100 with a step of 70
// it gives 70, then 100. At the target it stays put.
float towards(float current, float target, float maxStep) {
  if (current < target) return std::min(target, current + maxStep);
  return std::max(target, current - maxStep);
}

}  // namespace

CCPoint VothRoomCameraRules::surfaceOffset(int positionType) {
  return positionType == 7 ? CCPoint(-60, 0) : CCPoint(-60, -100);
}

VothRoomCameraRules::ZoomStep VothRoomCameraRules::firstZoomStep(float zoom) {
  const float next = zoom + kFirstZoomStep;
  // The test is strict, so a step landing exactly on the end value is not yet done; the next call
  // reports it.
  if (next > kZoomNormal) return { kZoomNormal, true };
  return { next, false };
}

VothRoomCameraRules::ZoomStep VothRoomCameraRules::zoomInStep(float zoom) {
  const float next = zoom + kZoomInOutStep;
  // From 1.475571 the sixth step would reach about 3.28 and is cut to 3 with done set.
  if (next > kZoomMax) return { kZoomMax, true };
  return { next, false };
}

VothRoomCameraRules::ZoomStep VothRoomCameraRules::zoomOutStep(float zoom) {
  const float next = zoom - kZoomInOutStep;
  if (next < kZoomNormal) return { kZoomNormal, true };
  return { next, false };
}

CCPoint VothRoomCameraRules::zoomInFocus(const CCPoint& focus, float zoom, const CCPoint& centre) {
  if (zoom <= 1) return focus;
  // At zoom 2 the focus moves 10 points outwards on each axis; an axis that already matches the
  // centre is left alone.
  const float shift = 5 * zoom;
  CCPoint moved = focus;
  if (focus.x > centre.x) moved.x += shift;
  else if (focus.x < centre.x) moved.x -= shift;
  if (focus.y > centre.y) moved.y += shift;
  else if (focus.y < centre.y) moved.y -= shift;
  return moved;
}

CCPoint VothRoomCameraRules::characterPoint(int cell, bool tallScreen) {
  CCPoint point = characterBaseOffset();
  if (cell != 0) {
    const int column = cell % kColumns;
    const int row = cell / kColumns;
    // Both column and row move x the same way, but they pull y in opposite directions. Cell 18 is
    // column 2, row 1: x = 122 - 112 - 56 = -46 and y = -1100 - 56 + 28 = -1128, before the lift
    // below.
    point.x -= 56.0f * column + 56.0f * row;
    point.y -= 28.0f * column - 28.0f * row;
  }
  point.y += tallScreen ? 32 : 50;
  return point;
}

int VothRoomCameraRules::cellDistance(int fromCell, int toCell) {
  const int columns = std::abs(fromCell % kColumns - toCell % kColumns);
  const int rows = std::abs(fromCell / kColumns - toCell / kColumns);
  // From cell 0 to cell 18 this is 2 + 2 × 1 = 4. isFarMove needs more than 8, so 8 itself is
  // still near.
  return columns + 2 * rows;
}

CCPoint VothRoomCameraRules::panStep(const CCPoint& current, const CCPoint& target) {
  // The axes are limited separately, so one may arrive while the other still moves.
  return CCPoint(towards(current.x, target.x, kMaxPanStep), towards(current.y, target.y, kMaxPanStep));
}

float VothRoomCameraRules::scrollViewShift(float offsetX, float minOffsetX) {
  if (offsetX > 0) return offsetX;
  // With a minimum of -300, an offset of -320 gives -20.
  if (offsetX < minOffsetX) return offsetX - minOffsetX;
  return 0;
}

float VothRoomCameraRules::pinchSettleStep(float zoom) {
  // Steps of 0.3 and 0.1 drift in float; a step that lands within the tolerance of the rest
  // value lands on it (2.9 settles in three frames: 2.6, 2.3, 2).
  constexpr float kTolerance = 1e-4f;
  if (zoom > kZoomTutorial) {
    const float next = zoom - kPinchHighStep;
    return next <= kZoomTutorial + kTolerance ? kZoomTutorial : next;
  }
  if (zoom < kZoomFirst) {
    const float next = zoom + kPinchLowStep;
    // From 0.5 the zoom goes to 0.6, 0.7 and then 0.745, since 0.8 would pass the rest value.
    return next >= kZoomFirst - kTolerance ? kZoomFirst : next;
  }
  return zoom;
}

float VothRoomCameraRules::treeDistance(float zoom) {
  // Zoom 0.745 gives 0.2 × 200 = 40; at or below 0.545 the effect is 0.
  return (zoom <= kZoomInitial ? 0 : zoom - kZoomInitial) * kTreeDistanceScale;
}
