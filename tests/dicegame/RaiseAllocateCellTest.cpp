// @file The raise screen's row over the development layout: plus and minus through touches, the labels, colours and buttons they leave, and the point belt that follows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCell.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCellDelegate.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaisePointBelt.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/TouchSimulator.h"

namespace {

using Work::RaiseAllocateCellState;

// Opens the development layout of one row and drives it by taps, checking both the widgets and the
// shared points in m_totals. The fixture is itself the row's delegate, so a tap first moves the
// allocation, then reaches pressedButton, which records the press and refreshes the row. The row
// works on m_totals through a pointer, and the belt given the same pointer shows the same
// allocation. A row needs its delegate and state before the first refresh and tap.
MRaiseCardPoint step(int raisePoint, int raiseValue) {
  MRaiseCardPoint row;
  row.raiseType = 1;
  row.raisePoint = raisePoint;
  row.raiseValue = raiseValue;
  return row;
}

class RaiseAllocateCellTest : public storycatalog::CatalogSceneTest, public CCBPartsRaiseAllocateCellDelegate {
 protected:
  // Runs inside the tap, so a test can read the row's labels straight after it without a refresh
  // of its own. It uses m_cell unchecked, so the member must be set before a tap. Other parts,
  // such as the belt, are not refreshed here.
  void pressedButton(bool plus, int raiseType) override {
    m_heard.push_back(std::string(plus ? "plus " : "minus ") + std::to_string(raiseType));
    m_cell->updateView();  // as the screen does on every press
  }
  // The exact grey the row gives its points label when the next step costs more than is free, or
  // when the row is locked.
  static bool grey(CCLabelTTF* label) {
    const ccColor3B colour = label->getColor();
    return colour.r == 200 && colour.g == 200 && colour.b == 200;
  }

