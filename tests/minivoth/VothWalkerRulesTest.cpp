// @file Tests of the walkers' rules: direction lottery, random steps, routes, mass gimmick codes,
// lottery delay, costume draw, status machine, slot lookup and the concurrent-play rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/VothGimmickPlayRule.h"
#include "Classes/ccb/parts/miniVoth/VothRoomGrid.h"
#include "Classes/ccb/parts/miniVoth/VothWalkerRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "data/master/minivoth/MMinivothGimmick.h"
#include "engine/base/CCLog.h"
#include "engine/platform/Random.h"
#include "tests/minivoth/MiniRoomTestSupport.h"

namespace minivothtest {
namespace {

using U = MiniVothUtil;
using R = VothWalkerRules;

// A 1-based placed floor interior.
TInteriorData piece(int positionX, int positionY, int sizeX, int sizeY) {
  // The wall flags are left as a new TInteriorData has them. Tests that need walls set the flags
  // on the returned copy before passing it to place().
  TInteriorData data;
  data.sizeX = sizeX;
  data.sizeY = sizeY;
  data.positionX = positionX;
  data.positionY = positionY;
  data.positionType = TInteriorData::kPositionFloor;
  return data;
}

// Turns the 1-based position into an offset of 30 units per mass: piece(3, 2, 2, 2) goes in at
// (60, 30) and covers columns 2 to 3 and rows 1 to 2 counted from 0. The grid calls and drawStep
// use that 0-based count. The final true adds the piece instead of deleting it.
void place(VothRoomGrid* grid, const TInteriorData& data) {
  grid->createOrDeleteFloorInteriorMap(30 * (data.positionX - 1), 30 * (data.positionY - 1), data, true);
}

// The step lottery of a walker on mass (column, row), blocked as the room blocks it.
int drawStep(const VothRoomGrid& grid, int column, int row, int facing) {
  // checkWall answers true for a blocked edge, and the draw takes that as a refusal of the
  // direction.
  const CCPoint at = R::massCentre(column, row);
  return R::drawStepDirection(facing, [&](int direction) { return grid.checkWall(at, direction); });
}

// The random source is a singleton shared by the whole test program. It is reset before and after
// each test, so scripted values left over, as in FourBlockedDrawsGiveUp, cannot steer the next
// test. script() queues the raw numbers that the rules then reduce to an index or a delay.
class VothWalkerRulesTest : public MiniRoomTest {
 protected:
  void SetUp() override {
    MiniRoomTest::SetUp();
    engine::Random::getInstance()->reset();
  }
  void TearDown() override {
    engine::Random::getInstance()->reset();
    MiniRoomTest::TearDown();
  }
  static void script(const std::vector<double>& values) { engine::Random::getInstance()->script(values); }
  void rarityGimmick(int gimmickId, int rarity) {
    MMinivothGimmick row;
    row.minivothGimmickId = gimmickId;
    row.gimmickRarityType = rarity;
    insertRow(row);
  }
};

// Directions are 1 up, 2 down, 3 right, 4 left. A list holds the current direction five times,
// each sideways one twice and the opposite once, so a walker keeps its way with 5 of 10 draws and
// turns back with 1. A value that is no direction yields only five copies of itself. The order
// matters as well, because scripted draws pick by index.
TEST_F(VothWalkerRulesTest, DirectionLotteryLists) {
  const std::vector<std::pair<int, std::vector<int>>> cases = {
    { 3, { 3, 3, 3, 3, 3, 2, 1, 2, 1, 4 } },
    { 4, { 4, 4, 4, 4, 4, 2, 1, 2, 1, 3 } },
    { 1, { 1, 1, 1, 1, 1, 3, 4, 3, 4, 2 } },
    { 2, { 2, 2, 2, 2, 2, 3, 4, 3, 4, 1 } },
    { 7, { 7, 7, 7, 7, 7 } },
    { 0, { 0, 0, 0, 0, 0 } },
  };
  for (const auto& c : cases) EXPECT_EQ(c.second, R::calcMoveDirection(c.first)) << c.first;
}

TEST_F(VothWalkerRulesTest, RandomStepCrossesARugButNotAWallFlag) {
  VothRoomGrid rug;
  place(&rug, piece(3, 2, 2, 2));
  script({ 0 });
  EXPECT_EQ(U::kMoveRight, drawStep(rug, 1, 1, U::kMoveRight)) << "a rug without wall flags blocks no step";

  VothRoomGrid walled;
  TInteriorData shelf = piece(3, 2, 2, 2);
  // The shelf covers columns 2 to 3, so its left wall is the edge between columns 1 and 2, exactly
  // the one the walker on (1, 1) would cross.
  shelf.wallLeft = true;
  place(&walled, shelf);
  // The first draw (+x) is refused and every +x leaves the list: index 0 is then −y.
  script({ 0, 0 });
  EXPECT_EQ(U::kMoveDown, drawStep(walled, 1, 1, U::kMoveRight));
  // Nothing left in the script proves that the refused direction cost one draw and its replacement
  // a second.
  EXPECT_EQ(0u, engine::Random::getInstance()->scriptedCount());
}

TEST_F(VothWalkerRulesTest, FourBlockedDrawsGiveUp) {
  VothRoomGrid grid;
  // Piece (6, 6) is mass (5, 5), the walker's own, so all four edges around the walker are closed.
  TInteriorData box = piece(6, 6, 1, 1);
  box.wallTop = box.wallBottom = box.wallLeft = box.wallRight = true;
  place(&grid, box);
  script({ 0, 0, 0, 0, 0 });
  // Facing up, the list is 1,1,1,1,1,3,4,3,4,2. Index 0 draws 1, then 3, then 4, then 2, and each
  // refusal removes every copy of that direction. The list is then empty and 0 means no step,
  // which leaves the fifth scripted value unused.
  EXPECT_EQ(0, drawStep(grid, 5, 5, U::kMoveUp));
  EXPECT_EQ(1u, engine::Random::getInstance()->scriptedCount()) << "four draws, then no more";

  // The room's corner blocks −x and −y only: the third distinct draw passes.
  VothRoomGrid empty;
  script({ 0, 0, 0 });
  // Facing left, the list starts with five 4s followed by 2,1,2,1,3. Direction 4 is refused, then
  // 2, and index 0 of the remaining 1,1,3 is up.
  EXPECT_EQ(U::kMoveUp, drawStep(empty, 0, 0, U::kMoveLeft));
}

// The current mass is counted from 0 but the target from 1: from (0, 0) to target (4, 3) means
// mass (3, 2), hence three steps right and two up. For the same reason (6, 6) to (7, 7) is an
// empty route that still counts as found. The leg along x is tried first, the one along y second,
// and if both are refused there is no route.
TEST_F(VothWalkerRulesTest, RoutesGoOverFreeCellsXLegFirst) {
  VothRoomGrid empty;
  VothRoomGrid cornerTaken;  // the x leg's corner (3, 0) holds a piece
  place(&cornerTaken, piece(4, 1, 1, 1));
  VothRoomGrid rugAcross;  // a rug across both legs' paths
  // The rug fills column 1 over all 16 rows, so whichever leg comes first, the way to column 3 has
  // to cross it.
  place(&rugAcross, piece(2, 1, 1, 16));
  VothRoomGrid wallOnY;  // the y leg's first edge blocked, the x leg's corner taken
  place(&wallOnY, piece(4, 1, 1, 1));
  TInteriorData fence = piece(1, 1, 1, 1);  // under the walker: only its top edge counts
  fence.wallTop = true;
  place(&wallOnY, fence);

  struct Case {
    const VothRoomGrid* grid;
    int cx, cy, tx, ty;
    bool found;
    std::vector<int> route;
    const char* what;
  };
  const Case cases[] = {
    { &empty, 0, 0, 4, 3, true, { 3, 3, 3, 1, 1 }, "x leg first" },
    { &empty, 5, 5, 3, 3, true, { 4, 4, 4, 2, 2, 2 }, "negative legs" },
    { &cornerTaken, 0, 0, 4, 3, true, { 1, 1, 3, 3, 3 }, "y leg first when the x leg is taken" },
    { &rugAcross, 0, 0, 4, 3, false, {}, "a route never crosses an occupied cell" },
    { &wallOnY, 0, 0, 4, 3, false, {}, "both legs refused" },
    { &empty, 6, 6, 7, 7, true, {}, "already on the target" },
  };
  for (const Case& c : cases) {
    // The route starts with a stray 9 to show that searchRoute replaces the old contents, also
    // when it finds nothing.
    std::vector<int> route { 9 };
    EXPECT_EQ(c.found, R::searchRoute(*c.grid, c.cx, c.cy, c.tx, c.ty, &route)) << c.what;
    EXPECT_EQ(c.route, route) << c.what;
  }

  // A random step still crosses the rug a route may not.
  script({ 0 });
  EXPECT_EQ(U::kMoveRight, drawStep(rugAcross, 0, 0, U::kMoveRight));
}

// The second argument is the number of steps already taken and so the index of the next one: with
// 3, 3, 1 and counter 1 the step is right, with counter 2 it is up, and counter 3 equals the
// length, which means arrived.
TEST_F(VothWalkerRulesTest, RouteSteppingWalksOnArrivesOrGivesUp) {
  const std::vector<int> route { 3, 3, 1 };
  const auto open = [](int) { return false; };
  const auto upBlocked = [](int direction) { return direction == U::kMoveUp; };
  int direction = 0;
  EXPECT_EQ(R::kRouteWalk, R::nextRouteStep(route, 1, open, &direction));
  EXPECT_EQ(U::kMoveRight, direction);
  EXPECT_EQ(R::kRouteBackToRandom, R::nextRouteStep(route, 2, upBlocked, &direction)) << "a blocked step";
  EXPECT_EQ(R::kRouteArrived, R::nextRouteStep(route, 3, open, &direction));
  const std::vector<int> longRoute(12, U::kMoveRight);
  EXPECT_EQ(R::kRouteWalk, R::nextRouteStep(longRoute, 9, open, &direction));
  EXPECT_EQ(R::kRouteBackToRandom, R::nextRouteStep(longRoute, 10, open, &direction)) << "a counter of 10";
  // A route of exactly ten steps meets both conditions at counter 10. The limit wins over arrival,
  // so the walker goes back to random steps.
  EXPECT_EQ(R::kRouteBackToRandom, R::nextRouteStep(std::vector<int>(10, 3), 10, open, &direction));
}

// Positions and targets run from 1 to 16. Unmirrored, the offset is simply added: (5, 6) plus (1,
// 2) gives (6, 8), in the dress room as well. Only a mirrored piece makes the dress room matter,
// with (4, 9) instead of (4, 6). A target outside the room, such as column 17 or 0, returns false
// but is still written to tx and ty.
TEST_F(VothWalkerRulesTest, GimmickTargetMasses) {
  struct Case {
    int px, py, dx, dy;
    bool mirrored, dressRoom, inside;
    int tx, ty;
  };
  const Case cases[] = {
    { 5, 6, 1, 2, false, false, true, 6, 8 },  { 5, 6, 1, 2, true, false, true, 4, 6 },
    { 5, 6, 1, 2, false, true, true, 6, 8 },   { 5, 6, 1, 2, true, true, true, 4, 9 },
    { 16, 3, 1, 0, false, false, false, 17, 3 }, { 1, 1, 0, 1, true, false, false, 0, 1 },
  };
  for (const Case& c : cases) {
    int tx = 0;
    int ty = 0;
    EXPECT_EQ(c.inside, R::gimmickTargetMass(c.px, c.py, c.dx, c.dy, c.mirrored, c.dressRoom, &tx, &ty)) << c.px;
    EXPECT_EQ(c.tx, tx) << c.px << " " << c.mirrored << c.dressRoom;
    EXPECT_EQ(c.ty, ty) << c.px << " " << c.mirrored << c.dressRoom;
  }
}

// Reserving a mass marks the cell as occupied and closes its four edges. Edges are shared with the
// neighbours, so the step from (3, 7) to the right is refused too. Releasing has to undo both the
// cell and the edges.
TEST_F(VothWalkerRulesTest, AnAbsentCharactersMassIsReservedAndReleased) {
  VothRoomGrid grid;
  grid.reserveAbsentMass(4, 7, true);
  EXPECT_EQ(VothRoomGrid::kOccupiedCode, grid.floorCell(4, 7));
  EXPECT_EQ(4u, grid.edges().size());
  for (int direction = 1; direction <= 4; ++direction) {
    EXPECT_TRUE(grid.checkWall(R::massCentre(4, 7), direction)) << direction;
  }
  EXPECT_TRUE(grid.checkWall(R::massCentre(3, 7), U::kMoveRight)) << "nobody steps onto it either";
  const std::vector<int> free = grid.freeMasses();
  // The room has 16 x 16 = 256 masses, one of them reserved. Masses are numbered 16 * column +
  // row, so the missing one is 71.
  EXPECT_EQ(255u, free.size());
  EXPECT_EQ(free.end(), std::find(free.begin(), free.end(), 16 * 4 + 7));
  grid.reserveAbsentMass(4, 7, false);
  EXPECT_EQ(0, grid.floorCell(4, 7));
  EXPECT_TRUE(grid.edges().empty());
}

TEST_F(VothWalkerRulesTest, WalkerMassFromPosition) {
  int column = -1;
  int row = -1;
  R::massOfPoint(CCPoint(44.7f, 15), &column, &row);
  EXPECT_EQ(0, column);
  EXPECT_EQ(0, row);
  R::massOfPoint(CCPoint(44.85f, 464.9f), &column, &row);
  EXPECT_EQ(1, column) << "0.2 absorbs a step's rounding";
  EXPECT_EQ(15, row);
}

// The last two digits are two values counted from 1 and the rest is the id: 12334 gives 123, 2 and
// 3, and 700 gives 7 with -1 for both zeros. In these cases mirroring exchanges 0 and 1 in the
// first value and 2 and 3 in the second, and leaves other values alone: 0, 1 becomes 1, 1.
TEST_F(VothWalkerRulesTest, MassGimmickCodes) {
  struct Case {
    int code;
    bool mirrored;
    int id, first, second;
  };
  const Case cases[] = {
    { 12334, false, 123, 2, 3 }, { 12334, true, 123, 2, 2 }, { 4512, false, 45, 0, 1 },
    { 4512, true, 45, 1, 1 },    { 4523, true, 45, 0, 3 },   { 700, false, 7, -1, -1 },
  };
  for (const Case& c : cases) {
    const R::MassGimmick g = R::decodeMassGimmick(c.code, c.mirrored);
    EXPECT_EQ(c.id, g.gimmickId) << c.code << " " << c.mirrored;
    EXPECT_EQ(c.first, g.first) << c.code << " " << c.mirrored;
    EXPECT_EQ(c.second, g.second) << c.code << " " << c.mirrored;
  }
}

TEST_F(VothWalkerRulesTest, LotteryDelayIsFiveToEightSeconds) {
  // The delay is 5 plus the draw modulo 4: 6 gives 7 seconds, and the largest 32-bit value leaves
  // 3 and gives 8, so no draw falls outside the range.
  script({ 0, 1, 2, 3, 4294967295.0, 6 });
  const float expected[] = { 5, 6, 7, 8, 8, 7 };
  for (float seconds : expected) EXPECT_FLOAT_EQ(seconds, R::lotteryDelay());
  std::set<float> seen;
  for (int i = 0; i < 400; ++i) seen.insert(R::lotteryDelay());
  EXPECT_EQ((std::set<float> { 5, 6, 7, 8 }), seen);
}

TEST_F(VothWalkerRulesTest, CostumeDrawWeighsTheSchoolUniform) {
  // Draws 0 and 1 pick the offered costume at that index, and 2 to 5 give 0, which stands for the
  // uniform.
  script({ 0, 1, 2, 3, 4, 5 });
  std::vector<int> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(R::drawCostume({ 11, 12 }, 3));
  EXPECT_EQ((std::vector<int> { 11, 12, 0, 0, 0, 0 }), drawn) << "the uniform for 4 of the 6 draw values";
  script({ 1 });
  EXPECT_EQ(0, R::drawCostume({}, 0)) << "nothing offered: the uniform";
}

// When an action ends, 2, 7, 10, 12 and 15 keep their status, and 1, 3, 5 and 11 fall back to 0.
// Status 4 depends on the lottery flag: it stays 4 with it and becomes 6 without. Only 2 reports
// idle.
TEST_F(VothWalkerRulesTest, StatusMachine) {
  struct End {
    int status;
    bool lottery;
    int kept;
    bool idle;
  };
  const End ends[] = {
    { 2, false, 2, true },  { 4, true, 4, false },   { 4, false, 6, false }, { 7, false, 7, false },
    { 10, false, 10, false }, { 12, false, 12, false }, { 15, true, 15, false }, { 1, false, 0, false },
    { 3, false, 0, false }, { 5, false, 0, false },  { 11, false, 0, false },
  };
  for (const End& e : ends) {
    const R::ActionEnd end = R::endAction(e.status, e.lottery);
    EXPECT_EQ(e.kept, end.status) << e.status;
    EXPECT_EQ(e.idle, end.idle) << e.status;
  }
  // The 9 passed in is a marker: statuses 0, 4, 6 and 7 hand it back unchanged, while the others
  // map to a fixed value of their own.
  const std::pair<int, int> uppers[] = { { 0, 9 }, { 1, 6 }, { 2, 8 },  { 3, 8 },  { 4, 9 },  { 5, 4 },  { 6, 9 },
                                         { 7, 9 }, { 8, 5 }, { 10, 5 }, { 11, 5 }, { 12, 7 }, { 15, 7 } };
  for (const auto& u : uppers) EXPECT_EQ(u.second, R::upperStatusFor(u.first, 9)) << u.first;
}

// The search starts beside the given slot, which need not be eligible itself: from 8 forward it
// wraps to 2, from 1 backward to 7. The start slot is looked at last, so a lone walker finds
// itself.
TEST_F(VothWalkerRulesTest, SlotLookupWrapsBothWays) {
  const std::set<int> eligible { 2, 5, 7 };
  const auto has = [&](int slot) { return eligible.count(slot) != 0; };
  const int cases[][3] = { { 7, 1, 2 }, { 2, 1, 5 }, { 8, 1, 2 }, { 2, 0, 7 }, { 5, 0, 2 }, { 1, 0, 7 } };
  for (const auto& c : cases) EXPECT_EQ(c[2], R::findSlot(c[0], c[1] != 0, has)) << c[0] << " " << c[1];
  EXPECT_EQ(5, R::findSlot(5, true, [](int slot) { return slot == 5; })) << "the only walker is its own next";

  // The recorder is shared, so it is emptied first; otherwise an earlier assertion would break the
  // count of one. With no eligible slot the search ends with 0 and logs the slot it started from.
  engine::LogRecorder::getInstance()->clear();
  EXPECT_EQ(0, R::findSlot(3, true, [](int) { return false; }));
  ASSERT_EQ(1u, engine::LogRecorder::getInstance()->assertions().size());
  EXPECT_NE(std::string::npos, engine::LogRecorder::getInstance()->assertions()[0].find(
                                   "retVothMoveIndex is invalid currentSelectedDeckNo = 3"));
}

// checkGimmickPlayable is more than a question: a yes for a gimmick at or above the threshold also
// claims the single place, so the order of the calls below matters. Rarity 31 equals the threshold
// and counts as high, 30 does not.
TEST_F(VothWalkerRulesTest, HighRarityGimmicksPlayOneAtATime) {
  rarityGimmick(1, 31);
  rarityGimmick(2, 40);
  rarityGimmick(3, 30);
  VothGimmickPlayRule rule;
  rule.loadThreshold();
  EXPECT_EQ(31, rule.threshold()) << "no config row";

  EXPECT_TRUE(rule.checkGimmickPlayable(1));
  EXPECT_FALSE(rule.checkGimmickPlayable(2)) << "another high-rarity gimmick plays";
  EXPECT_TRUE(rule.checkGimmickPlayable(3)) << "below the threshold always plays";
  rule.updateGimmickPlayableFlg(3);
  EXPECT_FALSE(rule.checkGimmickPlayable(2)) << "a low gimmick's end keeps the flag";
  rule.updateGimmickPlayableFlg(1);
  // This yes claims the place for gimmick 2, which is why gimmick 1 is refused on the next line
  // until clear() frees it.
  EXPECT_TRUE(rule.checkGimmickPlayable(2)) << "allowed again after the first one ends";
  EXPECT_FALSE(rule.checkGimmickPlayable(1));
  rule.clear();
  EXPECT_TRUE(rule.checkGimmickPlayable(1)) << "allowed again after a walker tap";
}

// A configured 0 is not used as a threshold, since every rarity from 0 up would then count as
// high; the default of 31 applies.
TEST_F(VothWalkerRulesTest, ThresholdZeroInConfigStays31) {
  config(VothGimmickPlayRule::kThresholdConfig, "0");
  VothGimmickPlayRule rule;
  rule.loadThreshold();
  EXPECT_EQ(31, rule.threshold());
}

TEST_F(VothWalkerRulesTest, ThresholdFromConfig) {
  config(VothGimmickPlayRule::kThresholdConfig, "20");
  // Rarity 20 is equal to the configured threshold and already claims the place, so 25 is refused.
  // Under the default of 31 both would play.
  rarityGimmick(1, 20);
  rarityGimmick(2, 25);
  VothGimmickPlayRule rule;
  rule.loadThreshold();
  EXPECT_EQ(20, rule.threshold());
  EXPECT_TRUE(rule.checkGimmickPlayable(1));
  EXPECT_FALSE(rule.checkGimmickPlayable(2));
}

}  // namespace
}  // namespace minivothtest
