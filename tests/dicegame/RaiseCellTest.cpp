// @file The raise screen's parameter cell over the development layout: its single and double views, the lock until a raise level, and its rows' presses passed on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCell.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseCell.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseCellDelegate.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/TouchSimulator.h"

namespace {

using Work::RaiseAllocateCellState;

// Opens a parameter cell in its double view, with two rows that spend from the same totals. A tap
// on a row's button goes from the row to the cell and on to the fixture, which records it with the
// row's raise type. openCell does the wiring in order: delegate, double view, a state for each
// row, then a refresh. The lock is set on the cell but has to hold in its rows too.
MRaiseCardPoint step(int raiseType, int raisePoint, const char* name) {
  MRaiseCardPoint row;
  row.raiseType = raiseType;
  row.raisePoint = raisePoint;
  std::snprintf(row.raiseValueName, sizeof row.raiseValueName, "%s", name);
  return row;
}

class RaiseCellTest : public storycatalog::CatalogSceneTest, public CCBPartsRaiseCellDelegate {
 protected:
  // Only records the press. Unlike a screen it refreshes nothing, so a test calls updateView
  // itself between taps.
  void pressedButton(bool plus, int raiseType) override {
    m_heard.push_back(std::string(plus ? "plus " : "minus ") + std::to_string(raiseType));
  }
  CCBPartsRaiseCell* openCell() {
    auto* cell = dynamic_cast<CCBPartsRaiseCell*>(open("CCBPartsRaiseCell", CCBPartsRaiseCellBuilderLoader::loader()));
    // A layout that does not open or has another class gives null, which the tests assert on.
    if (!cell) return nullptr;
    cell->setDelegate(this);
    cell->setDouble();
    // Top and bottom rows get types 5 and 6 and the address of the same totals, so what one row
    // allocates is no longer free for the other. Either first step costs 10 of the 25.
    cell->cellOf(CCBPartsRaiseCell::kCellTypeDoubleTop)
        ->setState(RaiseAllocateCellState(5, 0, 0, { step(5, 0, "Lv1"), step(5, 10, "Lv2") }), &m_totals);
    cell->cellOf(CCBPartsRaiseCell::kCellTypeDoubleBottom)
        ->setState(RaiseAllocateCellState(6, 0, 0, { step(6, 0, "Lv1"), step(6, 10, "Lv2") }), &m_totals);
    cell->updateView();
    return cell;
  }

  Work::RaiseAllocationTotals m_totals { 25, 0 };
  std::vector<std::string> m_heard;
};

TEST_F(RaiseCellTest, TheDoubleViewPassesItsRowsPressesOn) {
  CCBPartsRaiseCell* cell = openCell();
  ASSERT_NE(nullptr, cell);
  ASSERT_NE(nullptr, cell->cellOf(CCBPartsRaiseCell::kCellTypeDoubleTop));
  ASSERT_NE(nullptr, cell->cellOf(CCBPartsRaiseCell::kCellTypeDoubleBottom));
  EXPECT_TRUE(cell->isDouble());
  EXPECT_FALSE(cell->getLockNode()->isVisible());
  // The bottom row goes first, so the recorded order shows that a press is passed on with its own
  // row's type.
  testsupport::TouchSimulator().tap(cell->cellOf(CCBPartsRaiseCell::kCellTypeDoubleBottom)->getPlusButton());
  // Brings both rows up to date with the 15 points now free, which still pay the top row's step.
  cell->updateView();
  testsupport::TouchSimulator().tap(cell->cellOf(CCBPartsRaiseCell::kCellTypeDoubleTop)->getPlusButton());
  EXPECT_EQ((std::vector<std::string> { "plus 6", "plus 5" }), m_heard);
  EXPECT_EQ(20, m_totals.allocated);
}

// A card below the level of the double skill's copy: the cell is locked and keeps the card's points.
TEST_F(RaiseCellTest, ALockedCellNamesItsLevelAndAllocatesNothing) {
  CCBPartsRaiseCell* cell = openCell();
  ASSERT_NE(nullptr, cell);
  // The level given here is the one named in the lock's text. The refresh after it brings the lock
  // to the label and the rows' buttons.
  cell->setLock(true, 10);
  cell->updateView();
  EXPECT_TRUE(cell->getLockNode()->isVisible());
  EXPECT_STREQ("育成Lv10で解放", cell->getLockLabel()->getString());
  CCBPartsRaiseAllocateCell* top = cell->cellOf(CCBPartsRaiseCell::kCellTypeDoubleTop);
  // 25 free points would pay the step of 10, so the button is closed by the lock alone.
  EXPECT_FALSE(top->getPlusButton()->isEnabled());
  testsupport::TouchSimulator().tap(top->getPlusButton());
  // Goes past the button straight to the row, which must refuse by itself; otherwise 10 points
  // would be allocated to a locked type.
  top->autoAllocate();
  EXPECT_TRUE(m_heard.empty());
  EXPECT_EQ(0, m_totals.allocated);
  EXPECT_EQ(0, top->getRaisePoint()) << "the card's own points are sent";
}

}  // namespace
