// @file The one-screen tutorial overlay: its step lists and flags, the mask, the arrow and going on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorial.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorialDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Runs the one-screen tutorial overlay from a property list written by the fixture, from reading
// its steps to reporting that it has closed. Each type has a list of steps and a stored flag
// saying that it was shown; getSimpeTutrialData returns the steps and showPopupWithParam plays
// them. A step goes on by a tap anywhere, by a tap on the open centre of a mask, or by a delay.
// All timelines last 0.2 seconds, and the waits in the tests are built from that length. Static
// helpers for the mask, the screen correction and the arrow's bounce are checked with plain
// numbers.
constexpr float kTimeline = 0.2f;

// Builds one step of a list. Keys and values are inserted into the XML unescaped, so they must not
// contain markup characters.
std::string step(const std::string& body) { return "<dict>" + body + "</dict>"; }
// Numbers and flags are written as strings too, so the code under test has to convert them.
std::string entry(const std::string& key, const std::string& value) {
  return "<key>" + key + "</key><string>" + value + "</string>";
}

// A count and not a flag, so that a second report would be noticed.
struct Closed : CCBPartsSimpleTutorialDelegate {
  int count { 0 };
  void closeSimpleTutorial() override { ++count; }
};

class SimpleTutorialTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    LayoutBuilder layout;
    for (const char* timeline : { "show", "hide", "TextFadeOut", "TextFadeIn" }) layout.sequence(timeline, kTimeline);
    LayoutNode back("CCControlButton");
    back.member("ccbBackBtn_", kCCBTargetTypeDocumentRoot)
        .anchorPoint(0, 0)
        .position(0, 0)
        .propSize("preferedSize", 320, 544, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedOverBackButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    // Like the back button, the guard covers the full 320 by 544 screen, but it has no action
    // bound, so a tap that lands on it triggers nothing.
    LayoutNode guard("CCControlButton");
    guard.member("ccbGuardBtn_", kCCBTargetTypeDocumentRoot)
        .anchorPoint(0, 0)
        .position(0, 0)
        .propSize("preferedSize", 320, 544, kCCBSizeTypeAbsolute);
    // Children of equal z order are drawn in the order they were added, so the mask pieces under
    // ccbNodeBtn_ lie above both full-screen buttons.
    layout.root(LayoutNode("CCBPartsSimpleTutorial")
                    .child(LayoutNode("CCLayerColor").member("ccbBackColor_", kCCBTargetTypeDocumentRoot))
                    .child(back)
                    .child(guard)
                    .child(LayoutNode("CCNode").member("ccbNodeBtn_", kCCBTargetTypeDocumentRoot).position(0, 0))
                    .child(LayoutNode("CCNode")
                               .member("ccbPopupNode_", kCCBTargetTypeDocumentRoot)
                               .child(LayoutNode("CCLabelTTF").member("ccbMessageLabel_", kCCBTargetTypeDocumentRoot)))
                    .child(LayoutNode("CCSprite").member("ccbArrowSprite_", kCCBTargetTypeDocumentRoot)));
    const std::vector<unsigned char> bytes = layout.bytes();
    m_files.bundle().write("CCBPartsSimpleTutorial.ccbi", std::string(bytes.begin(), bytes.end()));
    // The two lists cover different cases. The first converge step leaves out the arrow flag and
    // the touch keys, and the second leaves out the message position, so both rely on defaults.
    // The present list begins with a step of touch type 2 that carries a delay.
    writePlist("<key>converge</key><array>" +
               step(entry("message", "はじめに") + entry("message_x", "100") + entry("message_y", "300") +
                    entry("arrow_x", "50") + entry("arrow_y", "60") + entry("arrowRotation", "-45")) +
               step(entry("message", "ここを押す") + entry("arrowFlg", "false") + entry("touch_type", "1") +
                    entry("touch_x", "40") + entry("touch_y", "100") + entry("touch_width", "80") +
                    entry("touch_height", "50")) +
               "</array><key>present</key><array>" +
               step(entry("touch_type", "2") + entry("arrowFlg", "false") + entry("touch_x", "0") +
                    entry("touch_y", "0") + entry("touch_width", "10") + entry("touch_height", "10") +
                    entry("delay", "1.5")) +
               step(entry("message", "終わり") + entry("arrowFlg", "false")) + "</array>");
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    // Each flag is reset on its own, because clearAllFlg leaves some of them set, as the first
    // test shows. Without this a flag set by one test could empty the step list of another.
    for (int type = 1; type <= CCBPartsSimpleTutorial::kMaxType; ++type) {
      defaults->setBoolForKey(CCBPartsSimpleTutorial::userDefaultKey(type).c_str(), false);
    }
  }
  void writePlist(const std::string& body) {
    m_files.bundle().write("simpleTutorial.plist",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
                               "</dict></plist>\n");
  }
  // Forces the read, so a flag that is already set can't empty the list. The part joins the scene
  // before the steps are handed over, and the wait of 0.25 seconds runs past the 0.2 second
  // opening timeline.
  CCBPartsSimpleTutorial* show(eSimpleTutorialType type) {
    CCBPartsSimpleTutorial* part = CCBPartsSimpleTutorial::createFromCCB();
    if (!part) return nullptr;
    part->delegate = &m_closed;
    scene()->addChild(part);
    part->showPopupWithParam(CCBPartsSimpleTutorial::getSimpeTutrialData(type, true), false);
    testsupport::advanceSeconds(kTimeline + 0.05f);
    return part;
  }

  testsupport::ScopedFileSandbox m_files;
  testsupport::TouchSimulator m_finger;
  Closed m_closed;
};

