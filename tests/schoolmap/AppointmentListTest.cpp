// @file The appointment list button: its badge of due appointments, the list popup of rows with the time left, and a row's tap to the student's place.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsSchoolMapAppointmentCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerAppointmentAccept.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterThumbnail.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MChat.h"
#include "data/master/school/MPlace.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The appointment id is derived as ten times the chat id, so chat 7 gets 70, and two appointments
// of the same chat share one id. The end time is plain text without a zone and is measured against
// the clock that SetUp sets.
Work::MapAppointment appointment(int chatId, int placeId, const char* end) {
  Work::MapAppointment made;
  made.chatId = chatId;
  made.appointmentId = chatId * 10;
  made.endPlaceId = placeId;
  made.appointmentEndDatetime = end;
  return made;
}

// Runs the icon, its popup and its rows against layouts written to a sandbox and a small chain of
// master rows. An appointment names chat 7 and place 200; chat 7 leads to character 31, and place
// 200 leads to area 20. Each expected name, picture and id in the tests comes from following that
// chain.
class AppointmentListTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    // GoogleTest does not chain overridden SetUp methods, so the base has to be called by hand,
    // and first, because the rows and the clock below build on it.
    SchoolMapTest::SetUp();
    const testsupport::TempDir& bundle = m_sandbox.bundle();
    LayoutNode icon("CCBPartsSchoolMapAppointmentListIcon");
    LayoutNode badge = layoutMember("CCNode", "ccbNodeAppointmentBadge");
    // The label hangs under the badge node, so hiding the badge takes the number off the screen
    // with it.
    badge.child(layoutLabel("ccbLabelAppointmentComplete"));
    // The selector text has to match the one the icon's class resolves. It is the link by which a
    // simulated tap reaches the code that opens the popup.
    icon.child(layoutButton("ccbControlButtonBadge", "pressedButton:", 0, 40, 40)).child(badge);
    // The sequence names are looked up as text. The badge test plays two of them and reads the
    // same names back.
    LayoutBuilder().sequence("ScaleIn", 0.2f).sequence("FadeIn", 0.2f).sequence("FadeOut", 0.2f).root(icon)
        .writeTo(bundle, "CCBPartsSchoolMapAppointmentListIcon.ccbi");

    LayoutNode cell("CCBPartsSchoolMapAppointmentCell");
    LayoutNode student = layoutMember("CCNode", "ccbNodeStudent");
    student.child(layoutMember("CCSprite", "ccbSpriteIconBG")).child(layoutMember("CCBPartsSSCharaIcon", "ccbPartsSSCharaIcon"))
        .child(layoutMember("CCSprite", "ccbSpriteIconFrame"));
    LayoutNode area = layoutMember("CCScale9Sprite", "ccbScale9SpriteAreaBG");
    LayoutNode complete = layoutMember("CCNode", "ccbNodeComplete");
    // The end button sits inside the complete node, which a row shows once its appointment is due.
    // A test that taps a row therefore needs an end time that has passed.
    complete.child(layoutButton("ccbControlButtonEndAppointment", "pressedButton:", 0, 200, 35));
    LayoutNode remain = layoutMember("CCNode", "ccbNodeRemainTime");
    remain.child(layoutLabel("ccbLabelRemainTime"));
    // The row size feeds the popup's measurements: 270 becomes the list width, and each row adds
    // 70 to its height. The place name's x of 120 is just a starting value, since the rows test
    // expects it to be moved next to the area name.
    cell.contentSize(270, 70)
        .child(layoutMember("CCNode", "ccbNodeStudentEmpty"))
        .child(student)
        .child(layoutLabel("ccbLabelCharcterName", 70, 50))
        .child(area)
        .child(layoutLabel("ccbLabelAreaName", 70, 30))
        .child(layoutLabel("ccbLabelPlaceName", 120, 30))
        .child(complete)
        .child(remain);
    LayoutBuilder().root(cell).writeTo(bundle, "CCBPartsSchoolMapAppointmentCell.ccbi");

    // The list opens inside the general popup, so that popup's layouts have to be in the bundle
    // too, or there would be nothing to build it from.
    devlayouts::popupMaster().writeTo(bundle, "CCBPartsLargeHeaderPopup.ccbi");
    devlayouts::popupButton().writeTo(bundle, "CCBPartsPopupButton.ccbi");
    devlayouts::popupContainer().writeTo(bundle, "CCBPartsPopupContainer.ccbi");

    oneMapOneArea();
    // Area 20 on map 1 is the area a row must find by way of place 200. The tests pass just the
    // place id, so the area name and the stored area id both prove this lookup.
    MArea hall;
    hall.areaId = 20;
    hall.mapId = 1;
    putText(hall.areaName, "本館");
    testsupport::insertRow(hall);
    MPlace library = place(200, 20, 1, "2000-01-01T00:00:00");
    putText(library.placeName, "図書室");
    testsupport::insertRow(library);
    // Chat 7 ties place 200 to character 31. Tests that want a failed lookup use chat 99 instead.
    MChat talk = chat(7, 200, 31);
    testsupport::insertRow(talk);
    MCharacter character;
    character.characterId = 31;
    // The attribute picks the background of the student's icon: 2 is expected to give the lily
    // picture in the rows test.
    character.attribute = 2;
    putText(character.name, "アリス");
    testsupport::insertRow(character);
    // The table has to exist before the thumbnail row goes in. The row's path is what the icon
    // later reports as its face image.
    testsupport::createMasterTable<MCharacterThumbnail>();
    MCharacterThumbnail thumbnail;
    thumbnail.characterId = 31;
    putText(thumbnail.thumbnailPath, "face_31.png");
    testsupport::insertRow(thumbnail);
    // All end times in these tests are read against this moment: 09:00 is an hour past, 10:00 is
    // due exactly now, and 11:01:01 leaves one hour, one minute and one second.
    setNowJst("2020-06-15T10:00:00");
  }

  void TearDown() override {
    // Icons, cells and popups added during a test are still held by the running scene after the
    // test's own pointers are gone. They are dropped before the base tears down what they were
    // built on.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    SchoolMapTest::TearDown();
  }

  // Looks through the direct children of the running scene and returns the last popup found, or
  // null if there is none. The loop does not stop at the first match, so with two popups the later
  // child wins. The child array itself may be null while a scene has had no children, hence the
  // check in the loop condition.
  static CCBPartsPopupMaster* shownPopup() {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    CCBPartsPopupMaster* found = nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found = popup;
    }
    return found;
  }

  testsupport::ScopedFileSandbox m_sandbox;
};

