// @file Local notifications through the Java side's pending list, and the small platform services.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/AppDelegate.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/bridge/AppIdle.h"
#include "Classes/core/bridge/GrowthpushSupport_.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/core/bridge/UuidGenerator.h"
#include "Classes/core/bridge/VibrationUtil.h"
#include "Classes/core/bridge/ZelvothLocalNotification.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/master/MDataManager.h"
#include "data/master/event/MEvent.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/FeatureServices.h"
#include "platform/InAppBillingLauncher.h"
#include "platform/OSPluginManager.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MasterRows.h"

namespace {

using bridge_test::BridgeTest;
using bridge_test::kBridge;
using bridge_test::kHelper;
using engine::JavaValue;
using Type = ZelvothLocalNotification::Type;

// Game time of the tests: 2020-01-01 12:00:00 in Japan.
constexpr long kNow = 1577880000L;

// Fixes the three inputs a reminder is worked out from: the current game time, the margins and
// events in the master tables, and the recovery times. Each test then changes just the input it is
// about and reads the result from the Java side's pending list.
class NotificationTest : public BridgeTest {
 protected:
  // The base set-up runs first because m_files comes from it. The database folder is set after the
  // old MasterDB is destroyed and before sharedDB() is asked for again, so the tables below go to
  // this test's own writable folder. MConfig starts without rows, which means no margins.
  void SetUp() override {
    BridgeTest::SetUp();
    m_clock = std::make_unique<testsupport::ManualClock>();
    // Every expected time below is counted from this server time, so no test depends on the hour
    // it runs at.
    ZelvothTime::sharedTime()->setNowTimeServer(kNow);
    // The master rows of an earlier test (and their cache) are not this test's.
    Data::MDataManager::destroyInstance();
    Data::MasterDB::destroyInstance();
    Data::DatabaseSettings::setFolder(m_files->writablePath());
    Data::MasterDB::sharedDB()->execQueryString(
        "CREATE TABLE MConfig (clientUseFlg, manageComment, insertDatetime, configKeyType, value, updateDatetime)");
    testsupport::createMasterTable<MEvent>();
    // The three recovery times arrive in different forms: quest points as a date text from a
    // service, BP as seconds from a service, RP as a date text in the user defaults. The default
    // values lie after the current time, so each reminder could be scheduled unless a test changes
    // something.
    FeatureServices::get().questPointRecoveryTime = [] { return std::string("2020-01-01T13:00:00"); };
    FeatureServices::get().bpFullRecoveryTime = [] { return kNow + 1800; };
    CCUserDefault::sharedUserDefault()->setStringForKey("RPRecoverDate", "2020-01-01T14:00:00");
  }
  // Undoes SetUp in reverse: the cached master data goes before the database it came from,
  // ZelvothTime before the manual clock, and the base last, since the database folder belongs to
  // its files.
  void TearDown() override {
    Data::MDataManager::destroyInstance();
    Data::MasterDB::destroyInstance();
    Data::DatabaseSettings::resetToDefaults();
    ZelvothTime::destroyInstance();
    m_clock.reset();
    BridgeTest::TearDown();
  }
  // The values are given by position, so they must follow the column order of the CREATE TABLE in
  // SetUp: the key is the fourth column (configKeyType) and the seconds, as text, the fifth
  // (value).
  void margin(const char* key, int seconds) {
    Data::MasterDB::sharedDB()->execQueryString("INSERT INTO MConfig VALUES (1, '', '', '" + std::string(key) + "', '" +
                                                std::to_string(seconds) + "', '')");
  }
  // A raid event (eventType 5) that runs from an hour ago until `end`.
  static void holdRaidEvent(const char* end) {
    // The public period runs on until 3 January whatever `end` is. A test can therefore end the
    // event itself while it is still public, and see which of the two periods counts.
    MEvent event;
    event.eventId = 9;
    event.eventType = 5;
    event.enableFlg = 1;
    std::snprintf(event.startDatetime, sizeof event.startDatetime, "%s", "2020-01-01T11:00:00");
    std::snprintf(event.endDatetime, sizeof event.endDatetime, "%s", end);
    std::snprintf(event.publicStartDatetime, sizeof event.publicStartDatetime, "%s", "2020-01-01T11:00:00");
    std::snprintf(event.publicEndDatetime, sizeof event.publicEndDatetime, "%s", "2020-01-03T00:00:00");
    testsupport::insertRow(event);
  }
  // Gives the time of the first pending entry of that type, or the empty text if there is none, so
  // a reminder that was never scheduled shows up as a failed comparison. Later entries of the same
  // type are not seen; pendingOfType counts those.
  std::string timeOf(int type) const {
    for (const auto& n : m_javaSide->pending()) {
      if (n.type == type) return n.time;
    }
    return std::string();
  }

