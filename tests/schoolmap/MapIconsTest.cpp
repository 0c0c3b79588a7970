// @file The school map's area and place icons and its map-move pop-up, pressed through the
// touch dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsCellSchoolMapMoveList.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAreaIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAreaIconDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapMovePopup.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapMovePopupDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceIconDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapSmallIcon.h"
#include "Classes/core/GameDataManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/render/CCRenderTexture.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::TouchSimulator;

// This id is both written to the config as the room area and used in the names of the area 30
// images, so the number and those file names have to change together.
constexpr int kRoomArea = 30;

// Builds a node that the layout loader assigns to the member of that name on the root object. A
// name that does not match the class would leave the member unset.
LayoutNode member(const char* className, const char* name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

Data::SchoolMapCharacterData student(int characterId, int status) {
  Data::SchoolMapCharacterData made;
  made.chat.characterId = characterId;
  made.characterStatus = status;
  return made;
}

// Student ids are 100 plus ten times the place id plus an index: place 2 starts at 120 and place 3
// at 130. They stay distinct between places up to ten students each. The lock text is filled in
// for open places too, so a test can tell that an icon hides its condition because of the flag and
// not for lack of text.
Data::SchoolMapPlaceData placeWith(int placeId, bool locked, int students) {
  Data::SchoolMapPlaceData made;
  made.place.placeId = placeId;
  made.locked = locked;
  made.lockText = "Lv.10で解放";
  for (int i = 0; i < students; ++i) made.characterList.push_back(student(100 + placeId * 10 + i, 2));
  return made;
}

// One recorder stands in for the owners of all three widgets. It stores ids rather than the
// pointers it receives, so the lists remain valid after the icons and their data are gone, and
// their order shows the order of the presses.
struct Presses : CCBPartsSchoolMapAreaIconDelegate, CCBPartsSchoolMapPlaceIconDelegate, CCBPartsSchoolMapMovePopupDelegate {
  std::vector<int> areas;
  std::vector<int> places;
  std::vector<int> maps;
  int closed = 0;
  int built = 0;
  std::vector<int> drawn;
  void pressedAreaIcon(Data::PartsSchoolMapAreaData* area) override { areas.push_back(area->area.areaId); }
  void pressedPlaceIcon(Data::SchoolMapPlaceData* place) override { places.push_back(place->place.placeId); }
  // Counts the reports that an icon has been built, while the method below notes whose students
  // have been drawn. These are two separate stages of the same icon.
  void placeIconDrawDelegate() override { ++built; }
  void placeCharaDrawDelegate(int placeId) override { drawn.push_back(placeId); }
  void pressedMoveMap(int mapId) override { maps.push_back(mapId); }
  void closedMovePopup() override { ++closed; }
};

// Common ground for the area icon, place icon and move popup tests. It supplies the pictures, the
// small student icon's layout and the room area id, and the two derived fixtures add their own
// layouts on top.
class MapIconsTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    // Area 10 has a noon and a night picture, while area 30 has a locked and an open set for noon.
    // Icons choose among these by file name, so a new area or time of day in a test needs its
    // files added here.
    for (const char* image : { "schoolmapAreaIcon10_noon.png", "schoolmapAreaIcon10_night.png",
                               "schoolmapAreaNameIcon10.png", "schoolmapAreaIcon30_lock_noon.png",
                               "schoolmapAreaNameIcon30_lock.png", "schoolmapAreaIcon30_noon.png",
                               "schoolmapAreaNameIcon30.png", "ui_dummy.png", "schoolmapPlaceIcon1.png",
                               "ui_schoolmap_placeicon_base.png", "schoolmapPlaceName1.png", "schoolmapPlaceName2.png" }) {
      // The size matters: the area test expects a button 40 wide, which is half of these 80.
      popupstest::writeImageTo(m_sandbox.bundle(), image, 80, 60);
    }
    LayoutNode small("CCBPartsSchoolMapSmallIcon");
    for (const char* name : { "ccbSpriteChatIcon", "ccbSpritePromiseIcon", "ccbSpriteIconBG", "ccbSpriteMapBG",
                              "ccbSpritePlaceBG", "ccbSpriteIconFrame" }) {
      small.child(member("CCSprite", name));
    }
    write("CCBPartsSchoolMapSmallIcon", LayoutBuilder().root(small));
    // Config values are stored as text, hence the conversion. This entry is what turns area 30
    // into the mini room for the icon under test.
    config("SCHOOL_MAP_TO_ROOM_AREA_ID", std::to_string(kRoomArea));
  }
  // Puts a layout into the sandbox under the given name plus the extension. The name has to be
  // that of the class that will load it.
  void write(const char* name, LayoutBuilder builder) {
    builder.writeTo(m_sandbox.bundle(), std::string(name) + ".ccbi");
  }
  // The scene keeps its own reference to the node, so a test that shows something also has to take
  // it off again or let it remove itself.
  static void show(CCNode* node) { CCDirector::sharedDirector()->getRunningScene()->addChild(node); }

  Presses m_presses;
};

