// @file The scrolling school map view read from its layout: images, icons and arrows, the scroll clamp, the zoom and its way back, the bird's-eye opening and the cross-fade to a rebuilt map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMap.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAreaIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeatherControl.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;
using testsupport::TouchSimulator;

// Writes small layouts and images into a sandboxed bundle, shows a CCBPartsSchoolMap in the
// running scene and checks its nodes, touches, animations and delegate calls. SetUp writes the
// files before a test creates a view through show(), and the view reports to one recorder, m_told,
// whose lists and counters keep growing for the whole test. Animations move on when a test
// advances frames or seconds, so the checks between two advances describe one moment. A test that
// shows several views takes the previous one out of the scene first, because show() replaces the
// fixture's reference but leaves the old child in place.
constexpr int kRoomArea = 30;
// Widths of the three images SetUp writes for a map. They add up to 1200, and the expected
// positions and the content width of 960 follow from them, so changing a width means changing
// those numbers too.
constexpr float kWidths[] = { 400, 300, 500 };

// Records what the view tells its delegate. Nothing is reset between views, so in a test that
// shows two of them the counts cover both, and an expectation such as { 4, 7 } lists the presses
// of the whole test.
struct Told : CCBPartsSchoolMapDelegate {
  std::vector<int> maps;
  std::vector<int> areas;
  std::vector<float> scrolls;
  int moveEnds { 0 };
  int birdViewEnds { 0 };
  int changeEnds { 0 };
  void pressedMoveMap(int mapId) override { maps.push_back(mapId); }
  void endScroll(float offsetX) override { scrolls.push_back(offsetX); }
  // Keeps the id instead of the pointer, so the record can be compared later whatever becomes of
  // the area object.
  void pressedAreaIcon(Data::PartsSchoolMapAreaData* area) override { areas.push_back(area->area.areaId); }
  void endAreaIconMoveAnim() override { ++moveEnds; }
  void endBirdViewAnim() override { ++birdViewEnds; }
  void endChangeDataAnim() override { ++changeEnds; }
};

Data::PartsSchoolMapAreaData area(int areaId, int x, int y) {
  Data::PartsSchoolMapAreaData made;
  made.area.areaId = areaId;
  made.area.positionX = x;
  made.area.positionY = y;
  return made;
}

// A map id of 0 on a side means there is no neighbour there, and no arrow is built for it. The
// weather path keeps its default; the weather test fills it in itself.
Data::PartsSchoolMapData mapOf(const char* path, int left, int right, std::vector<Data::PartsSchoolMapAreaData> areas) {
  Data::PartsSchoolMapData made;
  putText(made.map.mapImagePath, path);
  made.map.moveLeftMapId = left;
  made.map.moveRightMapId = right;
  made.areaList = std::move(areas);
  return made;
}