TEST_F(AppointmentListTest, TheBadgeCountsOnlyDueAppointments) {
  engine::RetainPtr<CCBPartsSchoolMapAppointmentListIcon> icon(CCBPartsSchoolMapAppointmentListIcon::createFromCCB());
  ASSERT_NE(nullptr, icon.get());
  // No test step has asked for the hand-over record yet, so this call must cope without one: the
  // badge stays hidden and the maximum reads -1.
  icon->initBadge();
  EXPECT_FALSE(icon->getBadge()->isVisible()) << "no hand-over record";
  EXPECT_EQ(-1, icon->getMaxCount());

  config("APPOINTMENT_ACCEPT_MAX_COUNT", "3");
  // Against a clock of 10:00 the first two are due, the second because an end time equal to now
  // already counts, and the third has an hour left. So three appointments give a badge of 2.
  record()->appointmentList = { appointment(7, 200, "2020-06-15T09:00:00"), appointment(8, 200, "2020-06-15T10:00:00"),
                                appointment(9, 200, "2020-06-15T11:00:00") };
  icon->initBadge();
  EXPECT_EQ(2, icon->getDueCount());
  EXPECT_TRUE(icon->getBadge()->isVisible());
  EXPECT_STREQ("2", icon->getBadgeLabel()->getString());
  EXPECT_EQ(3, icon->getMaxCount());

  // The same icon is counted again with a shorter list. The badge has to disappear, which shows
  // that initBadge works from the current list and does not add to the earlier 2.
  record()->appointmentList = { appointment(9, 200, "2020-06-15T11:00:00") };
  icon->initBadge();
  EXPECT_FALSE(icon->getBadge()->isVisible());

  icon->playAnimation(CCBPartsSchoolMapAppointmentListIcon::kAnimeScaleIn);
  EXPECT_STREQ("ScaleIn", icon->getAnimationManager()->getRunningSequenceName());
  // No frames are stepped between the two calls, so the second animation has to replace the first
  // while it is still running.
  icon->playAnimation(CCBPartsSchoolMapAppointmentListIcon::kAnimeFadeOut);
  EXPECT_STREQ("FadeOut", icon->getAnimationManager()->getRunningSequenceName());
}

