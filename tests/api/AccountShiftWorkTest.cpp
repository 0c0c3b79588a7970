// @file The account-transfer service over loopback: issued codes, accepted and refused codes, incomplete accounts, retries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/AccountShiftWork.h"
#include "Classes/Work/AccountShiftWorkDelegate.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::codeReply;
using apitest::leaked;
using apitest::okReply;
using testsupport::LoopbackReply;

// Drives AccountShiftWork against a loopback server and watches three places: the panel's
// callbacks, the faked secure store and the user defaults. A test sets the reply for a path, sends
// a request and pumps; only then are the answers there to check. The fixture starts with known
// credentials and a known TalkRoomVersion, so an accepted transfer shows as a change and a refused
// one as no change. Loops over several replies share one panel, so they clear what it recorded
// before each pass.
constexpr int kGetCode = 195;
constexpr int kSendCode = 196;

const char* const kAccount =
    "\"userAccountShift\":{\"userUuid\":\"UUID-MOVED\",\"signature\":\"SIG-MOVED\",\"userId\":4242,"
    "\"sessionId\":\"SESSION-MOVED\",\"expireDatetime\":\"2038-01-01T00:00:00\",\"name\":\"ミナ\"}";

// Records the callbacks in order of arrival. For an accepted account it also reads the store and
// the defaults inside the callback, since checks made after pumping could not tell whether storing
// came before or after the call.
struct Panel : Work::AccountShiftWorkDelegate {
  std::vector<Work::ApiGetCode> codes;
  std::vector<Work::ApiSendCode> accounts;
  std::vector<std::pair<int, std::string>> errors;
  // What the secure store held when the panel heard of the accepted account.
  std::string storedUserIdAtCallback;
  // Starts at -1, which is also the fallback for a missing key, so the expected 0 can only come
  // from a value really stored as 0.
  int talkRoomVersionAtCallback { -1 };
  // Must be set before an account can arrive: calling an empty std::function throws.
  std::function<std::string()> storedUserId;

  void callbackGetCode(Work::ApiGetCode code) override { codes.push_back(code); }
  void callbackSendCode(Work::ApiSendCode account) override {
    accounts.push_back(account);
    storedUserIdAtCallback = storedUserId();
    talkRoomVersionAtCallback = CCUserDefault::sharedUserDefault()->getIntegerForKey("TalkRoomVersion", -1);
  }
  void callbackAccontShiftError(int status, std::string message) override { errors.emplace_back(status, message); }
};

class AccountShiftWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The title: the pre-call gate asks for no data update there.
    setScene(2);
    m_panel.storedUserId = [this] { return m_java.secure("UserId"); };
    m_work.delegate = &m_panel;
    // Any value but 0 would do: acceptance must turn it into 0, and a refusal must leave the 12
    // alone.
    CCUserDefault::sharedUserDefault()->setIntegerForKey("TalkRoomVersion", 12);
  }
  // These are the values ApiTest::SetUp stores, so the two lists must be changed together.
  void expectOwnCredentials() {
    EXPECT_EQ("uuid-1", m_java.secure("UUID"));
    EXPECT_EQ("signature-1", m_java.secure("Signature"));
    EXPECT_EQ("501", m_java.secure("UserId"));
    EXPECT_EQ("session-1", m_java.secure("SeesinId"));
    EXPECT_EQ("2036-12-31T00:00:00", m_java.secure("ExpireDate"));
  }
  size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  Panel m_panel;
  Work::AccountShiftWork m_work;
};

TEST_F(AccountShiftWorkTest, AnIssuedCodeReachesThePanel) {
  m_server.setReply(pathOf(kGetCode), LoopbackReply::json(okReply(
      "\"accountShiftCode\":\"CODE-SECRET\",\"expireDatetime\":\"2020-01-08T12:34:56\"")));
  m_work.ApiRequestGetCode();
  pump();
  ASSERT_EQ(1u, m_panel.codes.size());
  EXPECT_EQ("CODE-SECRET", m_panel.codes[0].accountShiftCode);
  EXPECT_STREQ("2020-01-08T12:34:56", m_panel.codes[0].expireDatetime);
  // The code belongs to the answer only; the request must not carry such a key.
  EXPECT_EQ(nullptr, bodyOf(pathOf(kGetCode))->objectForKey(std::string("accountShiftCode")));
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());
  EXPECT_FALSE(leaked("CODE-SECRET"));
}

