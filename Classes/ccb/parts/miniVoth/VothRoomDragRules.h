// @file The rules of dragging an interior in the room's edit modes: where a drag may start, how the touch snaps to masses and clamps to the grid, when the room scrolls.
#pragma once

#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"
#include "engine/base/CCGeometry.h"

// Floor points are floor-node units (30 per mass); wall points are wall-node units (15 per
// mass, half scale).
class VothRoomDragRules {
 public:
  struct Spot {
    int x { 0 };
    int y { 0 };
    bool operator==(const Spot& other) const { return x == other.x && y == other.y; }
  };
  struct WallSpot {
    bool rightWall { false };
    Spot spot;
  };

  static constexpr int kFloorMoveStep = 30;
  static constexpr int kWallMoveStep = 15;
  static constexpr float kScrollEdgeX = 50;
  static constexpr float kScrollLowY = 100;
  static constexpr float kScrollHighY = 360;
  static constexpr float kScrollStep = 20;

  // (dx, dy): the touch relative to the interior's position.
  static bool startsOnFloorInterior(const TInteriorData& data, float dx, float dy);
  static bool startsOnWallInterior(const TInteriorData& data, float dx, float dy);

  // The mass corner under a touch of the parent node, before clamping.
  static Spot snapFloor(const TInteriorData& data, float tx, float ty);
  static Spot snapWall(const TInteriorData& data, float tx, float ty);
  // The far corner an interior may take while dragged.
  static Spot floorDragLimit(const TInteriorData& data);
  static Spot wallDragLimit(const TInteriorData& data);
  // The far corner of the auto-scroll step's re-placement on the floor.
  static Spot floorScrollLimit() { return { 450, 450 }; }
  static Spot clamp(Spot spot, Spot limit);

  // Where a wall drag puts the interior: past the right wall's start it goes to the left wall's
  // far end, past the left wall's end to the right wall's start.
  static WallSpot wallDragTarget(const TInteriorData& data, float tx, float ty, bool onRightWall);

  // A drag moves the interior only when it changed by a whole mass on an axis.
  static bool movesFrom(Spot from, Spot to, int step);

  // −1, 0 or +1 per axis from the drag location in the window.
  static Spot autoScrollDirection(const CCPoint& location, float windowWidth);
  // The scroll view's offset after one auto-scroll step.
  static CCPoint scrolledOffset(const CCPoint& offset, Spot direction);
};
