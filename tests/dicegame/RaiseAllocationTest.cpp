// @file The raise screen's arithmetic: plus and minus over a ladder, the cell's view state against the free points, and the automatic allocation over the ordered steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/DicegameWork/RaiseAllocateCellState.h"
#include "Classes/Work/DicegameWork/RaiseAutoAllocator.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/work/DicegameDataWork.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using Work::RaiseAllocateCellState;
using Work::RaiseAllocationTotals;
using Work::RaiseAutoAllocator;

// Checks the allocation rules on the state objects alone, with no layout. A cell's presses change
// the totals handed to them, and updateView then works out texts, colours and buttons from what is
// left free. The later tests build ten cells from master rows, take the ordered steps from the
// data work and let the allocator spend the totals over the cells. Master rows must therefore be
// inserted before the cells are made.
constexpr int kEvent = 7;
constexpr int kCard = 900;

// Event and card are the fixed ids, so the same helper serves ladders built in memory and rows
// found through the master lookup. A name longer than the row's buffer is cut by snprintf and
// still terminated.
MRaiseCardPoint step(int raiseType, int raisePoint, int raiseValue, const char* name = "") {
  MRaiseCardPoint row;
  row.eventId = kEvent;
  row.cardId = kCard;
  row.raiseType = raiseType;
  row.raisePoint = raisePoint;
  row.raiseValue = raiseValue;
  std::snprintf(row.raiseValueName, sizeof row.raiseValueName, "%s", name);
  return row;
}

// The offense ladder of the examples: 0, 10 (+50), 30 (+120), on a card of maxOffense 1000.
RaiseAllocateCellState offense(int currentPoints) {
  // Points and values both count from the foot of the ladder: 30 points give 1000 + 120, not 1000
  // + 50 + 120.
  return RaiseAllocateCellState(1, currentPoints, 1000, { step(1, 0, 0), step(1, 10, 50), step(1, 30, 120) });
}

TEST(RaiseAllocateCellStateTest, PlusMinusAndTheViewAgainstTheFreePoints) {
  RaiseAllocationTotals totals { 25, 0 };
  RaiseAllocateCellState cell = offense(0);
  cell.updateView(totals);
  // The ladder's row at 0 points is what a card without points stands on.
  EXPECT_TRUE(cell.view().hasCurrentStep);
  EXPECT_EQ(1000, cell.view().beforeValue);
  EXPECT_FALSE(cell.view().showsAfter);
  EXPECT_EQ("10", cell.view().pointsText);
  EXPECT_TRUE(cell.view().plusEnabled);
  EXPECT_FALSE(cell.view().minusEnabled);

  // The result tells whether a step was taken. The test stops here if not, since the checks below
  // all build on it.
  ASSERT_TRUE(cell.pressedPlus(totals));
  cell.updateView(totals);
  EXPECT_EQ(10, cell.getPendingPoints());
  EXPECT_EQ(10, totals.allocated);
  // Pending points are what this cell has allocated, while the raise point also counts what the
  // card already had. They agree here because the card starts at 0.
  EXPECT_EQ(10, cell.getRaisePoint());
  EXPECT_TRUE(cell.view().showsAfter);
  EXPECT_EQ(1050, cell.view().afterValue);
  // The next step needs 20 and 15 are free.
  EXPECT_EQ("20", cell.view().pointsText);
  EXPECT_TRUE(cell.view().shortageBadge);
  EXPECT_TRUE(cell.isCannotAdd());
  // 25 - 10 leaves 15 free, less than the 30 - 10 = 20 of the next step, so the cell cannot go on
  // although its ladder does.
  EXPECT_FALSE(cell.view().plusEnabled);
  EXPECT_EQ(RaiseAllocateCellState::kShortageColour, cell.view().pointsColour);
  EXPECT_TRUE(cell.view().minusEnabled);

  // Minus undoes one step and gives its 10 points back to the shared totals, which makes the first
  // step payable again.
  ASSERT_TRUE(cell.pressedMinus(totals));
  cell.updateView(totals);
  EXPECT_EQ(0, cell.getPendingPoints());
  EXPECT_EQ(0, totals.allocated);
  EXPECT_FALSE(cell.view().showsAfter) << "back at the card's points";
  EXPECT_FALSE(cell.view().shortageBadge);
  EXPECT_EQ(RaiseAllocateCellState::kEnoughColour, cell.view().pointsColour);
  EXPECT_FALSE(cell.view().minusEnabled);
}

