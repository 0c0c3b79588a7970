// @file The place select panel: the icon grid, arrows through the areas skipping the room link, touches held until ready and the guard tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelect.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelectDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Both arrows call the panel's pressedArrow: on release inside the button. The tag, 1 for left and
// 2 for right, sets them apart, and the member name binds each button to a field of the panel.
LayoutNode arrowButton(const std::string& name, int tag, float x) {
  LayoutNode made("CCBPartsButtonSoundTap");
  made.member(name, kCCBTargetTypeDocumentRoot)
      .tag(tag)
      .position(x, 130)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedArrow:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// Records what the panel reports, in order. A null area or place is stored as 0, so it shows up in
// a comparison instead of crashing the test.
struct Told : CCBPartsSchoolMapPlaceSelectDelegate {
  std::vector<int> areas;
  std::vector<int> places;
  int drawEnds { 0 };
  int guardTaps { 0 };
  void selectedArea(const Data::PartsSchoolMapAreaData* area) override { areas.push_back(area ? area->area.areaId : 0); }
  void selectedPlace(Data::SchoolMapPlaceData* place) override { places.push_back(place ? place->place.placeId : 0); }
  void placeSelectDrawEnd() override { ++drawEnds; }
  void touchGuardTapped() override { ++guardTaps; }
};

// Place ids are made from the area id: area 10 with five places gets 100 to 104, so a reported id
// tells both the area and the index.
Data::PartsSchoolMapAreaData areaWith(int areaId, int places) {
  Data::PartsSchoolMapAreaData area;
  area.area.areaId = areaId;
  for (int i = 0; i < places; ++i) {
    Data::SchoolMapPlaceData place;
    place.place.placeId = areaId * 10 + i;
    place.place.areaId = areaId;
    area.placeList.push_back(place);
  }
  return area;
}

// Fixture that writes small layouts for the panel and its icon. The member names in them have to
// match the names the classes bind, and both layouts must be in the bundle before panel() is
// called.
class PlaceSelectTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    const testsupport::TempDir& bundle = m_sandbox.bundle();
    // The visible window of 320 by 260 holds two columns and two rows of icons; further columns
    // are reached by scrolling.
    LayoutNode view = layoutMember("CCBPartsScrollTemplateView", "ccbScrollView_", 0, 0);
    view.contentSize(320, 260).propIntegerLabeled("direction", 0);
    LayoutNode root("CCBPartsSchoolMapPlaceSelect");
    root.child(view)
        .child(layoutMember("CCLayerColor", "ccbLayerColor_"))
        .child(layoutMember("CCNode", "ccbNodeArrow_"))
        .child(layoutMember("CCNode", "ccbNodeArea_", 160, 345))
        .child(arrowButton("ccbButtonL_", 1, 20))
        .child(arrowButton("ccbButtonR_", 2, 300));
    LayoutBuilder().root(root).writeTo(bundle, "CCBPartsSchoolMapPlaceSelect.ccbi");

    LayoutNode icon("CCBPartsSchoolMapPlaceIcon");
    LayoutNode button = layoutMember("CCControlButton", "ccbButton_", 60, 60);
    button.propSize("preferedSize", 120, 120, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode count = layoutMember("CCLabelTTF", "ccbLabelCharaCount_");
    count.propText("string", "-");
    icon.contentSize(120, 120)
        .child(layoutMember("CCNode", "ccbNodeBg_"))
        .child(layoutMember("CCNode", "ccbNodeName_"))
        .child(layoutMember("CCNode", "ccbNodeMaskChara_").contentSize(100, 80))
        .child(layoutMember("CCNode", "ccbNodeAttach_"))
        .child(count)
        .child(layoutMember("CCSprite", "ccbSpriteFrame_"))
        .child(layoutMember("CCSprite", "ccbSpriteLock_"))
        .child(button);
    LayoutBuilder().root(icon).writeTo(bundle, "CCBPartsSchoolMapPlaceIcon.ccbi");
  }

  // Creates the panel with m_told as its delegate but without data, so it is not ready until a
  // test calls createData. It returns null on failure.
  CCBPartsSchoolMapPlaceSelect* panel() {
    CCBPartsSchoolMapPlaceSelect* made = CCBPartsSchoolMapPlaceSelect::createFromCCB(&m_told);
    if (made) CCDirector::sharedDirector()->getRunningScene()->addChild(made);
    return made;
  }

  void TearDown() override {
    // Panels hold a pointer to m_told. They are removed here, while the member still exists, as
    // the fixture is destroyed after TearDown.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    SchoolMapTest::TearDown();
  }

  testsupport::ScopedFileSandbox m_sandbox;
  Told m_told;
};

TEST_F(PlaceSelectTest, TheGridFillsTwoRowsThenGrowsToTheRight) {
  // The first four icons fill the 2 by 2 window row by row. From index 4 on they go column by
  // column, top before bottom, each column 133 further right: 94 + 2 * 133 = 360 for 4 and 5, then
  // 493 for 6 and 7.
  struct Case {
    int index;
    float x;
    float y;
  } cases[] = { { 0, 94, 194 }, { 1, 227, 194 }, { 2, 94, 65 }, { 3, 227, 65 },
                { 4, 360, 194 }, { 5, 360, 65 }, { 6, 493, 194 }, { 7, 493, 65 } };
  for (const Case& c : cases) {
    const CCPoint at = CCBPartsSchoolMapPlaceSelect::placeIconPosition(c.index);
    EXPECT_FLOAT_EQ(c.x, at.x) << c.index;
    EXPECT_FLOAT_EQ(c.y, at.y) << c.index;
  }
  // Up to the four icons of the first window the width is 320. The larger counts add steps of 133:
  // one step gives 453 for five, two steps give 586 for six and seven.
  EXPECT_FLOAT_EQ(320, CCBPartsSchoolMapPlaceSelect::containerWidth(4));
  EXPECT_FLOAT_EQ(453, CCBPartsSchoolMapPlaceSelect::containerWidth(5));
  EXPECT_FLOAT_EQ(586, CCBPartsSchoolMapPlaceSelect::containerWidth(6));
  EXPECT_FLOAT_EQ(586, CCBPartsSchoolMapPlaceSelect::containerWidth(7));
}

