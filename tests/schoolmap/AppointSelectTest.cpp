// @file The invitation's time choice: titles and rewards from the master rows, rows cut by the windows, a single choice and the time id of the pressed row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolAppointSelectBase.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolAppointSelectBaseDelegate.h"
#include "Classes/Work/SchoolWork/SchoolPlaceRules.h"
#include "data/master/school/MAppointmentTime.h"
#include "data/master/school/MChatAppointment.h"
#include "data/work/SchoolDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The windows below are given in seconds from midnight, so 9 * kHour = 32400 means 09:00.
constexpr int kHour = 3600;

// Keeps every id it is sent, in order, so a test can tell a repeated call from a single one.
struct Chosen : CCBPartsSchoolAppointSelectBaseDelegate {
  std::vector<int> ids;
  void pressedSelectedAppointmentTimeId(int id) override { ids.push_back(id); }
};

class AppointSelectTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    // The layout has to be in the sandbox's bundle before a test calls createFromCCB, which loads
    // it from there.
    writeAppointSelectLayout(m_sandbox.bundle());

    testsupport::createMasterTable<MAppointmentTime>();
    testsupport::createMasterTable<MChatAppointment>();
    // Only three time rows go in, with waits in minutes, while the panel has four rows. The fourth
    // is left over on purpose to show what happens to a row without data.
    for (auto [id, minutes] : { std::pair<int, int> { 11, 30 }, { 12, 60 }, { 13, 120 } }) {
      MAppointmentTime row;
      row.appointmentTimeId = id;
      row.wateTime = minutes;
      testsupport::insertRow(row);
    }
    m_student.chat.chatId = 7;
    m_student.chat.normalTimeZoneId = 3;
    m_student.characterStatus = Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER;
    Data::AppointmentChoicesData choice;
    choice.appointmentTimeId = 12;
    // Only time id 12 has rewards, so the other rows show an empty text. Of the three entries the
    // expected text shows just the first two, 500 and 3.
    choice.rewardList = { { 10, 0, 500 }, { 40, 0, 3 }, { 17, 0, 1 } };
    m_student.choicesList = { choice };
    // All the waits count from this moment: 30, 60 and 120 minutes lead to 10:30, 11:00 and 12:00.
    setNowJst("2020-06-15T10:00:00");
  }

  // Kept out of SetUp so that one test can run without any windows. The ids 3 and 7 must match the
  // zone and chat ids given to m_student, or the rows find no window.
  static void windows() {
    normalZone(3, 9 * kHour, 11 * kHour, "daytime");
    MChatAppointment invitation;
    invitation.chatId = 7;
    invitation.startTime = 9 * kHour;
    invitation.endTime = 12 * kHour;
    Data::SchoolDataWork().setMChatAppointment(invitation);
  }

  testsupport::ScopedFileSandbox m_sandbox;
  Data::SchoolMapCharacterData m_student;
  Chosen m_chosen;
};

TEST_F(AppointSelectTest, RowsShowTheirWaitsAndRewardsWithinTheZone) {
  windows();
  engine::RetainPtr<CCBPartsSchoolAppointSelectBase> choice(CCBPartsSchoolAppointSelectBase::createFromCCB());
  ASSERT_NE(nullptr, choice.get());
  choice->setDataInfo(m_student);
  struct Expected {
    bool shown;
    const char* title;
    const char* reward;
  } expected[] = {
      { true, "30分後", "" },
      { true, " 1時間後", "ゴールド ×500\nチップ ×3" },
      { false, " 2時間後", "" },  // 12:00 is past the zone's 11:00
      { false, "laid out", "" },  // no fourth time row
  };
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const CCBPartsSchoolAppointSelectBase::Row& row = choice->getRow(j);
    // The 60-minute row ends at exactly 11:00, the close of the zone, and is still shown, so the
    // limit is inclusive. The 120-minute row is hidden although 12:00 is within the invitation's
    // own window, so both windows count.
    EXPECT_EQ(expected[j].shown, row.node->isVisible());
    EXPECT_STREQ(expected[j].title, row.title->getString());
    EXPECT_STREQ(expected[j].reward, row.reward->getString());
  }
}

TEST_F(AppointSelectTest, MissingWindowsLogAndLeaveTheRowsAsLaidOut) {
  engine::RetainPtr<CCBPartsSchoolAppointSelectBase> choice(CCBPartsSchoolAppointSelectBase::createFromCCB());
  choice->setDataInfo(m_student);
  // The missing windows are logged once, not once per row, and the early end leaves even the
  // titles untouched.
  EXPECT_EQ(1u, logged(Work::SchoolPlaceRules::kZoneMissingText));
  for (int j = 0; j < 4; ++j) {
    EXPECT_TRUE(choice->getRow(j).node->isVisible());
    EXPECT_STREQ("laid out", choice->getRow(j).title->getString());
  }
}

TEST_F(AppointSelectTest, OnlyTheFirstPressCountsAndSendsTheRowsTimeId) {
  windows();
  engine::RetainPtr<CCBPartsSchoolAppointSelectBase> choice(CCBPartsSchoolAppointSelectBase::createFromCCB());
  choice->setDelegate(&m_chosen);
  // The panel must be in the running scene, since controls get touches only while they run.
  CCDirector::sharedDirector()->getRunningScene()->addChild(choice.get());
  choice->setDataInfo(m_student);
  choice->playAnimation(0);
  EXPECT_STREQ("AppointSelectAll_IN", choice->getAnimationManager()->getRunningSequenceName());

  testsupport::TouchSimulator().tap(choice->getRow(1).button.get());
  // Row index 1 carries the second time id, 12, and its animation is numbered from one, hence
  // AppointSelect2.
  EXPECT_EQ((std::vector<int> { 12 }), m_chosen.ids);
  EXPECT_STREQ("AppointSelect2", choice->getAnimationManager()->getRunningSequenceName());
  for (int j = 0; j < 4; ++j) EXPECT_FALSE(choice->getRow(j).button->isEnabled()) << j;

  // Calls the handler directly, because a tap could no longer get through the disabled buttons.
  // The choice must therefore be guarded in the handler as well, not by the buttons alone.
  choice->pressedSelect(choice->getRow(0).button.get(), CCControlEventTouchUpInside);
  EXPECT_EQ((std::vector<int> { 12 }), m_chosen.ids) << "a second press sends nothing";
  choice->removeFromParent();
}

}  // namespace
}  // namespace schoolmaptest