TEST_F(AccountShiftWorkTest, AnAcceptedCodeStoresTheAccountBeforeThePanelHears) {
  m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "sendLtv", "(ILjava/lang/String;)V");
  // Both statuses count as accepted and must have the same effects.
  for (int status : { 0, 23905 }) {
    SCOPED_TRACE(status);
    // Puts the old account back, otherwise the second pass would find the moved credentials left
    // by the first and succeed without storing anything.
    setCredentials("uuid-1", "signature-1", "501", "session-1", "2036-12-31T00:00:00");
    CCUserDefault::sharedUserDefault()->setIntegerForKey("TalkRoomVersion", 12);
    m_panel.accounts.clear();
    // bodyOf reads the first logged request by default, so the log has to start empty for each
    // status.
    m_server.clearLog();
    m_server.setReply(pathOf(kSendCode), LoopbackReply::json(codeReply(status, kAccount)));
    m_work.ApiRequestSendCode("ABCD1234");
    pump();
    CCDictionary* body = bodyOf(pathOf(kSendCode));
    ASSERT_NE(nullptr, body);
    EXPECT_EQ("ABCD1234", apitest::textOf(body, "accountShiftCode"));
    EXPECT_EQ("object", apitest::kindOf(body->objectForKey(std::string("deviceInfo"))));
    ASSERT_EQ(1u, m_panel.accounts.size());
    EXPECT_EQ("ミナ", m_panel.accounts[0].userAccountShift.name);
    // The reply holds the number 4242; the secure store holds it as text, and already does so when
    // the panel is called.
    EXPECT_EQ("4242", m_panel.storedUserIdAtCallback);
    EXPECT_EQ(0, m_panel.talkRoomVersionAtCallback);
    EXPECT_EQ("UUID-MOVED", m_java.secure("UUID"));
    EXPECT_EQ("SIG-MOVED", m_java.secure("Signature"));
    EXPECT_EQ("4242", m_java.secure("UserId"));
    EXPECT_EQ("SESSION-MOVED", m_java.secure("SeesinId"));
    EXPECT_EQ("2038-01-01T00:00:00", m_java.secure("ExpireDate"));
    EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("3419", false));
  }
  const std::vector<testsupport::JavaCall> reports = m_java.recorder().callsTo("sendLtv");
  // The Java recorder is not cleared in the loop, so one report for each of the two accepted
  // statuses adds up to 2.
  ASSERT_EQ(2u, reports.size());
  EXPECT_EQ(3419, reports[0].arguments.at(0).asInt());
  EXPECT_EQ("4242", reports[0].arguments.at(1).asString());
  for (const char* secret : { "ABCD1234", "UUID-MOVED", "SIG-MOVED", "SESSION-MOVED" }) {
    SCOPED_TRACE(secret);
    EXPECT_FALSE(leaked(secret));
  }
}

TEST_F(AccountShiftWorkTest, RefusalsReachThePanelWithTheServersMessageAndStoreNothing) {
  for (int status : { 23903, 23904, 23906, 23907, 23908 }) {
    SCOPED_TRACE(status);
    m_panel.errors.clear();
    // The refusal carries a complete account on purpose: only the status can be the reason that
    // nothing is stored.
    m_server.setReply(pathOf(kSendCode),
                      LoopbackReply::json(codeReply(status, std::string("\"errorMessage\":\"コードが違います\",") + kAccount)));
    m_work.ApiRequestSendCode("ABCD1234");
    pump();
    ASSERT_EQ(1u, m_panel.errors.size());
    EXPECT_EQ(status, m_panel.errors[0].first);
    EXPECT_EQ("コードが違います", m_panel.errors[0].second);
    // No pass clears accounts, so one accepted by an earlier status would still fail here.
    EXPECT_TRUE(m_panel.accounts.empty());
    expectOwnCredentials();
    EXPECT_EQ(12, CCUserDefault::sharedUserDefault()->getIntegerForKey("TalkRoomVersion", -1));
  }
}