TEST_F(MapIconsTest, AnAreaShowsTheStudentsOfItsOpenPlacesAndReportsItsPress) {
  Data::PartsSchoolMapAreaData area;
  area.area.areaId = 10;
  // The single place is locked and holds two students. They must not be counted, and with nobody
  // left to show, the small icon is hidden.
  area.placeList.push_back(placeWith(1, true, 2));
  engine::RetainPtr<CCBPartsSchoolMapAreaIcon> closed(CCBPartsSchoolMapAreaIcon::create(&area, "noon"));
  ASSERT_NE(nullptr, closed.get());
  EXPECT_FALSE(closed->getSmallIcon()->isVisible()) << "every place of the area is locked";
  EXPECT_EQ(0u, closed->getSmallIcon()->getCharacterCount());

  // With two open places the count is 1 + 2 = 3, and the two students behind the lock are still
  // left out. The first one shown comes from place 2, not from the locked place 1, and has the id
  // 100 + 2 * 10 + 0 = 120.
  area.placeList.push_back(placeWith(2, false, 1));
  area.placeList.push_back(placeWith(3, false, 2));
  engine::RetainPtr<CCBPartsSchoolMapAreaIcon> icon(CCBPartsSchoolMapAreaIcon::create(&area, "night"));
  ASSERT_NE(nullptr, icon.get());
  EXPECT_TRUE(icon->getSmallIcon()->isVisible());
  EXPECT_EQ(3u, icon->getSmallIcon()->getCharacterCount());
  EXPECT_EQ(120u, icon->getSmallIcon()->getShownCharacterId()) << "the first student shows";
  EXPECT_FLOAT_EQ(40 + 28, icon->getSmallIcon()->getPositionY());
  // Ordinary areas shrink their name picture to this scale; the mini room in the next test keeps
  // 1.
  EXPECT_FLOAT_EQ(0.48f, icon->getNameSprite()->getScale());
  const ccColor3B tint = icon->getNameSprite()->getColor();
  EXPECT_EQ(210, tint.r);
  EXPECT_EQ(210, tint.b);
  EXPECT_FLOAT_EQ(40, icon->getButton(0)->getContentSize().width) << "half the picture";

  show(icon.get());
  // Moves the icon into the screen before its buttons are tapped, since the tap points are worked
  // out from where the buttons stand.
  icon->setPosition(ccp(160, 200));
  icon->setDelegate(&m_presses);
  // The icon has two buttons that report the same area. The second is pressed here and the first
  // further down, so both are covered.
  TouchSimulator().tap(TouchSimulator::worldCenterOf(icon->getButton(1)));
  icon->setTouchEnable(false);
  TouchSimulator().tap(TouchSimulator::worldCenterOf(icon->getButton(0)));
  EXPECT_EQ(std::vector<int> { 10 }, m_presses.areas) << "touches off: the second press is not heard";
  // Pressing the same button again with touches back on proves that the tap before it was lost to
  // the switch and not to a wrong position.
  icon->setTouchEnable(true);
  TouchSimulator().tap(TouchSimulator::worldCenterOf(icon->getButton(0)));
  EXPECT_EQ((std::vector<int> { 10, 10 }), m_presses.areas);

  // The name and its students bob between 0 and two points up, for ever.
  float low = 10;
  // Both start values lie outside the range on the wrong side, so the first sample replaces them
  // and the result comes from real positions.
  float high = -10;
  // A hundred steps of 0.05 seconds watch five seconds of movement. Samples may fall just beside
  // the turning points, which is why the checks below allow 0.1.
  for (int step = 0; step < 100; ++step) {
    testsupport::advanceSeconds(0.05f);
    low = std::min(low, icon->getFloatingNode()->getPositionY());
    high = std::max(high, icon->getFloatingNode()->getPositionY());
  }
  EXPECT_NEAR(0, low, 0.1);
  EXPECT_NEAR(2, high, 0.1);
  // Cleaning up also stops the endless bobbing, which would otherwise keep running on the node.
  icon->removeFromParentAndCleanup(true);
}

