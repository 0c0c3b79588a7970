// @file The dice board's placement rules without a scene: tiles and the board's size, the roads'
// turns, the camera's offset and the start zoom's frames.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/dice/mass/DiceBoardRules.h"

namespace {

using namespace DiceBoardRules;

// Columns and rows count from 1, and the centre lies half a tile back from the far edge: column 3
// of width 200 gives 2.5 * 200 = 500, row 2 of height 300 gives 450. The board is 3 * 200 by 3 *
// 300 however many more tiles there are, and 0 by 0 when either count is below 3.
TEST(DiceBoardRulesTest, TilesAreCentredInTheirCellAndTheBoardIsThreeByThree) {
  const CCPoint first = tileCentre(1, 1, 200, 300);
  EXPECT_FLOAT_EQ(first.x, 100);
  EXPECT_FLOAT_EQ(first.y, 150);
  const CCPoint last = tileCentre(3, 2, 200, 300);
  EXPECT_FLOAT_EQ(last.x, 500);
  EXPECT_FLOAT_EQ(last.y, 450);
  struct Case { int columns, rows; float width, height; };
  const Case cases[] = { { 3, 3, 600, 900 }, { 5, 4, 600, 900 }, { 2, 3, 0, 0 }, { 3, 2, 0, 0 }, { 0, 0, 0, 0 } };
  for (const Case& c : cases) {
    const CCSize size = boardSize(c.columns, c.rows, 200, 300);
    EXPECT_FLOAT_EQ(size.width, c.width) << c.columns << "x" << c.rows;
    EXPECT_FLOAT_EQ(size.height, c.height) << c.columns << "x" << c.rows;
  }
}

// The road lies midway between the two squares. For an upright pair it is raised by 5, so heights
// 100 and 300 give 205. The road turns by -90 whichever square is higher, and just the arrow's
// sign tells the direction; a sideways pair uses mirroring and no turn.
TEST(DiceBoardRulesTest, RoadsAreMirroredOrTurnedByTheNextSquaresSide) {
  struct Case {
    CCPoint from, next;
    float x, y;
    bool mirrored;
    float road, arrow;
  };
  const Case cases[] = {
    { { 100, 100 }, { 200, 100 }, 150, 100, false, 0, 0 },      // next to the right
    { { 200, 100 }, { 100, 100 }, 150, 100, true, 0, 0 },       // next to the left: mirrored
    { { 100, 100 }, { 100, 300 }, 100, 205, false, -90, -90 },  // this square lower
    { { 100, 300 }, { 100, 100 }, 100, 205, false, -90, 90 },   // this square higher
  };
  for (const Case& c : cases) {
    const RoadPlacement placement = roadPlacement(c.from, c.next);
    EXPECT_FLOAT_EQ(placement.position.x, c.x);
    EXPECT_FLOAT_EQ(placement.position.y, c.y);
    EXPECT_EQ(placement.mirrored, c.mirrored);
    EXPECT_FLOAT_EQ(placement.roadRotation, c.road);
    EXPECT_FLOAT_EQ(placement.arrowRotation, c.arrow);
  }
}

// Here the road itself carries the direction: -90 towards a higher target and 90 towards a lower
// one. The raise of 5 applies to the upright case (150 + 5 = 155) and not to the sideways one,
// which stays at 100.
TEST(DiceBoardRulesTest, TheSpecialRoadTurnsTowardsItsTarget) {
  const SpecialRoadPlacement up = specialRoadPlacement({ 100, 100 }, { 100, 200 });
  EXPECT_FLOAT_EQ(up.rotation, -90);
  EXPECT_FLOAT_EQ(up.position.y, 155);
  const SpecialRoadPlacement down = specialRoadPlacement({ 100, 200 }, { 100, 100 });
  EXPECT_FLOAT_EQ(down.rotation, 90);
  const SpecialRoadPlacement across = specialRoadPlacement({ 100, 100 }, { 300, 100 });
  EXPECT_FLOAT_EQ(across.rotation, 0);
  EXPECT_FLOAT_EQ(across.position.y, 100);
}

// The piece at (400, 500) is brought to (160, 240): 160 - 400 = -240 and 240 - 500 = -260. A
// screen that isn't tall goes 32 lower, to -292. The zoom scales the whole offset, so 0.5 halves
// both values.
TEST(DiceBoardRulesTest, TheCameraCentresThePieceKeepingTheFooterOnShortScreens) {
  const CCPoint shortScreen = cameraOffset({ 0, 0 }, { 400, 500 }, false, 1.0f);
  EXPECT_FLOAT_EQ(shortScreen.x, -240);
  EXPECT_FLOAT_EQ(shortScreen.y, -292);
  const CCPoint tall = cameraOffset({ 0, 0 }, { 400, 500 }, true, 1.0f);
  EXPECT_FLOAT_EQ(tall.y, -260);
  const CCPoint zoomed = cameraOffset({ 0, 0 }, { 400, 500 }, true, 0.5f);
  EXPECT_FLOAT_EQ(zoomed.x, -120);
  EXPECT_FLOAT_EQ(zoomed.y, -130);
}

// A frame that would pass 1 is held at exactly 1, and 1 stays as it is. stepTowards() limits each
// axis on its own and by the step's sign: from x 20 a step of 10 stops at 25, and from y 50 a step
// of -30 stops at 40. A zero step leaves the point in place.
TEST(DiceBoardRulesTest, TheStartZoomGrowsToOneAndTheCameraNeverPassesThePiece) {
  EXPECT_FLOAT_EQ(zoomInFrame(0.5f), 0.57f);
  EXPECT_FLOAT_EQ(zoomInFrame(0.97f), 1.0f);
  EXPECT_FLOAT_EQ(zoomInFrame(1.0f), 1.0f);
  const CCPoint step = stepTowards({ 0, 100 }, { 25, 40 }, { 10, -30 });
  EXPECT_FLOAT_EQ(step.x, 10);
  EXPECT_FLOAT_EQ(step.y, 70);
  const CCPoint last = stepTowards({ 20, 50 }, { 25, 40 }, { 10, -30 });
  EXPECT_FLOAT_EQ(last.x, 25);
  EXPECT_FLOAT_EQ(last.y, 40);
  const CCPoint still = stepTowards({ 25, 40 }, { 25, 40 }, { 0, 0 });
  EXPECT_FLOAT_EQ(still.x, 25);
}

}  // namespace
