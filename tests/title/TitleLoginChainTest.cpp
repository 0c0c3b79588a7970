// @file The title's session checks against a loopback server: their order, the session renewal margin, entry answers, transfers, repair and the closing step.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/scene/title/TitleLoginChain.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

// The Java stub returns this value, and it has to arrive unchanged in the closing report.
constexpr const char* kAdid = "adid-1234";
const char* const kVersion = "/version/status/";
const char* const kRegist = "/register/user/";
const char* const kAuth = "/auth/user/";
const char* const kEntry = "/entry/get/";
const char* const kBehave = "/action/behave/";
const char* const kShift = "/accountshift/result/put/";

// Stands in for the scene and only records what the chain asks of it. Nothing is answered by
// itself, so the chain stays at a question, a warning or the closing timeline until the test calls
// acceptTransfer, declineTransfer, warningClosed or sceneOutCompleted.
struct View : TitleLoginChainView {
  std::vector<std::string> transferQuestions;
  std::vector<std::string> warnings;
  int sceneOuts { 0 };
  void showTransferQuestion(const std::string& name) override { transferQuestions.push_back(name); }
  void showWarning(const std::string& message) override { warnings.push_back(message); }
  void playSceneOut() override { ++sceneOuts; }
};

// Fixture that drives the login chain without a scene. Each endpoint has a successful reply
// prepared and the base fixture supplies stored credentials, so a test replaces just the reply or
// the stored value it is about and then compares the order of the requests.
class TitleLoginChainTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(2);
    m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "getADID", "()Ljava/lang/String;",
                               engine::JavaValue(std::string(kAdid)));
    // Status 1 lets the chain continue. Status 4 stops it at the forced update.
    m_server.setReply(kVersion, LoopbackReply::json(okReply("\"versionStatus\":1")));
    // The new session ends far in the future, so no authorisation follows a registration.
    m_server.setReply(kRegist, LoopbackReply::json(okReply(
        "\"userId\":9001,\"signature\":\"sig-new\",\"sessionId\":\"session-new\",\"userUuid\":\"uuid-new\","
        "\"expireDatetime\":\"2099-01-01T00:00:00\"")));
    // The authorisation reply names its expiry expireDate, while registration and transfer offers
    // use expireDatetime.
    m_server.setReply(kAuth, LoopbackReply::json(okReply(
        "\"sessionId\":\"session-auth\",\"expireDate\":\"2099-01-01T00:00:00\"")));
    m_server.setReply(kEntry, LoopbackReply::json(okReply()));
    m_server.setReply(kBehave, LoopbackReply::json(okReply()));
    m_server.setReply(kShift, LoopbackReply::json(okReply()));
  }

  // Lists the request paths in order of arrival since the log was last cleared. Loops that reuse
  // the server clear it first.
  std::vector<std::string> paths() const {
    std::vector<std::string> sent;
    for (const testsupport::LoopbackRequest& request : m_server.requests()) sent.push_back(request.path);
    return sent;
  }
  // Runs the chain until it stops sending.
  void run() { pump(8); }
  // Formats a time relative to the game clock. inSeconds(299) is a session that ends one second
  // inside the five-minute margin.
  static std::string inSeconds(long seconds) { return ZelvothTime::getAPIFormat(now() + seconds); }
  static std::string warningEntry(const std::string& sent) {
    return okReply("\"userWarning\":{\"warningMessage\":\"警告です\",\"warningMessageSendDatetime\":\"" + sent + "\"}");
  }
  // Builds a reply that holds both an offer and a warning, so tests can show that the offer takes
  // precedence. An empty uuid makes the offer incomplete.
  static std::string offerEntry(const std::string& expiry, const std::string& uuid = "uuid-moved") {
    return okReply("\"userAccountShift\":{\"userUuid\":\"" + uuid + "\",\"signature\":\"sig-moved\",\"userId\":777,"
                   "\"sessionId\":\"session-moved\",\"expireDatetime\":\"" + expiry + "\",\"name\":\"ミナ\"},"
                   "\"userWarning\":{\"warningMessage\":\"警告です\",\"warningMessageSendDatetime\":\"2000-01-01T00:00:00\"}");
  }
  SceneManager* scenes() { return SceneManager::getInstance(); }

  View m_view;
  // Declared after the view it points to, so the view is built first and destroyed last.
  TitleLoginChain m_chain { &m_view };
};

