// @file Tests of the room's logical grid: numberings, footprints, placement checks, blocked edges and gimmick masses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Work/VothInteriorWork.h"
#include "Classes/ccb/parts/miniVoth/VothRoomGrid.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "engine/base/CCLog.h"

namespace minivothtest {
namespace {

using Work::VothInteriorWork;

// Checks a 16 × 16 floor and a two-wall grid by writing interiors into them and reading back
// cells, edge keys, gimmick keys and logged assertions. Test data gives an interior by its
// one-based mass position; the helpers turn that into points at 30 a mass, and the grid is called
// with those points together with the same data. Overlaps and bad removals do not stop the grid,
// so the tests find them by counting texts in the shared log recorder. Whatever is placed with the
// last argument true is taken out by the same call with false.
TInteriorData interior(int sizeX, int sizeY, int positionX, int positionY, bool mirror = false) {
  TInteriorData data;
  data.sizeX = sizeX;
  data.sizeY = sizeY;
  data.positionX = positionX;
  data.positionY = positionY;
  data.positionType = TInteriorData::kPositionFloor;
  data.mirror = mirror;
  return data;
}

// Positions count from 1 and points from 0, so position 5 gives 30 × (5 − 1) = 120, the corner of
// the mass whose centre is 135.
int px(const TInteriorData& data) { return 30 * (data.positionX - 1); }
int py(const TInteriorData& data) { return 30 * (data.positionY - 1); }

// One call writes both the cells and the blocked edges of the interior. The points have to come
// from the same data, because the footprint starts from the points while size and mirror come from
// the data.
void place(VothRoomGrid* grid, const TInteriorData& data) {
  grid->createOrDeleteFloorInteriorMap(px(data), py(data), data, true);
}

// Counts log lines, not matches: a line holding the text twice still counts once.
size_t assertionsContaining(const std::string& text) {
  size_t count = 0;
  for (const auto& line : engine::LogRecorder::getInstance()->assertions()) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

class VothRoomGridTest : public ::testing::Test {
 protected:
  // The recorder is one instance for the whole program. Without the clear, an assertion logged by
  // an earlier test would spoil the exact counts; without the echo switched off, the assertions
  // provoked here would fill the output.
  void SetUp() override {
    engine::LogRecorder::getInstance()->setEcho(false);
    engine::LogRecorder::getInstance()->clear();
  }
  // The recorder outlives the fixture, so the echo has to be turned on again for the tests that
  // follow.
  void TearDown() override { engine::LogRecorder::getInstance()->setEcho(true); }

  // The framework builds a new fixture for each test, so every test starts from an empty grid.
  VothRoomGrid grid;
};

TEST_F(VothRoomGridTest, NumberingsConvertBetweenCellsPointsAndDepth) {
  // A mass number is 16 × x + y: 35 = 16 × 2 + 3, so x is 2 and y is 3.
  const CCPoint point = VothInteriorWork::getMapPointFromMapNum(35);
  EXPECT_FLOAT_EQ(2, point.x);
  EXPECT_FLOAT_EQ(3, point.y);
  // Points are cut down to whole masses, not rounded: 61.9 / 30 gives 2 and 29.9 / 30 gives 0, so
  // the number is 16 × 2 + 0 = 32.
  EXPECT_EQ(32, VothInteriorWork::getMassNumberFromPosition(CCPoint(61.9f, 29.9f)));
  EXPECT_EQ(35, VothInteriorWork::getMapNumFromMapPoint(2, 3));
  // The depth in these rows is x − y + 15 with one-based cells, for example 8 − 3 + 15 = 20. It
  // runs from 0 at (1, 16) to 30 at (16, 1), and characters and interiors share it so that they
  // sort against each other.
  struct Case {
    int x, y, z;
  } cases[] = { { 1, 1, 15 }, { 16, 1, 30 }, { 1, 16, 0 }, { 8, 3, 20 } };
  for (const Case& c : cases) {
    EXPECT_EQ(c.z, VothInteriorWork::getZOrderForCharacter(c.x, c.y)) << c.x << "," << c.y;
    EXPECT_EQ(c.z, VothInteriorWork::getZOrderForInterior(c.x, c.y)) << c.x << "," << c.y;
  }
}

TEST_F(VothRoomGridTest, WallSpotsNeverSpanBothWallsNorPassTheTopRow) {
  // Both walls lie in one row of 32 columns, 0 to 15 and 16 to 31, so a spot can be inside the row
  // and still be refused for crossing from 15 to 16. Upwards, row + height may reach 8: 6 + 2
  // fits, 7 + 2 does not.
  struct Case {
    int column, row, w, h;
    bool fits;
  } cases[] = {
    { 14, 0, 2, 1, true },    // columns 14..15, the end of the left wall
    { 15, 0, 2, 1, false },   // would reach the right wall
    { 15, 0, 1, 1, true },
    { 16, 0, 2, 1, true },    // the right wall's first columns
    { 30, 0, 2, 1, true },
    { 31, 0, 2, 1, false },   // past column 32
    { 0, 6, 1, 2, true },
    { 0, 7, 1, 2, false },    // row + height above 8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.fits, grid.checkFreeForWallInterior(30 * c.column, 30 * c.row, c.w, c.h, 0))
        << "column " << c.column << " row " << c.row << " size " << c.w << "x" << c.h;
  }
  // Position (3, 2) puts the anchor at points (60, 30). The 2 × 2 picture reaches one mass further
  // each way, so points (90, 60) hit its far corner.
  TInteriorData picture = interior(2, 2, 3, 2);
  picture.positionType = TInteriorData::kPositionWall;
  grid.createOrDeleteWallInteriorMap(60, 30, picture, true);
  EXPECT_EQ(VothRoomGrid::cellCode(picture.tag()), grid.wallCell(3, 2));
  EXPECT_FALSE(grid.checkFreeForWallInterior(90, 60, 1, 1, 0)) << "another interior's cell";
  // The last argument names the interior being moved; cells with its code count as free, otherwise
  // it could not be shifted by a single mass.
  EXPECT_TRUE(grid.checkFreeForWallInterior(90, 60, 1, 1, picture.tag())) << "its own cell";
  grid.createOrDeleteWallInteriorMap(60, 30, picture, false);
  EXPECT_EQ(0, grid.wallCell(3, 2));
  // Neither the placing nor the matching removal may have logged an assertion.
  EXPECT_EQ(0u, assertionsContaining("Assert failed"));
}

TEST_F(VothRoomGridTest, FloorSpotsFitUpToTheFarEdges) {
  // Unmirrored, column + width and row + height may each reach 16: 14 + 2 fits, 15 + 2 does not.
  struct Case {
    int column, row, w, h;
    bool mirror;
    bool fits;
  } cases[] = {
    { 15, 15, 1, 1, false, true },
    { 15, 0, 2, 1, false, false },
    { 14, 14, 2, 2, false, true },
    { 0, 14, 1, 2, false, true },
    { 0, 15, 1, 2, false, false },
    // Mirrored with w < h the spot reaches down and left from the anchor.
    { 0, 1, 1, 2, true, true },
    { 0, 0, 1, 2, true, false },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.fits, grid.checkFreeForInterior(30 * c.column, 30 * c.row, c.w, c.h, c.mirror, 0))
        << "column " << c.column << " row " << c.row << " size " << c.w << "x" << c.h << " mirror " << c.mirror;
  }
}

TEST_F(VothRoomGridTest, FootprintsCoverTheirCellsMirroredOrNot) {
  using Cell = VothRoomGrid::Cell;
  // The cells are compared as a vector, so their order counts too. Mirroring turns a 2 × 1 piece
  // from x into y, downwards from the anchor, and a 1 × 2 piece into x; a square keeps its cells.
  struct Case {
    TInteriorData data;
    std::vector<Cell> cells;
  } cases[] = {
    { interior(2, 1, 5, 5), { { 4, 4 }, { 5, 4 } } },
    { interior(2, 1, 5, 5, true), { { 4, 4 }, { 4, 3 } } },  // the anchor and the mass below it in y
    { interior(1, 2, 5, 5, true), { { 4, 4 }, { 5, 4 } } },
    { interior(2, 2, 5, 5, true), { { 4, 4 }, { 4, 5 }, { 5, 4 }, { 5, 5 } } },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cells, VothRoomGrid::floorFootprint(px(c.data), py(c.data), c.data))
        << c.data.sizeX << "x" << c.data.sizeY << " mirror " << c.data.mirror;
  }
  const TInteriorData rug = interior(2, 1, 5, 5, true);
  place(&grid, rug);
  // A cell stores 700000 plus the tag of its interior, and 0 means free.
  const int code = 700000 + rug.tag();
  EXPECT_EQ(code, grid.floorCell(4, 4));
  EXPECT_EQ(code, grid.floorCell(4, 3));
  EXPECT_EQ(0, grid.floorCell(5, 4));
  // The turned rug takes 2 of the 256 masses, which leaves 254. Its lower cell (4, 3) has the
  // number 16 × 4 + 3 = 67 and must be missing from the list.
  const std::vector<int> free = grid.freeMasses();
  EXPECT_EQ(254u, free.size());
  EXPECT_EQ(0, free.front());
  EXPECT_EQ(free.end(), std::find(free.begin(), free.end(), 16 * 4 + 3));
}

TEST_F(VothRoomGridTest, AMoveOntoItsOwnCellsPassesAndOverlapsAreAsserted) {
  const TInteriorData table = interior(2, 2, 3, 3);
  place(&grid, table);
  // The table fills cells 2 to 3 both ways, and the new spot covers x 3 to 4 and y 2 to 3. The two
  // shared cells pass only because the table's own tag is given; with 99 they block.
  EXPECT_TRUE(grid.checkFreeForInterior(90, 60, 2, 2, false, table.tag())) << "one mass over its own cells";
  EXPECT_FALSE(grid.checkFreeForInterior(90, 60, 2, 2, false, 99));
  const TInteriorData chair = interior(1, 1, 4, 4);
  place(&grid, chair);
  // The message gives the cell counted from 0 and then the position counted from 1, hence 3 and 4
  // for the same mass.
  EXPECT_EQ(1u, assertionsContaining("床インテリア　占有マスの被り x = 3, y = 3, posX = 4,posY = 4"));
  EXPECT_EQ(700000 + chair.tag(), grid.floorCell(3, 3)) << "written anyway";
  // Cell (3, 3) now carries the chair's code, so removing the table logs one failure for it. The
  // cell is emptied all the same, which is why all 256 masses are free afterwards although the
  // chair was not removed.
  grid.createOrDeleteFloorInteriorMap(px(table), py(table), table, false);
  EXPECT_EQ(1u, assertionsContaining("床インテリア　占有ます削除失敗 x = 3, y = 3, posX = 3,posY = 3"));
  EXPECT_EQ(256u, grid.freeMasses().size());
}

TEST_F(VothRoomGridTest, ATopWallBlocksExactlyTheMovesAcrossItsTopEdge) {
  TInteriorData shelf = interior(2, 1, 5, 5);
  shelf.wallTop = true;
  place(&grid, shelf);
  using U = MiniVothUtil;
  // The shelf spans x 120 to 180 and y 120 to 150. Its top edge at y 150 lies between the mass
  // centres 135 and 165, so a move up from 135 and a move down from 165 both meet it.
  struct Case {
    float x, y;
    int direction;
    bool blocked;
  } cases[] = {
    { 135, 135, U::kMoveUp, true },     // from its first mass across the top edge
    { 165, 135, U::kMoveUp, true },
    { 135, 165, U::kMoveDown, true },   // back across from above
    { 165, 165, U::kMoveDown, true },
    { 195, 135, U::kMoveUp, false },    // beside it
    { 135, 135, U::kMoveDown, false },  // across the bottom edge
    { 135, 135, U::kMoveRight, false },
    { 165, 135, U::kMoveRight, false },
    { 135, 135, U::kMoveLeft, false },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.blocked, grid.checkWall(CCPoint(c.x, c.y), c.direction))
        << "(" << c.x << ", " << c.y << ") direction " << c.direction;
  }
  // Removal has to take the edges out with the cells, or an unseen wall would stay behind.
  grid.createOrDeleteFloorInteriorMap(px(shelf), py(shelf), shelf, false);
  EXPECT_TRUE(grid.edges().empty());
  EXPECT_FALSE(grid.checkWall(CCPoint(135, 135), U::kMoveUp));