TEST_F(SimpleTutorialTest, AShownTypeYieldsNothingWithoutForceAndItsFlagIsSetEvenWithoutAKey) {
  EXPECT_FALSE(CCBPartsSimpleTutorial::getUserDefaultFlg(kSimpleTutorialConverge));
  // The unforced read has a side effect: it returns the two steps and sets the flag, so the same
  // call gives nothing two lines later.
  EXPECT_EQ(2u, CCBPartsSimpleTutorial::getSimpeTutrialData(kSimpleTutorialConverge, false).size());
  EXPECT_TRUE(CCBPartsSimpleTutorial::getUserDefaultFlg(kSimpleTutorialConverge));
  EXPECT_TRUE(CCBPartsSimpleTutorial::getSimpeTutrialData(kSimpleTutorialConverge, false).empty());
  EXPECT_EQ(2u, CCBPartsSimpleTutorial::getSimpeTutrialData(kSimpleTutorialConverge, true).size());

  // This type has no entry in the list written by SetUp, so its result is empty for want of steps
  // and not because of its flag.
  EXPECT_FALSE(CCBPartsSimpleTutorial::isPlistKey(kSimpleTutorialPvpSeasonDeck));
  EXPECT_TRUE(CCBPartsSimpleTutorial::getSimpeTutrialData(kSimpleTutorialPvpSeasonDeck, false).empty());
  EXPECT_TRUE(CCBPartsSimpleTutorial::getUserDefaultFlg(kSimpleTutorialPvpSeasonDeck)) << "set before reading";
  // The value 31 yields no steps even when forced, and its flag still reads as unset afterwards.
  EXPECT_TRUE(CCBPartsSimpleTutorial::getSimpeTutrialData(static_cast<eSimpleTutorialType>(31), true).empty());
  EXPECT_FALSE(CCBPartsSimpleTutorial::getUserDefaultFlg(static_cast<eSimpleTutorialType>(31)));

  // Called only to set their flags; the returned steps are not needed. One of the two must survive
  // the clearing below.
  CCBPartsSimpleTutorial::getSimpeTutrialData(kSimpleTutorialTalk3, false);
  CCBPartsSimpleTutorial::getSimpeTutrialData(kSimpleTutorialMinivothEnd, false);
  CCBPartsSimpleTutorial::clearAllFlg();
  EXPECT_FALSE(CCBPartsSimpleTutorial::getUserDefaultFlg(kSimpleTutorialConverge));
  EXPECT_FALSE(CCBPartsSimpleTutorial::getUserDefaultFlg(kSimpleTutorialTalk3));
  EXPECT_TRUE(CCBPartsSimpleTutorial::getUserDefaultFlg(kSimpleTutorialMinivothEnd)) << "not a debug-reset flag";
}