// The tag goes on the button, not on the arrow: it names the side, 1 for left and 2 for right, the
// same numbers pressedArrowButton() takes. The arrow's own tag is left for the view, which puts
// the target map id there.
LayoutNode arrowLayout(int tag) {
  LayoutNode button("CCControlButton");
  button.member("ccbButton", kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedArrow:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode arrow("CCBPartsArrow");
  // The arrow is hidden in the layout, so finding it visible after createSecondViewMap() shows
  // that the view turned it on.
  arrow.visible(false).child(button);
  return arrow;
}

class SchoolMapViewTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    const testsupport::TempDir& bundle = m_sandbox.bundle();
    for (const char* path : { "map_a", "map_b" }) {
      // Files are numbered from 1 and the widths from 0, so map_a_noon_2.jpg is 300 wide. The
      // "noon" in the name must match the time zone text passed to createFirstViewMap() and
      // addMap().
      for (int n = 1; n <= 3; ++n) {
        popupstest::writeImageTo(bundle, std::string(path) + "_noon_" + std::to_string(n) + ".jpg",
                                 static_cast<int>(kWidths[n - 1]), 20);
      }
    }
    // An area id used in a test needs both pictures here. The area icon depends on the time of day
    // and the name icon does not.
    for (int id : { 10, 11, kRoomArea }) {
      for (const std::string& name : { "schoolmapAreaIcon" + std::to_string(id) + "_noon.png",
                                       "schoolmapAreaNameIcon" + std::to_string(id) + ".png" }) {
        popupstest::writeImageTo(bundle, name, 80, 60);
      }
    }
    // The viewport is 320 wide, which is why the zoom figures below subtract 160, half of it, from
    // the area's x.
    LayoutNode view("CCBPartsScrollTemplateView");
    view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot).contentSize(320, 568).propIntegerLabeled("direction", 0);
    LayoutBuilder().root(LayoutNode("CCBPartsSchoolMap").child(view)).writeTo(bundle, "CCBPartsSchoolMap.ccbi");
    LayoutBuilder().root(arrowLayout(1)).writeTo(bundle, "CCBPartsCommonArrowL.ccbi");
    LayoutBuilder().root(arrowLayout(2)).writeTo(bundle, "CCBPartsCommonArrowR.ccbi");
    LayoutBuilder().root(LayoutNode("CCNode")).writeTo(bundle, "CCBPartsSchoolMapWeatherCloud.ccbi");
    // The cloud's tagged child shrinks from scale 2 to 1 within one second. The view looks it up
    // by kBirdViewScaleTag and copies its scale, so without the tag the bird's-eye test would have
    // nothing to follow.
    LayoutNode scaled("CCNode");
    scaled.tag(CCBPartsSchoolMap::kBirdViewScaleTag)
        .animate(0, "scale", kCCBPropTypeScaleLock, { LayoutKeyframe::point(0, 2, 2), LayoutKeyframe::point(1, 1, 1) });
    // The sequence plays by itself as soon as the layout is loaded and lasts as long as the scale
    // track, so the end of the timeline and scale 1 fall together.
    LayoutBuilder()
        .sequence("in", 1)
        .autoPlay(0)
        .root(LayoutNode("CCNode").child(scaled))
        .writeTo(bundle, "CCBPartsSchoolMapInCloud.ccbi");
    // Names area 30 as the room, whose icon gets a z-order of its own in the cross-fade test.
    config("SCHOOL_MAP_TO_ROOM_AREA_ID", std::to_string(kRoomArea));
    // The frame size belongs to the shared GL view, so it is saved here and put back in TearDown;
    // otherwise a tall or short screen would carry over into later tests.
    m_frame = CCEGLView::sharedOpenGLView()->getFrameSize();
  }

  void TearDown() override {
    CCEGLView::sharedOpenGLView()->setFrameSize(m_frame.width, m_frame.height);
    // Gives up the fixture's reference and then the scene's. Both go while m_told still exists,
    // since the view was created with a pointer to it.
    m_view.reset();
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    SchoolMapTest::TearDown();
  }

  // The view in the running scene, showing `map` at noon.
  CCBPartsSchoolMap* show(const Data::PartsSchoolMapData& map) {
    // Callers often pass a temporary map, which is gone once the call's statement ends. Tests
    // therefore read the data back through getMapData() and not through their own argument.
    m_view.reset(CCBPartsSchoolMap::createFromCCB(&m_told));
    if (!m_view) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_view.get());
    // The last argument is false, so a weather would begin in its loop. The weather test needs
    // both values and builds its view by hand.
    m_view->createFirstViewMap(&map, "noon", false);
    return m_view.get();
  }

  static void setFrame(float width, float height) { CCEGLView::sharedOpenGLView()->setFrameSize(width, height); }

  testsupport::ScopedFileSandbox m_sandbox;
  Told m_told;
  // Holds the view beyond its time in the scene: removeFromParentAndCleanup() ends the scene's
  // reference, and this one lasts until the next reset().
  engine::RetainPtr<CCBPartsSchoolMap> m_view;
  CCSize m_frame;
};