  const TInteriorData rug = interior(3, 3, 5, 5);
  place(&grid, rug);
  EXPECT_TRUE(grid.edges().empty()) << "a rug without wall flags blocks nothing";
}

TEST_F(VothRoomGridTest, WallFlagsOfMirroredInteriorsTurnWithThem) {
  struct Case {
    TInteriorData data;
    std::vector<int> keys;
  };
  // The flags turn with the piece: left becomes top (kind 1), top becomes left (4), right becomes
  // bottom (2) and bottom becomes right (3). The unmirrored row shows the kinds without a turn.
  TInteriorData leftTurned = interior(2, 1, 5, 5, true);  // px = py = 120
  leftTurned.wallLeft = true;
  TInteriorData topTurned = interior(2, 1, 5, 5, true);
  topTurned.wallTop = true;
  TInteriorData rightTurned = interior(2, 1, 5, 5, true);
  rightTurned.wallRight = true;
  TInteriorData bottomSquare = interior(2, 2, 5, 5, true);
  bottomSquare.wallBottom = true;
  TInteriorData allPlain = interior(1, 2, 5, 5);
  allPlain.wallTop = allPlain.wallBottom = allPlain.wallRight = allPlain.wallLeft = true;
  const Case cases[] = {
    { leftTurned, { VothRoomGrid::edgeKey(1, 135, 150) } },
    { topTurned, { VothRoomGrid::edgeKey(4, 120, 135), VothRoomGrid::edgeKey(4, 120, 105) } },
    { rightTurned, { VothRoomGrid::edgeKey(2, 135, 90) } },
    { bottomSquare, { VothRoomGrid::edgeKey(3, 180, 135), VothRoomGrid::edgeKey(3, 180, 165) } },
    { allPlain,
      { VothRoomGrid::edgeKey(1, 135, 180), VothRoomGrid::edgeKey(2, 135, 120), VothRoomGrid::edgeKey(3, 150, 135),
        VothRoomGrid::edgeKey(3, 150, 165), VothRoomGrid::edgeKey(4, 120, 135), VothRoomGrid::edgeKey(4, 120, 165) } },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.keys, VothRoomGrid::floorEdgeKeys(120, 120, c.data))
        << c.data.sizeX << "x" << c.data.sizeY << " mirror " << c.data.mirror;
  }
  // The key packs kind, x and y in decimal: 3 × 10000000 + 135 × 10000 + 150.
  EXPECT_EQ(31350150, VothRoomGrid::edgeKey(3, 135, 150));
  place(&grid, leftTurned);
  place(&grid, leftTurned);
  EXPECT_EQ(1u, grid.edges().size()) << "a key already there is not added twice";
  // The flag set was left, but after the turn it is upward moves that are stopped.
  EXPECT_TRUE(grid.checkWall(CCPoint(135, 135), MiniVothUtil::kMoveUp));
}

