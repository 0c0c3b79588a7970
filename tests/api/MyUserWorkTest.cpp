// @file The account work object over loopback: retries up to the title, replies that are not JSON, registration secrets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiInformation.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::leaked;
using apitest::okReply;
using testsupport::LoopbackReply;

// Plays scripted loopback replies to MyUserWork and checks what was sent, which callback ran and
// what was stored. The fixture ties one counting Caller to the callbacks, and a test then sets the
// reply for a path, starts a request and pumps until the outcome has arrived. Replies have to be
// in place before the request starts, and counters, sent bodies and the secure store are read only
// after the pump. The account shift tests at the end reuse this fixture and add a saved and an
// offered set of credentials.
constexpr int kAuth = 152;
constexpr int kRegist = 153;
constexpr int kVersion = 154;
constexpr int kEntryGet = 155;
constexpr int kBehave = 157;

// One counter per callback, so a test sees both that the right one ran and that it ran once. The
// entry data passed to onEntry is dropped.
struct Caller : Work::MyUserWorkCallBack {
  int success { 0 };
  int regist { 0 };
  int version { 0 };
  int entries { 0 };
  int behave { 0 };
  void onSuccess() { ++success; }
  void onRegist() { ++regist; }
  void onVersion() { ++version; }
  void onEntry(Work::APIEntryGet) { ++entries; }
  void onBehave() { ++behave; }
};

class MyUserWorkTest : public apitest::ApiTest {
 protected:
  // The base fixture is set up first, then each callback of m_work gets its own Caller method; a
  // shared method would hide a reply that reached the wrong callback.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    m_work.SetCallback(&m_caller, Work::myuserwork_selector(&Caller::onSuccess));
    m_work.SetRegistCallback(&m_caller, Work::myuserwork_selector(&Caller::onRegist));
    m_work.SetVersionCallback(&m_caller, Work::myuserwork_selector(&Caller::onVersion));
    m_work.SetUserCheckCallback(&m_caller, Work::myuserworkentry_selector(&Caller::onEntry));
    m_work.setUserBehaveCallback(&m_caller, Work::myuserwork_selector(&Caller::onBehave));
  }
  SceneManager* scenes() { return SceneManager::getInstance(); }
  // Counts over everything recorded since the recorder was last cleared, so a test that expects
  // one popup per pass has to clear it in between.
  size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  // Declared before m_work and so destroyed after it: the work is given the address of this object
  // and must not outlive it.
  Caller m_caller;
  Work::MyUserWork m_work;
};

// Every failing reply kind is tried six times in all, then the player goes to the title with
// the fixed message; nothing is sent after that.
TEST_F(MyUserWorkTest, SixTriesThenTheTitle) {
  struct Case {
    const char* name;
    LoopbackReply reply;
  };
  const Case cases[] = {
    { "HTTP error", LoopbackReply::error(500) },
    { "dropped connection", LoopbackReply::dropped() },
    { "a page instead of JSON", LoopbackReply::html("<html>maintenance</html>") },
    { "broken JSON", LoopbackReply::badJson() },
    { "an empty body", LoopbackReply::json("") },
    { "a truncated gzip body", LoopbackReply::truncatedGzip(okReply()) },
    { "a JSON array", LoopbackReply::json("[1,2]") },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new work per case starts with a fresh retry counter; the shared m_work would carry the six
    // failures of one case into the next. It needs only the callback whose counter is checked.
    Work::MyUserWork work;
    work.SetUserCheckCallback(&m_caller, Work::myuserworkentry_selector(&Caller::onEntry));
    // Without this the sends would add up over the cases, and the second one would see 12 instead
    // of 6.
    m_server.clearLog();
    m_server.setReply(pathOf(kEntryGet), test.reply);
    engine::LogRecorder::getInstance()->clear();
    work.ApiRequestUserCheck();
    // Eight is more than the six sends expected, which leaves room for a seventh to show up in the
    // count.
    pump(8);
    EXPECT_EQ(6u, m_server.sendCount(pathOf(kEntryGet)));
    // The first send counts too: six failed sends leave 6 here, not 5.
    EXPECT_EQ(6, work.getRetryCount());
    EXPECT_EQ(2, scenes()->getErrorNextSceneId());
    EXPECT_EQ(1u, logged("SceneManager: error popup [] 通信エラーが発生しました。タイトル画面へ戻ります"));
    // Zero means that every failed try also hid the indicator it had shown.
    EXPECT_EQ(0, scenes()->getIndicatorCount());
    EXPECT_EQ(0, m_caller.entries);
  }
}

