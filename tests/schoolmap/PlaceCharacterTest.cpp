// @file A student at a place: its windows and their per-frame end, the balloon's idle line, and what a tap does by status, over loopback.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapChatIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacterDelegate.h"
#include "Classes/core/Util.h"
#include "data/master/school/MAppointment.h"
#include "data/master/school/MChatAppointment.h"
#include "data/master/school/MChatDetail.h"
#include "data/master/school/MSerif.h"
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

using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// Runs one student at a place against fixed master rows, a set clock and a loopback server.
// SetUp() writes the layouts and gives chat 7 a chip and chat 8 an invitation, both in the same
// window; student() then puts a part on the running scene with Heard as its delegate. The tests
// move the clock, call update() or press the student, and read the outcome from the part, from the
// recorded events and from the server's request counts. The clock has to be set before student()
// is called, because the part already judges its window while it is being set up.
constexpr int kHour = 3600;

// Keeps the callbacks as text in the order they came, so one comparison shows both what was called
// and what was not. A chat is noted differently when it carries a server result.
struct Heard : CCBPartsSchoolMapPlaceCharacterDelegate {
  std::vector<std::string> events;
  size_t chatRewards { 0 };
  void startChat(Data::SchoolMapCharacterData, CCBPartsSchoolMapPlaceCharacter*, Work::MapChatParam* result) override {
    events.push_back(result ? "chat with result" : "chat");
    // The size is copied during the call, so the test never has to keep the result pointer.
    if (result) chatRewards = result->rewardList.size();
  }
  void startAppointmentBefore(Data::SchoolMapCharacterData, CCBPartsSchoolMapPlaceCharacter*) override {
    events.push_back("invitation");
  }
  void startAppointmentAfter(Data::SchoolMapCharacterData, CCBPartsSchoolMapPlaceCharacter*,
                             std::vector<Work::SchoolMapReward>, std::vector<Work::MapAppointment>) override {
    events.push_back("kept");
  }
};

class PlaceCharacterTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    writePlaceCharacterLayouts(m_sandbox.bundle());

    testsupport::createMasterTable<MSerif>();
    testsupport::createMasterTable<MChatAppointment>();
    testsupport::createMasterTable<MAppointment>();
    for (int n = 1; n <= 3; ++n) {
      MSerif serif;
      serif.serifGroupId = 40;
      serif.internalNumber = n;
      putText(serif.serif, ("line " + std::to_string(n)).c_str());
      testsupport::insertRow(serif);
    }
    // Times are seconds since midnight: the chip of chat 7 lasts from 32400 to 36000.
    MChatDetail detail;
    detail.chatId = 7;
    detail.chip = 1;
    detail.startTime = 9 * kHour;
    detail.endTime = 10 * kHour;
    Data::SchoolDataWork().setMChatDetail(detail);
    MChatAppointment invitation;
    invitation.chatId = 8;
    invitation.startTime = 9 * kHour;
    invitation.endTime = 10 * kHour;
    Data::SchoolDataWork().setMChatAppointment(invitation);
    // 09:59:00 is second 35940, one minute before both windows end, so a test starts inside them
    // unless it moves the clock.
    setNowJst("2020-06-15T09:59:00");
    record();
  }

  void TearDown() override {
    // The students point at m_heard, a member of this fixture, while the scene is the director's;
    // they have to leave it before the fixture is destroyed.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    SchoolMapTest::TearDown();
  }

  // Returns null when the layout cannot be built. The scene holds the part afterwards, so the
  // caller gets a plain pointer and must not release it.
  CCBPartsSchoolMapPlaceCharacter* student(int chatId, int status, int chip = 0) {
    CCBPartsSchoolMapPlaceCharacter* part = CCBPartsSchoolMapPlaceCharacter::createFromCCB();
    if (!part) return nullptr;
    Data::SchoolMapCharacterData data;
    data.chat.chatId = chatId;
    data.chat.serifGroupId = 40;
    data.characterStatus = status;
    data.chipCount = chip;
    part->setCharacterData(data);
    part->setDelegate(&m_heard);
    CCDirector::sharedDirector()->getRunningScene()->addChild(part);
    return part;
  }

  testsupport::ScopedFileSandbox m_sandbox;
  Heard m_heard;
};

TEST_F(PlaceCharacterTest, APassedInvitationLeavesAnIdleStudentThatOnlyTalksInItsBalloon) {
  // 10:30 is second 37800, past the end at 36000, so the offer is already gone when the student
  // appears and no window is left to check.
  setNowJst("2020-06-15T10:30:00");
  CCBPartsSchoolMapPlaceCharacter* part = student(8, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER);
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING, part->getCharacterData().characterStatus);
  EXPECT_FALSE(part->isLimitCheck());
  // Calling the handler directly leaves out the button's hit test; only the choice by status is
  // under test here.
  part->pressedCharacter(nullptr, CCControlEventTouchUpInside);
  EXPECT_TRUE(m_heard.events.empty());
  EXPECT_STREQ("FukidashiIn", part->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ(0u, m_server.sendCount(pathOf(Work::SchoolWork::kApiMapChat)));
}

