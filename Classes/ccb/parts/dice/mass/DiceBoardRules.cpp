// @file What the dice board decides without a scene.
#include "Classes/ccb/parts/dice/mass/DiceBoardRules.h"

#include <algorithm>

#include "Classes/core/ScreenConst.h"

namespace DiceBoardRules {

// Works out the board's geometry from its arguments alone and keeps no state, so calls can come in
// any order. Tiles count from 1 and are placed by their centres: tile (2, 1) of size 100 × 80 lies
// at (150, 40). Roads are placed from two square positions, and the camera and the zoom advance by
// one frame per call, with the caller holding the current value.
CCPoint tileCentre(int i, int j, float w, float h) {
  return CCPoint(w * static_cast<float>(i - 1) + w / 2.0f, h * static_cast<float>(j - 1) + h / 2.0f);
}

CCSize boardSize(int columns, int rows, float tileWidth, float tileHeight) {
  // The counts only decide whether tile (3, 3) exists; a 5 × 4 grid of 100 × 80 tiles still gives
  // 300 × 240.
  if (columns < kBoardTiles || rows < kBoardTiles) return CCSize(0, 0);
  return CCSize(tileWidth * kBoardTiles, tileHeight * kBoardTiles);
}

namespace {
CCPoint midpoint(const CCPoint& a, const CCPoint& b) { return CCPoint((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f); }
}  // namespace

RoadPlacement roadPlacement(const CCPoint& from, const CCPoint& next) {
  RoadPlacement placement;
  placement.position = midpoint(from, next);
  placement.mirrored = from.x > next.x;
  // From (100, 50) to (200, 150) the midpoint (150, 100) is lifted to (150, 105) and both turn
  // −90°. Going down, only the arrow's sign changes; level squares keep zero rotation and no lift.
  if (from.y < next.y) {
    placement.roadRotation = -90.0f;
    placement.arrowRotation = -90.0f;
    placement.position.y += kRoadLift;
  } else if (from.y > next.y) {
    placement.roadRotation = -90.0f;
    placement.arrowRotation = 90.0f;
    placement.position.y += kRoadLift;
  }
  return placement;
}

SpecialRoadPlacement specialRoadPlacement(const CCPoint& from, const CCPoint& target) {
  SpecialRoadPlacement placement;
  placement.position = midpoint(from, target);
  // Equal heights match neither branch, so a level road stays unturned at the plain midpoint.
  if (target.y > from.y) {
    placement.rotation = -90.0f;
    placement.position.y += kRoadLift;
  } else if (target.y < from.y) {
    placement.rotation = 90.0f;
    placement.position.y += kRoadLift;
  }
  return placement;
}

CCPoint cameraOffset(const CCPoint& maxOffset, const CCPoint& piece, bool tallScreen, float zoom) {
  const float lift = tallScreen ? 0.0f : ScreenConst::kTallScreenShift;
  // The lift is taken off before the zoom and so scales with it. On a tall screen, a maxOffset of
  // (0, 0), a piece at (200, 300) and zoom 0.5 give (−20, −30).
  return CCPoint((maxOffset.x - piece.x + kCentreX) * zoom, (maxOffset.y - piece.y + kCentreY - lift) * zoom);
}

namespace {
float axisTowards(float current, float target, float step) {
  // The step's sign picks which side is clamped: 95 with step 10 towards 100 stops at 100. A zero
  // step leaves the axis where it is, whatever the target.
  if (step > 0) return std::min(current + step, target);
  if (step < 0) return std::max(current + step, target);
  return current;
}
}  // namespace

CCPoint stepTowards(const CCPoint& current, const CCPoint& target, const CCPoint& step) {
  return CCPoint(axisTowards(current.x, target.x, step.x), axisTowards(current.y, target.y, step.y));
}

// The last step is shortened: 0.98 becomes 1, not 1.05.
float zoomInFrame(float zoom) { return std::min(1.0f, zoom + kZoomInStep); }

}  // namespace DiceBoardRules
