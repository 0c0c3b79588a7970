// @file Tests of dragging an interior in the room: where a drag starts, snapping, clamping, crossing walls and the auto-scroll.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/miniVoth/VothRoomDragRules.h"

namespace minivothtest {
namespace {

using Rules = VothRoomDragRules;
using Spot = VothRoomDragRules::Spot;

// Builds interior data with sizes in masses; a mass is 30 units on the floor. Call sites name just
// what matters to them, and the rest stays unmirrored and one high.
TInteriorData sized(int sizeX, int sizeY, bool mirror = false, int sizeH = 1) {
  TInteriorData data;
  data.sizeX = sizeX;
  data.sizeY = sizeY;
  data.sizeH = sizeH;
  data.mirror = mirror;
  return data;
}

TEST(VothRoomDragRulesTest, ADragStartsOnlyOnTheInterior) {
  // Offsets are relative to the interior's spot. D in the row notes is dx − dy: (−30, 45) gives
  // −75 and starts a drag, (−45, 45) gives −90 and does not.
  struct Case {
    TInteriorData data;
    float dx, dy;
    bool starts;
  } floorCases[] = {
    { sized(1, 1), 0, 0, true },
    { sized(1, 1), 40, 0, true },     // S = 60, the far tip
    { sized(1, 1), 70, 0, false },    // S = 120
    { sized(1, 1), -20, -20, false }, // S below 0
    { sized(1, 1), -30, 45, true },   // D = −75: as high as the art reaches
    { sized(1, 1), -45, 45, false },  // D = −90
    { sized(2, 1, true), 30, 30, true },  // mirrored wide: (dx, dy) less (30, 30) is (0, 0)
    { sized(2, 1, true), 60, 30, false }, // D = 30 above 0
    { sized(2, 2, true), 0, 0, true },    // square: no shift
  };
  for (const Case& c : floorCases) {
    EXPECT_EQ(c.starts, Rules::startsOnFloorInterior(c.data, c.dx, c.dy))
        << c.data.sizeX << "x" << c.data.sizeY << " mirror " << c.data.mirror << " at (" << c.dx << ", " << c.dy
        << ")";
  }
  // For a 2x1 wall interior the far bounds are 70 and 40, which is 30 per mass plus 10, and both
  // are included. On the near side −9 starts a drag and −10 no longer does.
  struct WallCase {
    float dx, dy;
    bool starts;
  } wallCases[] = { { -9, -9, true }, { -10, 0, false }, { 70, 40, true }, { 71, 0, false }, { 0, 41, false } };
  for (const WallCase& c : wallCases) {
    EXPECT_EQ(c.starts, Rules::startsOnWallInterior(sized(2, 1), c.dx, c.dy)) << "(" << c.dx << ", " << c.dy << ")";
  }
}

TEST(VothRoomDragRulesTest, TouchesSnapToMassesAndClampToTheGrid) {
  // The x of a touch drops to the multiple of 30 below it: 250 becomes 240, 220 becomes 210. For
  // negative values this is a floor and not a truncation, so −20 gives −30.
  EXPECT_EQ((Spot { 240, 210 }), Rules::snapFloor(sized(1, 1), 250, 250));
  EXPECT_EQ((Spot { 240, 210 }), Rules::snapFloor(sized(2, 2), 250, 250));
  EXPECT_EQ((Spot { 210, 180 }), Rules::snapFloor(sized(2, 2), 220, 220));
  EXPECT_EQ((Spot { 240, 240 }), Rules::snapFloor(sized(2, 1, true), 250, 250));  // turned sizes
  EXPECT_EQ((Spot { -30, 0 }), Rules::snapFloor(sized(1, 1), -20, 20)) << "rounds down below 0";
  EXPECT_EQ((Spot { 120, 90 }), Rules::snapWall(sized(2, 3), 130, 110));
  // The 2x2 row shows the pattern: 480 − 2 * 30 = 420. Mirroring swaps the sizes, so the 1x3 row
  // counts as three wide and gets 390 for x, while the mirrored 3x1 row keeps 450 on both axes.
  struct Case {
    TInteriorData data;
    Spot limit;
  } limits[] = {
    { sized(2, 2), { 420, 420 } },
    { sized(1, 1), { 450, 450 } },
    { sized(3, 1, true), { 450, 450 } },
    { sized(1, 3, true), { 390, 450 } },
    { sized(2, 3, true), { 390, 420 } },
  };
  for (const Case& c : limits) {
    EXPECT_EQ(c.limit, Rules::floorDragLimit(c.data)) << c.data.sizeX << "x" << c.data.sizeY << " mirror "
                                                      << c.data.mirror;
  }
  EXPECT_EQ((Spot { 210, 75 }), Rules::wallDragLimit(sized(2, 3)));
  // Each axis is clamped by itself, between 0 and the limit: 500 falls to 420 while −20 rises to
  // 0.
  EXPECT_EQ((Spot { 420, 0 }), Rules::clamp({ 500, -20 }, Rules::floorDragLimit(sized(2, 2))));
  EXPECT_EQ((Spot { 450, 450 }), Rules::clamp({ 500, 900 }, Rules::floorScrollLimit()));
}

TEST(VothRoomDragRulesTest, WallDragsCrossBetweenTheWallsAtTheirLimits) {
  // tx is measured along the wall the drag comes from. A crossing lands on the near edge of the
  // other wall and does not carry the overshoot along: 245 on the left wall becomes 0 on the right
  // one. Short of crossing, x is held at the wall's limit, 225 for one mass and 210 for two.
  struct Case {
    TInteriorData data;
    float tx;
    bool fromRight;
    bool toRight;
    int x;
  } cases[] = {
    { sized(1, 1), -10, true, false, 225 },  // before the right wall's start: the left wall's end
    { sized(1, 1), 10, true, true, 0 },
    { sized(1, 1), 245, false, true, 0 },    // past the left wall's end: the right wall's start
    { sized(1, 1), 235, false, false, 225 },
    { sized(2, 1), 232, false, false, 210 }, // clamped at the far limit, still on the left
    { sized(2, 1), 255, false, true, 0 },
  };
  for (const Case& c : cases) {
    const Rules::WallSpot target = Rules::wallDragTarget(c.data, c.tx, 30, c.fromRight);
    EXPECT_EQ(c.toRight, target.rightWall) << "size " << c.data.sizeX << " at " << c.tx;
    EXPECT_EQ(c.x, target.spot.x) << "size " << c.data.sizeX << " at " << c.tx;
    // The height is passed through unchanged, whichever wall the interior ends on.
    EXPECT_EQ(30, target.spot.y);
  }
}

TEST(VothRoomDragRulesTest, MovesNeedAWholeMassAndTheEdgesScrollTheView) {
  // One axis moving a full step is enough, in either direction. On the floor 29 fails and 30
  // passes; on the wall 14 on both axes still fails, because the distances are not added up, and
  // 15 on one passes.
  EXPECT_FALSE(Rules::movesFrom({ 0, 0 }, { 29, 0 }, Rules::kFloorMoveStep));
  EXPECT_TRUE(Rules::movesFrom({ 0, 0 }, { 0, 30 }, Rules::kFloorMoveStep));
  EXPECT_FALSE(Rules::movesFrom({ 15, 15 }, { 1, 1 }, Rules::kWallMoveStep));
  EXPECT_TRUE(Rules::movesFrom({ 15, 15 }, { 0, 15 }, Rules::kWallMoveStep));
  // The bands differ by axis: 50 scrolls when it is y but not when it is x. At the upper end x 430
  // and y 360 stay still while 475 and 370 scroll, and a corner scrolls on both axes at once.
  struct Case {
    float x, y;
    Spot direction;
  } cases[] = {
    { 10, 200, { -1, 0 } }, { 475, 370, { 1, 1 } }, { 200, 50, { 0, -1 } }, { 50, 100, { 0, 0 } }, { 430, 360, { 0, 0 } },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.direction, Rules::autoScrollDirection(CCPoint(c.x, c.y), 480)) << "(" << c.x << ", " << c.y << ")";
  }
  // The offset moves against the scroll direction by 20 per call: direction −1 turns −100 into
  // −80, and direction 1 turns −50 into −70.
  const CCPoint offset = Rules::scrolledOffset(CCPoint(-100, -50), { -1, 1 });
  EXPECT_FLOAT_EQ(-80, offset.x);
  EXPECT_FLOAT_EQ(-70, offset.y);
}

}  // namespace
}  // namespace minivothtest
