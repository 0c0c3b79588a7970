// @file The connection: request kinds it refuses, the body it sends, which reply reaches the owner, and the gate's session renewal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/DownLoadWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "platform/OSPluginManager.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::okReply;
using apitest::textOf;
using Network::ApiConnect;
using Network::CCHttpNetwork;
using testsupport::LoopbackReply;

constexpr int kMyPageTop = 173;  // "/mypage/top2"
constexpr int kMyData = 158;     // "/mydata/get2"

// A work object as the connection sees it.
struct Owner : Network::ApiConnectCallback {
  std::vector<std::string> replies;
  std::vector<int> errors;
  int plainCalls { 0 };
  ApiConnect* toDestroy { nullptr };

  // Can delete the connection that is calling it, which is the case one test needs. The pointer is
  // emptied after the delete, so another call would not delete the same object twice.
  void onPlain() {
    ++plainCalls;
    if (toDestroy) {
      delete toDestroy;
      toDestroy = nullptr;
    }
  }
  // Copies the text out of the pointer, so the recorded replies don't depend on how long the
  // connection keeps its string.
  void onReply(std::string* text) { replies.push_back(*text); }
  void onError(int code, CCDictionary*) { errors.push_back(code); }
};

class ConnectionTest : public apitest::ApiTest {
 protected:
  // Sets only the text and error members. The member without arguments is registered separately
  // through SetCallback by the tests that need it.
  void listen(ApiConnect& connect) {
    connect.SetCallbackData(&m_owner, Network::apiconnectdata_selector(&Owner::onReply),
                            Network::apiconnecterror_selector(&Owner::onError));
  }
  // As a fixture member, the owner outlives every connection made inside a test body. A reply that
  // wrongly arrived late would be recorded here and fail the test, rather than write to a dead
  // object.
  Owner m_owner;
};

TEST_F(ConnectionTest, KindsOutsideTheRangeSendNothing) {
  ApiConnect connect;
  listen(connect);
  // The values lie below 100, well above it and below zero. One connection is used for all three,
  // so a refused kind must leave no trace that disturbs the next.
  for (int kind : { 99, 405, -1 }) {
    SCOPED_TRACE(kind);
    engine::LogRecorder::getInstance()->clear();
    connect.RequestNetwork(kind, CCHttpNetwork::kHttpContentGzipText, true);
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: apiType 想定外の値"));
    // 100 is the kind a connection holds when it has no request; Delete() brings it back to the
    // same value. A refused kind is therefore not kept.
    EXPECT_EQ(100, connect.getApiType());
    EXPECT_EQ(nullptr, connect.getApiWork());
  }
  pump();
  EXPECT_EQ(0u, m_server.requestCount());
}

TEST_F(ConnectionTest, ABodyNeverSetSendsTheCommonParametersAlone) {
  m_server.setReply(pathOf(kMyPageTop), LoopbackReply::json(okReply()));
  ApiConnect connect;
  listen(connect);
  connect.RequestNetwork(kMyPageTop, CCHttpNetwork::kHttpContentGzipText, true);
  pump();
  CCDictionary* body = bodyOf(pathOf(kMyPageTop));
  ASSERT_NE(nullptr, body);
  // SetRequestDictionary was never called, so all nine members were added by the connection
  // itself. A new common parameter would change this number.
  EXPECT_EQ(9u, body->count());
  EXPECT_EQ("501", textOf(body, "userId"));
  EXPECT_EQ((std::vector<std::string>{ okReply() }), m_owner.replies);
}

TEST_F(ConnectionTest, WithTheSendBodyFlagOffTheBodyStaysHome) {
  m_server.setReply(pathOf(kMyPageTop), LoopbackReply::json(okReply()));
  ApiConnect connect;
  listen(connect);
  connect.SetRequestDictionary("{\"a\":1}");
  // The last argument is the send-body flag. The request still goes out with it off, but the
  // dictionary set above is left behind and the server receives an empty body.
  connect.RequestNetwork(kMyPageTop, CCHttpNetwork::kHttpContentGzipText, false);
  pump();
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kMyPageTop)));
  EXPECT_EQ("", m_server.requestsTo(pathOf(kMyPageTop))[0].body);
}