  std::unique_ptr<testsupport::ManualClock> m_clock;
};

// Quest points recover at 13:00 and the margin of 600 seconds moves the reminder to 13:10. The BP
// margin of -60 is dropped, so the time stays kNow + 1800 and does not become kNow + 1740. RP has
// no margin row and keeps its 14:00.
TEST_F(NotificationTest, RemindersAddNonNegativeMarginsOnly) {
  margin("PUSH_MARGIN_QUEST_P", 600);
  margin("PUSH_MARGIN_BP", -60);
  holdRaidEvent("2020-01-02T00:00:00");
  ZelvothLocalNotification::setLocalNotification();
  // Must stop the test on failure: the text checks below index entries 0 to 2.
  ASSERT_EQ(3u, m_javaSide->pending().size());
  const long questTime = ZelvothTime::getTimeFromAPIFormatJST("2020-01-01T13:00:00");
  EXPECT_EQ(ZelvothTime::getLocalPushTimeFormat(questTime + 600), timeOf(Type::kTypeQuestPoint));
  EXPECT_EQ(ZelvothTime::getLocalPushTimeFormat(kNow + 1800), timeOf(Type::kTypeBP));
  EXPECT_EQ(ZelvothTime::getLocalPushTimeFormat(ZelvothTime::getTimeFromAPIFormatJST("2020-01-01T14:00:00")),
            timeOf(Type::kTypeRP));
  // The index also fixes the order in which setLocalNotification schedules: quest points, BP, RP.
  EXPECT_EQ("クエＰが全回復しました。", m_javaSide->pending()[0].text);
  EXPECT_EQ("ＢＰが全回復しました。", m_javaSide->pending()[1].text);
  EXPECT_EQ("ＲＰが全回復しました。", m_javaSide->pending()[2].text);
}

// Covers both sides of the limit: the quest point time is a day old, while the BP time is exactly
// now. A time equal to now counts as past, so neither is scheduled.
TEST_F(NotificationTest, APastRecoveryTimeSchedulesNothing) {
  FeatureServices::get().questPointRecoveryTime = [] { return std::string("2019-12-31T10:00:00"); };
  FeatureServices::get().bpFullRecoveryTime = [] { return kNow; };
  ZelvothLocalNotification::setLocalNotificationQP();
  ZelvothLocalNotification::setLocalNotificationBP();
  EXPECT_TRUE(m_javaSide->pending().empty());
  // A margin that carries a past time into the future schedules it.
  margin("PUSH_MARGIN_BP", 30);
  // The margin row was added after a first BP call had found none, so that miss must not be
  // remembered. The time is now kNow + 30.
  ZelvothLocalNotification::setLocalNotificationBP();
  EXPECT_EQ(1, m_javaSide->pendingOfType(Type::kTypeBP));
}

// One call, three different outcomes: quest points are scheduled, BP is held back by its own
// switch, and RP is held back because no raid event is running. A switch or event must not affect
// its neighbours.
TEST_F(NotificationTest, SwitchesAndTheRaidEventDecide) {
  CCUserDefault::sharedUserDefault()->setBoolForKey("BPNoticeEnable", false);
  holdRaidEvent("2020-01-01T12:00:00");  // ends now: over, though still public
  ZelvothLocalNotification::setLocalNotification();
  EXPECT_EQ(1, m_javaSide->pendingOfType(Type::kTypeQuestPoint));
  EXPECT_EQ(0, m_javaSide->pendingOfType(Type::kTypeBP));
  EXPECT_EQ(0, m_javaSide->pendingOfType(Type::kTypeRP));

  // These take the date as "2020/01/02 10:00", with slashes and no seconds, unlike the form with a
  // T that the recovery times use.
  ZelvothLocalNotification::setLocalNotificationTalk("メッセージ", "2020/01/02 10:00");
  ZelvothLocalNotification::setLocalNotificationAppointment("約束", "2020/01/02 11:00");
  // Talk and appointment were scheduled before this switch changed and must stay pending; only the
  // community notice that follows is refused.
  CCUserDefault::sharedUserDefault()->setBoolForKey("CommunityNoticeEnable", false);
  ZelvothLocalNotification::setLocalNotificationCommunity("掲示板", "2020/01/02 12:00");
  EXPECT_EQ(1, m_javaSide->pendingOfType(Type::kTypeTalk));
  EXPECT_EQ(1, m_javaSide->pendingOfType(Type::kTypeAppointment));
  EXPECT_EQ(0, m_javaSide->pendingOfType(Type::kTypeCommunity));
}

// isPushOn stands above the switches of the single kinds: with it off, both the reminders and a
// talk notice are refused.
TEST_F(NotificationTest, WithPushOffNothingIsScheduled) {
  CCUserDefault::sharedUserDefault()->setBoolForKey("isPushOn", false);
  ZelvothLocalNotification::setLocalNotification();
  ZelvothLocalNotification::setLocalNotificationTalk("メッセージ", "2020/01/02 10:00");
  EXPECT_TRUE(m_javaSide->pending().empty());
  // Stronger than an empty list: the Java method was not even called, so nothing was scheduled and
  // then taken back.
  EXPECT_TRUE(m_java->callsTo("addLocalNotificationSchedule").empty());
}

// Follows the app's life cycle: entering the background schedules the reminders, entering the
// foreground cancels them. The raid event is needed for the RP reminder to be among them.
TEST_F(NotificationTest, GoingToTheBackgroundTwiceLeavesOneOfEachKindAndComingBackCancelsThem) {
  holdRaidEvent("2020-01-02T00:00:00");
  ZelvothLocalNotification::setLocalNotificationTalk("メッセージ", "2020/01/02 10:00");
  AppDelegate app;
  app.applicationDidEnterBackground();
  // A second run without a return in between must replace the first reminders; if it only added to
  // them, the counts below would be 2.
  app.applicationDidEnterBackground();
  EXPECT_EQ(1, m_javaSide->pendingOfType(Type::kTypeQuestPoint));
  EXPECT_EQ(1, m_javaSide->pendingOfType(Type::kTypeBP));
  EXPECT_EQ(1, m_javaSide->pendingOfType(Type::kTypeRP));
  EXPECT_EQ(1, m_javaSide->pendingOfType(Type::kTypeTalk));

  // Back in the game the reminders are pointless; other notifications stay.
  app.applicationWillEnterForeground();
  EXPECT_EQ(0, m_javaSide->pendingOfType(Type::kTypeQuestPoint));
  EXPECT_EQ(0, m_javaSide->pendingOfType(Type::kTypeBP));
  EXPECT_EQ(0, m_javaSide->pendingOfType(Type::kTypeRP));
  EXPECT_EQ(1, m_javaSide->pendingOfType(Type::kTypeTalk));
  // Unlike the return to the foreground, this also removes the talk notice, the last entry left.
  ZelvothLocalNotification::cancelAllLocalNotification();
  EXPECT_TRUE(m_javaSide->pending().empty());
}

// Needs only the Java bridge; the master tables and the fixed time of NotificationTest play no
// part here.
class ServicesTest : public BridgeTest {};

// The C++ call takes the name and then the value, while the Java method receives the value first:
// "level", "12" arrives as "12", "level". Both are strings, so a swap would pass the signature
// check unnoticed; the two index checks catch it.
TEST_F(ServicesTest, PushServiceTwoTextFormsHandTheValueFirst) {
  m_java->onStatic(kBridge, "setTagGrowthpush", "(Ljava/lang/String;Ljava/lang/String;)V");
  m_java->onStatic(kBridge, "trackEventGrowthpush", "(Ljava/lang/String;)V");
  GrowthpushSupport_::setTagGrowthpush("level", "12");
  GrowthpushSupport_::trackEventGrowthpush("launch");
  auto tags = argumentsOf("setTagGrowthpush");
  ASSERT_EQ(1u, tags.size());
  EXPECT_EQ("12", tags[0][0].asString());
  EXPECT_EQ("level", tags[0][1].asString());
  // at() throws if the call was never made, so a missing call fails the test instead of reading
  // past the end.
  EXPECT_EQ("launch", argumentsOf("trackEventGrowthpush").at(0).at(0).asString());
}

TEST_F(ServicesTest, VibrationKeepScreenAndUuids) {
  m_java->onStatic(kHelper, "callVibration", "(I)V");
  m_java->onStatic(kBridge, "setKeepScreenFlag", "(Z)V");
  m_java->onStatic(kHelper, "getUUID", "()Ljava/lang/String;", JavaValue("6a1f-new"));
  VibrationUtil::gachaVibration();
  AppIdle::setAppIdle(true);
  EXPECT_EQ(100, argumentsOf("callVibration").at(0).at(0).asInt());
  EXPECT_TRUE(argumentsOf("setKeepScreenFlag").at(0).at(0).asBool());

  auto* uuids = Zorvik::information::UuidGenerator::sharedUuidGenerator();
  // Generating an id only returns the Java side's answer. It does not store it, which is why
  // getUuid is still empty on the next line.
  EXPECT_EQ("6a1f-new", uuids->generateUuid());
  EXPECT_STREQ("", uuids->getUuid()->getCString());
  // The generator reads the id that OSPluginManager stores, so the two classes share one value in
  // the secure store.
  OSPluginManager::setUuid("uuid-kept");
  EXPECT_STREQ("uuid-kept", uuids->getUuid()->getCString());
  uuids->setUuid("uuid-lower");
  // The generator's own setter writes under the lower-case key "uuid", whereas
  // OSPluginManager::setUuid uses "UUID". Changing either key would lose sight of ids already
  // stored.
  EXPECT_EQ("uuid-lower", m_javaSide->storedValues()["uuid"]);
  // Without the flush a value still held in memory would be missing from the file, and the search
  // below would prove nothing.
  CCUserDefault::sharedUserDefault()->flush();
  EXPECT_EQ(std::string::npos, m_files->writable().read("UserDefault.xml").find("uuid-lower"));
}

TEST_F(ServicesTest, LogLinesNameTheRunningScene) {
  setCurrentScene(4000);
  LogController::writeLog("gacha opened");
  EXPECT_EQ(1u, logsContaining("[Scene 4000]gacha opened"));
  // A text of 5000 characters must still be logged, with the scene tag in front exactly once. Only
  // its beginning is checked.
  LogController::writeLog(std::string(5000, 'x').c_str());
  EXPECT_EQ(1u, logsContaining("[Scene 4000]xxxx"));
}

// Three requests in turn: one while an earlier purchase is still being applied, one when the way
// is free, and one with 0 as its number. Only the second may reach the Java side.
TEST_F(ServicesTest, APurchaseWaitsForTheEarlierOneAndNeedsAProduct) {
  std::vector<std::string> popups;
  // The popup service passes button, text, title; the recorded line puts the title first. `popups`
  // is captured by reference, so the service must not be used after this test's body ends.
  FeatureServices::get().singleButtonPopup = [&popups](const std::string& button, const std::string& text,
                                                       const std::string& title) -> CCNode* {
    popups.push_back(title + "|" + text + "|" + button);
    return nullptr;
  };
  m_java->onStatic(kBridge, "checkReflectionAPIExecute", "()Z", JavaValue(true));
  m_java->onStatic(kBridge, "requestPurchase", "(Ljava/lang/String;Ljava/lang/String;I)V");
  InAppBillingLauncher::requestPurchase("uuid-1", "gold_100", 3);
  EXPECT_EQ(std::vector<std::string>{ "エラー|前回の課金処理を反映中なので暫くお待ちください。|閉じる" }, popups);
  EXPECT_TRUE(m_java->callsTo("requestPurchase").empty());

  // Registering the method again replaces its answer, so the same request now goes through.
  m_java->onStatic(kBridge, "checkReflectionAPIExecute", "()Z", JavaValue(false));
  InAppBillingLauncher::requestPurchase("uuid-1", "gold_100", 3);
  auto purchases = argumentsOf("requestPurchase");
  ASSERT_EQ(1u, purchases.size());
  // The order changes on the way to Java here too: the C++ call takes uuid, product, number, and
  // Java gets product, uuid, number.
  EXPECT_EQ("gold_100", purchases[0][0].asString());
  EXPECT_EQ("uuid-1", purchases[0][1].asString());
  EXPECT_EQ(3, purchases[0][2].asInt());

  InAppBillingLauncher::requestPurchase("uuid-1", "gold_100", 0);
  // The count is still 1 from the request before, so the one with 0 was stopped on the C++ side.
  // It leaves 2 as the scene to go to after the error.
  EXPECT_EQ(1u, m_java->callsTo("requestPurchase").size());
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
}

}  // namespace