TEST_F(VothRoomGridTest, RoomEdgesBlockAndUnknownDirectionsAreAsserted) {
  using U = MiniVothUtil;
  // The grid is empty and the other coordinate stays at 200, so only the limits 45 and 435 can
  // block. Standing exactly on a limit is still allowed. Small drift is forgiven, but not by plain
  // rounding: 44.85 passes as 45 while 44.7 does not.
  struct Case {
    float x, y;
    int direction;
    bool blocked;
  } cases[] = {
    { 44.85f, 200, U::kMoveLeft, false },  // taken as 45
    { 44.7f, 200, U::kMoveLeft, true },
    { 435, 200, U::kMoveRight, false },
    { 436, 200, U::kMoveRight, true },
    { 200, 435.5f, U::kMoveUp, false },  // taken as 435
    { 200, 436, U::kMoveUp, true },
    { 200, 44.5f, U::kMoveDown, true },
    { 200, 45, U::kMoveDown, false },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.blocked, grid.checkWall(CCPoint(c.x, c.y), c.direction))
        << "(" << c.x << ", " << c.y << ") direction " << c.direction;
  }
  // An unknown direction answers false even at (10, 10), which is outside the limits, and leaves
  // one assertion in the log.
  EXPECT_FALSE(grid.checkWall(CCPoint(10, 10), 7));
  EXPECT_EQ(1u, assertionsContaining("unexped type eMoveDirection = 7"));
}