TEST_F(ConnectionTest, TheUrlOverrideReplacesTheKindsUrl) {
  m_server.setReply("/elsewhere/", LoopbackReply::json("{}"));
  ApiConnect connect;
  listen(connect);
  connect.setRequestUrl(m_server.url("/elsewhere/").c_str());
  connect.RequestNetwork(kMyPageTop, CCHttpNetwork::kHttpContentGzipText, true);
  pump();
  EXPECT_EQ(1u, m_server.sendCount("/elsewhere/"));
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kMyPageTop)));
}

TEST_F(ConnectionTest, ASecondSendBeforeTheReplyDeliversOnlyTheSecond) {
  // The first reply is held back for 0.3 seconds so that the second send is made while the first
  // is still open. Without the delay the order of the two replies would be left to chance.
  m_server.setReply(pathOf(kMyPageTop), LoopbackReply::slow(0.3, LoopbackReply::json("{\"first\":1}")));
  m_server.setReply(pathOf(kMyData), LoopbackReply::json("{\"second\":2}"));
  ApiConnect connect;
  listen(connect);
  connect.RequestNetwork(kMyPageTop, CCHttpNetwork::kHttpContentGzipText, true);
  connect.RequestNetwork(kMyData, CCHttpNetwork::kHttpContentGzipText, true);
  // Both transfers are given time to finish before the check, so the first reply is absent because
  // it was dropped, not because it was still on its way.
  pump(2);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kMyPageTop)));
  EXPECT_EQ((std::vector<std::string>{ "{\"second\":2}" }), m_owner.replies);
}

TEST_F(ConnectionTest, RepliesOfAnEndedConnectionReachNobody) {
  m_server.setReply(pathOf(kMyPageTop), LoopbackReply::json("{}"));
  m_server.setReply(pathOf(kMyData), LoopbackReply::error(500));
  {
    // The block ends this connection through its destructor while its request is open. The second
    // connection below is ended by Delete() instead and stays usable as an object, so both ways of
    // ending are covered.
    ApiConnect connect;
    listen(connect);
    connect.RequestNetwork(kMyPageTop, CCHttpNetwork::kHttpContentGzipText, true);
  }
  ApiConnect reset;
  listen(reset);
  reset.RequestNetwork(kMyData, CCHttpNetwork::kHttpContentGzipText, true);
  reset.Delete();
  EXPECT_EQ(100, reset.getApiType());
  pump(2);
  EXPECT_TRUE(m_owner.replies.empty());
  EXPECT_TRUE(m_owner.errors.empty());
}

TEST_F(ConnectionTest, PagesAndErrorsReachTheirMembers) {
  m_server.setReply(pathOf(kMyPageTop), LoopbackReply::html("<html>raid top</html>"));
  m_server.setReply(pathOf(kMyData), LoopbackReply::error(502));
  ApiConnect connect;
  // Registers the plain member, and listen() then adds the text member. Both must stay registered
  // together, since the one page below is expected to reach each of them once.
  connect.SetCallback(&m_owner, Network::apiconnect_selector(&Owner::onPlain),
                      Network::apiconnecterror_selector(&Owner::onError));
  listen(connect);
  connect.RequestNetwork(kMyPageTop, CCHttpNetwork::kHttpContentGzipText, true);
  pump();
  EXPECT_EQ(1, m_owner.plainCalls) << "the member without arguments first";
  EXPECT_EQ((std::vector<std::string>{ "<html>raid top</html>" }), m_owner.replies) << "then the text, as it came";
  // The same connection sends again after its first reply has been delivered, with no new
  // registration. The error code handed over is the HTTP status, 502.
  connect.RequestNetwork(kMyData, CCHttpNetwork::kHttpContentGzipText, true);
  pump();
  EXPECT_EQ((std::vector<int>{ 502 }), m_owner.errors);
}

