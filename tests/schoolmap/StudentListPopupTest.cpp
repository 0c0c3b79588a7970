// @file The student list popup: its tabs and badges, the order of the students, reused rows keeping their part, a row's tap to the place and closing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsSchoolMapPopupCharacterCell.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapChatIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacterDelegate.h"
#include "data/master/character/MCharacter.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MChatDetail.h"
#include "data/work/SchoolDataWork.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Checks the student list popup against one place with five students in different chat states. The
// fixture writes the layouts of the popup, its row and the row's chat icon, then stores the master
// rows and the record's place list; the popup reads these when it opens, so a test that wants
// other students changes the record before calling open. The tests then compare the shown list,
// tabs, badges and table cells with the stored chats. Chats are told apart by type and status
// here, and the status stays 0 unless given.
Work::MapChat mapChat(int chatId, const char* type, int status = 0) {
  Work::MapChat chat;
  chat.chatId = chatId;
  chat.chatType = type;
  chat.appointmentStatus = status;
  return chat;
}

struct Closed : CCBPartsSchoolMapPopupCharacterDelegate {
  int count { 0 };
  void schoolMapPopupCharacterClosePopupDelegate(CCBPartsSchoolMapPopupCharacter*) override { ++count; }
};

class StudentListPopupTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    const testsupport::TempDir& bundle = m_sandbox.bundle();
    LayoutNode root("CCBPartsSchoolMapPopupCharacter");
    LayoutNode table = layoutMember("CCLayer", "ccbTableViewLayer_", 10, 100);
    // Five rows of the 80 high row layout need 400, twice the height of this view. The reuse test
    // depends on that: if the rows all fitted, scrolling would not send cells to the queue.
    table.contentSize(300, 200);
    LayoutNode appointmentBadge = layoutMember("CCNode", "ccbBadgeAppointmentNode_");
    appointmentBadge.child(layoutLabel("ccbBadgeAppointmentLabel_"));
    LayoutNode chatBadge = layoutMember("CCNode", "ccbBadgeChatNode_");
    chatBadge.child(layoutLabel("ccbBadgeChatLabel_"));
    // The number after the handler's name identifies a button: 10, 11 and 12 are the values the
    // tests pass to getTabButton and expect from getTab. The three tabs share pressedButtons:, so
    // the sender is what tells them apart.
    root.child(layoutButton("ccbOverBackButton_", "pressedOverBackButton:", 0, 290, 30))
        .child(layoutMember("CCNode", "ccbMainContentNode_"))
        .child(table)
        .child(layoutMember("CCNode", "ccbButtonNode_"))
        .child(layoutButton("ccbButtonAll_", "pressedButtons:", 10, 40, 350))
        .child(layoutButton("ccbButtonAppointment_", "pressedButtons:", 11, 120, 350))
        .child(layoutButton("ccbButtonChat_", "pressedButtons:", 12, 200, 350))
        .child(appointmentBadge)
        .child(chatBadge)
        .child(layoutLabel("ccbLabelNoAppointment_"));
    LayoutBuilder().sequence("show", 0.2f).sequence("hide", 0.2f).root(root)
        .writeTo(bundle, "CCBPartsSchoolMapPopupCharacter.ccbi");

    LayoutNode cell("CCBPartsSchoolMapPopupCharacterCell");
    cell.contentSize(300, 80)
        .child(layoutMember("CCSprite", "ccbSpriteIconBG_"))
        .child(layoutMember("CCSprite", "ccbSpriteIconFrame_"))
        .child(layoutLabel("ccbLabelCharcterName_", 80, 50))
        .child(layoutMember("CCScale9Sprite", "ccbSprite9Area_", 80, 20))
        .child(layoutLabel("ccbLabelAreaName_", 82, 20))
        .child(layoutLabel("ccbLabelPlaceName_", 150, 20))
        .child(layoutMember("CCNode", "ccbNodeIcon_"))
        .child(testsupport::documentSubFile("ccbPartsChatIcon_", "CCBPartsSchoolMapChatIcon.ccbi"));
    LayoutBuilder().root(cell).writeTo(bundle, "CCBPartsSchoolMapPopupCharacterCell.ccbi");
    // The row layout includes this file as a sub file under the same name, so a row cannot load
    // its chat icon without it.
    LayoutNode icon("CCBPartsSchoolMapChatIcon");
    for (const char* name : { "ccbSpriteIconChat", "ccbSpriteIconAppointment", "ccbSpriteChip" }) {
      icon.child(layoutMember("CCSprite", name));
    }
    LayoutBuilder iconBuilder;
    for (const char* name : { "chatFadeIn", "chatFadeOut", "appointmentFadeIn", "appointmentFadeOut" }) {
      iconBuilder.sequence(name, 0.2f);
    }
    iconBuilder.root(icon).writeTo(bundle, "CCBPartsSchoolMapChatIcon.ccbi");

    oneMapOneArea();
    MArea hall;
    hall.areaId = 10;
    hall.mapId = 1;
    putText(hall.areaName, "本館");
    Data::SchoolDataWork().setMArea(hall);
    MPlace library = place(100, 10, 1, "2000-01-01T00:00:00");
    putText(library.placeName, "図書室");
    testsupport::insertRow(library);
    for (int chatId = 1; chatId <= 5; ++chatId) testsupport::insertRow(chat(chatId, 100, 30 + chatId));
    character(32, "ベル");
    // Chat 2 is the only one given a detail row, and its chip is what the row test looks for in
    // hasChip.
    MChatDetail detail;
    detail.chatId = 2;
    detail.chip = 1;
    detail.startTime = 0;
    detail.endTime = 86399;
    Data::SchoolDataWork().setMChatDetail(detail);
    setNowUtc("2020-06-15T10:00:00");
    Work::PlaceInfo info;
    info.placeId = 100;
    // Idle, chat with a chip, due, invited, after an appointment: stored in that order.
    info.chatList = { mapChat(1, "NOTHING"), mapChat(2, "CHAT"), mapChat(3, "APPOINTMENT", 2),
                      mapChat(4, "APPOINTMENT", 0), mapChat(5, "APPOINTMENT", 3) };
    record()->placeInfoList = { info };
  }

  // The popups opened by the tests are left in the shared running scene, so they are removed here,
  // before the base class takes down what they work with.
  void TearDown() override {
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    SchoolMapTest::TearDown();
  }

  // The scene holds the popup, so the returned pointer stays usable until TearDown empties the
  // scene. If the layout cannot be loaded nothing is added and null comes back.
  CCBPartsSchoolMapPopupCharacter* open(CCBPartsSchoolMapPopupCharacterDelegate* delegate = nullptr) {
    CCBPartsSchoolMapPopupCharacter* popup = CCBPartsSchoolMapPopupCharacter::createFromCCB(delegate);
    if (popup) CCDirector::sharedDirector()->getRunningScene()->addChild(popup);
    return popup;
  }

  // A shown row stands for one student, so the first character of its first place is enough. The
  // call at(0) throws on a row without either, which fails the test instead of reading past the
  // end.
  static std::vector<int> shownChatIds(CCBPartsSchoolMapPopupCharacter* popup) {
    std::vector<int> ids;
    for (const auto& row : popup->getShownList()) ids.push_back(row.placeList.at(0).characterList.at(0).chat.chatId);
    return ids;
  }

  // Gives null when the table has no cell for that row at the moment, as for a row scrolled out of
  // view, or when the child tagged 999 is not a character cell. The popup puts its part into the
  // table cell under that tag.
  static CCBPartsSchoolMapPopupCharacterCell* partAt(CCBPartsSchoolMapPopupCharacter* popup, unsigned int idx) {
    CCTableViewCell* cell = popup->getTable()->cellAtIndex(idx);
    return cell ? dynamic_cast<CCBPartsSchoolMapPopupCharacterCell*>(cell->getChildByTag(999)) : nullptr;
  }

  testsupport::ScopedFileSandbox m_sandbox;
};