TEST(RaiseAllocateCellStateTest, TheLastStepShowsMaxAndAllocatesNothing) {
  RaiseAllocationTotals totals { 100, 0 };
  RaiseAllocateCellState cell = offense(10);
  // Read before any updateView: the value the card already has, 1000 + 50, is in the view from
  // construction.
  EXPECT_EQ(1050, cell.view().beforeValue);
  ASSERT_TRUE(cell.pressedPlus(totals));
  EXPECT_EQ(20, totals.allocated) << "only what the card lacks for the step";
  EXPECT_EQ(1120, cell.view().afterValue);
  cell.updateView(totals);
  EXPECT_EQ(" MAX ", cell.view().pointsText);
  EXPECT_EQ(RaiseAllocateCellState::kMaxColour, cell.view().pointsColour);
  EXPECT_FALSE(cell.view().plusEnabled);
  // A press past the last step is refused and leaves the totals at 20, although 80 points are
  // still free.
  EXPECT_FALSE(cell.pressedPlus(totals));
  EXPECT_EQ(20, totals.allocated);

  // A reset (nothing allocated) puts the cell back at the card's points.
  totals.allocated = 0;
  // The refresh changes more than the view: finding nothing allocated in the totals, the cell
  // drops its 20 pending points. The next step then costs 30 - 10 = 20 again.
  cell.updateView(totals);
  EXPECT_EQ(0, cell.getPendingPoints());
  EXPECT_EQ(10, cell.getRaisePoint());
  EXPECT_FALSE(cell.view().showsAfter);
  EXPECT_EQ("20", cell.view().pointsText);
}

TEST(RaiseAllocateCellStateTest, ALockedCellAndACellWithoutAType) {
  RaiseAllocationTotals totals { 100, 0 };
  // A ladder whose steps are told by names, with a base value of 0.
  RaiseAllocateCellState cell(5, 0, 0, { step(5, 0, 1, "Lv1"), step(5, 10, 2, "Lv2") });
  EXPECT_EQ("Lv1", cell.view().beforeName);
  cell.lock();
  cell.updateView(totals);
  EXPECT_EQ("-", cell.view().pointsText);
  EXPECT_EQ(RaiseAllocateCellState::kShortageColour, cell.view().pointsColour);
  EXPECT_FALSE(cell.view().plusEnabled);
  EXPECT_FALSE(cell.view().minusEnabled);
  // The first step would cost 10 of 100 free points, so the refusal comes from the lock. Automatic
  // allocation does not go through the buttons and has to respect the lock on its own.
  EXPECT_FALSE(cell.autoAllocate(totals));
  EXPECT_EQ(0, totals.allocated);

  // A default cell has no ladder, and it must still answer with 0 points and a view.
  RaiseAllocateCellState none;
  EXPECT_EQ(0, none.getRaisePoint());
  EXPECT_FALSE(none.view().hasCurrentStep) << "no step, no before texts";
}

// The steps are master rows so that the order comes from the master facade's priority list.
class RaiseAutoAllocationTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MRaiseCardPoint>();
    testsupport::createMasterTable<MRaiseLevelDistributionCount>();
  }
  // Ties a raise level to a count of the card's copies; the tests use it to open further skill
  // types as the level grows.
  static void distribution(int level, int count) {
    MRaiseLevelDistributionCount row;
    row.eventId = kEvent;
    row.cardId = kCard;
    row.raiseLevel = level;
    row.count = count;
    testsupport::insertRow(row);
  }
  // Value-initialised, so the card has no points in any type and starts at the foot of each
  // ladder.
  static IUserRaiseCard card() {
    IUserRaiseCard row {};
    row.eventId = kEvent;
    row.cardId = kCard;
    return row;
  }
  // The cells of types 1 to 10 of the card, built from the master rows.
  void makeCells() {
    // Types without master rows get a cell too, which keeps type n at index n - 1.
    for (int type = 1; type <= 10; ++type) m_cells.push_back(RaiseAllocateCellState::fromMaster(type, card(), 0));
    // A loop of its own, because push_back may move the cells while the vector grows, and pointers
    // taken earlier would dangle. For the same reason makeCells is called once per test, and
    // m_cells must not grow afterwards.
    for (RaiseAllocateCellState& cell : m_cells) m_pointers.push_back(&cell);
  }
  // Lists the pending points by type, so the first entry belongs to type 1 and the third to type
  // 3.
  std::vector<int> pendingByType() const {
    std::vector<int> pending;
    for (const RaiseAllocateCellState& cell : m_cells) pending.push_back(cell.getPendingPoints());
    return pending;
  }
  // Asks for the order afresh with the untouched card. The rows at 0 points do not appear in the
  // result, only steps that cost something.
  std::vector<MRaiseCardPoint> priority(int raiseLevel) {
    return Data::DicegameDataWork().getPrioritySortRaiseCardPointList(kEvent, kCard, card(), raiseLevel);
  }

  std::vector<RaiseAllocateCellState> m_cells;
  std::vector<RaiseAllocateCellState*> m_pointers;
};