TEST_F(MyUserWorkTest, ASuccessAfterFailuresResetsTheCounter) {
  // Queued replies are used up one per send, in this order, while setReply gives the same answer
  // to every send. Two different failures come first, then a valid compressed body.
  m_server.queueReply(pathOf(kEntryGet), LoopbackReply::error(503));
  m_server.queueReply(pathOf(kEntryGet), LoopbackReply::html("<html/>"));
  m_server.queueReply(pathOf(kEntryGet), LoopbackReply::gzip(okReply()));
  m_work.ApiRequestUserCheck();
  pump(4);
  EXPECT_EQ(3u, m_server.sendCount(pathOf(kEntryGet)));
  EXPECT_EQ(1, m_caller.entries);
  // The counter had reached 2 by the third send; the success puts it back to 0, so a later request
  // starts with all its tries.
  EXPECT_EQ(0, m_work.getRetryCount());
  EXPECT_EQ(0, scenes()->getIndicatorCount()) << "each send shows the indicator once and its outcome hides it";
}

TEST_F(MyUserWorkTest, AuthorisationGivesUpWithItsOwnMessage) {
  m_server.setReply(pathOf(kAuth), LoopbackReply::error(500));
  m_work.ApiRequestAuth();
  pump(8);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kAuth)));
  // The number of tries is the same as for the user check, but the popup text differs, so the
  // message belongs to the kind of request.
  EXPECT_EQ(1u, logged("SceneManager: error popup [] 認証に失敗しました。タイトル画面へ戻ります"));
  EXPECT_EQ(0, m_caller.success);
}

TEST_F(MyUserWorkTest, AuthorisationStoresTheNewSession) {
  m_server.setReply(pathOf(kAuth), LoopbackReply::json(okReply(
                                        "\"sessionId\":\"session-9\",\"expireDate\":\"2030-01-01T00:00:00\"")));
  m_work.ApiRequestAuth();
  pump();
  CCDictionary* body = bodyOf(pathOf(kAuth));
  // The request identifies the player by the UUID and signature already held in the secure store,
  // not by the old session.
  EXPECT_EQ("uuid-1", apitest::textOf(body, "userUuid"));
  EXPECT_EQ("signature-1", apitest::textOf(body, "signature"));
  EXPECT_EQ(1, m_caller.success);
  // Key names must match the store letter for letter, and the session is kept under this spelling.
  // Looking it up under another one would find nothing.
  EXPECT_EQ("session-9", m_java.secure("SeesinId"));
  EXPECT_EQ("2030-01-01T00:00:00", m_java.secure("ExpireDate"));
}