TEST_F(MapIconsTest, TheMiniRoomAreaShowsItsLockUntilTheRoomButtonIsOn) {
  Data::PartsSchoolMapAreaData area;
  area.area.areaId = kRoomArea;
  // The rest of the test compares a locked with an open icon, so it makes no sense to go on if the
  // button is already enabled at the start.
  ASSERT_FALSE(Work::VothTutorialWork::isMiniVothButtonEnable());
  engine::RetainPtr<CCBPartsSchoolMapAreaIcon> locked(CCBPartsSchoolMapAreaIcon::create(&area, "noon"));
  ASSERT_NE(nullptr, locked->getIconSprite());
  EXPECT_NE(nullptr, locked->getNameSprite());
  EXPECT_FLOAT_EQ(1, locked->getNameSprite()->getScale()) << "the mini room's name keeps its size";
  // The picture is chosen while an icon is being created, so the progress has to change between
  // the two creations. The icon made earlier keeps its lock picture, and the two can then be
  // compared.
  ASSERT_TRUE(Work::VothTutorialWork::setTutorialProgressType(11));
  engine::RetainPtr<CCBPartsSchoolMapAreaIcon> open(CCBPartsSchoolMapAreaIcon::create(&area, "noon"));
  ASSERT_NE(nullptr, open->getIconSprite());
  // Both icons come from the same area data, so a different texture can be due just to the
  // progress made in between.
  EXPECT_NE(locked->getIconSprite()->getTexture(), open->getIconSprite()->getTexture());
  EXPECT_TRUE(open->isVisible());
  // This flag lives in the shared manager and would outlast the test, so it is set back below. The
  // checks in between are the kind that do not abort the test, so the reset is reached even when
  // one of them fails.
  Data::GameDataManager::sharedManager()->m_schoolMapMinivothIconHide = true;
  engine::RetainPtr<CCBPartsSchoolMapAreaIcon> hidden(CCBPartsSchoolMapAreaIcon::create(&area, "noon"));
  EXPECT_FALSE(hidden->isVisible()) << "the hide flag";
  // The same data object is turned into an ordinary area while the flag is still set, which shows
  // that hiding depends on the area id.
  area.area.areaId = 10;
  engine::RetainPtr<CCBPartsSchoolMapAreaIcon> other(CCBPartsSchoolMapAreaIcon::create(&area, "noon"));
  EXPECT_TRUE(other->isVisible()) << "the flag hides only the mini room";
  Data::GameDataManager::sharedManager()->m_schoolMapMinivothIconHide = false;
  // Without area data there is no icon at all: create returns null, which callers have to check.
  EXPECT_EQ(nullptr, CCBPartsSchoolMapAreaIcon::create(nullptr, "noon"));
}

class PlaceIconTest : public MapIconsTest {
 protected:
  void SetUp() override {
    MapIconsTest::SetUp();
    LayoutNode root("CCBPartsSchoolMapPlaceIcon");
    LayoutNode count = member("CCLabelTTF", "ccbLabelCharaCount_");
    // The labels start with a dash, so a text that was never set by the icon would show up in the
    // comparisons.
    count.propText("string", "-").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
    LayoutNode condition = member("CCLabelTTF", "ccbLabelOpenCondition_");
    condition.propText("string", "-").propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute);
    LayoutNode button = member("CCControlButton", "ccbButton_");
    // The button is as large as the whole icon, 120 by 120, with its position in the middle, so a
    // tap at its centre is a tap on the icon.
    button.position(60, 60)
        .propSize("preferedSize", 120, 120, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    root.contentSize(120, 120)
        .child(member("CCNode", "ccbNodeBg_"))
        .child(member("CCNode", "ccbNodeName_"))
        .child(member("CCNode", "ccbNodeMaskChara_").contentSize(100, 80))
        .child(member("CCNode", "ccbNodeAttach_"))
        .child(count)
        .child(condition)
        .child(member("CCSprite", "ccbSpriteFrame_"))
        .child(member("CCSprite", "ccbSpriteLock_"))
        .child(button);
    write("CCBPartsSchoolMapPlaceIcon", LayoutBuilder().root(root));
  }
};

