// @file The drum-roll picker and its drums: snapping to rows, the focused row, decide and cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/list/CCBPartsListNodePicker.h"
#include "Classes/ccb/parts/list/CCBPartsListPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tests/tabs/TabsTestKit.h"

namespace viewstest {
namespace {

using namespace Zorvik::CCB::Parts;
using tabstest::button;
using tabstest::LayoutBuilder;
using tabstest::LayoutNode;
using tabstest::rootMember;
using testsupport::TouchSimulator;

// Exercises the drum-roll picker, from layout files written by the fixture up to the reports its
// owner receives. SetUp writes one layout for each kind of drum and one for the picker that embeds
// both; a test then fills one drum with texts or nodes and steps frames through the opening
// timeline. Drags and direct offsets move a drum, which settles on rows kRow points apart, and a
// tap on a button starts the closing. PickerLog turns reports into words, and tests that press a
// button clear it first so that "open" does not mix with what follows.
constexpr float kRow = 48;
// The drums' windows: 200 x 144 at (60, 200), three rows tall.
const CCPoint kDrumCentre(160, 272);

// One text per report, so a single vector comparison covers kind, order and number; an unexpected
// extra report fails the test too.
class PickerLog : public Scroll::CCBPartsScrollPickerDelegate {
 public:
  void pickerOpen() override { events.push_back("open"); }
  void pickerDidValueChanged(CCObject* node, int index) override {
    events.push_back("changed" + std::to_string(index));
    changedNodes.push_back(node);
  }
  void pickerPressedCancel(CCObject* /*picker*/) override { events.push_back("cancel"); }
  void pickerClose(CCString* value, int index) override {
    // Puts text and index side by side: the third row of texts() gives "close:row2:2".
    events.push_back("close:" + std::string(value->getCString()) + ":" + std::to_string(index));
  }
  void pickerCloseWithNode(CCNode* node, int index) override {
    events.push_back("node" + std::to_string(index));
    closedNode = node;
  }
  std::vector<std::string> events;
  // Plain pointers for comparing identity; they take no reference to the nodes.
  std::vector<CCObject*> changedNodes;
  CCNode* closedNode { nullptr };
};

// Counts the touches that reach the scene beneath the picker.
class Beneath : public CCLayer {
 public:
  static Beneath* create() {
    return engine::createAutoreleased<Beneath>([](Beneath* layer) { return layer->init(); });
  }
  bool ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) override {
    ++touches;
    return true;
  }
  int touches { 0 };
};

// member is the name under which the picker's root picks up the view, and file is the layout
// loaded as its container. The callers pass names ending in .ccb, while SetUp writes .ccbi files
// with the same base names.
LayoutNode drum(const std::string& member, const std::string& file) {
  LayoutNode view = rootMember("CCScrollView", member);
  view.position(60, 200).contentSize(200, 144).propCCBFile("container", file).propCheck("bounces", true);
  return view;
}

class ScrollPickerTest : public tabstest::PartTest {
 protected:
  void SetUp() override {
    PartTest::SetUp();
    LayoutBuilder strings;
    strings.root(LayoutNode("CCBPartsListPicker").contentSize(200, 144));
    strings.writeTo(m_files->bundle(), "CCBPartsListPicker.ccbi");
    LayoutBuilder nodes;
    nodes.root(LayoutNode("CCBPartsListNodePicker").contentSize(200, 144));
    nodes.writeTo(m_files->bundle(), "CCBPartsListNodePicker.ccbi");
    LayoutNode root("CCBPartsScrollPicker");
    root.contentSize(320, 544)
        .child(drum("ccbDrumRollScroll", "CCBPartsListPicker.ccb"))
        .child(drum("ccbDrumRollNodeScroll", "CCBPartsListNodePicker.ccb"))
        .child(button("CCBPartsButtonSoundTap", "ccbCancelButton", 100, "cancel", "pressedButton:").position(80, 100))
        .child(button("CCBPartsButtonSoundTap", "ccbDecideButton", 101, "decide", "pressedButton:").position(240, 100))
        .child(rootMember("CCLabelTTF", "ccbTitleLabel"))
        .child(rootMember("CCNode", "ccbAnimationNode"));
    LayoutBuilder picker;
    // Sequence 0, "SceneIn", starts by itself. Each sequence lasts 0.2 s, so the 0.3 s waits in
    // the tests are enough for one to end.
    picker.sequence("SceneIn", 0.2f).sequence("SceneIdle", 0.2f).sequence("SceneOut", 0.2f).autoPlay(0).root(root);
    picker.writeTo(m_files->bundle(), "CCBPartsScrollPicker.ccbi");
  }

  // Each text carries its own index, so a reported text and a reported index can be checked
  // against each other.
  static CCArray* texts(int count) {
    CCArray* array = CCArray::create();
    for (int i = 0; i < count; ++i) array->addObject(CCString::create("row" + std::to_string(i)));
    return array;
  }

