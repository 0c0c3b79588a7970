// @file The school-map mission cells: placeholder filling, the self-sizing line cells, and the
// condition and detail cells that report taps but not slides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionAppearance.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionCondition.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionConditionDelegate.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionDetail.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionDetailDelegate.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionReward.h"
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionText.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::TouchSimulator;

// Builds small layouts in code, loads the mission cells from them and checks texts, sizes and
// taps. The helpers put the nodes together under the member names the cells bind; the fixture
// writes them to the sandbox and puts each loaded cell into the running scene, where simulated
// touches can reach it. A cell keeps the pointer to the data it was given and hands the same
// pointer to its delegate, so data and delegate must live as long as the cell is used.
LayoutNode member(const char* className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// The anchor (0, 1) is the top left corner, so a label's y is its upper edge. The line cells rely
// on this when they stack lines downward from the top.
LayoutNode label(const std::string& name) {
  LayoutNode node = member("CCLabelTTF", name);
  node.anchorPoint(0, 1).propText("string", "-").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
  return node;
}

// The centre (125, 20) and the size of 250 by 40 make the button cover the whole cell. The
// selector must be one the cell resolves, with its trailing colon.
LayoutNode button(const char* selector) {
  LayoutNode node = member("CCControlButton", "ccbControlButton");
  node.position(125, 20)
      .propSize("preferedSize", 250, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// A line cell: the nine-slice background and `lines` labels with their bullets.
LayoutNode linesCell(const char* className, int lines) {
  LayoutNode root(className);
  LayoutNode background = member("CCScale9Sprite", "ccbSpriteBg");
  background.anchorPoint(0, 0).propSize("preferedSize", 250, 40, kCCBSizeTypeAbsolute);
  root.contentSize(250, 40).child(background);
  // Member names count from 1, as getLine() and getBullet() do. A height of 0 in the dimensions
  // leaves the label free to grow with its wrapped text.
  for (int n = 1; n <= lines; ++n) {
    root.child(label("ccbLabel" + std::to_string(n)).propSize("dimensions", 200, 0, kCCBSizeTypeAbsolute))
        .child(label("ccbLabelPoint" + std::to_string(n)));
  }
  return root;
}

// The type and the mission id 41 come back in the log line checked for a condition that is short
// of values.
SchoolMapMissionConditionData condition(const char* text, const char* values) {
  SchoolMapMissionConditionData made;
  made.missionType = kSCHOOL_MAP_MISSION_TYPE_CHARA;
  made.missionId = 41;
  made.conditionId = 7;
  made.typeText = text;
  made.description = values;
  return made;
}

// One recorder serves both delegates. The pointers are stored without their type because tests
// only compare identity, and the entries of both lists at one index belong to the same tap.
struct Taps : CCBPartsCellSchoolMapMissionConditionDelegate, CCBPartsCellSchoolMapMissionDetailDelegate {
  std::vector<const void*> records;
  std::vector<const void*> cells;
  void pressedMissionCondition(const SchoolMapMissionConditionData* record,
                               CCBPartsCellSchoolMapMissionCondition* cell) override {
    records.push_back(record);
    cells.push_back(cell);
  }
  void pressedMissionDetail(const SchoolMapMissionData* record, CCBPartsCellSchoolMapMissionDetail* cell) override {
    records.push_back(record);
    cells.push_back(cell);
  }
};

class MissionCellsTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    LayoutNode conditionRoot("CCBPartsCellSchoolMapMissionCondition");
    conditionRoot.contentSize(250, 40)
        .child(member("CCNode", "ccbNodeText").child(label("ccbLabelCondition")))
        .child(label("ccbLabelProgressMax"))
        .child(button("pressedCondition:"))
        .child(member("CCSprite", "ccbSpriteArrow"));
    write("CCBPartsCellSchoolMapMissionCondition", conditionRoot);
    LayoutNode detailRoot("CCBPartsCellSchoolMapMissionDetail");
    detailRoot.contentSize(250, 40)
        .child(member("CCNode", "ccbNodeLimitTime").child(label("ccbLabelLimitTime")))
        .child(label("ccbLabelMissionTitle"))
        .child(button("pressedDetail:"))
        .child(member("CCSprite", "ccbSpriteLine"));
    write("CCBPartsCellSchoolMapMissionDetail", detailRoot);
    write("CCBPartsCellSchoolMapMissionAppearance", linesCell("CCBPartsCellSchoolMapMissionAppearance", 6));
    write("CCBPartsCellSchoolMapMissionReward", linesCell("CCBPartsCellSchoolMapMissionReward", 5));
  }
  void write(const char* name, const LayoutNode& root) {
    LayoutBuilder().root(root).writeTo(m_sandbox.bundle(), std::string(name) + ".ccbi");
  }
  // The name picks the layout file and the loader the class created for its root, so the two must
  // belong together. A wrong pair gives null through the cast.
  template <class Cell, class Loader>
  Cell* load(const char* name) {
    auto* cell = dynamic_cast<Cell*>(Util::loadCustomParts(name, Loader::loader()));
    // Noted without stopping, since the function returns a value; the callers stop on null
    // themselves.
    EXPECT_NE(nullptr, cell);
    if (cell) CCDirector::sharedDirector()->getRunningScene()->addChild(cell);
    return cell;
  }
  CCBPartsCellSchoolMapMissionCondition* conditionCell() {
    return load<CCBPartsCellSchoolMapMissionCondition, CCBPartsCellSchoolMapMissionConditionBuilderLoader>(
        "CCBPartsCellSchoolMapMissionCondition");
  }
  static CCPoint buttonCentre(CCBPartsCellSchoolMapMissionTap* cell) {
    // Taken from the button's place on the screen, so the cell has to be in the scene before this
    // is called.
    return TouchSimulator::worldCenterOf(cell->getButton());
  }
};

TEST(SchoolMapMissionTextTest, PlaceholdersTakeTheValuesInOrderUntilTheyRunOut) {
  struct Case {
    const char* text;
    const char* values;
    bool complete;
    const char* filled;
  };
  // Values are separated by commas. Too few give false and leave the remaining "%s" in the text,
  // while spare ones are ignored and still count as complete: "余り" has no place in a text without
  // placeholders.
  const Case cases[] = {
    { "%sで%s回話す", "図書館,3", true, "図書館で3回話す" },
    { "%sで%s回話す", "図書館", false, "図書館で%s回話す" },
    { "%sを集める", "", false, "%sを集める" },
    { "寮へ帰る", "余り", true, "寮へ帰る" },
    // An inserted value that itself reads "%s" is not filled again.
    { "%s と %s", "%s,b", true, "%s と b" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string filled;
    EXPECT_EQ(c.complete, SchoolMapMissionText::fillPlaceholders(c.text, c.values, &filled));
    EXPECT_EQ(c.filled, filled);
  }
}

TEST_F(MissionCellsTest, AConditionShowsItsFilledTextAndPercentAndTapsOnlyWhileOpen) {
  CCBPartsCellSchoolMapMissionCondition* cell = conditionCell();
  ASSERT_NE(nullptr, cell);
  const SchoolMapMissionConditionData open = condition("%sで%s回話す", "図書館,3");
  // The second argument is the percentage and the third disables the button.
  cell->setConditionData(&open, 40, false);
  EXPECT_STREQ("図書館で3回話す", cell->getLabelCondition()->getString());
  EXPECT_STREQ("40％", cell->getLabelProgressMax()->getString());
  EXPECT_TRUE(cell->getSpriteArrow()->isVisible());
  EXPECT_FLOAT_EQ(-5, cell->getNodeText()->getPositionX());
  EXPECT_EQ(Util::getPopupContainerButtonToucnPriority(), cell->getButton()->getTouchPriority());
  Taps taps;
  cell->setDelegate(&taps);
  TouchSimulator().tap(buttonCentre(cell));
  ASSERT_EQ(1u, taps.cells.size());
  EXPECT_EQ(&open, taps.records[0]);
  EXPECT_EQ(cell, taps.cells[0]);

  // A finger that slides more than ten points over the button is a scroll, not a tap.
  const CCPoint centre = buttonCentre(cell);
  // Eleven points to the side or downward are over the limit, so neither drag adds a tap and the
  // count stays at 1.
  TouchSimulator().drag(centre, ccp(centre.x + 11, centre.y), 3);
  TouchSimulator().drag(centre, ccp(centre.x, centre.y - 11), 3);
  EXPECT_EQ(1u, taps.cells.size());
  // Nine points on both axes are about 12.7 in a straight line, yet this still taps: the limit of
  // ten holds for each axis on its own.
  TouchSimulator().drag(centre, ccp(centre.x + 9, centre.y + 9), 3);
  EXPECT_EQ(2u, taps.cells.size()) << "a small wobble still taps";

  const SchoolMapMissionConditionData done = condition("寮へ帰る", "");
  // The disabled flag is false here, so it is the 100 percent that hides the arrow and stops the
  // taps.
  cell->setConditionData(&done, 100, false);
  EXPECT_FALSE(cell->isTappable());
  EXPECT_FALSE(cell->getSpriteArrow()->isVisible());
  TouchSimulator().tap(buttonCentre(cell));
  EXPECT_EQ(2u, taps.cells.size()) << "a finished condition does not tap";
  // The cell leaves the scene while the delegate and both conditions on the stack are still alive.
  cell->removeFromParentAndCleanup(true);
}

TEST_F(MissionCellsTest, AConditionShortOfValuesLogsItsMissionAndKeepsThePlaceholder) {
  CCBPartsCellSchoolMapMissionCondition* cell = conditionCell();
  ASSERT_NE(nullptr, cell);
  // Two placeholders and one value: the first is filled, the second stays visible in the label,
  // and the log names the mission.
  const SchoolMapMissionConditionData shortOfValues = condition("%sで%s回話す", "図書館");
  cell->setConditionData(&shortOfValues, 0, true);
  EXPECT_STREQ("図書館で%s回話す", cell->getLabelCondition()->getString());
  EXPECT_EQ(1u, logged("Assert failed: !!![missionType = 1, missionId = 41 ] missionConditionData->Value Noting!!!"));
  EXPECT_FALSE(cell->getButton()->isEnabled()) << "the disabled flag";
  cell->removeFromParentAndCleanup(true);
}

TEST_F(MissionCellsTest, TheDetailShowsTheTitleTheLimitOnlyWhenThereIsOneAndReportsTaps) {
  auto* cell = load<CCBPartsCellSchoolMapMissionDetail, CCBPartsCellSchoolMapMissionDetailBuilderLoader>(
      "CCBPartsCellSchoolMapMissionDetail");
  ASSERT_NE(nullptr, cell);
  SchoolMapMissionData mission;
  mission.name = "図書館で調べもの";
  // A limit of -1 means none. The same cell takes both values in turn, so the time and the line
  // have to come back after having been hidden.
  for (const int limit : { -1, 1800 }) {
    SCOPED_TRACE(limit);
    mission.limitTime = limit;
    cell->setMissionData(&mission);
    EXPECT_STREQ("図書館で調べもの", cell->getLabelMissionTitle()->getString());
    EXPECT_EQ(limit != -1, cell->getNodeLimitTime()->isVisible());
    EXPECT_EQ(limit != -1, cell->getSpriteLine()->isVisible());
  }
  Taps taps;
  cell->setDelegate(&taps);
  const CCPoint centre = buttonCentre(cell);
  // The detail cell follows the same rule as the condition cell: a slide of 20 points is taken as
  // a scroll.
  TouchSimulator().drag(centre, ccp(centre.x - 20, centre.y), 3);
  EXPECT_TRUE(taps.cells.empty());
  TouchSimulator().tap(centre);
  ASSERT_EQ(1u, taps.cells.size());
  EXPECT_EQ(&mission, taps.records[0]);
  EXPECT_EQ(cell, taps.cells[0]);
  cell->removeFromParentAndCleanup(true);
}

TEST_F(MissionCellsTest, AppearanceLinesStartWithThePrerequisiteAndSizeTheCell) {
  auto* cell = load<CCBPartsCellSchoolMapMissionAppearance, CCBPartsCellSchoolMapMissionAppearanceBuilderLoader>(
      "CCBPartsCellSchoolMapMissionAppearance");
  ASSERT_NE(nullptr, cell);
  SchoolMapMissionData mission;
  mission.missionType = kSCHOOL_MAP_MISSION_TYPE_CHARA;
  mission.appearanceConditions.push_back(condition("%sと話す", "寮長"));
  cell->setMissionData(&mission);
  EXPECT_STREQ("寮長と話す", cell->getLine(1)->getString());
  EXPECT_FALSE(cell->getLine(2)->isVisible());
  EXPECT_FLOAT_EQ(60, cell->getContentSize().height) << "one short line keeps the least height";
  EXPECT_FLOAT_EQ(60, cell->getBackground()->getPreferredSize().height);
  EXPECT_FLOAT_EQ(250, cell->getBackground()->getPreferredSize().width);
  // The first line starts 9 below the top and its bullet 16 below, which gives 51 and 44 in a cell
  // 60 high.
  EXPECT_FLOAT_EQ(60 - 9, cell->getLine(1)->getPositionY());
  EXPECT_FLOAT_EQ(60 - 16, cell->getBullet(1)->getPositionY());

  // A prerequisite main mission comes first; six lines of conditions overflow the least height.
  mission.appearances.push_back({ 13, "屋上の約束" });
  // With the one from before there are six conditions, and the prerequisite makes seven lines for
  // six labels, so the last condition is not shown. The text uses the Japanese comma, which does
  // not split it, so it stays one long value that wraps.
  for (int i = 0; i < 5; ++i) mission.appearanceConditions.push_back(condition("%sへ行く", "とても遠くの、図書館の奥の奥の奥"));
  cell->setMissionData(&mission);
  EXPECT_STREQ("前提条件として【屋上の約束】をクリア", cell->getLine(1)->getString());
  EXPECT_STREQ("寮長と話す", cell->getLine(2)->getString());
  float total = 0;
  for (int n = 1; n <= 6; ++n) {
    EXPECT_TRUE(cell->getLine(n)->isVisible()) << n;
    // The cell sets a width of 220 itself, over the 200 given in the layout.
    EXPECT_FLOAT_EQ(220, cell->getLine(n)->getDimensions().width) << n;
    // Each line starts where the one above ends, so `total` holds the heights of the lines already
    // passed. The bullet keeps its distance of 7 below the upper edge of its line.
    EXPECT_FLOAT_EQ(cell->getContentSize().height - 9 - total, cell->getLine(n)->getPositionY()) << n;
    EXPECT_FLOAT_EQ(cell->getContentSize().height - 16 - total, cell->getBullet(n)->getPositionY()) << n;
    total += cell->getLine(n)->getContentSize().height;
  }
  EXPECT_GT(total + 16, 60);
  // The height is the sum of the lines plus 16 once that exceeds 60. With one short line the sum
  // stayed below, which gave the 60 checked earlier.
  EXPECT_FLOAT_EQ(total + 16, cell->getContentSize().height);

  // Another mission type has no prerequisite line.
  mission.missionType = kSCHOOL_MAP_MISSION_TYPE_MAIN;
  cell->setMissionData(&mission);
  EXPECT_STREQ("寮長と話す", cell->getLine(1)->getString());
  cell->removeFromParentAndCleanup(true);
}

TEST_F(MissionCellsTest, RewardsShowTheFirstFiveWithTheirCounts) {
  auto* cell = load<CCBPartsCellSchoolMapMissionReward, CCBPartsCellSchoolMapMissionRewardBuilderLoader>(
      "CCBPartsCellSchoolMapMissionReward");
  ASSERT_NE(nullptr, cell);
  SchoolMapMissionData mission;
  // Six rewards for five labels. The first reads "魔法石1 x 10" and the sixth, with its count of 60,
  // must be left out without an error.
  for (int i = 1; i <= 6; ++i) mission.rewards.push_back({ 0, "魔法石" + std::to_string(i), i * 10 });
  cell->setMissionData(&mission);
  float total = 0;
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ("魔法石" + std::to_string(n) + " x " + std::to_string(n * 10), cell->getLine(n)->getString());
    EXPECT_TRUE(cell->getBullet(n)->isVisible());
    // Unlike the appearance cell, this one leaves the width of the labels alone.
    EXPECT_FLOAT_EQ(200, cell->getLine(n)->getDimensions().width) << "the layout's width";
    total += cell->getLine(n)->getContentSize().height;
  }
  EXPECT_EQ(nullptr, cell->getLine(6)) << "the reward cell has five lines";
  // The height here is the larger of 60 and the plain sum of the lines, without the 16 that the
  // appearance cell adds.
  EXPECT_FLOAT_EQ(std::max(60.0f, total), cell->getContentSize().height);
  // Null data is allowed and hides the lines of the mission shown before, so a reused cell does
  // not keep old rewards.
  cell->setMissionData(nullptr);
  EXPECT_FALSE(cell->getLine(1)->isVisible());
  cell->removeFromParentAndCleanup(true);
}

}  // namespace
}  // namespace schoolmaptest