TEST_F(MyUserWorkTest, RegistrationStoresTheCredentialsOnlyInTheSecureStore) {
  // Registration runs on the title, where the gate asks for no session.
  setScene(2);
  // needRegistUser is true only once the fixture's credentials are gone, so this has to come
  // before the check below.
  clearCredentials();
  // Makes the Java method known to the recorder: a static method taking an int and a string and
  // returning nothing. The calls are read back after the reply has been handled.
  m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "sendLtv", "(ILjava/lang/String;)V");
  EXPECT_TRUE(Work::MyUserWork::needRegistUser());
  // The two expiry keys carry different dates, 2029 and 2030, so the stored value tells which of
  // them was used.
  m_server.setReply(pathOf(kRegist), LoopbackReply::gzip(okReply(
      "\"userId\":9001,\"signature\":\"SIG-SECRET-123\",\"sessionId\":\"SESSION-SECRET-456\","
      "\"expireDate\":\"2029-01-01T00:00:00\",\"expireDatetime\":\"2030-02-02T00:00:00\","
      "\"userUuid\":\"UUID-SECRET-789\",\"token\":\"TOKEN-SECRET-000\",\"isRegistered\":false")));
  m_work.ApiRequestRegistUser();
  pump();
  EXPECT_EQ(1, m_caller.regist);
  EXPECT_EQ("9001", m_java.secure("UserId"));
  EXPECT_EQ("SIG-SECRET-123", m_java.secure("Signature"));
  EXPECT_EQ("SESSION-SECRET-456", m_java.secure("SeesinId"));
  EXPECT_EQ("2030-02-02T00:00:00", m_java.secure("ExpireDate")) << "the later key wins";
  EXPECT_EQ("UUID-SECRET-789", m_java.secure("UUID"));
  // The token is the one value here that is looked up in the game data manager rather than in the
  // secure store.
  EXPECT_EQ("TOKEN-SECRET-000", Data::GameDataManager::sharedManager()->getTokenText());
  EXPECT_FALSE(Work::MyUserWork::needRegistUser());
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("3419", false)) << "reported once per installation";
  const std::vector<testsupport::JavaCall> reports = m_java.recorder().callsTo("sendLtv");
  // Stops the test if there is no report, since the next lines index the first one.
  ASSERT_EQ(1u, reports.size());
  EXPECT_EQ(3419, reports[0].arguments.at(0).asInt());
  EXPECT_EQ("9001", reports[0].arguments.at(1).asString());

  // The user id is left out of this list because it goes out in the report checked above.
  for (const char* secret : { "SIG-SECRET-123", "SESSION-SECRET-456", "UUID-SECRET-789", "TOKEN-SECRET-000" }) {
    SCOPED_TRACE(secret);
    EXPECT_FALSE(leaked(secret));
  }
  // The body carried the common parameters of an unregistered player.
  EXPECT_EQ("12345", apitest::textOf(bodyOf(pathOf(kRegist)), "userId"));
}

TEST_F(MyUserWorkTest, ARefusedRegistrationStoresNothing) {
  setScene(2);
  clearCredentials();
  // The refusal carries a signature on purpose: an empty store afterwards shows that the result
  // code is looked at before any field is kept.
  m_server.setReply(pathOf(kRegist), LoopbackReply::json(apitest::codeReply(20002, "\"signature\":\"S\"")));
  m_work.ApiRequestRegistUser();
  pump();
  // A refusal by result code is a final answer, sent once, unlike the broken replies that are
  // tried six times.
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kRegist)));
  EXPECT_EQ(0, m_caller.regist);
  EXPECT_EQ("", m_java.secure("Signature"));
}

TEST_F(MyUserWorkTest, VersionReplyWithoutStatusCountsAsStatusOne) {
  // The first reply has no status and must reach the version callback; the second has status 4 and
  // must not, so the counter stays at 1.
  m_server.queueReply(pathOf(kVersion), LoopbackReply::json("{}"));
  m_server.queueReply(pathOf(kVersion), LoopbackReply::json("{\"versionStatus\":4,\"updateTitle\":\"t\"}"));
  m_work.ApiRequestVersion();
  pump();
  EXPECT_EQ(1, m_caller.version);
  CCDictionary* body = bodyOf(pathOf(kVersion));
  // The comparison covers the whole key list and its order, so one extra parameter in the version
  // request fails it.
  EXPECT_EQ((std::vector<std::string>{ "os", "appVersion" }), apitest::keysOf(body));
  m_work.ApiRequestVersion();
  pump();
  EXPECT_EQ(1, m_caller.version) << "the forced update takes the screen instead";
  EXPECT_TRUE(Data::GameDataManager::sharedManager()->isForceUpdate());
}

TEST_F(MyUserWorkTest, BehaviourReportSendsTheCallersRecordsAgainOnRetry) {
  m_server.queueReply(pathOf(kBehave), LoopbackReply::error(500));
  m_server.queueReply(pathOf(kBehave), LoopbackReply::json(okReply()));
  CCDictionary* record = CCDictionary::create();
  record->setObject(ccs("open"), "action");
  // The null pointer ends the argument list of create; the array holds the single record.
  m_work.ApiRequestUserBehave(CCArray::create(record, nullptr));
  pump(3);
  EXPECT_EQ(1, m_caller.behave);
  ASSERT_EQ(2u, m_server.sendCount(pathOf(kBehave)));
  // Looks at both bodies, the failed send and the retry, because a retry that lost the records
  // would still get a success reply.
  for (size_t index = 0; index < 2; ++index) {
    auto* list = dynamic_cast<CCArray*>(bodyOf(pathOf(kBehave), index)->objectForKey(std::string("dataList")));
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(1u, list->count());
    EXPECT_EQ("open", apitest::textOf(dynamic_cast<CCDictionary*>(list->objectAtIndex(0)), "action"));
  }
}

}  // namespace

