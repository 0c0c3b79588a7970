// @file The communication's result box over a fixture layout: grade texts, the card-point line,
// the centred lines, the placement with and without rewards and the reward button.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventResultBox.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventResultBoxDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace {

using popupstest::layouts::label;
using testsupport::LayoutNode;

// Runs the box from a layout written in SetUp, so its setters, placement and button can be checked
// on real labels. The fixture is also the box's delegate, and a press comes back through
// pressedResultBox into m_pressed. Each test sets values first, calls setCentering where places or
// visibility matter, and then reads the nodes back. The order counts, since the reward flag set by
// setHasRewards is checked on the nodes only after setCentering.
class ProduceResultBoxTest : public popupstest::PopupsTest, public CCBPartsProduceEventResultBoxDelegate {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    // The node starts at (10, 10), away from the places the centring test expects, so those values
    // cannot come from the layout itself.
    LayoutNode top = popupstest::layouts::node("ccbNodeTop_", 10, 10);
    for (const char* name : { "ccbLabelResultStatus_", "ccbLabelResultStatusConcat_", "ccbLabelRankingPointGet_",
                              "ccbLabelRankingPointGetConcat_", "ccbLabelRankingPointGetConcat2_",
                              "ccbLabelCardPoint_", "ccbLabelCardPoint2_", "ccbLabelCheckReward_" }) {
      top.child(label(name));
    }
    // A start height of 10 differs from both 72 and 54, so either expected height proves that the
    // box moved this label.
    top.child(label("ccbLabelTotalRankingPoint_", 0, 10));
    top.child(popupstest::layouts::sprite("ccbSpriteRankingPtBG_"));
    LayoutNode button("CCControlButton");
    // The button is bound to the box as document root, both as a member and as the target of its
    // press. Its 40 by 40 size gives the simulated tap an area to hit.
    button.member("ccbButtonCheckReward_", kCCBTargetTypeDocumentRoot)
        .position(100, 20)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "checkRewardClicked:", kCCBTargetTypeDocumentRoot,
                            CCControlEventTouchUpInside);
    top.child(button);
    LayoutNode root("CCBPartsProduceEventResultBox");
    // The width of 300 is where the expected centre of 150 comes from.
    root.contentSize(300, 200).child(top);
    writeLayout("CCBPartsProduceEventResultBox", root);
    m_box = dynamic_cast<CCBPartsProduceEventResultBox*>(
        Util::loadCustomParts("CCBPartsProduceEventResultBox", CCBPartsProduceEventResultBoxBuilderLoader::loader()));
    // A failed cast or an unbound member ends SetUp here, and googletest then skips the test body,
    // so the tests can use these pointers without checks of their own.
    ASSERT_NE(nullptr, m_box);
    ASSERT_NE(nullptr, m_box->getTopNode());
    ASSERT_NE(nullptr, m_box->getCheckRewardButton());
    scene()->addChild(m_box);
    m_box->setDelegate(this);
  }

  void pressedResultBox(int index) override { m_pressed.push_back(index); }

  CCBPartsProduceEventResultBox* m_box { nullptr };
  std::vector<int> m_pressed;
};

TEST_F(ProduceResultBoxTest, GradesPointsAndTheCardPointLine) {
  // The position in the array is the grade number, from 0 to 2.
  const char* const grades[] = { "成功", "大成功", "超大成功" };
  for (int grade = 0; grade < 3; ++grade) {
    m_box->setResultStatusText(grade);
    EXPECT_STREQ(grades[grade], m_box->getResultStatus()->getString());
  }
  m_box->setGetRankingPoint(120);
  // 4000000000 is above 2147483647, the largest signed 32-bit value, so a total formatted as a
  // signed int would not give this text.
  m_box->setTotalRankingPoint(4000000000UL);
  EXPECT_STREQ("120", m_box->getRankingPointGet()->getString());
  EXPECT_STREQ("4000000000", m_box->getTotalRankingPoint()->getString());

  m_box->setCardPoint(35);
  EXPECT_TRUE(m_box->getCardPoint2()->isVisible());
  EXPECT_STREQ("+35pt", m_box->getCardPoint2()->getString());
  // Zero follows 35 on purpose: the second label was just seen visible, so the setter has to hide
  // both labels and not merely leave them alone.
  m_box->setCardPoint(0);
  EXPECT_FALSE(m_box->getCardPoint()->isVisible());
  EXPECT_FALSE(m_box->getCardPoint2()->isVisible());
}