TEST_F(TitleLoginChainTest, AFirstLaunchRegistersChecksReportsAndLeaves) {
  // Without stored credentials the chain has to register after the version check.
  clearCredentials();
  m_chain.checkRegistAndAuth();
  run();
  EXPECT_EQ((std::vector<std::string>{ kVersion, kRegist, kEntry, kBehave }), paths());
  EXPECT_EQ(1, m_view.sceneOuts);
  // The key is spelled this way in the secure store, and lookups have to use the same spelling.
  EXPECT_EQ("session-new", m_java.secure("SeesinId"));

  auto* list = dynamic_cast<CCArray*>(bodyOf(kBehave)->objectForKey(std::string("dataList")));
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1u, list->count());
  auto* record = dynamic_cast<CCDictionary*>(list->objectAtIndex(0));
  ASSERT_NE(nullptr, record);
  // The record may hold these two keys and no others.
  EXPECT_EQ((std::vector<std::string>{ "key", "values" }), apitest::keysOf(record));
  EXPECT_EQ("adid", apitest::textOf(record, "key"));
  auto* values = dynamic_cast<CCArray*>(record->objectForKey(std::string("values")));
  ASSERT_NE(nullptr, values);
  ASSERT_EQ(1u, values->count());
  // The kind is checked apart from the text, so that a value of another type that merely converts
  // to the same text doesn't pass.
  EXPECT_EQ("string", apitest::kindOf(values->objectAtIndex(0)));
  EXPECT_EQ(kAdid, Work::WorkParameter::getStringFromCCObject(values->objectAtIndex(0), nullptr));

  // The view only counted the request for the closing timeline. The test reports its end, and that
  // is when the next scene is set.
  m_chain.sceneOutCompleted();
  EXPECT_EQ(300, scenes()->getNextSceneId());
}

TEST_F(TitleLoginChainTest, AuthorisationOnlyWhenTheSessionEndsWithinFiveMinutes) {
  const struct {
    long secondsLeft;
    std::vector<std::string> sent;
  } cases[] = {
    { 299, { kVersion, kAuth, kEntry, kBehave } },
    { 301, { kVersion, kEntry, kBehave } },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.secondsLeft);
    // The server and its log are shared by the rounds, so the log is emptied to compare the
    // requests of this round alone.
    m_server.clearLog();
    setCredentials("uuid-1", "signature-1", "501", "session-1", inSeconds(test.secondsLeft));
    // A fresh view and chain for each round keep the progress of the previous one out of the
    // result.
    View view;
    TitleLoginChain chain(&view);
    chain.checkRegistAndAuth();
    run();
    EXPECT_EQ(test.sent, paths());
    EXPECT_EQ(1, view.sceneOuts);
  }
}

TEST_F(TitleLoginChainTest, VersionStatusFourEndsAtTheForcedUpdate) {
  m_server.setReply(kVersion, LoopbackReply::json(okReply("\"versionStatus\":4,\"updateTitle\":\"t\"")));
  m_chain.checkRegistAndAuth();
  run();
  EXPECT_EQ((std::vector<std::string>{ kVersion }), paths());
  // The chain raises the shared flag and stops. The title reads that flag when it opens and shows
  // the update popup.
  EXPECT_TRUE(Data::GameDataManager::sharedManager()->isForceUpdate());
  EXPECT_EQ(0, m_view.sceneOuts);
}

TEST_F(TitleLoginChainTest, AWaitingTransferIsAskedAndItsWarningNotLookedAt) {
  m_server.setReply(kEntry, LoopbackReply::json(offerEntry("2099-01-01T00:00:00")));
  // Raised by hand, so that the count of 0 below proves the chain takes the indicator down before
  // it asks.
  scenes()->showLoadingIndicator(true, false);
  m_chain.checkRegistAndAuth();
  run();
  EXPECT_EQ((std::vector<std::string>{ "ミナ" }), m_view.transferQuestions);
  EXPECT_TRUE(m_view.warnings.empty());
  EXPECT_EQ(777, m_chain.pendingShift().userId);
  EXPECT_EQ(0, scenes()->getIndicatorCount());
  // The entry step doesn't count as finished while the question is unanswered, and the closing
  // report is held back too.
  EXPECT_FALSE(m_chain.isEntryChecked());
  EXPECT_EQ((std::vector<std::string>{ kVersion, kEntry }), paths());
}

TEST_F(TitleLoginChainTest, AWarningIsShownUnlessItWasSentBeforeTheStoredReadTime) {
  // The boundary is inclusive: a warning sent in the same second as the stored read time is shown,
  // one sent a second earlier is not.
  const long readTime = now() - 100;
  const struct {
    long sentAt;
    bool shown;
  } cases[] = { { readTime, true }, { readTime - 1, false } };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.sentAt - readTime);
    CCUserDefault::sharedUserDefault()->setStringForKey("warningReadDatetime", std::to_string(readTime));
    m_server.setReply(kEntry, LoopbackReply::json(warningEntry(ZelvothTime::getAPIFormat(test.sentAt))));
    View view;
    TitleLoginChain chain(&view);
    chain.checkRegistAndAuth();
    run();
    EXPECT_EQ(test.shown ? 1u : 0u, view.warnings.size());
    // A shown warning holds the chain, so no closing timeline starts. A skipped one lets it run to
    // the end.
    EXPECT_EQ(test.shown ? 0 : 1, view.sceneOuts);
  }
}