  CCBPartsRaiseAllocateCell* m_cell { nullptr };
  // 25 points to spend and none allocated. The free points are the first minus the second, so 10
  // allocated leaves 15. Each test gets a new fixture and starts from these values again.
  Work::RaiseAllocationTotals m_totals { 25, 0 };
  std::vector<std::string> m_heard;
};

// The ladder 0, 10 (+50), 30 (+120) on a card of maxOffense 1000 with 25 points unspent.
TEST_F(RaiseAllocateCellTest, PlusAndMinusMoveTheStepAndTheLabelsFollowTheFreePoints) {
  m_cell = dynamic_cast<CCBPartsRaiseAllocateCell*>(
      open("CCBPartsRaiseAllocateCell", CCBPartsRaiseAllocateCellBuilderLoader::loader()));
  ASSERT_NE(nullptr, m_cell);
  m_cell->setDelegate(this);
  // Type 1, a card with 0 points, a base value of 1000 and the ladder. A step's points count from
  // the foot of the ladder, so going from 10 to 30 costs 20.
  m_cell->setState(RaiseAllocateCellState(1, 0, 1000, { step(0, 0), step(10, 50), step(30, 120) }), &m_totals);
  m_cell->updateView();
  EXPECT_STREQ("1000", m_cell->getLabelNumberBefore()->getString());
  EXPECT_FALSE(m_cell->getNodeValueChanged()->isVisible());
  EXPECT_STREQ("10", m_cell->getLabelRaisePoint()->getString());
  EXPECT_TRUE(m_cell->getPlusButton()->isEnabled());
  // Nothing has been allocated in this row yet, so there is nothing for minus to take back.
  EXPECT_FALSE(m_cell->getMinusButton()->isEnabled());

  testsupport::TouchSimulator().tap(m_cell->getPlusButton());
  EXPECT_EQ(std::vector<std::string> { "plus 1" }, m_heard);
  EXPECT_EQ(10, m_totals.allocated);
  // The card's own 0 points plus the 10 just allocated.
  EXPECT_EQ(10, m_cell->getRaisePoint());
  EXPECT_TRUE(m_cell->getNodeValueChanged()->isVisible());
  EXPECT_STREQ("1050", m_cell->getLabelNumberAfter()->getString());
  // The next step needs 20 and 15 are free.
  EXPECT_STREQ("20", m_cell->getLabelRaisePoint()->getString());
  EXPECT_TRUE(m_cell->getShortageBadge()->isVisible());
  EXPECT_TRUE(grey(m_cell->getLabelRaisePoint()));
  // Plus closes although the ladder has a step left, because 20 is more than the 15 free. Minus
  // opens because this row now holds 10 allocated points.
  EXPECT_FALSE(m_cell->getPlusButton()->isEnabled());
  EXPECT_TRUE(m_cell->getMinusButton()->isEnabled());

  testsupport::TouchSimulator().tap(m_cell->getMinusButton());
  // The list keeps growing over the test, so the earlier plus is still in it. The extra
  // parentheses stop the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ((std::vector<std::string> { "plus 1", "minus 1" }), m_heard);
  EXPECT_EQ(0, m_totals.allocated);
  EXPECT_FALSE(m_cell->getNodeValueChanged()->isVisible()) << "back at the card's points";
  // With the 10 points returned, 25 are free against a next step of 10. The refresh has to clear
  // the badge and the grey as well as set them.
  EXPECT_FALSE(m_cell->getShortageBadge()->isVisible());
  EXPECT_FALSE(grey(m_cell->getLabelRaisePoint()));
  EXPECT_FALSE(m_cell->getMinusButton()->isEnabled());
}

TEST_F(RaiseAllocateCellTest, ThePointBeltShowsTheFreeAndTheAllocatedPoints) {
  m_cell = dynamic_cast<CCBPartsRaiseAllocateCell*>(
      open("CCBPartsRaiseAllocateCell", CCBPartsRaiseAllocateCellBuilderLoader::loader()));
  auto* belt = dynamic_cast<CCBPartsRaisePointBelt*>(
      open("CCBPartsRaisePointBelt", CCBPartsRaisePointBeltBuilderLoader::loader()));
  ASSERT_NE(nullptr, m_cell);
  ASSERT_NE(nullptr, belt);
  m_cell->setDelegate(this);
  m_cell->setState(RaiseAllocateCellState(1, 0, 1000, { step(0, 0), step(10, 50), step(30, 120) }), &m_totals);
  m_cell->updateView();
  // The same totals as the row's, so the belt follows the row without being told of presses.
  belt->setTotals(&m_totals);
  belt->updateView();
  EXPECT_STREQ("25", belt->getLabelRemain()->getString());
  EXPECT_STREQ("0", belt->getLabelAllocating()->getString());
  testsupport::TouchSimulator().tap(m_cell->getPlusButton());
  // The delegate refreshes only the row, so the belt needs its own call before its labels show 25
  // - 10 = 15 free.
  belt->updateView();
  EXPECT_STREQ("15", belt->getLabelRemain()->getString());
  EXPECT_STREQ("10", belt->getLabelAllocating()->getString());
}

TEST_F(RaiseAllocateCellTest, TheLastStepShowsMaxAndALockedRowShowsADash) {
  // Plenty of points, so that the closed plus button below comes from the end of the ladder and
  // not from a shortage.
  m_totals = { 100, 0 };
  m_cell = dynamic_cast<CCBPartsRaiseAllocateCell*>(
      open("CCBPartsRaiseAllocateCell", CCBPartsRaiseAllocateCellBuilderLoader::loader()));
  ASSERT_NE(nullptr, m_cell);
  m_cell->setDelegate(this);
  // The card already has 10 points and starts on the middle step, so one tap takes it to the last
  // step at 30.
  m_cell->setState(RaiseAllocateCellState(1, 10, 1000, { step(0, 0), step(10, 50), step(30, 120) }), &m_totals);
  m_cell->updateView();
  testsupport::TouchSimulator().tap(m_cell->getPlusButton());
  EXPECT_STREQ(" MAX ", m_cell->getLabelRaisePoint()->getString());
  const ccColor3B colour = m_cell->getLabelRaisePoint()->getColor();
  EXPECT_EQ(240, colour.r);
  EXPECT_EQ(47, colour.g);
  EXPECT_EQ(84, colour.b);
  // 80 points are still free here; having no further step is enough to close the button.
  EXPECT_FALSE(m_cell->getPlusButton()->isEnabled());

  // Locking comes after the row has reached its last step, so the dash must replace the maximum
  // text, and minus must close although it had a step to take back.
  m_cell->lock();
  m_cell->updateView();
  EXPECT_STREQ("-", m_cell->getLabelRaisePoint()->getString());
  EXPECT_TRUE(grey(m_cell->getLabelRaisePoint()));
  EXPECT_FALSE(m_cell->getPlusButton()->isEnabled());
  EXPECT_FALSE(m_cell->getMinusButton()->isEnabled());
  // A locked row is grey but not short of points, so the badge stays hidden.
  EXPECT_FALSE(m_cell->getShortageBadge()->isVisible());
}

}  // namespace