TEST_F(SimpleTutorialTest, StepsReadTheirKeysAndDefaults) {
  const std::vector<SimpleTutorialData> steps = CCBPartsSimpleTutorial::getSimpeTutrialData(kSimpleTutorialConverge, true);
  ASSERT_EQ(2u, steps.size());
  EXPECT_EQ("はじめに", steps[0].message);
  EXPECT_FLOAT_EQ(100, steps[0].messagePosition.x);
  EXPECT_FLOAT_EQ(300, steps[0].messagePosition.y);
  EXPECT_TRUE(steps[0].arrowShown) << "an absent flag shows the arrow";
  EXPECT_FLOAT_EQ(60, steps[0].arrowPosition.y);
  EXPECT_EQ(-45, steps[0].arrowRotation);
  // The step has no touch_type key, and a missing one reads as 0.
  EXPECT_EQ(0, steps[0].touchType);
  EXPECT_FALSE(steps[1].arrowShown);
  EXPECT_FLOAT_EQ(160, steps[1].messagePosition.x) << "default balloon position";
  EXPECT_FLOAT_EQ(240, steps[1].messagePosition.y);
  EXPECT_EQ(1, steps[1].touchType);
  EXPECT_FLOAT_EQ(80, steps[1].touchSize.width);
}

// The helpers are static and take plain values, so this test needs neither the fixture's layout
// nor a scene.
TEST(SimpleTutorialGeometry, NineMaskPiecesLieAroundTheRectangle) {
  for (const CCSize screen : { CCSize(320, 480), CCSize(320, 544) }) {
    SCOPED_TRACE(screen.height);
    const auto pieces = CCBPartsSimpleTutorial::maskPieces(CCRect(40, 100, 80, 50), screen);
    // The rectangle spans x 40 to 120 and y 100 to 150. That leaves columns 40, 80 and 320 - 120 =
    // 200 wide, and rows 100, 50 and the rest high: 330 on the shorter screen, 394 on the taller.
    // Pieces run left to right and from the bottom row up, so index 4 is the rectangle itself.
    const float expected[9][4] = {
      { 0, 0, 40, 100 },    { 40, 0, 80, 100 },    { 120, 0, 200, 100 },
      { 0, 100, 40, 50 },   { 40, 100, 80, 50 },   { 120, 100, 200, 50 },
      { 0, 150, 40, screen.height - 150 }, { 40, 150, 80, screen.height - 150 }, { 120, 150, 200, screen.height - 150 },
    };
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(expected[i][0], pieces[i].origin.x);
      EXPECT_FLOAT_EQ(expected[i][1], pieces[i].origin.y);
      EXPECT_FLOAT_EQ(expected[i][2], pieces[i].size.width);
      EXPECT_FLOAT_EQ(expected[i][3], pieces[i].size.height);
    }
  }
  // From a rectangle at y 100 and an arrow at y 60: the tall case lowers only the rectangle, by
  // 24. On the short screen type 0 changes nothing, type 1 lowers the rectangle by 88 and the
  // arrow by 32, and type 2 raises only the arrow, by 32.
  const struct {
    bool tall;
    int positionType;
    float rectY, arrowY;
  } cases[] = { { true, 1, 76, 60 }, { false, 0, 100, 60 }, { false, 1, 12, 28 }, { false, 2, 100, 92 } };
  for (const auto& c : cases) {
    // Built anew for each case, because correctForScreen changes the data in place.
    SimpleTutorialData data;
    data.touchOrigin = CCPoint(40, 100);
    data.arrowPosition = CCPoint(10, 60);
    data.positionType = c.positionType;
    CCBPartsSimpleTutorial::correctForScreen(data, c.tall);
    EXPECT_FLOAT_EQ(c.rectY, data.touchOrigin.y) << c.tall << c.positionType;
    EXPECT_FLOAT_EQ(c.arrowY, data.arrowPosition.y) << c.tall << c.positionType;
  }
}

TEST_F(SimpleTutorialTest, TheArrowBouncesByItsRotation) {
  // At rotation 0 the arrow moves straight down. Rotation is clockwise, so -45 turns that to the
  // lower right and 135 to the upper left. A diagonal moves the full 10 on each axis, not 10 in
  // length.
  const struct {
    int rotation;
    float dx, dy;
  } cases[] = { { 0, 0, -10 }, { -45, 10, -10 }, { 135, -10, 10 } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    const CCPoint offset = CCBPartsSimpleTutorial::bounceOffset(c.rotation);
    EXPECT_FLOAT_EQ(c.dx, offset.x);
    EXPECT_FLOAT_EQ(c.dy, offset.y);
  }
  CCBPartsSimpleTutorial* part = show(kSimpleTutorialConverge);
  ASSERT_NE(nullptr, part);
  CCSprite* arrow = part->getArrow();
  EXPECT_TRUE(arrow->isVisible());
  EXPECT_FLOAT_EQ(-45, arrow->getRotation());
  // Both extremes start from the current position and are updated after every single frame, since
  // one long step would miss the turning point.
  float furthestX = arrow->getPositionX(), lowestY = arrow->getPositionY();
  for (int frame = 0; frame < 40; ++frame) {  // one move out and back
    testsupport::advanceFrames(1);
    furthestX = std::max(furthestX, arrow->getPositionX());
    lowestY = std::min(lowestY, arrow->getPositionY());
  }
  EXPECT_NEAR(60, furthestX, 0.01f) << "moved to (x + 10, y - 10)";
  EXPECT_NEAR(50, lowestY, 0.01f);
  // These two checks read the position right after the 40th frame, so the frame count and the
  // length of the bounce have to be changed together.
  EXPECT_NEAR(50, arrow->getPositionX(), 0.01f) << "and back";
  EXPECT_NEAR(60, arrow->getPositionY(), 0.01f);
}