TEST_F(VothRoomGridTest, GimmickMassesFollowTheInteriorAndItsMirror) {
  struct Case {
    TInteriorData data;
    int key;
  } cases[] = {
    { interior(2, 1, 5, 5), VothRoomGrid::massKey(165, 135) },
    { interior(2, 2, 5, 5, true), VothRoomGrid::massKey(165, 135) },
    { interior(2, 1, 5, 5, true), VothRoomGrid::massKey(135, 105) },  // the mass below the anchor
    { interior(1, 2, 5, 5, true), VothRoomGrid::massKey(135, 105) },
  };
  // The case is taken by value because the gimmick is added to it here. The entry is mass offset x
  // 1, y 0 and code 7; unmirrored the key is the mass centre, 120 + 30 + 15 = 165 and 120 + 15 =
  // 135.
  for (Case c : cases) {
    c.data.gimmickList = { { 1, 0, 7 } };
    EXPECT_EQ(std::vector<int> { c.key }, VothRoomGrid::gimmickMassKeys(120, 120, c.data))
        << c.data.sizeX << "x" << c.data.sizeY << " mirror " << c.data.mirror;
  }
  TInteriorData bed = interior(2, 1, 5, 5);
  bed.gimmickList = { { 0, 0, 3 }, { 1, 0, 4 } };
  grid.createOrDeleteGimmikMass(120, 120, bed, true);
  // The lookup gives null for a mass without a gimmick, so the test has to stop here before the
  // code is read.
  ASSERT_NE(nullptr, grid.gimmickAt(VothRoomGrid::massKey(165, 135)));
  EXPECT_EQ(4, grid.gimmickAt(VothRoomGrid::massKey(165, 135))->code);
  EXPECT_EQ(2u, grid.gimmickMasses().size());
  grid.createOrDeleteGimmikMass(120, 120, bed, false);
  EXPECT_TRUE(grid.gimmickMasses().empty());
}

}  // namespace
}  // namespace minivothtest