// A screen counts as tall when height / width is above 1.7. 1136 / 640 is 1.775 and tall, 1088 /
// 640 is exactly 1.7 and already short, and 960 / 640 is 1.5. Short screens put images and icons
// 64 points lower, so the icon of an area at y 300 stands at 170 or at 106.
TEST_F(SchoolMapViewTest, ImagesAndIconsStandSideBySideAndLowerOnAShortScreen) {
  struct Case {
    const char* what;
    float width;
    float height;
    float imageY;
    float iconY;
  } cases[] = {
    { "tall 640 x 1136", 640, 1136, -130, 300 - 130 },
    { "ratio exactly 1.7", 640, 1088, -130 - 64, 300 - 130 - 64 },
    { "short 640 x 960", 640, 960, -130 - 64, 300 - 130 - 64 },
  };
  for (const Case& c : cases) {
    // The frame size has to be set before show(), because the positions are worked out while the
    // map is being built.
    setFrame(c.width, c.height);
    CCBPartsSchoolMap* view = show(mapOf("map_a", 0, 0, { area(10, 400, 300), area(11, 700, 200) }));
    ASSERT_NE(nullptr, view) << c.what;
    // Each image begins where the one before it ends: -120, 280 and 580.
    const float xs[] = { -120, -120 + 400, -120 + 400 + 300 };
    for (int n = 0; n < 3; ++n) {
      ASSERT_NE(nullptr, view->getImage(n)) << c.what;
      EXPECT_FLOAT_EQ(xs[n], view->getImage(n)->getPositionX()) << c.what << " image " << n;
      EXPECT_FLOAT_EQ(c.imageY, view->getImage(n)->getPositionY()) << c.what << " image " << n;
      EXPECT_EQ(view->getFrontNode(), view->getImage(n)->getParent());
    }
    // The images span 1200 points, and 120 are cut off at either end, which leaves 960 to scroll
    // over.
    EXPECT_FLOAT_EQ(1200 - 240, view->getRootNode()->getContentSize().width) << c.what;
    EXPECT_FLOAT_EQ(568, view->getRootNode()->getContentSize().height) << c.what;
    EXPECT_EQ(view->getRootNode(), view->getScrollView()->getContainer());
    ASSERT_EQ(2u, view->getIcons().size()) << c.what;
    EXPECT_FLOAT_EQ(400 - 120, view->getIcons()[0]->getPositionX()) << c.what;
    EXPECT_FLOAT_EQ(c.iconY, view->getIcons()[0]->getPositionY()) << c.what;
    // Orders follow the areas' y from high to low: the area at 300 gets 0 and the one at 200 gets
    // 1.
    EXPECT_EQ(0, view->getIcons()[0]->getZOrder());
    EXPECT_EQ(1, view->getIcons()[1]->getZOrder()) << "the lower area stands in front";
    EXPECT_EQ(view->getMoveNode(), view->getFrontNode()->getParent());
    // A z-order of -1 draws the back node behind, so a map added there is uncovered as the front
    // map fades out.
    EXPECT_EQ(-1, view->getBackNode()->getZOrder());
    // Without this the view would stay in the scene under the one built for the next case.
    view->removeFromParentAndCleanup(true);
  }
}

// The flag passed to createFirstViewMap() picks the first sequence: "in" when the weather should
// arrive, "loop" when it is already there. An empty path gives no running sequence even with the
// flag set.
TEST_F(SchoolMapViewTest, TheMapsWeatherStartsWithItsInAnimationOrInItsLoop) {
  LayoutNode weather("CCBPartsSchoolMapWeather");
  weather.child(LayoutNode("CCSprite").member("ccbMask_", kCCBTargetTypeDocumentRoot));
  LayoutBuilder().sequence("in", 0.2f).sequence("loop", 0.3f).sequence("out", 0.2f).root(weather).writeTo(
      m_sandbox.bundle(), "weather_rain.ccbi");
  struct Case {
    const char* path;
    bool weatherIn;
    const char* running;
  } cases[] = { { "weather_rain", true, "in" }, { "weather_rain", false, "loop" }, { "", true, "" } };
  for (const Case& c : cases) {
    Data::PartsSchoolMapData map = mapOf("map_a", 0, 0, {});
    map.weatherAnimationPath = c.path;
    m_view.reset(CCBPartsSchoolMap::createFromCCB(&m_told));
    ASSERT_NE(nullptr, m_view.get());
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_view.get());
    m_view->createFirstViewMap(&map, "noon", c.weatherIn);
    CCBPartsSchoolMapWeatherControl* control = m_view->getWeatherControl();
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(c.path, control->getCurrentWeather());
    CCBPartsSchoolMapWeather* shown = control->getWeather();
    // With an empty path there may be no weather, no manager or no name. Each of these becomes a
    // null name and then "", which the third case expects.
    const char* running = shown && shown->getAnimationManager() ? shown->getAnimationManager()->getRunningSequenceName()
                                                                : nullptr;
    EXPECT_STREQ(c.running, running ? running : "") << c.path << " " << c.weatherIn;
    m_view->removeFromParentAndCleanup(true);
  }
}