namespace {

// Passed to pathOf like the API numbers at the top.
constexpr int kAccountShiftResult = 156;

// Inherits the callbacks and m_work of the fixture above and runs on scene 2, the title.
class AccountShiftReportTest : public MyUserWorkTest {
 protected:
  void SetUp() override {
    MyUserWorkTest::SetUp();
    setScene(2);
  }
  // The device holds the offered account, after keeping its own.
  void takeOfferedAccount() {
    // The order matters: saving after the switch would keep the offered account, and a failure
    // could no longer bring the player's own one back.
    m_work.saveCredentials();
    setCredentials("uuid-new", "signature-new", "777", "session-new", "2037-01-01T00:00:00");
  }
  // These are the values the base fixture put in the store, so all five must return together; a
  // mix of two accounts would fail here.
  void expectOwnAccount() {
    EXPECT_EQ("uuid-1", m_java.secure("UUID"));
    EXPECT_EQ("signature-1", m_java.secure("Signature"));
    EXPECT_EQ("501", m_java.secure("UserId"));
    EXPECT_EQ("session-1", m_java.secure("SeesinId"));
    EXPECT_EQ("2036-12-31T00:00:00", m_java.secure("ExpireDate"));
  }
};

TEST_F(AccountShiftReportTest, TheAnswerIsSentAndSuccessReachesTheUserCheckCallback) {
  for (int type : { 1, 2 }) {
    SCOPED_TRACE(type);
    m_server.clearLog();
    m_server.setReply(pathOf(kAccountShiftResult), LoopbackReply::json(okReply()));
    // The Caller lives through both passes and its counter keeps growing, so each pass compares
    // with the value before its own request.
    const int before = m_caller.entries;
    m_work.ApiRequestAccountShift(type);
    pump();
    ASSERT_EQ(1u, m_server.sendCount(pathOf(kAccountShiftResult)));
    CCObject* sent = bodyOf(pathOf(kAccountShiftResult))->objectForKey(std::string("accountShiftResultType"));
    // Checked apart from the value, because the type has to travel as a JSON number and not as
    // text.
    EXPECT_EQ("number", apitest::kindOf(sent));
    EXPECT_EQ(type, Work::WorkParameter::getIntFromCCObject(sent, nullptr));
    EXPECT_EQ(before + 1, m_caller.entries);
  }
}

TEST_F(AccountShiftReportTest, RunningOutOfRetriesPutsTheSavedCredentialsBack) {
  takeOfferedAccount();
  m_server.setReply(pathOf(kAccountShiftResult), LoopbackReply::error(500));
  m_work.ApiRequestAccountShift(1);
  pump(8);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kAccountShiftResult)));
  EXPECT_EQ(1u, logged("SceneManager: error popup [] 通信エラーが発生しました。タイトル画面へ戻ります"));
  EXPECT_EQ(0, m_caller.entries);
  expectOwnAccount();
  // Covers secrets of both accounts, since the restore handles the old ones as well as the new.
  for (const char* secret : { "signature-new", "session-new", "uuid-new", "signature-1", "session-1" }) {
    SCOPED_TRACE(secret);
    EXPECT_FALSE(leaked(secret));
  }
}

TEST_F(AccountShiftReportTest, WithoutCredentialsNothingIsSentAndTheOwnAccountComesBack) {
  m_work.saveCredentials();
  clearCredentials();
  m_work.ApiRequestAccountShift(1);
  pump();
  // No send takes place, yet the failure path still runs in full: the title is the next scene and
  // the saved account is put back.
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kAccountShiftResult)));
  EXPECT_EQ(2, scenes()->getErrorNextSceneId());
  expectOwnAccount();
}

}  // namespace