TEST_F(StudentListPopupTest, TabsListTheirStudentsByPriorityWithBadges) {
  CCBPartsSchoolMapPopupCharacter* popup = open();
  ASSERT_NE(nullptr, popup);
  // The stored order 1 to 5 becomes 3, 4, 2, 1, 5: the due appointment, the invitation, the chat,
  // the idle student and last the one after an appointment. The appointment badge counts chats 3
  // and 4 but not 5, hence "2", and the chat badge counts only chat 2.
  EXPECT_EQ((std::vector<int> { 3, 4, 2, 1, 5 }), shownChatIds(popup));
  EXPECT_FALSE(popup->getTabButton(10)->isEnabled());
  EXPECT_TRUE(popup->getAppointmentBadge()->isVisible());
  EXPECT_STREQ("2", popup->getAppointmentBadgeLabel()->getString());
  EXPECT_TRUE(popup->getChatBadge()->isVisible());
  EXPECT_STREQ("1", popup->getChatBadgeLabel()->getString());

  testsupport::TouchSimulator().tap(popup->getTabButton(12));
  EXPECT_EQ(12, popup->getTab());
  // Chat 5 has the type APPOINTMENT, yet its status 3 places it in this tab and keeps it out of
  // the appointment tab, which lists only 3 and 4.
  EXPECT_EQ((std::vector<int> { 2, 1, 5 }), shownChatIds(popup)) << "after-appointment students last";
  EXPECT_FALSE(popup->getTabButton(12)->isEnabled());
  EXPECT_TRUE(popup->getTabButton(10)->isEnabled());
  EXPECT_FALSE(popup->getNoAppointmentLabel()->isVisible());

  popup->pressedButtons(popup->getTabButton(11), CCControlEventTouchUpInside);
  EXPECT_EQ((std::vector<int> { 3, 4 }), shownChatIds(popup));
  EXPECT_EQ(2u, popup->getTable()->getUsedCellCount());
}