// A null map and a null time zone log the same text, hence two entries for the first message. The
// view must go on showing map_a with its one icon, and nothing may have been added behind it.
TEST_F(SchoolMapViewTest, NullArgumentsAreLoggedAndChangeNothing) {
  CCBPartsSchoolMap* view = show(mapOf("map_a", 0, 0, { area(10, 400, 300) }));
  ASSERT_NE(nullptr, view);
  const Data::PartsSchoolMapData other = mapOf("map_b", 0, 0, {});
  view->createFirstViewMap(nullptr, "noon", false);
  view->createFirstViewMap(&other, nullptr, false);
  view->addMap(nullptr, "noon");
  view->startMoveAnim(nullptr);
  EXPECT_EQ(2u, logged("Assert failed: FlontMap NULL"));
  EXPECT_EQ(1u, logged("Assert failed: pNewMapData NULL"));
  EXPECT_EQ(1u, logged("Assert failed: pAreaData NULL"));
  EXPECT_STREQ("map_a", view->getMapData().map.mapImagePath);
  EXPECT_EQ(1u, view->getIcons().size());
  EXPECT_TRUE(view->getAddedIcons().empty());
}

TEST_F(SchoolMapViewTest, ArrowsLeadToTheNeighbouringMapsAndAreIgnoredWhileDragging) {
  CCBPartsSchoolMap* none = show(mapOf("map_a", 0, 0, {}));
  ASSERT_NE(nullptr, none);
  none->createSecondViewMap(false, true);
  EXPECT_EQ(nullptr, none->getArrowL());
  EXPECT_EQ(nullptr, none->getArrowR());
  none->removeFromParentAndCleanup(true);

  setFrame(640, 1136);
  CCBPartsSchoolMap* view = show(mapOf("map_a", 4, 7, {}));
  ASSERT_NE(nullptr, view);
  view->createSecondViewMap(false, true);
  ASSERT_NE(nullptr, view->getArrowL());
  ASSERT_NE(nullptr, view->getArrowR());
  // The arrow's tag is the id of the map it leads to. A press arrives with the button's tag, 1 or
  // 2, and is reported as that map id, 4 or 7.
  EXPECT_EQ(4, view->getArrowL()->getTag());
  EXPECT_EQ(7, view->getArrowR()->getTag());
  EXPECT_TRUE(view->getArrowL()->isVisible());
  EXPECT_EQ(CCPoint(20, 240), view->getArrowL()->getPosition());
  EXPECT_EQ(CCPoint(-30 + 1200 - 240, 240), view->getArrowR()->getPosition());
  EXPECT_FALSE(view->getArrowL()->getButton()->isEnabled()) << "arrows start disabled";

  view->setTouchEnable(true);
  // At offset 0 the left arrow, at x 20, lies inside the 320-point viewport and can be tapped. The
  // right one, at x 930, lies outside it, so its press is called directly below.
  view->setScrollOffsetX(0);
  testsupport::advanceFrames(1);
  TouchSimulator().tap(view->getArrowL()->getButton());
  EXPECT_EQ(std::vector<int> { 4 }, m_told.maps);
  view->pressedArrowButton(2);
  EXPECT_EQ((std::vector<int> { 4, 7 }), m_told.maps);

  // Two moves of 30 points each start a drag. The assertion after them matters: if the scroll view
  // were not dragging, the ignored press would prove nothing.
  TouchSimulator finger;
  finger.down(ccp(200, 300));
  finger.move(ccp(170, 300));
  finger.move(ccp(140, 300));
  ASSERT_TRUE(view->getScrollView()->isDragging());
  view->pressedArrowButton(1);
  finger.up(ccp(140, 300));
  EXPECT_EQ((std::vector<int> { 4, 7 }), m_told.maps) << "a press while dragging is not heard";
}

// The same button is tapped twice, before and after touches are turned on. One reported area and
// one sound at the end show that the first tap was silent as well as unreported.
TEST_F(SchoolMapViewTest, AnAreaPressSoundsAndIsReportedOnlyWithTouchesOn) {
  testsupport::SoundRecorder sound;
  setFrame(640, 1136);
  CCBPartsSchoolMap* view = show(mapOf("map_a", 0, 0, { area(10, 300, 300) }));
  ASSERT_NE(nullptr, view);
  view->setScrollOffsetX(0);
  testsupport::advanceFrames(1);
  CCControlButton* button = view->getIcons()[0]->getButton(0);
  TouchSimulator().tap(button);
  EXPECT_TRUE(m_told.areas.empty()) << "touches stay off until the scene turns them on";
  view->setTouchEnable(true);
  EXPECT_TRUE(view->getScrollView()->isTouchEnabled());
  TouchSimulator().tap(button);
  EXPECT_EQ(std::vector<int> { 10 }, m_told.areas);
  EXPECT_EQ(std::vector<std::string> { "se_1000.mp3" }, sound.effectFileNames());
}