TEST_F(SimpleTutorialTest, TwoQuickTapsAdvanceOneStepAndTheMaskedStepGoesOnByItsCentre) {
  CCBPartsSimpleTutorial* part = show(kSimpleTutorialConverge);
  ASSERT_NE(nullptr, part);
  EXPECT_TRUE(part->getBackColor()->isVisible());
  EXPECT_EQ("はじめに", std::string(part->getMessageLabel()->getString()));
  // The list has two steps and the first is already showing, so the count covers only those still
  // to come.
  EXPECT_EQ(1u, part->getRemainingSteps());
  // No frame is stepped by the test between the taps, so the second comes while the text is still
  // changing. If it counted, the overlay would move past the second step.
  m_finger.tap(CCPoint(200, 400));
  m_finger.tap(CCPoint(200, 400));
  testsupport::advanceSeconds(2 * kTimeline + 0.1f);
  EXPECT_EQ("ここを押す", std::string(part->getMessageLabel()->getString())) << "one step only";
  EXPECT_EQ(0u, part->getRemainingSteps());
  // On a masked step the full-screen button is switched off, so only the centre piece can lead on.
  EXPECT_FALSE(part->getBackButton()->isEnabled());
  ASSERT_EQ(9u, part->getNodeButton()->getChildrenCount());
  // Tags count from 1, so the piece at index 4 of maskPieces has tag 5.
  CCNode* centre = part->getNodeButton()->getChildByTag(5);
  ASSERT_NE(nullptr, centre);
  EXPECT_FLOAT_EQ(100 - 24, centre->getPositionY()) << "tall screen: the rectangle lowered by 24";
  // The whole node is moved as well, so the centre's position is 76 - 32 = 44 in the overlay's own
  // coordinates.
  EXPECT_FLOAT_EQ(-32, part->getNodeButton()->getPositionY());

  // The point lies right of and above the rectangle. No steps remain, so a tap that wrongly went
  // on would close the overlay and raise the count.
  m_finger.tap(CCPoint(300, 500));  // on the mask
  testsupport::advanceSeconds(kTimeline + 0.1f);
  EXPECT_EQ(0, m_closed.count);
  m_finger.tap(centre);
  // The delegate hears of the close only once the hiding timeline has run, so the wait covers its
  // 0.2 seconds and a margin.
  testsupport::advanceSeconds(kTimeline + 0.1f);
  EXPECT_EQ(1, m_closed.count) << "the last step plays hide";
}

TEST_F(SimpleTutorialTest, ATouchTypeTwoStepEndsOnlyByItsDelay) {
  CCBPartsSimpleTutorial* part = show(kSimpleTutorialPresent);
  ASSERT_NE(nullptr, part);
  EXPECT_TRUE(part->getGuardButton()->isEnabled());
  CCNode* centre = part->getNodeButton()->getChildByTag(5);
  ASSERT_NE(nullptr, centre);
  // One tap on the centre and one outside it: neither place may end this step.
  m_finger.tap(centre);
  m_finger.tap(CCPoint(200, 400));
  // With the 0.25 seconds from show, about 1.25 have passed, still short of the 1.5 second delay.
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1u, part->getRemainingSteps()) << "taps do nothing";
  // Another 0.9 seconds brings the total to about 2.15, beyond the delay and the two text
  // timelines, 1.5 + 0.4 = 1.9.
  testsupport::advanceSeconds(0.5f + 2 * kTimeline);
  EXPECT_EQ(0u, part->getRemainingSteps());
  EXPECT_EQ("終わり", std::string(part->getMessageLabel()->getString()));
  // The next step has no touch type, so the guard that blocked the taps has to be switched off
  // again.
  EXPECT_FALSE(part->getGuardButton()->isEnabled());
}

}  // namespace