TEST_F(TitleLoginChainTest, ClosingTheWarningStoresTheGameTimeAndGoesOn) {
  CCUserDefault::sharedUserDefault()->setStringForKey("warningReadDatetime", "");
  m_server.setReply(kEntry, LoopbackReply::json(warningEntry("2000-01-01T00:00:00")));
  m_chain.checkRegistAndAuth();
  run();
  ASSERT_EQ((std::vector<std::string>{ "警告です" }), m_view.warnings);
  // Moves the clock between showing and closing. The stored value can then only match if it is
  // taken at closing, not at opening and not from the sending date.
  m_clock->advance(42);
  const long closedAt = now();
  m_chain.warningClosed();
  run();
  EXPECT_EQ(std::to_string(closedAt), CCUserDefault::sharedUserDefault()->getStringForKey("warningReadDatetime", ""));
  // After the warning the chain resumes at the closing report and doesn't request the entry again.
  EXPECT_EQ((std::vector<std::string>{ kVersion, kEntry, kBehave }), paths());
  EXPECT_EQ(1, m_view.sceneOuts);
}

TEST_F(TitleLoginChainTest, AcceptingATransferTakesTheAccountRepairsReportsAndAuthorises) {
  Data::OResouceData* versions = Data::OtherDataManager::sharedManager()->getOResouceData();
  // Version 7 here and 5 below are markers. Both have to drop to 0, which shows that accepting an
  // account also resets the local data versions.
  versions->saveResourceVersion(Data::OResouceData::kImageResource, 7);
  CCUserDefault::sharedUserDefault()->setIntegerForKey("TalkRoomVersion", 5);
  // The offered session ends soon, so the chain renews it with the new account.
  m_server.setReply(kEntry, LoopbackReply::json(offerEntry(inSeconds(60))));
  m_chain.checkRegistAndAuth();
  run();
  ASSERT_EQ(1u, m_view.transferQuestions.size());
  m_chain.acceptTransfer();
  run();
  // The transfer is reported before the session is renewed. The offered session has 60 seconds
  // left, less than the 300 of the margin, so authorisation follows and its session id replaces
  // the offered one.
  EXPECT_EQ((std::vector<std::string>{ kVersion, kEntry, kShift, kAuth, kBehave }), paths());
  CCObject* type = bodyOf(kShift)->objectForKey(std::string("accountShiftResultType"));
  EXPECT_EQ(1, Work::WorkParameter::getIntFromCCObject(type, nullptr));
  // The renewal must already identify itself as the new account, not as the one being left.
  EXPECT_EQ("uuid-moved", apitest::textOf(bodyOf(kAuth), "userUuid"));
  EXPECT_EQ("sig-moved", apitest::textOf(bodyOf(kAuth), "signature"));
  EXPECT_EQ("777", m_java.secure("UserId"));
  EXPECT_EQ("session-auth", m_java.secure("SeesinId"));
  EXPECT_EQ(0, versions->getODLResourceVer(Data::OResouceData::kImageResource)->version);
  // The default of -1 tells a stored 0 apart from a value that was never written.
  EXPECT_EQ(0, CCUserDefault::sharedUserDefault()->getIntegerForKey("TalkRoomVersion", -1));
  EXPECT_EQ(1, m_view.sceneOuts);
  EXPECT_TRUE(m_view.warnings.empty());
}

TEST_F(TitleLoginChainTest, AFailedTransferReportPutsTheOwnAccountBack) {
  m_server.setReply(kEntry, LoopbackReply::json(offerEntry("2099-01-01T00:00:00")));
  m_chain.checkRegistAndAuth();
  run();
  // Switched to an error after the question has appeared, so that the earlier steps succeed and
  // just the report fails.
  m_server.setReply(kShift, LoopbackReply::error(500));
  m_chain.acceptTransfer();
  pump(9);
  // One first attempt and five repeats. Once they are used up, the earlier account is restored in
  // the secure store and the error leads back to the title.
  EXPECT_EQ(6u, m_server.sendCount(kShift));
  EXPECT_EQ("uuid-1", m_java.secure("UUID"));
  EXPECT_EQ("501", m_java.secure("UserId"));
  EXPECT_EQ("session-1", m_java.secure("SeesinId"));
  EXPECT_EQ(2, scenes()->getErrorNextSceneId());
}