// Both placements run on one box, with rewards first, so the second setCentering has to undo the
// first. Without rewards the top node sits 19 lower (95 against 114), the total 18 lower (54
// against 72), and the reward text and button disappear.
TEST_F(ProduceResultBoxTest, CentringPlacesTheBoxByWhetherItHasRewards) {
  m_box->setHasRewards(true);
  m_box->setCentering();
  EXPECT_FLOAT_EQ(150, m_box->getTopNode()->getPositionX());
  EXPECT_FLOAT_EQ(114, m_box->getTopNode()->getPositionY());
  EXPECT_FLOAT_EQ(72, m_box->getTotalRankingPoint()->getPositionY());
  EXPECT_TRUE(m_box->getCheckReward()->isVisible());
  EXPECT_TRUE(m_box->getCheckRewardButton()->isVisible());

  m_box->setHasRewards(false);
  m_box->setCentering();
  EXPECT_FLOAT_EQ(150, m_box->getTopNode()->getPositionX());
  EXPECT_FLOAT_EQ(95, m_box->getTopNode()->getPositionY());
  EXPECT_FLOAT_EQ(54, m_box->getTotalRankingPoint()->getPositionY());
  EXPECT_FALSE(m_box->getCheckReward()->isVisible());
  EXPECT_FALSE(m_box->getCheckRewardButton()->isVisible());
}

TEST_F(ProduceResultBoxTest, TheStatusLineIsLaidOutLeftToRightAroundTheMiddle) {
  m_box->setResultStatusText(2);
  m_box->getResultStatusConcat()->setString("で");
  m_box->setGetRankingPoint(98765);
  m_box->setCentering();
  CCLabelTTF* first = m_box->getResultStatus();
  CCLabelTTF* second = m_box->getResultStatusConcat();
  CCLabelTTF* third = m_box->getRankingPointGet();
  // The returned total is the width of the whole line, which is centred on x = 0. A total of 200
  // would put the first label at -100 and the end of the last one near 100.
  const float total = CCBPartsProduceEventResultBox::layOutLine({ first, second, third });
  // With a total of 0 the check of the first position would pass even if nothing had been
  // measured.
  ASSERT_GT(total, 0);
  EXPECT_FLOAT_EQ(-total / 2, first->getPositionX());
  // An anchor of 0 makes the x position the left edge of the label, which the sums below rely on.
  EXPECT_FLOAT_EQ(0, first->getAnchorPoint().x);
  EXPECT_LT(first->getPositionX(), second->getPositionX());
  EXPECT_LT(second->getPositionX(), third->getPositionX());
  // The last label ends where the joined text ends.
  EXPECT_NEAR(total / 2, third->getPositionX() + third->getContentSize().width, 3.0f);
}

// The button is shown only with rewards set and centring done, so both come before the tap.
// Comparing the whole vector checks the index and the count together: a press reported twice would
// give { 0, 0 } and fail.
TEST_F(ProduceResultBoxTest, TheRewardButtonReportsZero) {
  m_box->setHasRewards(true);
  m_box->setCentering();
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator touch;
  touch.tap(testsupport::TouchSimulator::worldCenterOf(m_box->getCheckRewardButton()));
  testsupport::advanceFrames(1);
  EXPECT_EQ(std::vector<int> { 0 }, m_pressed);
}

}  // namespace