// An offset runs from minus the content width up to 0. 50 is pulled back to 0, -200 is kept and
// -5000 stops at -width, taken from the view so that it follows the images.
TEST_F(SchoolMapViewTest, ScrollOffsetIsClampedToTheContent) {
  CCBPartsSchoolMap* view = show(mapOf("map_a", 0, 0, {}));
  ASSERT_NE(nullptr, view);
  const float width = view->getScrollView()->getContentSize().width;
  struct Case {
    float asked;
    float shown;
  } cases[] = { { 50, 0 }, { 0, 0 }, { -200, -200 }, { -5000, -width } };
  for (const Case& c : cases) {
    view->setScrollOffsetX(c.asked);
    EXPECT_FLOAT_EQ(c.shown, view->getScrollView()->getContentOffset().x) << c.asked;
  }
  ASSERT_FALSE(m_told.scrolls.empty()) << "each scroll is reported";
  // The last report must carry the offset the view ended on, not the one asked for: -width and not
  // -5000.
  EXPECT_FLOAT_EQ(view->getScrollView()->getContentOffset().x, m_told.scrolls.back());
}

TEST_F(SchoolMapViewTest, ZoomMovesTowardsTheAreaAndTheReturnRestoresTheView) {
  setFrame(640, 1136);
  CCBPartsSchoolMap* view = show(mapOf("map_a", 0, 0, { area(10, 400, 300) }));
  ASSERT_NE(nullptr, view);
  view->setScrollViewOffsetX(0);
  view->startMoveAnim(&view->getMapData().areaList[0]);
  // tx = 400 - 160 + 280 × 0.2 - 120 = 176; ty = 345 + 50 - 300 - 170 × 0.2 + 130 = 191.
  const float duration = std::sqrt(176.0f * 176.0f + 191.0f * 191.0f) / 500.0f;
  // The path is about 260 points long, which at 500 points a second takes 0.52 seconds. The two
  // advances stop just before and just after that, so a wrong speed fails on one side or the
  // other.
  testsupport::advanceSeconds(duration - 0.05f);
  EXPECT_EQ(0, m_told.moveEnds);
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ(1, m_told.moveEnds);
  EXPECT_NEAR(-176, view->getMoveNode()->getPositionX(), 0.01);
  EXPECT_NEAR(191, view->getMoveNode()->getPositionY(), 0.01);
  EXPECT_NEAR(1.2, view->getMoveNode()->getScale(), 1e-4);

  // The way back reports through the same callback, so the counter goes to 2. Its length is that
  // of (-120 - 176, 191), about 352 points or 0.7 seconds, and one second is enough.
  view->startReturnMoveAnim();
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(2, m_told.moveEnds);
  EXPECT_FLOAT_EQ(0, view->getMoveNode()->getPositionX());
  EXPECT_FLOAT_EQ(1, view->getMoveNode()->getScale());
  // The return ends at x' = -176 + 280 × 0.2 = -120, which the scroll offset takes over.
  EXPECT_NEAR(-120, view->getScrollView()->getContentOffset().x, 0.01);
}

TEST_F(SchoolMapViewTest, AZoomOfNoDistanceStillEnds) {
  setFrame(640, 1136);
  // tx = 250 - 160 + 130 × 0.2 - 120 = -4 and ty = 395 - 460 - 330 × 0.2 + 130 = -1, against a node at (4, -1).
  CCBPartsSchoolMap* view = show(mapOf("map_a", 0, 0, { area(10, 250, 460) }));
  ASSERT_NE(nullptr, view);
  view->setScrollViewOffsetX(0);
  // Must come before startMoveAnim(), which measures the distance from where the node stands. Here
  // that distance is 0, and the floor duration of 0.0001 seconds still lets the move run and
  // report its end.
  view->getMoveNode()->setPosition(ccp(4, -1));
  view->startMoveAnim(&view->getMapData().areaList[0]);
  testsupport::advanceSeconds(0.05f);
  EXPECT_EQ(1, m_told.moveEnds);
  EXPECT_NEAR(4, view->getMoveNode()->getPositionX(), 0.01) << "the node moves to (-tx, ty), where it stands";
}

