// @file Tests of a running communication's local notification: its time, its record on the device and its cancel.
#include <string>

#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/JavaClassNames.h"
#include "tests/minivoth/MiniRoomTestSupport.h"
#include "tests/support/JavaCallRecorder.h"

namespace minivothtest {
namespace {

// Runs registration and cancelling of a communication's notification against a recorder that
// stands in for the Java bridge, so nothing reaches a device. A registration shows in two places:
// the recorded schedule call, with its text and time, and the stored push record. The id the fake
// bridge returns ties them together, going into the record and coming back as the cancel call's
// argument. The other tests take away one precondition and expect neither a call nor a record.
constexpr const char* kSchedule = "addLocalNotificationSchedule";
constexpr const char* kEnd = "2020-06-15T13:00:00";

class CommunicationPushTest : public MiniRoomTest {
 protected:
  void SetUp() override {
    MiniRoomTest::SetUp();
    // The signature takes two strings and an int and returns an int, so the tests read arguments 0
    // and 1 as strings and 2 as an int. The answer 42 is the id expected in the record and in the
    // cancel.
    m_java.onStatic(kJavaBridgeClass, kSchedule, "(Ljava/lang/String;Ljava/lang/String;I)I", engine::JavaValue(42));
    m_java.onStatic(kJavaBridgeClass, "cancelLocalNotification", "(I)V");
    // Gives character 1 a card row whose short name is "chara1", the name expected in the
    // notification text.
    character(1, 1);
  }
  void TearDown() override {
    // The setting lives in a shared object that outlasts the fixture, so a false left by a test
    // would carry over into later ones.
    CCUserDefault::sharedUserDefault()->setBoolForKey("CommunityNoticeEnable", true);
    MiniRoomTest::TearDown();
  }
  static Data::OUserVothCommunicationPushData* pushes() {
    return Data::OtherDataManager::sharedManager()->getOUserVothCommunicationData();
  }

  testsupport::JavaCallRecorder m_java;
};

TEST_F(CommunicationPushTest, ANegativeMarginFiresTenSecondsAfterTheEndAndTheIdIsRecorded) {
  config("MINIVOTH_COMMUNICATION_PUSH_FLAG", "1");
  config("PUSH_MARGIN_COMMUNITY", "-5");
  MiniVothUtil::registerCommunicationPush(1, kEnd);
  // The margin of -5 is not simply added, which would give the end minus 5: the expected time is
  // the end plus 10.
  const long fire = gameTime(kEnd) + 10;
  const auto calls = m_java.callsTo(kSchedule);
  ASSERT_EQ(1u, calls.size());
  EXPECT_NE(std::string::npos, calls[0].arguments[0].asString().find("ミニヴォスでchara1があなたを待っています！"));
  EXPECT_EQ(ZelvothTime::getLocalPushTimeFormat(fire), calls[0].arguments[1].asString());
  EXPECT_EQ(3, calls[0].arguments[2].asInt());
  OUserVothCommunicationPush record;
  ASSERT_TRUE(pushes()->getVothCommunicationPush(1, &record));
  EXPECT_EQ(42, record.push_id);
  EXPECT_EQ(fire, record.end_datetime);

  MiniVothUtil::cancelCommunicationPush(1);
  const auto cancels = m_java.callsTo("cancelLocalNotification");
  ASSERT_EQ(1u, cancels.size());
  EXPECT_EQ(42, cancels[0].arguments[0].asInt());
  EXPECT_FALSE(pushes()->getVothCommunicationPush(1, &record));
  MiniVothUtil::cancelCommunicationPush(1);  // nothing recorded: nothing cancelled
  // The recorder keeps earlier calls, so a count still at 1 shows that the second cancel sent
  // nothing.
  EXPECT_EQ(1u, m_java.callsTo("cancelLocalNotification").size());
}

TEST_F(CommunicationPushTest, WithoutThePushSettingNothingIsScheduled) {
  // The base fixture has switched community notices on and character 1 exists, so the absent
  // config row is what stops the registration.
  MiniVothUtil::registerCommunicationPush(1, kEnd);
  EXPECT_TRUE(m_java.callsTo(kSchedule).empty());
  OUserVothCommunicationPush record;
  EXPECT_FALSE(pushes()->getVothCommunicationPush(1, &record));
}

TEST_F(CommunicationPushTest, WithCommunityNoticesOffNothingIsRecorded) {
  config("MINIVOTH_COMMUNICATION_PUSH_FLAG", "1");
  CCUserDefault::sharedUserDefault()->setBoolForKey("CommunityNoticeEnable", false);
  MiniVothUtil::registerCommunicationPush(1, kEnd);
  EXPECT_TRUE(m_java.callsTo(kSchedule).empty());
  OUserVothCommunicationPush record;
  EXPECT_FALSE(pushes()->getVothCommunicationPush(1, &record));
  MiniVothUtil::registerCommunicationPush(2, kEnd);  // no such mini character
  EXPECT_TRUE(m_java.callsTo(kSchedule).empty());
}

}  // namespace
}  // namespace minivothtest