TEST_F(AppointmentListTest, WithoutAppointmentsTheListIsFifteenHigh) {
  // Asking for the record is enough to make it exist, with an empty list. This is a different case
  // from the missing record in the badge test.
  record();
  engine::RetainPtr<CCBPartsSchoolMapAppointmentListIcon> icon(CCBPartsSchoolMapAppointmentListIcon::createFromCCB());
  // The icon itself is never added to the scene here, yet the popup must turn up there, so it is
  // attached to the running scene and not to the icon.
  icon->createAppointmentStudentsPopUp();
  CCBPartsPopupMaster* popup = shownPopup();
  ASSERT_NE(nullptr, popup);
  ASSERT_NE(nullptr, popup->getContainer());
  EXPECT_FLOAT_EQ(270, popup->getContainer()->getContentSize().width);
  // The height is 15 plus 70 for each row, so with no rows just the 15 remains.
  EXPECT_FLOAT_EQ(15, popup->getContainer()->getContentSize().height);
  EXPECT_FALSE(icon->getBadge()->isVisible());
}

// The waiting appointment comes first in the list and the due one second. Rows keep that order
// from the top down and are not sorted by end time.
TEST_F(AppointmentListTest, RowsShowTheStudentThePlaceAndTheTimeLeftTopDown) {
  record()->appointmentList = { appointment(7, 200, "2020-06-15T11:01:01"), appointment(7, 200, "2020-06-15T09:00:00") };
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  engine::RetainPtr<CCBPartsSchoolMapAppointmentListIcon> icon(CCBPartsSchoolMapAppointmentListIcon::createFromCCB());
  // The icon has to be part of the running scene before the tap, because touches are delivered to
  // nodes that are on stage.
  scene->addChild(icon.get());
  testsupport::TouchSimulator().tap(icon->getButton());
  CCBPartsPopupMaster* popup = shownPopup();
  ASSERT_NE(nullptr, popup);
  CCNode* container = popup->getContainer();
  ASSERT_NE(nullptr, container);
  // Two rows of 70 on top of the fixed 15 make 155.
  EXPECT_FLOAT_EQ(15 + 140, container->getContentSize().height);
  ASSERT_EQ(2u, container->getChildrenCount());

  auto* waiting = dynamic_cast<CCBPartsSchoolMapAppointmentCell*>(container->getChildren()->objectAtIndex(0));
  auto* due = dynamic_cast<CCBPartsSchoolMapAppointmentCell*>(container->getChildren()->objectAtIndex(1));
  ASSERT_NE(nullptr, waiting);
  ASSERT_NE(nullptr, due);
  // Positions count up from the bottom, so the first of two rows stands at 70 and the last at 0.
  EXPECT_FLOAT_EQ(70, waiting->getPositionY());
  EXPECT_FLOAT_EQ(0, due->getPositionY());
  EXPECT_STREQ("アリス", waiting->getCharacterNameLabel()->getString());
  EXPECT_STREQ("本館", waiting->getAreaNameLabel()->getString());
  EXPECT_STREQ("図書室", waiting->getPlaceNameLabel()->getString());
  // The place name starts 8 points after the end of the area name, whatever width that text has,
  // and so replaces the 120 from the layout.
  EXPECT_FLOAT_EQ(waiting->getAreaNameLabel()->getContentSize().width + 8, waiting->getPlaceNameLabel()->getPositionX());
  // From 10:00:00 to 11:01:01 is one hour, one minute and one second; the parts are written
  // without leading zeros.
  EXPECT_STREQ("残り 1時間1分1秒", waiting->getRemainTimeLabel()->getString());
  EXPECT_TRUE(waiting->getRemainTimeNode()->isVisible());
  EXPECT_FALSE(waiting->getCompleteNode()->isVisible());
  EXPECT_TRUE(due->getCompleteNode()->isVisible());
  EXPECT_FALSE(due->getRemainTimeNode()->isVisible());
  // This node is expected to be visible even though the row has found its student, so its
  // visibility does not tell an empty row from a filled one.
  EXPECT_TRUE(waiting->getStudentEmptyNode()->isVisible());
  EXPECT_EQ("ui_common_chara_bg_lily.png", waiting->getIcon()->getBackgroundImage());
  EXPECT_EQ("face_31.png", waiting->getIcon()->getFaceImage());
  // The test never calls initBadge itself, so the count has to have been made by creating, showing
  // or tapping the icon.
  EXPECT_EQ(1, icon->getDueCount());
}