TEST_F(SchoolMapViewTest, BirdViewCopiesTheCloudScaleUntilItEnds) {
  CCBPartsSchoolMap* view = show(mapOf("map_a", 0, 0, {}));
  ASSERT_NE(nullptr, view);
  view->startBirdViewAnim();
  ASSERT_NE(nullptr, view->getBirdViewCloud());
  // A plain pointer into the cloud. The view lets go of the cloud when the opening ends, so the
  // pointer is not read after the last advance.
  CCNode* scaled = view->getBirdViewCloud()->getChildByTag(CCBPartsSchoolMap::kBirdViewScaleTag);
  ASSERT_NE(nullptr, scaled);
  EXPECT_TRUE(view->isBirdViewRunning());
  testsupport::advanceSeconds(0.5f);
  EXPECT_GT(scaled->getScale(), 1.2f);
  EXPECT_LT(scaled->getScale(), 1.8f);
  // Each frame the node takes the scale the cloud's timeline reached in the frame before.
  const float reached = scaled->getScale();
  testsupport::advanceFrames(1);
  EXPECT_FLOAT_EQ(reached, view->getMoveNode()->getScale());
  EXPECT_LT(scaled->getScale(), reached);
  // Together with the 0.5 seconds and the one frame before it, this passes the end of the
  // one-second timeline.
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1, m_told.birdViewEnds);
  EXPECT_FALSE(view->isBirdViewRunning());
  EXPECT_EQ(nullptr, view->getBirdViewCloud());
}

// The next map waits hidden in the back node, shows itself at startChangeData() and takes the
// front map's place once the fade is over. The test follows the same sprite from the added slot to
// the shown one.
TEST_F(SchoolMapViewTest, ChangeOfDataFadesTheShownMapOutAndSwitchesToTheAddedOne) {
  CCBPartsSchoolMap* view = show(mapOf("map_a", 0, 0, { area(10, 400, 300) }));
  ASSERT_NE(nullptr, view);
  const Data::PartsSchoolMapData next =
      mapOf("map_b", 0, 0, { area(10, 400, 300), area(11, 600, 100), area(kRoomArea, 500, 50) });
  view->addMap(&next, "noon");
  ASSERT_EQ(3u, view->getAddedIcons().size());
  CCSprite* added = view->getAddedImage(0);
  ASSERT_NE(nullptr, added);
  EXPECT_EQ(view->getBackNode(), added->getParent());
  EXPECT_FALSE(added->isVisible());
  // A start value above the orders in play, so the first icon that is not the room replaces it.
  int others = 1000;
  for (const auto& icon : view->getAddedIcons()) {
    if (icon->getArea().area.areaId != kRoomArea) others = std::min(others, icon->getZOrder());
  }
  EXPECT_EQ(others, view->getAddedIcons()[2]->getZOrder()) << "the room takes the smallest z-order";
  EXPECT_EQ(0, others);

  // The view drops the old images and icons at the end of the change. These references keep the
  // two objects alive, so the opacity and the missing parent can still be read.
  engine::RetainPtr<CCSprite> shown(view->getImage(0));
  engine::RetainPtr<CCBPartsSchoolMapAreaIcon> shownIcon(view->getIcons()[0]);
  view->startChangeData();
  EXPECT_TRUE(added->isVisible());
  testsupport::advanceSeconds(0.5f);
  const GLubyte half = view->getOpacityDriver()->getOpacity();
  // Half of 255 after half a second means a fade of one second. The tolerance allows for the frame
  // steps.
  EXPECT_NEAR(128, half, 10);
  // Each frame the shown map takes the opacity the driver reached in the frame before.
  testsupport::advanceFrames(1);
  EXPECT_EQ(half, shown->getOpacity());
  EXPECT_EQ(half, shownIcon->getIconSprite()->getOpacity());
  EXPECT_EQ(0, m_told.changeEnds);
  testsupport::advanceSeconds(0.55f);
  EXPECT_EQ(1, m_told.changeEnds);
  // The sprite itself moves into the shown slot; a newly loaded one would have another address.
  EXPECT_EQ(added, view->getImage(0));
  EXPECT_EQ(nullptr, view->getAddedImage(0));
  EXPECT_EQ(nullptr, shown->getParent());
  EXPECT_EQ(3u, view->getIcons().size());
  EXPECT_TRUE(view->getAddedIcons().empty());
  EXPECT_STREQ("map_b", view->getMapData().map.mapImagePath);
  // The added data is emptied after the switch, so an empty path marks that no map is waiting.
  EXPECT_STREQ("", view->getAddedMapData().map.mapImagePath);
  EXPECT_FALSE(view->isChangingData());
}

}  // namespace
}  // namespace schoolmaptest