TEST_F(ConnectionTest, AnOwnerThatEndsTheConnectionInItsFirstMemberIsSafe) {
  m_server.setReply(pathOf(kMyPageTop), LoopbackReply::json("{}"));
  // The connection lives on the heap because the owner deletes it during the callback. After
  // pump() this pointer is dangling and must not be used again.
  auto* connect = new ApiConnect();
  connect->SetCallback(&m_owner, Network::apiconnect_selector(&Owner::onPlain), nullptr);
  listen(*connect);
  m_owner.toDestroy = connect;
  connect->RequestNetwork(kMyPageTop, CCHttpNetwork::kHttpContentGzipText, true);
  pump();
  EXPECT_EQ(1, m_owner.plainCalls);
  // The text member was registered too, but it would be called after the plain one. It must be
  // skipped, because by then the connection no longer exists.
  EXPECT_TRUE(m_owner.replies.empty());
}

TEST_F(ConnectionTest, InitializeNamesWhatWasStillSet) {
  ApiConnect connect;
  listen(connect);
  connect.Initialize();
  // The first Initialize() logs two assertions, one of them about the target. It also clears what
  // it complains about, so the second call finds nothing set and logs none.
  EXPECT_EQ(2u, engine::LogRecorder::getInstance()->countContaining("Assert failed: "));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("target still set"));
  engine::LogRecorder::getInstance()->clear();
  connect.Initialize();
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("Assert failed: "));
}

// A session about to end is renewed first, and the waiting body goes out with the new
// session key and token, not the ones it was built with.
TEST_F(ConnectionTest, GateRenewsTheSessionAndTheBodyFollows) {
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  // An expiry 100 seconds ahead has not passed yet, but it is near enough for the gate to renew
  // before sending.
  OSPluginManager::setExpireDate(ZelvothTime::getAPIFormat(now + 100).c_str());
  m_server.setReply(pathOf(152), LoopbackReply::json(okReply(
                                     "\"sessionId\":\"session-new\",\"expireDate\":\"2036-12-31T00:00:00\","
                                     "\"token\":\"token-new\"")));
  m_server.setReply(pathOf(kMyPageTop), LoopbackReply::json(okReply()));
  // The device already holds the data versions the replies announce, so no download is due.
  for (int kind : { 1, 2, 3, 4 }) Work::DownLoadWork::saveVersion(kind, 0);
  ApiConnect connect;
  listen(connect);
  // The body is built before the renewal, so it holds "session-1", as the next check confirms.
  // That makes the later "session-new" proof that the waiting body was rewritten.
  connect.SetRequestDictionary(Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForEventId(7));
  EXPECT_EQ("session-1", textOf(CCJSONConverter::sharedConverter()->dictionaryFrom(connect.getRequestDictionary()),
                                "sessionkey"));
  connect.RequestNetwork(kMyPageTop, CCHttpNetwork::kHttpContentGzipText, true);
  // Two rounds are needed: the first completes the authorisation and its frame starts the waiting
  // call, and the second delivers that call's reply.
  pump(2);

  const auto requests = m_server.requests();
  ASSERT_EQ(2u, requests.size());
  EXPECT_EQ(pathOf(152), requests[0].path) << "authorisation first";
  EXPECT_EQ(pathOf(kMyPageTop), requests[1].path);
  CCDictionary* sent = bodyOf(pathOf(kMyPageTop));
  EXPECT_EQ("session-new", textOf(sent, "sessionkey"));
  EXPECT_EQ("token-new", textOf(sent, "token"));
  EXPECT_EQ("501", textOf(sent, "userId"));
  ASSERT_NE(nullptr, sent->objectForKey(std::string("eventId"))) << "the rest of the body is kept";
  EXPECT_EQ("session-new", m_java.secure("SeesinId"));
  // The owner receives only the reply to its own request. The authorisation's answer is consumed
  // on the way and must not show up here.
  EXPECT_EQ((std::vector<std::string>{ okReply() }), m_owner.replies);
}

}  // namespace