TEST_F(RaiseAutoAllocationTest, EqualStepsGoBySkillsFirstAndTheSkillsOpenWithTheDistributionCount) {
  // Every type has one step at the same price, so cost cannot decide the order and only the rule
  // for ties shows.
  for (int type = 1; type <= 10; ++type) {
    testsupport::insertRow(step(type, 0, 0));
    testsupport::insertRow(step(type, 10, 1));
  }
  // Level 5 falls under the first row and has types 3 and 4 open, level 10 adds 5 and 6, and level
  // 20 adds 7 to 10. Types 1 and 2 are open throughout and come last.
  distribution(1, 1);
  distribution(10, 2);
  distribution(20, 3);
  makeCells();
  struct Case {
    int raiseLevel;
    std::vector<int> order;
  };
  const Case cases[] = {
    { 5, { 3, 4, 1, 2 } },
    { 10, { 3, 4, 5, 6, 1, 2 } },
    { 20, { 3, 4, 5, 6, 7, 8, 9, 10, 1, 2 } },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.raiseLevel);
    std::vector<int> order;
    for (const MRaiseCardPoint& row : priority(test.raiseLevel)) order.push_back(row.raiseType);
    EXPECT_EQ(test.order, order);
  }

  // 35 points pay three steps of 10: the first three types of the order.
  RaiseAllocationTotals totals { 35, 0 };
  // The pointers let the allocator change the cells in m_cells themselves, which pendingByType
  // reads afterwards. The 5 points left over cannot pay a fourth step.
  RaiseAutoAllocator::allocate(m_pointers, priority(20), totals);
  EXPECT_EQ(30, totals.allocated);
  EXPECT_EQ((std::vector<int> { 0, 0, 10, 10, 10, 0, 0, 0, 0, 0 }), pendingByType());
}

TEST_F(RaiseAutoAllocationTest, AStepThatCannotBePaidIsSkippedAndTheNextTried) {
  testsupport::insertRow(step(3, 0, 0));
  testsupport::insertRow(step(3, 10, 1));
  // The second step of type 3 costs only 15 - 10 = 5, so it still fits after the dearer step of
  // type 1 has been passed over.
  testsupport::insertRow(step(3, 15, 2));
  testsupport::insertRow(step(4, 0, 0));
  testsupport::insertRow(step(4, 10, 1));
  testsupport::insertRow(step(1, 0, 0));
  testsupport::insertRow(step(1, 12, 5));
  makeCells();
  // The order: 3 at 10, 4 at 10, 1 at 12 (needs 12 with 5 free), 3 at 15 (needs 5).
  RaiseAllocationTotals totals { 25, 0 };
  RaiseAutoAllocator::allocate(m_pointers, priority(1), totals);
  EXPECT_EQ(25, totals.allocated);
  EXPECT_EQ((std::vector<int> { 0, 0, 15, 10, 0, 0, 0, 0, 0, 0 }), pendingByType());

  // Allocating again starts from nothing and comes to the same.
  RaiseAutoAllocator::allocate(m_pointers, priority(1), totals);
  EXPECT_EQ(25, totals.allocated);
  // Clears the cells as well as the totals, so that the two keep agreeing: the sum of the pending
  // points is the allocated amount.
  RaiseAutoAllocator::reset(m_pointers, totals);
  EXPECT_EQ(0, totals.allocated);
  EXPECT_EQ(std::vector<int>(10, 0), pendingByType());
}

}  // namespace