TEST_F(TitleLoginChainTest, AnOfferWithAnEmptyPartSendsNothing) {
  // The empty uuid doesn't stop the question from being asked. The offer is turned down when it is
  // accepted.
  m_server.setReply(kEntry, LoopbackReply::json(offerEntry("2099-01-01T00:00:00", "")));
  m_chain.checkRegistAndAuth();
  run();
  ASSERT_EQ(1u, m_view.transferQuestions.size());
  m_server.clearLog();
  // The log recorder is shared, so it is emptied to make the count of one refer to this acceptance
  // alone.
  engine::LogRecorder::getInstance()->clear();
  m_chain.acceptTransfer();
  run();
  EXPECT_TRUE(paths().empty());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: 端末移行情報にNULLの要素があります"));
  EXPECT_EQ("uuid-1", m_java.secure("UUID"));
}

TEST_F(TitleLoginChainTest, DecliningReportsTwoAndGoesOn) {
  m_server.setReply(kEntry, LoopbackReply::json(offerEntry("2099-01-01T00:00:00")));
  m_chain.checkRegistAndAuth();
  run();
  m_chain.declineTransfer();
  run();
  // Declining keeps the own account and its session, so the closing report follows without
  // authorisation.
  EXPECT_EQ((std::vector<std::string>{ kVersion, kEntry, kShift, kBehave }), paths());
  EXPECT_EQ(2, Work::WorkParameter::getIntFromCCObject(bodyOf(kShift)->objectForKey(std::string("accountShiftResultType")),
                                                       nullptr));
  EXPECT_EQ("uuid-1", m_java.secure("UUID"));
  // The same reply carried a warning, and nobody closes one here. Reaching the closing timeline
  // shows that it didn't hold the chain.
  EXPECT_EQ(1, m_view.sceneOuts);
}

TEST_F(TitleLoginChainTest, ARepairBeforeAnyVersionCheckAsksTheVersionFirst) {
  CCUserDefault::sharedUserDefault()->setIntegerForKey("TalkRoomVersion", 5);
  m_chain.requestRepair();
  // The repair doesn't leave the scene at once. It waits for the version reply, and that is the
  // only request it makes.
  EXPECT_NE(300, scenes()->getNextSceneId());
  run();
  EXPECT_EQ((std::vector<std::string>{ kVersion }), paths());
  EXPECT_EQ(300, scenes()->getNextSceneId());
  EXPECT_EQ(0, CCUserDefault::sharedUserDefault()->getIntegerForKey("TalkRoomVersion", -1));
}

TEST_F(TitleLoginChainTest, LeavingWithMismatchingDataRepairsOnlyWhenTheServerAsks) {
  const struct {
    const char* name;
    const char* fixFlag;  // null: no such configuration row
    bool repaired;
  } cases[] = { { "no row", nullptr, false }, { "flag 0", "0", false } };
  // The order matters: a configuration row stays set once written, so the case without a row has
  // to come first.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.fixFlag) {
      MConfig row;
      std::strncpy(row.configKeyType, "DATA_MISMATCH_FIX_FLAG", sizeof(row.configKeyType) - 1);
      std::strncpy(row.value, test.fixFlag, sizeof(row.value) - 1);
      Data::CommonDataWork::setMConfig(row);
    }
    CCUserDefault::sharedUserDefault()->setIntegerForKey("TalkRoomVersion", 5);
    // Set in each round, because leaving the title clears it whether or not a repair takes place.
    Data::GameDataManager::sharedManager()->m_titleDataMismatch = true;
    m_chain.sceneOutCompleted();
    EXPECT_FALSE(Data::GameDataManager::sharedManager()->m_titleDataMismatch);
    EXPECT_EQ(300, scenes()->getNextSceneId());
    // Without a repair the marker 5 stays in place.
    EXPECT_EQ(test.repaired ? 0 : 5, CCUserDefault::sharedUserDefault()->getIntegerForKey("TalkRoomVersion", -1));
  }
}

TEST_F(TitleLoginChainTest, LeavingWithMismatchingDataRepairsWhenTheServerAsksForIt) {
  MConfig row;
  std::strncpy(row.configKeyType, "DATA_MISMATCH_FIX_FLAG", sizeof(row.configKeyType) - 1);
  // A value of "1" is the server's request for the repair; "0" or an absent row means none.
  std::strncpy(row.value, "1", sizeof(row.value) - 1);
  Data::CommonDataWork::setMConfig(row);
  CCUserDefault::sharedUserDefault()->setIntegerForKey("TalkRoomVersion", 5);
  Data::GameDataManager::sharedManager()->m_titleDataMismatch = true;
  m_chain.sceneOutCompleted();
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->m_titleDataMismatch);
  EXPECT_EQ(300, scenes()->getNextSceneId());
  // Checked with no requests run in between, so this repair happens within sceneOutCompleted
  // itself, unlike the one that first asks for the version.
  EXPECT_EQ(0, CCUserDefault::sharedUserDefault()->getIntegerForKey("TalkRoomVersion", -1));
}

}  // namespace