TEST_F(PlaceSelectTest, FivePlacesPutTheFifthIconRightAndTheScrollViewFollowsThePanel) {
  CCBPartsSchoolMapPlaceSelect* select = panel();
  ASSERT_NE(nullptr, select);
  // Passing a single area selects the mode without arrows. The panel is ready when the call
  // returns and has reported the end of drawing exactly once.
  select->createData(areaWith(10, 5), "daytime");
  ASSERT_EQ(5u, select->getIcons().size());
  EXPECT_FLOAT_EQ(360, select->getIcons()[4]->getPositionX());
  EXPECT_FLOAT_EQ(194, select->getIcons()[4]->getPositionY());
  EXPECT_FLOAT_EQ(453, select->getContainer()->getContentSize().width);
  EXPECT_EQ(CCBPartsSchoolMapPlaceSelect::kStateReady, select->getState());
  EXPECT_EQ(1, m_told.drawEnds);
  EXPECT_EQ(select, select->getScrollView()->getDelegate());
  EXPECT_FALSE(select->getArrowNode()->isVisible()) << "single mode has no arrows";

  // The icon gives its place as const while the handler takes a mutable pointer, hence the cast.
  // Index 4 of area 10 is place 104.
  select->pressedPlaceIcon(const_cast<Data::SchoolMapPlaceData*>(&select->getIcons()[4]->getPlace()));
  EXPECT_EQ((std::vector<int> { 104 }), m_told.places);
}

TEST_F(PlaceSelectTest, ArrowsShowWithTwoAreasSkipTheRoomLinkAndWrap) {
  Data::PartsSchoolMapData lonely;
  lonely.areaList = { areaWith(10, 2) };
  CCBPartsSchoolMapPlaceSelect* one = panel();
  // A map with one area is treated like the single mode: there is nowhere to go, so the arrows
  // stay hidden.
  one->createData(lonely, 0, "daytime");
  EXPECT_FALSE(one->getArrowNode()->isVisible());
  EXPECT_FALSE(one->getButtonR()->isVisible());

  // Marks area 20 as the link to the room. It has to be set before the second panel receives its
  // data.
  config("SCHOOL_MAP_TO_ROOM_AREA_ID", "20");
  Data::PartsSchoolMapData map;
  map.areaList = { areaWith(10, 1), areaWith(20, 1), areaWith(30, 1) };
  CCBPartsSchoolMapPlaceSelect* select = panel();
  select->createData(map, 0, "night");
  EXPECT_TRUE(select->getArrowNode()->isVisible());
  ASSERT_TRUE(select->getButtonR()->isEnabled());
  // Starting at area 10, right skips 20 and reaches 30, and right again wraps to 10. Left wraps
  // back to 30, and left again skips 20 and ends at 10. The exact list also shows that createData
  // reports no area by itself.
  select->pressedArrow(select->getButtonR(), CCControlEventTouchUpInside);
  select->pressedArrow(select->getButtonR(), CCControlEventTouchUpInside);
  select->pressedArrow(select->getButtonL(), CCControlEventTouchUpInside);
  select->pressedArrow(select->getButtonL(), CCControlEventTouchUpInside);
  EXPECT_EQ((std::vector<int> { 30, 10, 30, 10 }), m_told.areas);
}

TEST_F(PlaceSelectTest, TouchesStayOffBeforeReadyUnlessForced) {
  CCBPartsSchoolMapPlaceSelect* select = panel();
  // The second argument forces the change. The panel has no data yet, so the forced call switches
  // touches off, the plain request to switch them on is ignored, and the forced one goes through.
  select->setTouchEnable(false, true);
  select->setTouchEnable(true, false);
  EXPECT_FALSE(select->getButtonL()->isEnabled()) << "not ready yet";
  select->setTouchEnable(true, true);
  EXPECT_TRUE(select->getButtonL()->isEnabled());
}

TEST_F(PlaceSelectTest, TheGuardTapPassesOnlyUnderFivePointsOfScroll) {
  CCBPartsSchoolMapPlaceSelect* select = panel();
  select->touchGuardtapped(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(0, m_told.guardTaps) << "not before ready";
  select->createData(areaWith(10, 2), "daytime");
  // Each axis is judged by itself and by its absolute value: 4.9 and -4.9 both stay under 5,
  // although the diagonal distance is about 6.9.
  select->setLastScrollDistance(CCPoint(4.9f, -4.9f));
  select->touchGuardtapped(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(1, m_told.guardTaps);
  select->setLastScrollDistance(CCPoint(0, 5));
  select->touchGuardtapped(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(1, m_told.guardTaps) << "a scroll of 5 points is no tap";
  // The refused tap has cleared the stored distance, so a scroll blocks one tap and not the ones
  // after it.
  select->touchGuardtapped(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(2, m_told.guardTaps) << "the distance was reset";
}

}  // namespace
}  // namespace schoolmaptest
