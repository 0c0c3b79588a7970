// @file Table views: only visible rows have cells, reuse, sizes by index, fill orders, reload, touches.
#include <gtest/gtest.h>

#include <map>

#include "engine/base/CCLog.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableView.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::advanceFrames;
using testsupport::TouchSimulator;

// A table of up to a thousand rows is checked for creating few cells, reusing them and placing
// them rightly. Rows acts as both data source and delegate: the table asks it for the row count,
// sizes and cells, and it records those questions along with the touches. Tests change its count
// or tall fields and then tell the table by reloading, inserting or removing. The fixture's table
// shows ten rows of 30 points, the basis for the expected numbers.
class Rows : public CCTableViewDataSource, public CCTableViewDelegate {
 public:
  unsigned int numberOfCellsInTableView(CCTableView*) override { return count; }
  CCSize tableCellSizeForIndex(CCTableView*, unsigned int idx) override {
    ++sizeQueries[idx];
    // Rows below tall are 60 high and the rest 30; with tall at 0 every row is 30.
    return CCSize(100, idx < tall ? 60.0f : 30.0f);
  }
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override {
    // Cells that scrolled out are tried first, and a new one is made only when there is none. A
    // data source that skipped this would create a cell for each row that comes into view.
    CCTableViewCell* cell = table->dequeueCell();
    if (cell) {
      ++reused;
    } else {
      cell = CCTableViewCell::create();
      // Added only on creation, so a cell that still has exactly one child after reuse was not
      // emptied or filled again.
      cell->addChild(CCNode::create());
      ++created;
    }
    asked.push_back(idx);
    return cell;
  }
  void tableCellTouched(CCTableView*, CCTableViewCell* cell) override { touched.push_back(cell->getIdx()); }

  unsigned int count { 1000 };
  unsigned int tall { 0 };
  int created { 0 };
  int reused { 0 };
  std::vector<unsigned int> asked;
  std::map<unsigned int, int> sizeQueries;
  std::vector<unsigned int> touched;
};

class CCTableViewTest : public testsupport::QuietSceneTest {
 protected:
  // A 100 × 300 table at (100, 100): ten rows of 30 points in view.
  CCTableView* addTable(CCTableViewVerticalFillOrder order = kCCTableViewFillTopDown) {
    CCTableView* table = CCTableView::create(&m_rows, CCSize(100, 300));
    table->setDelegate(&m_rows);
    table->setVerticalFillOrder(order);
    table->setPosition(CCPoint(100, 100));
    // Follows the fill order, which decides where rows are laid out.
    table->reloadData();
    scene()->addChild(table);
    return table;
  }
  Rows m_rows;
};

TEST_F(CCTableViewTest, AThousandRowsNeedOnlyTheVisibleCellsAndReuseThemWhileScrolling) {
  CCTableView* table = addTable();
  EXPECT_EQ(table->getContentSize(), CCSize(100, 30000));
  EXPECT_LE(m_rows.created, 12) << "the ten visible rows and the ones cut by the edges";
  EXPECT_GE(m_rows.created, 10);
  EXPECT_EQ(table->getUsedCellCount(), static_cast<unsigned>(m_rows.created));
  EXPECT_NE(table->cellAtIndex(0), nullptr);
  EXPECT_EQ(table->cellAtIndex(50), nullptr);
  for (unsigned int i = 0; i < 1000; ++i) EXPECT_GE(m_rows.sizeQueries[i], 1) << "sizes are asked per row";

  CCPoint offset = table->getContentOffset();
  // 100 steps of 15 points scroll by 1500, or 50 rows, which leaves rows 50 to 59 in view.
  for (int step = 1; step <= 100; ++step) table->setContentOffset(CCPoint(0, offset.y + 15.0f * step));
  EXPECT_LE(m_rows.created, 12) << "scrolling reuses the cells that left (half rows at both edges make 12)";
  EXPECT_GT(m_rows.reused, 40);
  // Every cell ever created is either in use or waiting for reuse, so none is lost.
  EXPECT_EQ(table->getUsedCellCount() + table->getFreedCellCount(), static_cast<unsigned>(m_rows.created));
  CCTableViewCell* cell = table->cellAtIndex(52);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getIdx(), 52u);
  EXPECT_EQ(cell->getChildrenCount(), 1u) << "a reused cell keeps its children";
}