TEST_F(AppointmentListTest, ARowTapStoresThePlaceAndItsAreaAndOpensThePlace) {
  record();
  engine::RetainPtr<CCBPartsSchoolMapAppointmentCell> cell(CCBPartsSchoolMapAppointmentCell::createFromCCB());
  ASSERT_NE(nullptr, cell.get());
  // The end time lies an hour before the clock, which makes the row due and brings up the button
  // that the tap needs.
  cell->initAppointment(appointment(7, 200, "2020-06-15T09:00:00"));
  CCDirector::sharedDirector()->getRunningScene()->addChild(cell.get());
  testsupport::TouchSimulator().tap(cell->getButton());
  EXPECT_EQ(200, record()->selectPlaceId);
  // The appointment carries no area, so 20 has to come from the row of place 200.
  EXPECT_EQ(20, record()->selectAreaId);
  EXPECT_EQ(5002, SceneManager::getInstance()->getNextSceneId());
}

TEST_F(AppointmentListTest, AMissingChatLeavesTheNameEmpty) {
  engine::RetainPtr<CCBPartsSchoolMapAppointmentCell> cell(CCBPartsSchoolMapAppointmentCell::createFromCCB());
  // Neither chat 99 nor place 999 can be resolved. The names stay empty, while the time left needs
  // just the end time and the clock: 10:30 minus 10:00 is thirty minutes. The place id is kept as
  // given, even without a row behind it.
  cell->initAppointment(appointment(99, 999, "2020-06-15T10:30:00"));
  EXPECT_STREQ("", cell->getCharacterNameLabel()->getString());
  EXPECT_STREQ("", cell->getPlaceNameLabel()->getString());
  EXPECT_STREQ("残り 0時間30分0秒", cell->getRemainTimeLabel()->getString());
  EXPECT_EQ(999, cell->getPlaceId());
}

TEST_F(AppointmentListTest, TheAcceptanceBodyTellsTheTimesAndWhereToMeet) {
  // This layout is needed by this test alone, and has to be written before the first createFromCCB
  // reads it.
  writeAppointmentAcceptLayout(m_sandbox.bundle());

  engine::RetainPtr<CCBPartsContainerAppointmentAccept> known(CCBPartsContainerAppointmentAccept::createFromCCB());
  ASSERT_NE(nullptr, known.get());
  record()->appointmentList = { appointment(7, 200, "2020-06-15T11:00:00") };
  // Both times arrive as finished text and are shown as passed. The appointment really has an hour
  // left by the clock, yet the label must show the zeros. The chat id is used to find the
  // appointment, and through it the place and area.
  known->setDataInfo("0時間0分0秒", "11:00", 7);
  EXPECT_STREQ("残り 0時間0分0秒", known->getEndTimeLabel()->getString());
  EXPECT_STREQ("※この約束は現在の時間帯(11:00まで)\n　のみ有効です。この時間を過ぎると\n　報酬を受け取ることができません。",
               known->getValidEndLabel()->getString());
  EXPECT_STREQ("本館", known->getAreaLabel()->getString());
  EXPECT_STREQ("図書室", known->getPlaceLabel()->getString());
  // The area name stands on a backing 4 points wider than its text, and the place name starts 2
  // points after that. With an area text of 40 and a place text of 60, the backing is 44, the
  // place begins at 46 and the whole is 106 wide.
  const float backing = known->getAreaLabel()->getContentSize().width + 4;
  EXPECT_FLOAT_EQ(backing + 2, known->getPlaceLabel()->getPositionX());
  EXPECT_FLOAT_EQ(backing + 2 + known->getPlaceLabel()->getContentSize().width,
                  known->getSubPositionNode()->getContentSize().width);

  engine::RetainPtr<CCBPartsContainerAppointmentAccept> unknown(CCBPartsContainerAppointmentAccept::createFromCCB());
  unknown->setDataInfo("1時間0分0秒", "11:00", 99);
  EXPECT_STREQ("", unknown->getAreaLabel()->getString()) << "no appointment of that chat";
  // If both empty labels measured zero, the sum used above would give 4 + 2 = 6. The expected 10
  // therefore means that the width is not recomputed from the labels when no appointment is found.
  EXPECT_FLOAT_EQ(10, unknown->getSubPositionNode()->getContentSize().width);
}

}  // namespace
}  // namespace schoolmaptest