TEST_F(PlaceIconTest, TheCountIsDarkForNobodyAndRedOtherwise) {
  struct Case {
    int students;
    const char* text;
    ccColor3B colour;
  };
  // Nobody is the one count with a different colour. Both cases are open places, so the count
  // label must be visible even when it reads zero.
  const Case cases[] = { { 0, "0名", { 41, 38, 31 } }, { 3, "3名", { 240, 47, 84 } } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.students);
    // Declared before the icon and so destroyed after it: the icon is handed a pointer to this
    // data.
    const Data::SchoolMapPlaceData place = placeWith(1, false, c.students);
    engine::RetainPtr<CCBPartsSchoolMapPlaceIcon> icon(CCBPartsSchoolMapPlaceIcon::createIcon(&place, &m_presses));
    ASSERT_NE(nullptr, icon.get());
    EXPECT_STREQ(c.text, icon->getCountLabel()->getString());
    const ccColor3B colour = icon->getCountLabel()->getColor();
    EXPECT_EQ(c.colour.r, colour.r);
    EXPECT_EQ(c.colour.g, colour.g);
    EXPECT_EQ(c.colour.b, colour.b);
    EXPECT_TRUE(icon->getCountLabel()->isVisible());
    EXPECT_FALSE(icon->getLockSprite()->isVisible());
    EXPECT_FALSE(icon->getOpenConditionLabel()->isVisible());
  }
  // One report for each icon created, so the two cases add up to two.
  EXPECT_EQ(2, m_presses.built);
}

TEST_F(PlaceIconTest, ALockedPlaceShowsItsConditionAndTakesNoTouches) {
  // Each place has one student, so apart from the ids the lock is the difference between them.
  const Data::SchoolMapPlaceData open = placeWith(1, false, 1);
  const Data::SchoolMapPlaceData locked = placeWith(2, true, 1);
  engine::RetainPtr<CCBPartsSchoolMapPlaceIcon> openIcon(CCBPartsSchoolMapPlaceIcon::createIcon(&open, &m_presses));
  engine::RetainPtr<CCBPartsSchoolMapPlaceIcon> lockedIcon(CCBPartsSchoolMapPlaceIcon::createIcon(&locked, &m_presses));
  ASSERT_NE(nullptr, openIcon.get());
  ASSERT_NE(nullptr, lockedIcon.get());
  EXPECT_TRUE(lockedIcon->getLockSprite()->isVisible());
  EXPECT_STREQ("Lv.10で解放", lockedIcon->getOpenConditionLabel()->getString());
  EXPECT_TRUE(lockedIcon->getOpenConditionLabel()->isVisible());
  EXPECT_FALSE(lockedIcon->getCountLabel()->isVisible());
  EXPECT_NE(openIcon->getBackground()->getTexture(), lockedIcon->getBackground()->getTexture())
      << "a locked place shows the plain base picture";

  // The icons are 120 wide and stand 160 apart, so they cannot overlap and a tap on one cannot
  // land on the other.
  openIcon->setPosition(ccp(20, 100));
  lockedIcon->setPosition(ccp(180, 100));
  show(openIcon.get());
  show(lockedIcon.get());
  // Switching touches on from outside must not open a locked place. Without this call the test
  // would not show that the lock wins over the switch.
  lockedIcon->setTouchEnable(true);
  TouchSimulator().tap(TouchSimulator::worldCenterOf(lockedIcon->getButton()));
  TouchSimulator().tap(TouchSimulator::worldCenterOf(openIcon->getButton()));
  // The locked icon was tapped first, so had it reacted, its 2 would stand in front of the 1.
  EXPECT_EQ(std::vector<int> { 1 }, m_presses.places);
  openIcon->removeFromParentAndCleanup(true);
  lockedIcon->removeFromParentAndCleanup(true);
}

TEST_F(PlaceIconTest, APlaceWithoutStudentsDrawsAtOnce) {
  const Data::SchoolMapPlaceData place = placeWith(1, false, 0);
  engine::RetainPtr<CCBPartsSchoolMapPlaceIcon> icon(CCBPartsSchoolMapPlaceIcon::createIcon(&place, &m_presses));
  ASSERT_NE(nullptr, icon.get());
  // No frames are stepped after this call. With no student to wait for, the drawing has to be
  // finished, its texture made and the owner told by the time it returns.
  icon->startDrawChara();
  EXPECT_TRUE(icon->hasDrawnChara());
  ASSERT_NE(nullptr, icon->getCharaTexture());
  EXPECT_EQ(std::vector<int> { 1 }, m_presses.drawn);
}