TEST_F(StudentListPopupTest, WithoutAppointmentsTheBadgeHidesAndTheAppointmentTabSaysSo) {
  record()->placeInfoList[0].chatList = { mapChat(1, "NOTHING") };
  CCBPartsSchoolMapPopupCharacter* popup = open();
  EXPECT_FALSE(popup->getAppointmentBadge()->isVisible());
  EXPECT_FALSE(popup->getChatBadge()->isVisible());
  // The label is still set to "0" while its badge node is hidden, so the number is not left over
  // from the layout.
  EXPECT_STREQ("0", popup->getAppointmentBadgeLabel()->getString());
  EXPECT_FALSE(popup->getNoAppointmentLabel()->isVisible());
  popup->pressedButtons(popup->getTabButton(11), CCControlEventTouchUpInside);
  EXPECT_TRUE(popup->getNoAppointmentLabel()->isVisible());
  EXPECT_EQ(0u, popup->getTable()->getUsedCellCount());
}

TEST_F(StudentListPopupTest, RowsShowTheStudentAndReusedCellsKeepTheirPart) {
  CCBPartsSchoolMapPopupCharacter* popup = open();
  // Rows follow the sorted order, so index 1 is chat 4 and index 2 is chat 2.
  CCBPartsSchoolMapPopupCharacterCell* second = partAt(popup, 1);
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(4, second->getData().placeList[0].characterList[0].chat.chatId);
  CCBPartsSchoolMapPopupCharacterCell* third = partAt(popup, 2);
  ASSERT_NE(nullptr, third);
  EXPECT_STREQ("図書室", third->getPlaceNameLabel()->getString());
  EXPECT_STREQ("本館", third->getAreaNameLabel()->getString());
  // The place name is moved behind the area name, whatever its layout position of 150. With an
  // area name 40 wide it lands at 80 + 40 + 4 + 2 = 126, where 80 is the x of the area background.
  EXPECT_FLOAT_EQ(80 + third->getAreaNameLabel()->getContentSize().width + 4 + 2, third->getPlaceNameLabel()->getPositionX());
  EXPECT_TRUE(third->getChatIcon()->hasChip());  // chat 2 carries the chip

  // Scrolling to the end sends the top rows to the queue; scrolling back reuses them.
  popup->getTable()->setContentOffset(CCPoint(0, 0));
  popup->getTable()->setContentOffset(popup->getTable()->minContainerOffset());
  // Used and freed cells together are the cells the table owns. The first trip has created as many
  // as scrolling needs, so a second trip must leave the sum unchanged; a growing sum would mean
  // that rows are built anew instead of being taken from the queue.
  const unsigned int before = popup->getTable()->getUsedCellCount() + popup->getTable()->getFreedCellCount();
  popup->getTable()->setContentOffset(popup->getTable()->maxContainerOffset());
  popup->getTable()->setContentOffset(popup->getTable()->minContainerOffset());
  EXPECT_EQ(before, popup->getTable()->getUsedCellCount() + popup->getTable()->getFreedCellCount());
  for (unsigned int idx = 0; idx < 5; ++idx) {
    CCTableViewCell* cell = popup->getTable()->cellAtIndex(idx);
    if (!cell) continue;
    int parts = 0;
    for (unsigned int i = 0; i < cell->getChildrenCount(); ++i) {
      // A reused cell must have its existing part refilled. Adding another one on reuse would give
      // 2 here, with the old student still drawn beneath the new one.
      if (dynamic_cast<CCBPartsSchoolMapPopupCharacterCell*>(cell->getChildren()->objectAtIndex(i))) ++parts;
    }
    EXPECT_EQ(1, parts) << "row " << idx;
  }
}

TEST_F(StudentListPopupTest, ARowTapOpensTheStudentsPlace) {
  CCBPartsSchoolMapPopupCharacter* popup = open();
  CCTableViewCell* cell = popup->getTable()->cellAtIndex(0);
  ASSERT_NE(nullptr, cell);
  popup->tableCellTouched(popup->getTable(), cell);
  EXPECT_EQ(100, record()->selectPlaceId);
  EXPECT_EQ(10, record()->selectAreaId);
  EXPECT_EQ(5002, SceneManager::getInstance()->getNextSceneId());
}

TEST_F(StudentListPopupTest, TheBackButtonClosesOnceShown) {
  Closed closed;
  CCBPartsSchoolMapPopupCharacter* popup = open(&closed);
  // This press arrives while the 0.2 s "show" timeline is running and must be dropped, not
  // remembered. After 0.1 s the popup is still not shown; after 0.4 s it is, and the count is
  // still 0.
  popup->pressedOverBackButton(nullptr, CCControlEventTouchUpInside);
  testsupport::advanceSeconds(0.1f);
  EXPECT_FALSE(popup->isShown());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(0, closed.count) << "not before it is shown";
  ASSERT_TRUE(popup->isShown());
  testsupport::TouchSimulator().tap(popup->getBackButton());
  // A second press during "hide" must not report closing again. The 0.3 s that follow cover the
  // 0.2 s timeline, and the count ends at 1.
  popup->pressedOverBackButton(nullptr, CCControlEventTouchUpInside);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1, closed.count);
}

}  // namespace
}  // namespace schoolmaptest