  // A string picker of `rows` rows in a layer of the running scene.
  Scroll::CCBPartsScrollPicker* openStrings(int rows) {
    Scroll::CCBPartsScrollPicker* picker = Scroll::CCBPartsScrollPicker::createFromCCB();
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and null goes back for the caller's own ASSERT_NE.
    EXPECT_NE(nullptr, picker);
    if (!picker) return nullptr;
    picker->createList(texts(rows), kRow, 20);
    picker->delegate = &m_log;
    // A layer between picker and scene gives the tests a parent whose z-order and child count they
    // can watch.
    m_holder = CCLayer::create();
    m_holder->addChild(picker);
    scene()->addChild(m_holder);
    testsupport::advanceFrames(1);
    return picker;
  }

  // Row 0 rests at the minimum offset and each further row lies kRow higher: with a minimum of
  // -96, row 1 is at -48 and row 2 at 0.
  static float rowOffset(CCScrollView* view, int row) { return view->minContainerOffset().y + kRow * row; }

  PickerLog m_log;
  TouchSimulator m_finger;
  CCLayer* m_holder { nullptr };
};

TEST(PickerDrumRules, FocusAndSnapSteps) {
  using Drum = List::CCBPartsListPickerDrum;
  struct Case {
    float offset;
    int expected;
  } cases[] = { { -96, 0 }, { -73, 0 }, { -72, 1 }, { -50, 1 }, { 0, 2 }, { 40, 2 }, { -200, 0 } };
  // The index is the distance from the minimum in rows, rounded and held within the list. -73 is
  // 23 / 48 = 0.48 rows up and gives 0, -72 is exactly half a row and gives 1, and 40 would round
  // to 3 but stops at the last row, 2.
  for (const Case& c : cases) EXPECT_EQ(c.expected, Drum::focusIndexAt(c.offset, -96, kRow, 3)) << c.offset;
  // With no rows the index is still 0, so a result of 0 does not prove that a row exists.
  EXPECT_EQ(0, Drum::focusIndexAt(10, 0, kRow, 0));
  // A step covers 40 % of the way, here 4 of 10. At a distance of 2 it lands on the target, so the
  // approach comes to an end instead of shrinking without limit.
  EXPECT_FLOAT_EQ(4, Drum::snapStep(0, 10));
  EXPECT_FLOAT_EQ(10, Drum::snapStep(8, 10));
  EXPECT_FLOAT_EQ(8.74f, Drum::snapStep(7.9f, 10));  // 2.1 away: one more 40 % step
}

TEST_F(ScrollPickerTest, TheOpeningTimelineTellsTheOwnerAndRaisesTheParent) {
  Scroll::CCBPartsScrollPicker* picker = openStrings(5);
  ASSERT_NE(nullptr, picker);
  // The test leaves the holder's z-order alone; the picker has raised it while joining the scene.
  EXPECT_EQ(101, m_holder->getZOrder());
  EXPECT_EQ(nullptr, picker->getDrumRollNodeScroll()->getParent());  // string mode drops the node drum
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "open" }), m_log.events);
}

TEST_F(ScrollPickerTest, TheDrumSnapsOnceItsSpeedFallsToFourPointsAFrame) {
  Scroll::CCBPartsScrollPicker* picker = openStrings(5);
  ASSERT_NE(nullptr, picker);
  CCScrollView* view = picker->getDrumRollScroll();
  // 20 points are less than half a row, 24, so the drum has to go back to row 1 and not on to row
  // 2.
  const float between = rowOffset(view, 1) + 20;  // 20 points past row 1: row 1 is nearest
  view->setContentOffset(CCPoint(0, between));
  testsupport::advanceFrames(1);  // a jump of many points: no snap
  EXPECT_FLOAT_EQ(between, view->getContentOffset().y);
  view->setContentOffset(CCPoint(0, between - 4.5f));
  testsupport::advanceFrames(1);  // 4.5 points in a frame: still too fast
  EXPECT_FLOAT_EQ(between - 4.5f, view->getContentOffset().y);
  // Leaves 20 - 8.5 = 11.5 points to row 1, which the snap cuts to 6.9 in the same frame.
  view->setContentOffset(CCPoint(0, between - 8.5f));
  testsupport::advanceFrames(1);  // 4 points: the snap closes 40 % of the way
  const float remaining = between - 8.5f - rowOffset(view, 1);
  EXPECT_NEAR(rowOffset(view, 1) + remaining * 0.6f, view->getContentOffset().y, 0.01f);
  // The distance goes 6.9, 4.14, 2.48, 1.49 and then the drum lands, so 30 frames are ample and
  // the offset can be compared with the row itself.
  testsupport::advanceFrames(30);
  EXPECT_FLOAT_EQ(rowOffset(view, 1), view->getContentOffset().y);
}