// Adds the popup and the list cell it is filled with. The cell has a layout of its own because the
// popup creates one for each map.
class MovePopupTest : public MapIconsTest {
 protected:
  void SetUp() override {
    MapIconsTest::SetUp();
    LayoutNode cell("CCBPartsCellSchoolMapMoveList");
    LayoutNode press = member("CCBPartsButtonSoundTap", "ccbControlImage");
    // The button fills the 200 by 40 cell from its centre, so any tap on a row counts as a press
    // of its map.
    press.position(100, 20)
        .propSize("preferedSize", 200, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    cell.contentSize(200, 40).child(press).child(member("CCSprite", "ccbSpriteIcon")).child(member("CCSprite", "ccbSpriteMapName"));
    write("CCBPartsCellSchoolMapMoveList", LayoutBuilder().root(cell));
    LayoutNode footer = member("CCControlButton", "ccbFooterButton");
    // The footer stays well below the list, which begins at a height of 100, so that a tap on one
    // cannot be taken by the other.
    footer.position(160, 40)
        .propSize("preferedSize", 120, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedFooterButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode view = member("CCScrollView", "ccbScrollView");
    // Three rows of 40 need 120 of the 200 available, so unless they are spaced far apart they are
    // all in view and can be tapped without scrolling.
    view.position(60, 100).contentSize(200, 200).propIntegerLabeled("direction", 1);
    LayoutNode root("CCBPartsSchoolMapMovePopup");
    root.contentSize(320, 480)
        .child(member("CCNode", "ccbNodePopup"))
        .child(member("CCLayer", "ccbTouchMask"))
        .child(member("CCLayer", "ccbScreenMask"))
        .child(view)
        .child(footer);
    // The popup's entry and exit are found by these names, and the short SceneOut is what the end
    // of the test has to wait for.
    write("CCBPartsSchoolMapMovePopup", LayoutBuilder().sequence("SceneIn", 0.2f).sequence("SceneOut", 0.2f).root(root));
  }
};

TEST_F(MovePopupTest, TheListNamesThePressedMapAndTheFooterPlaysThePopupOut) {
  // The recorder has to be in place before the popup is shown, because the sound is played as it
  // appears.
  testsupport::SoundRecorder sound;
  engine::RetainPtr<CCBPartsSchoolMapMovePopup> popup(CCBPartsSchoolMapMovePopup::createFromCCB());
  ASSERT_NE(nullptr, popup.get());
  popup->setDelegate(&m_presses);
  // The ids differ from their places in the list, so a press that reported the row number instead
  // of the map would be noticed: the second row must give 5.
  popup->setMapList({ 3, 5, 8 });
  ASSERT_EQ(3u, popup->getCells().size());
  show(popup.get());
  // Checked before any tap, so the list holds just what showing the popup has played.
  EXPECT_EQ(std::vector<std::string> { "se_1002.mp3" }, sound.effectFileNames());
  EXPECT_STREQ("SceneIn", popup->getAnimationManager()->getRunningSequenceName());
  // The tap points are taken while the popup is open. The first is used again after it has started
  // to leave, to hit the spot where its row stood.
  const CCPoint first = TouchSimulator::worldCenterOf(popup->getCells()[0]->getButton());
  const CCPoint second = TouchSimulator::worldCenterOf(popup->getCells()[1]->getButton());
  EXPECT_GT(first.y, second.y) << "the first map stands on top";
  TouchSimulator().tap(second);
  EXPECT_EQ(std::vector<int> { 5 }, m_presses.maps);

  TouchSimulator().tap(TouchSimulator::worldCenterOf(popup->getFooterButton()));
  EXPECT_STREQ("SceneOut", popup->getAnimationManager()->getRunningSequenceName());
  // The popup is still on the scene and its exit is still playing. The list must stay at 5,
  // without the 3 that this row would add.
  TouchSimulator().tap(first);
  EXPECT_EQ(std::vector<int> { 5 }, m_presses.maps) << "no press while leaving";
  // Half a second is enough for the 0.2 second exit. The popup then reports its closing once and
  // takes itself off the scene, so no removal is needed here; the test's own pointer keeps it
  // alive for the last check.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(1, m_presses.closed);
  EXPECT_EQ(nullptr, popup->getParent());
}

}  // namespace
}  // namespace schoolmaptest