// An accepted answer that lacks part of the account is refused instead of overwriting this
// device's credentials with empty ones.
TEST_F(AccountShiftWorkTest, AnAcceptedAnswerWithoutTheWholeAccountStoresNothing) {
  // The first four lack userUuid, signature, sessionId and expireDatetime in turn, the fifth has a
  // userId of 0, and the last has no account object at all. One fault in each entry shows that
  // every field is checked by itself.
  const char* const incomplete[] = {
    "\"userAccountShift\":{\"signature\":\"S\",\"userId\":4,\"sessionId\":\"s\",\"expireDatetime\":\"2038-01-01T00:00:00\"}",
    "\"userAccountShift\":{\"userUuid\":\"U\",\"userId\":4,\"sessionId\":\"s\",\"expireDatetime\":\"2038-01-01T00:00:00\"}",
    "\"userAccountShift\":{\"userUuid\":\"U\",\"signature\":\"S\",\"userId\":4,\"expireDatetime\":\"2038-01-01T00:00:00\"}",
    "\"userAccountShift\":{\"userUuid\":\"U\",\"signature\":\"S\",\"userId\":4,\"sessionId\":\"s\"}",
    "\"userAccountShift\":{\"userUuid\":\"U\",\"signature\":\"S\",\"userId\":0,\"sessionId\":\"s\",\"expireDatetime\":\"2038-01-01T00:00:00\"}",
    "\"other\":1",
  };
  for (const char* account : incomplete) {
    SCOPED_TRACE(account);
    m_panel.errors.clear();
    // Keeps the count of the assert message below to this pass; without it the second entry would
    // already find two.
    engine::LogRecorder::getInstance()->clear();
    m_server.setReply(pathOf(kSendCode),
                      LoopbackReply::json(okReply(std::string("\"errorMessage\":\"m\",") + account)));
    m_work.ApiRequestSendCode("ABCD1234");
    pump();
    EXPECT_EQ(1u, logged("Assert failed: 端末移行情報にNULLの要素があります"));
    ASSERT_EQ(1u, m_panel.errors.size());
    // The error callback passes on the server's status, which is 0 here, so a 0 in it does not
    // mean success.
    EXPECT_EQ(0, m_panel.errors[0].first);
    EXPECT_EQ("m", m_panel.errors[0].second);
    EXPECT_TRUE(m_panel.accounts.empty());
    expectOwnCredentials();
    // The accepted case sets this flag, so it must stay unset when the account is incomplete.
    EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("3419", false));
  }
}

TEST_F(AccountShiftWorkTest, SixTransportFailuresInARowReturnToTheTitle) {
  m_server.setReply(pathOf(kSendCode), LoopbackReply::error(500));
  m_work.ApiRequestSendCode("ABCD1234");
  // Six sends are the first try and five retries. Nine rounds run past the sixth, giving a seventh
  // the chance to be sent and counted.
  pump(9);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kSendCode)));
  for (size_t index = 0; index < 6; ++index) {
    EXPECT_EQ("ABCD1234", apitest::textOf(bodyOf(pathOf(kSendCode), index), "accountShiftCode")) << "the same code again";
  }
  EXPECT_EQ(1u, logged("SceneManager: error popup [] 通信エラーが発生しました。タイトル画面へ戻ります"));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  // The count starts afresh once the work gives up, so a later request has its full number of
  // tries.
  EXPECT_EQ(0, m_work.getRetryCount());
  // Giving up is reported by the scene manager's popup, not through the panel.
  EXPECT_TRUE(m_panel.errors.empty());
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());
  expectOwnCredentials();
}

}  // namespace