TEST_F(ScrollPickerTest, ADraggedDrumLandsOnTheNearestRowAndDecideReportsIt) {
  Scroll::CCBPartsScrollPicker* picker = openStrings(6);
  ASSERT_NE(nullptr, picker);
  CCScrollView* view = picker->getDrumRollScroll();
  // A slow drag up between rows: once released the drum settles exactly on a row.
  m_finger.drag(kDrumCentre, CCPoint(kDrumCentre.x, kDrumCentre.y + 90), 30);
  testsupport::advanceFrames(120);
  // The row is worked out from the offset because the test does not fix where the drag ends. The
  // finger travels 90 points, almost two rows, so at least row 1 is expected.
  const float rows = (view->getContentOffset().y - view->minContainerOffset().y) / kRow;
  // Adding 0.5 before the cast picks the nearest row; the offset check below then demands that the
  // drum rests on it and not merely near it.
  const int row = static_cast<int>(rows + 0.5f);
  EXPECT_GE(row, 1);
  EXPECT_FLOAT_EQ(rowOffset(view, row), view->getContentOffset().y);

  testsupport::advanceSeconds(0.3f);
  // Removes the opening report, so the log holds what the tap causes and nothing else.
  m_log.events.clear();
  m_finger.tap(picker->getDecideButton());
  EXPECT_TRUE(m_log.events.empty());  // the choice is read when "SceneOut" ends
  testsupport::advanceSeconds(0.3f);
  const std::string expected = "close:row" + std::to_string(row) + ":" + std::to_string(row);
  EXPECT_EQ((std::vector<std::string> { expected }), m_log.events);
  EXPECT_EQ(0u, m_holder->getChildrenCount());  // the picker has left
}

TEST_F(ScrollPickerTest, CancelReportsOnlyTheCancel) {
  Scroll::CCBPartsScrollPicker* picker = openStrings(4);
  ASSERT_NE(nullptr, picker);
  // Moves the drum away from its first row, so the test covers a cancel after a choice: even then
  // no close report may follow.
  picker->setContentIndexOffset(3);
  testsupport::advanceSeconds(0.3f);
  m_log.events.clear();
  m_finger.tap(picker->getCancelButton());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "cancel" }), m_log.events);
}

TEST_F(ScrollPickerTest, TouchesOutsideTheDrumsAndButtonsReachNothingBeneath) {
  Beneath* beneath = Beneath::create();
  beneath->setTouchMode(kCCTouchesOneByOne);
  beneath->setTouchEnabled(true);
  scene()->addChild(beneath);
  testsupport::advanceFrames(1);
  // The point lies outside the drum windows, which span 60 to 260 across and 200 to 344 up. This
  // first tap proves that the layer does receive touches; without it the last check could pass for
  // the wrong reason.
  m_finger.tap(CCPoint(10, 500));
  EXPECT_EQ(1, beneath->touches);
  ASSERT_NE(nullptr, openStrings(3));
  // The same point with the picker open: the count stays at 1, so the tap did not get through.
  m_finger.tap(CCPoint(10, 500));
  EXPECT_EQ(1, beneath->touches);
}

TEST_F(ScrollPickerTest, TheNodeDrumReportsEachChangeOfRowAndDecidesWithTheNode) {
  Scroll::CCBPartsScrollPicker* picker = Scroll::CCBPartsScrollPicker::createFromCCB();
  ASSERT_NE(nullptr, picker);
  CCArray* nodes = CCArray::create();
  std::vector<CCNode*> made;
  for (int i = 0; i < 4; ++i) {
    made.push_back(CCNode::create());
    nodes->addObject(made.back());
  }
  picker->createNodeList(nodes);
  picker->delegate = &m_log;
  scene()->addChild(picker);
  EXPECT_EQ(Scroll::CCBPartsScrollPicker::kModeNode, picker->getMode());
  // The reverse of string mode: here the string drum is detached and the node drum stays.
  EXPECT_EQ(nullptr, picker->getDrumRollScroll()->getParent());
  testsupport::advanceSeconds(0.3f);
  m_log.events.clear();

  CCScrollView* view = picker->getDrumRollNodeScroll();
  // The offset is exactly that of a row, so snapping has nothing to correct, and the second frame
  // is one in which the drum stands still.
  view->setContentOffset(CCPoint(0, rowOffset(view, 1)));
  testsupport::advanceFrames(2);
  view->setContentOffset(CCPoint(0, rowOffset(view, 2)));
  testsupport::advanceFrames(2);
  // Two frames pass on each row but each row is reported once: a report follows a change of row,
  // not a frame.
  EXPECT_EQ((std::vector<std::string> { "changed1", "changed2" }), m_log.events);
  EXPECT_EQ(made[2], m_log.changedNodes.back());

  m_log.events.clear();
  m_finger.tap(picker->getDecideButton());
  // The closing report comes while the picker still holds the node.
  testsupport::advanceSeconds(0.3f);
  // In node mode the choice arrives through pickerCloseWithNode alone; a call of pickerClose as
  // well would add a "close:" entry.
  EXPECT_EQ((std::vector<std::string> { "node2" }), m_log.events);
  EXPECT_EQ(made[2], m_log.closedNode);
}

}  // namespace
}  // namespace viewstest
