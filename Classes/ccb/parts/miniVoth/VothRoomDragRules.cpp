// @file The rules of dragging an interior in the room's edit modes.
#include "Classes/ccb/parts/miniVoth/VothRoomDragRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Uses floor because a cast alone rounds towards zero: with step 30, -1 has to give -30, not 0.
// wallDragTarget relies on such negative results to notice that the right wall was left.
int floorToStep(float value, int step) { return static_cast<int>(std::floor(value / step)) * step; }

}  // namespace

bool VothRoomDragRules::startsOnFloorInterior(const TInteriorData& data, float dx, float dy) {
  const bool turned = data.mirror && data.sizeX != data.sizeY;
  if (turned) {
    dx -= 30;
    dy -= 30;
  }
  const int a = static_cast<int>(dx / 15);
  const int b = static_cast<int>(dy / 15);
  // s and d are the sum and difference of the touch in half masses, so the limits below run along
  // the diagonals. A touch at (20, 20) gives a = b = 1, s = 60, d = 0, which a 1 × 1 interior
  // still accepts.
  const int s = 30 * (a + b);
  const int d = 15 * (a - b);
  const int x = data.sizeX;
  const int y = data.sizeY;
  const int h = data.sizeH;
  if (data.mirror && y < x) return d <= 0 && s <= 1 && s >= 60 * (1 - x - y) && d >= -60 * h - 15;
  return s >= 0 && s <= 60 * (x + y - 1) && d <= 60 * h && d >= -60 * h - 15;
}

bool VothRoomDragRules::startsOnWallInterior(const TInteriorData& data, float dx, float dy) {
  return dx > -10 && dy > -10 && dx - 10 <= 30 * data.sizeX && dy - 10 <= 30 * data.sizeY;
}

VothRoomDragRules::Spot VothRoomDragRules::snapFloor(const TInteriorData& data, float tx, float ty) {
  const int x = data.sizeX;
  const int y = data.sizeY;
  const int h = data.sizeH;
  if (data.mirror && x != y) {
    // Turned interiors use sizeX and sizeY in exchanged roles.
    return { floorToStep(tx - 15 * (y - h - 1), kFloorMoveStep), floorToStep(ty - 15 * (h - x + 1), kFloorMoveStep) };
  }
  // The offset puts the touch near the middle of the interior rather than at its corner. For size
  // 3 × 1 and height 0, a touch at (100, 100) becomes floor(70 / 30) × 30 = 60 in x and 90 in y.
  return { floorToStep(tx - 15 * (x - h - 1), kFloorMoveStep), floorToStep(ty - 15 * (y + h - 1), kFloorMoveStep) };
}

VothRoomDragRules::Spot VothRoomDragRules::snapWall(const TInteriorData& data, float tx, float ty) {
  const int halfX = (15 * data.sizeX - 15) / 2;
  const int halfY = (15 * data.sizeY - 15) / 2;
  return { floorToStep(tx - halfX, kWallMoveStep), floorToStep(ty - halfY, kWallMoveStep) };
}

VothRoomDragRules::Spot VothRoomDragRules::floorDragLimit(const TInteriorData& data) {
  const int x = 450 - 30 * (data.sizeX - 1);
  const int y = 450 - 30 * (data.sizeY - 1);
  if (!data.mirror) return { x, y };
  const int turnedX = 450 - 30 * (data.sizeY - 1);
  // A wide interior turned by mirroring reaches down in y from its anchor, as in
  // VothRoomGrid::floorFootprint, so the anchor itself may go up to 450.
  if (data.sizeY < data.sizeX) return { turnedX, 450 };
  return { turnedX, 450 - 30 * (data.sizeX - 1) };
}

VothRoomDragRules::Spot VothRoomDragRules::wallDragLimit(const TInteriorData& data) {
  // The far corner shrinks with the size: three masses wide gives 225 - 30 = 195.
  return { 225 - (15 * data.sizeX - 15), 105 - (15 * data.sizeY - 15) };
}

VothRoomDragRules::Spot VothRoomDragRules::clamp(Spot spot, Spot limit) {
  // The lower bound is applied first, so a negative limit would win over 0.
  return { std::min(std::max(spot.x, 0), limit.x), std::min(std::max(spot.y, 0), limit.y) };
}

VothRoomDragRules::WallSpot VothRoomDragRules::wallDragTarget(const TInteriorData& data, float tx, float ty,
                                                              bool onRightWall) {
  const Spot limit = wallDragLimit(data);
  Spot snapped = snapWall(data, tx, ty);
  if (onRightWall && snapped.x < 0) {
    // Going left off the right wall lands at the left wall's far end; y keeps its snapped value
    // within the limit.
    snapped.x = limit.x;
    return { false, clamp(snapped, limit) };
  }
  // The sizes cancel out: limit.x + 15 × sizeX is 240 for any width, so the change of wall happens
  // once the snapped corner reaches 240.
  if (!onRightWall && snapped.x >= limit.x + 15 * data.sizeX) {
    snapped.x = 0;
    return { true, clamp(snapped, limit) };
  }
  return { onRightWall, clamp(snapped, limit) };
}

bool VothRoomDragRules::movesFrom(Spot from, Spot to, int step) {
  return std::abs(to.x - from.x) >= step || std::abs(to.y - from.y) >= step;
}

VothRoomDragRules::Spot VothRoomDragRules::autoScrollDirection(const CCPoint& location, float windowWidth) {
  Spot direction;
  if (location.x < kScrollEdgeX) direction.x = -1;
  if (location.x > windowWidth - kScrollEdgeX) direction.x = 1;
  if (location.y < kScrollLowY) direction.y = -1;
  if (location.y > kScrollHighY) direction.y = 1;
  return direction;
}

CCPoint VothRoomDragRules::scrolledOffset(const CCPoint& offset, Spot direction) {
  // The offset moves against the direction: a drag at the right edge (+1) lowers x by 20.
  return CCPoint(offset.x - kScrollStep * direction.x, offset.y - kScrollStep * direction.y);
}