TEST_F(PlaceCharacterTest, TheFrameCheckDropsTheChipOrTheInvitationWhenTheWindowEnds) {
  CCBPartsSchoolMapPlaceCharacter* chatting = student(7, Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT, 1);
  CCBPartsSchoolMapPlaceCharacter* inviting = student(8, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER);
  ASSERT_TRUE(chatting->isLimitCheck());
  ASSERT_TRUE(inviting->isLimitCheck());
  // A step of 0 shows that the check reads the clock and not the time passed between frames. At
  // 09:59:00 it must change nothing.
  chatting->update(0);
  inviting->update(0);
  EXPECT_TRUE(chatting->isRewordChip());
  EXPECT_EQ(Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER, inviting->getCharacterData().characterStatus);

  // Second 36001 is the first one past the end; the end itself, 36000, is not covered here.
  setNowJst("2020-06-15T10:00:01");
  chatting->update(0);
  inviting->update(0);
  EXPECT_FALSE(chatting->isRewordChip());
  // The check also ends itself, since a student without its chip has nothing left to expire.
  EXPECT_FALSE(chatting->isLimitCheck());
  EXPECT_EQ(Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING, inviting->getCharacterData().characterStatus);
  EXPECT_FALSE(inviting->getChatIcon()->getAppointmentSprite()->isVisible());

  // A chip student met outside its window has no chip from the start.
  CCBPartsSchoolMapPlaceCharacter* late = student(7, Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT, 1);
  // The clock still stands at 10:00:01 and update() was not called on this student, so the chip
  // can only have been dropped during setup.
  EXPECT_FALSE(late->isRewordChip());
}

TEST_F(PlaceCharacterTest, TheBalloonLineIsDrawnFromTheSeededGenerator) {
  CCBPartsSchoolMapPlaceCharacter* part = student(1, Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING);
  ASSERT_EQ(3u, part->getSerifs().size());
  std::mt19937 same(20260101);
  // Seeded after the student exists, so that nothing drawn during its creation puts the two
  // generators out of step.
  Util::resetRandomSeed(20260101);
  for (int draw = 0; draw < 4; ++draw) {
    const unsigned int expected = (static_cast<unsigned int>(same()) % (static_cast<unsigned int>(INT_MAX) + 1u)) % 3u;
    // Each start of this animation must take exactly one number; a second draw would shift all
    // later expectations.
    part->playAnimation(CCBPartsSchoolMapPlaceCharacter::kAnimeFukidashiIn);
    EXPECT_EQ("line " + std::to_string(expected + 1), std::string(part->getBalloonLabel()->getString())) << draw;
  }
}

TEST_F(PlaceCharacterTest, BalloonSidesMoveAndMirrorTheBalloon) {
  CCBPartsSchoolMapPlaceCharacter* part = student(1, Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING);
  struct Case {
    CCBPartsSchoolMapPlaceCharacter::eFukidashi side;
    float x;
    float scaleX;
  } cases[] = { { CCBPartsSchoolMapPlaceCharacter::kFukidashiRight, 70, 1 },
                { CCBPartsSchoolMapPlaceCharacter::kFukidashiCenter, 0, 1 },
                { CCBPartsSchoolMapPlaceCharacter::kFukidashiLeft, -70, -1 } };
  // One part goes through the three sides in turn, so a side must set its position outright.
  // Adding to the last one would give 70, 70, 0 instead of 70, 0, -70.
  for (const Case& c : cases) {
    part->adjustFukidashi(c.side);
    EXPECT_FLOAT_EQ(c.x, part->getBalloonNode()->getPositionX()) << c.side;
    EXPECT_FLOAT_EQ(c.scaleX, part->getBalloonSprite()->getScaleX()) << c.side;
  }
}

TEST_F(PlaceCharacterTest, TapsByStatus) {
  m_server.setReply(pathOf(Work::SchoolWork::kApiMapChat),
                    LoopbackReply::json(okReply("\"rewardList\":[{\"count\":3,\"rewardType\":40,\"rewardId\":0}]")));
  m_server.setReply(pathOf(Work::SchoolWork::kApiMapAppointmentClear), LoopbackReply::json(okReply()));

  CCBPartsSchoolMapPlaceCharacter* chip = student(7, Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT, 1);
  testsupport::TouchSimulator().tap(chip->getButton());
  EXPECT_TRUE(chip->isRequestPending());
  // A second press while the first request is open is only logged; the send count of 1 below
  // proves that it did not reach the server.
  chip->pressedCharacter(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(1u, logged(CCBPartsSchoolMapPlaceCharacter::kPendingText));
  pumpAnswer();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(Work::SchoolWork::kApiMapChat)));
  EXPECT_FALSE(chip->isRequestPending());
  ASSERT_EQ((std::vector<std::string> { "chat with result" }), m_heard.events);
  EXPECT_EQ(1u, m_heard.chatRewards);
  chip->removeFromParent();

  m_heard.events.clear();
  setNowJst("2020-06-15T09:59:00");  // the answer set the server's clock
  // Chat 9 has no chip, so it starts at once with no result and without a request.
  student(9, Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT)->pressedCharacter(nullptr, CCControlEventTouchUpInside);
  student(8, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER)->pressedCharacter(nullptr, CCControlEventTouchUpInside);
  student(5, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_DONE)->pressedCharacter(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ((std::vector<std::string> { "chat", "invitation" }), m_heard.events) << "after an appointment: nothing";

  CCBPartsSchoolMapPlaceCharacter* due = student(6, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED);
  due->pressedCharacter(nullptr, CCControlEventTouchUpInside);
  pumpAnswer();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(Work::SchoolWork::kApiMapAppointmentClear)));
  // The list still holds the two events from above, so only the newest is compared.
  EXPECT_EQ("kept", m_heard.events.back());
}

}  // namespace
}  // namespace schoolmaptest