TEST_F(CCTableViewTest, RowsFillTopDownOrBottomUpWithTheirOwnSizes) {
  m_rows.count = 20;
  m_rows.tall = 2;
  CCTableView* topDown = addTable();
  float height = topDown->getContentSize().height;
  // Two tall rows and eighteen normal ones make 660.
  EXPECT_EQ(height, 2 * 60 + 18 * 30);
  EXPECT_EQ(topDown->cellAtIndex(0)->getPosition(), CCPoint(0, height - 60)) << "row 0 at the top";
  // Positions are lower edges: 60 + 60 + 30 = 150 below the top.
  EXPECT_EQ(topDown->cellAtIndex(2)->getPosition(), CCPoint(0, height - 150));
  EXPECT_EQ(topDown->getContentOffset().y, 300 - height) << "the table opens at its top";
  topDown->removeFromParentAndCleanup(true);

  CCTableView* bottomUp = addTable(kCCTableViewFillBottomUp);
  EXPECT_EQ(bottomUp->getContentOffset().y, 300 - height) << "it opens at the top too, showing the last rows";
  EXPECT_NE(bottomUp->cellAtIndex(19), nullptr);
  // Offset zero shows the lowest 300 points, where row 0 starts at 0 and row 1 above it at 60. Row
  // 19 starts at 630, out of view.
  bottomUp->setContentOffset(CCPointZero);
  ASSERT_NE(bottomUp->cellAtIndex(1), nullptr);
  EXPECT_EQ(bottomUp->cellAtIndex(1)->getPosition(), CCPoint(0, 60)) << "row 0 at the bottom";
  EXPECT_EQ(bottomUp->cellAtIndex(19), nullptr);
}

TEST_F(CCTableViewTest, ReloadKeepsTheOffsetAndAsksForTheRowsAgain) {
  CCTableView* table = addTable();
  // 900 points are 30 rows of 30, so row 30 is the first in view.
  CCPoint offset(0, table->getContentOffset().y + 900);
  table->setContentOffset(offset);
  m_rows.asked.clear();
  table->reloadData();
  EXPECT_EQ(table->getContentOffset(), offset);
  ASSERT_FALSE(m_rows.asked.empty());
  EXPECT_EQ(m_rows.asked.front(), 30u) << "the rows in view at that offset";
  m_rows.count = 5;
  table->reloadData();
  // Five rows are 150 high, less than the table, so the content is held against the top edge.
  EXPECT_EQ(table->getContentOffset().y, 300 - 150) << "an offset past the new end comes back within bounds";
  EXPECT_EQ(table->getUsedCellCount(), 5u);
}

TEST_F(CCTableViewTest, ACellIsTouchedOnReleaseOnlyWhenTheTouchDidNotMove) {
  addTable();
  TouchSimulator finger;
  // The table spans 100 to 400 in y. 385 falls in the top row, 370 to 400, and 115 in the tenth,
  // 100 to 130.
  finger.tap(CCPoint(150, 385));
  EXPECT_EQ(m_rows.touched, (std::vector<unsigned int> { 0 }));
  finger.tap(CCPoint(150, 115));
  EXPECT_EQ(m_rows.touched, (std::vector<unsigned int> { 0, 9 }));
  finger.drag(CCPoint(150, 200), CCPoint(150, 260));
  EXPECT_EQ(m_rows.touched.size(), 2u) << "a drag scrolls and touches nothing";
}

TEST_F(CCTableViewTest, InsertingAndRemovingRowsShiftsTheCells) {
  m_rows.count = 5;
  CCTableView* table = addTable();
  CCTableViewCell* third = table->cellAtIndex(2);
  // The data source gives the new count before the table is told of the change, here and at the
  // removal below.
  m_rows.count = 6;
  table->insertCellAtIndex(1);
  // The same cell object moves on from row 2 to row 3 and its index with it; removing row 0 brings
  // it back to 2.
  EXPECT_EQ(table->cellAtIndex(3), third);
  EXPECT_EQ(third->getIdx(), 3u);
  m_rows.count = 5;
  table->removeCellAtIndex(0);
  EXPECT_EQ(table->cellAtIndex(2), third);
  EXPECT_EQ(table->getUsedCellCount(), 5u);
}

}  // namespace
