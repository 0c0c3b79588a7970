// @file The result codes of answered requests, through a real loopback server: popups, maintenance, forced update, title, session clear.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "Classes/Work/DownLoadWork.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiSettings.h"
#include "Classes/network/ApiUtil.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Sends real entry checks to a loopback server and reads what each reply leaves in the callback
// count, the game data, the scene manager and the log. Every test but the last goes through
// answer(), which queues the reply, empties the log, sends the request and pumps until the outcome
// can be read. Callback counts add up over several answers in one test, while log counts begin
// again with each answer. The last test fills a response by hand and calls the shared handling
// functions directly.
constexpr int kEntryGet = 155;

// Stands in for the screen that asked for the entry check. A code that stops the call leaves both
// members as they were, so an unchanged count is the proof that no callback came.
struct Caller : Work::MyUserWorkCallBack {
  int entries { 0 };
  Work::APIEntryGet last;
  void onEntry(Work::APIEntryGet entry) {
    ++entries;
    last = entry;
  }
};

class ResultCodeTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    m_work.SetUserCheckCallback(&m_caller, Work::myuserworkentry_selector(&Caller::onEntry));
  }
  // One entry check answered with `reply`.
  void answer(const std::string& reply) {
    m_server.queueReply(pathOf(kEntryGet), LoopbackReply::json(reply));
    // Emptied before the send, so that logged() counts only the lines this one answer caused.
    // Without it the popup table could not expect exactly one line for cases that share a code.
    engine::LogRecorder::getInstance()->clear();
    m_work.ApiRequestUserCheck();
    pump();
  }
  SceneManager* scenes() { return SceneManager::getInstance(); }
  Data::GameDataManager* gameData() { return Data::GameDataManager::sharedManager(); }
  size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  // Declared before m_work and so destroyed after it, which keeps the pointer registered in SetUp
  // valid for as long as m_work exists.
  Caller m_caller;
  Work::MyUserWork m_work;
};

TEST_F(ResultCodeTest, CodeZeroIsAcceptedAndItsCommonPartTaken) {
  answer(okReply("\"token\":\"token-9\",\"masterDataVersion\":12,\"imageResourceVersion\":\"30\","
                 "\"soundResourceVersion\":\"31\",\"ccbiResourceVersion\":\"32\",\"schoolResourceVersion\":\"33\","
                 "\"resourceWebviewUrl\":\"https://web.zelvoth.example\","
                 "\"userAccountShift\":{\"userUuid\":\"moving\",\"userId\":77}"));
  EXPECT_EQ(1, m_caller.entries);
  EXPECT_EQ("moving", m_caller.last.dto.userUuid);
  EXPECT_EQ(77, m_caller.last.dto.userId);
  EXPECT_EQ("token-9", gameData()->getTokenText());
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2024-05-01T12:00:00"), now()) << "the game clock follows the server";
  Data::DownLoadGameData versions;
  ASSERT_TRUE(gameData()->getDownLoadGameData(&versions));
  // The order is master, image, sound, ccbi, school. The reply sends the first as a number and the
  // other four as text, and both forms must end up as integers.
  EXPECT_EQ((std::array<int32_t, 5>{ 12, 30, 31, 32, 33 }), versions.versions);
  EXPECT_EQ("https://web.zelvoth.example", Network::ApiRequestGenerator::sharedApiGenerator()->getWebViewUrl());
  EXPECT_EQ(0, m_work.getRetryCount());
  EXPECT_EQ(0, scenes()->getIndicatorCount()) << "shown for the send, hidden by the reply";
}

TEST_F(ResultCodeTest, AReplyWithoutItsTimeLeavesTheClockAlone) {
  const long before = now();
  answer("{\"status\":0}");
  EXPECT_EQ(1, m_caller.entries);
  EXPECT_LT(now() - before, 60) << "not moved back to the epoch";
  // The lower bound catches a clock set back and the upper one a jump forward; a run of up to 59
  // seconds between the two readings still passes.
  EXPECT_GE(now(), before);
}

TEST_F(ResultCodeTest, AnUntrustedWebViewUrlIsNotTaken) {
  answer(okReply("\"resourceWebviewUrl\":\"http://evil.test/\""));
  EXPECT_EQ(1, m_caller.entries);
  // Refusing the address does not refuse the reply: the callback has run, and only the stored
  // address stays empty.
  EXPECT_EQ("", Network::ApiRequestGenerator::sharedApiGenerator()->getWebViewUrl());
}

TEST_F(ResultCodeTest, CodeTwoThreeNineZeroTwoIsAcceptedAndOtherCodesStopTheCall) {
  answer(codeReply(23902));
  EXPECT_EQ(1, m_caller.entries);
  answer(codeReply(20001));
  // The count is still the 1 from code 23902; a callback for 20001 would have made it 2.
  EXPECT_EQ(1, m_caller.entries) << "no callback";
  EXPECT_EQ(1u, logged("answered result code 20001"));
  EXPECT_EQ(SceneConst::kSceneIdNone, scenes()->getErrorNextSceneId()) << "no exit either";
}

TEST_F(ResultCodeTest, MaintenanceGoesToTheTitleWithItsFlag) {
  answer(codeReply(10000));
  EXPECT_TRUE(gameData()->isMaintenance());
  // Maintenance sets the next scene itself. The popup codes are checked through
  // getErrorNextSceneId() instead, the scene that goes with the popup.
  EXPECT_EQ(2, scenes()->getNextSceneId());
  EXPECT_EQ(0, m_caller.entries);
}

// The error exits: the popup's scene, title and message, with the server's texts when given.
TEST_F(ResultCodeTest, ErrorCodesOpenTheirPopups) {
  // The members text is spliced into the reply as extra JSON, and line is the logged popup in the
  // form "[title] message", with empty brackets when there is no title.
  struct Case {
    int status;
    const char* members;
    int scene;
    const char* line;
  };
  // Which server texts count depends on the code. 10001 and 10007 take both title and message, so
  // T and M give "[T] M", and 10006 takes the message. 10099 drops the server's message and shows
  // the fixed text with its own number at the end. Scene 2 is the title; 10001 and 10007 lead to
  // 1000 instead.
  const Case cases[] = {
    { 10001, "", 1000, "[] この機能はメンテナンス中、または\n現在無効になっています" },
    { 10001, "\"errorTitle\":\"T\",\"errorMessage\":\"M\"", 1000, "[T] M" },
    { 10003, "", 2, "[] 通信エラーが発生しました。タイトル画面へ戻ります(10003)" },
    { 10099, "\"errorMessage\":\"ignored\"", 2, "[] 通信エラーが発生しました。タイトル画面へ戻ります(10099)" },
    { 10006, "", 2, "[] アカウントを停止しています。タイトル画面からお問い合わせください。" },
    { 10006, "\"errorMessage\":\"停止中\"", 2, "[] 停止中" },
    { 10007, "", 1000, "[機能の停止] 現在、利用を停止しております。" },
    { 10007, "\"errorTitle\":\"T2\",\"errorMessage\":\"M2\"", 1000, "[T2] M2" },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.status) + " " + test.members);
    answer(codeReply(test.status, test.members));
    EXPECT_EQ(test.scene, scenes()->getErrorNextSceneId());
    EXPECT_EQ(1u, logged(std::string("SceneManager: error popup ") + test.line));
  }
  // Checked once after the loop, because the count is never reset: a callback in any of the cases
  // would show here.
  EXPECT_EQ(0, m_caller.entries);
}

TEST_F(ResultCodeTest, SessionInvalidClearsOnlyTheSession) {
  answer(codeReply(10004));
  EXPECT_EQ(2, scenes()->getErrorNextSceneId());
  EXPECT_EQ(1u, logged("認証に失敗しました。タイトル画面へ戻ります"));
  // Only the session id and its expiry are emptied. The user id, signature and UUID below must
  // survive, since they identify the account to authorise again.
  EXPECT_EQ("", m_java.secure("SeesinId"));
  EXPECT_EQ("", m_java.secure("ExpireDate"));
  EXPECT_EQ("501", m_java.secure("UserId")) << "so the next start authorises instead of registering";
  EXPECT_EQ("signature-1", m_java.secure("Signature"));
  EXPECT_EQ("uuid-1", m_java.secure("UUID"));
  EXPECT_FALSE(Work::MyUserWork::needRegistUser());
  EXPECT_TRUE(Work::MyUserWork::needAuthorize());
}

TEST_F(ResultCodeTest, ForcedUpdateTakesOverBeforeTheReplyIsTaken) {
  const long before = now();
  // The status is 0, so versionStatus 4 alone stops this reply. The master version is sent along
  // to give the last check something that could have been stored.
  answer(okReply("\"versionStatus\":4,\"updateTitle\":\"新しい版\",\"updateMessage\":\"更新してください\","
                 "\"masterDataVersion\":12"));
  EXPECT_TRUE(gameData()->isForceUpdate());
  EXPECT_EQ("新しい版", gameData()->getForceUpdateText1());
  EXPECT_EQ("更新してください", gameData()->getForceUpdateText2());
  EXPECT_EQ(2, scenes()->getNextSceneId());
  EXPECT_EQ(0, m_caller.entries);
  EXPECT_LT(now() - before, 60) << "the clock is not set from the reply";
  Data::DownLoadGameData versions;
  EXPECT_FALSE(gameData()->getDownLoadGameData(&versions)) << "nor the versions";
}

TEST_F(ResultCodeTest, UnderReviewSwitchesTheDomainOncePerProcess) {
  // The review domain names the same loopback server, so that the second call still arrives.
  const std::string review = "https://localhost:" + std::to_string(m_server.port());
  Network::ApiSettings::setReviewDomain(review);
  // The device already holds the data versions the replies announce, so no download is due.
  for (int kind : { 1, 2, 3, 4 }) Work::DownLoadWork::saveVersion(kind, 0);
  answer(okReply("\"versionStatus\":2"));
  EXPECT_EQ(1, m_caller.entries) << "the reply is accepted";
  EXPECT_EQ(review, Network::ApiInformation::sharedApiInformation()->getDomain());
  EXPECT_TRUE(gameData()->getAppVersionFlag());

  // A different review domain is set before the second reply asks for the switch again. If the
  // switch were repeated, getDomain() would return this address and not the first one.
  Network::ApiSettings::setReviewDomain("https://review.elsewhere.example");
  answer(okReply("\"versionStatus\":2"));
  EXPECT_EQ(2, m_caller.entries);
  EXPECT_EQ(review, Network::ApiInformation::sharedApiInformation()->getDomain());
}

// Without the token stored, announced versions may be left unstored; the purchase variant
// accepts only code 0.
TEST_F(ResultCodeTest, VersionStoreCanBeSkippedAndPurchaseRepliesStopOnAnyOtherCode) {
  Work::ApiCommonResponse response;
  response.status = 0;
  response.masterDataVersion = 40;
  // A false result lets the call go on and true stops it. The third argument is true in both
  // calls, so the second one alone decides whether version 40 is stored.
  EXPECT_FALSE(Network::ApiUtil::apiCommonErrorHandling(&response, false, true));
  Data::DownLoadGameData versions;
  EXPECT_FALSE(gameData()->getDownLoadGameData(&versions));
  EXPECT_FALSE(Network::ApiUtil::apiCommonErrorHandling(&response, true, true)) << "storing the token stores them too";
  ASSERT_TRUE(gameData()->getDownLoadGameData(&versions));
  EXPECT_EQ(40, versions.versions[0]);

  std::snprintf(response.token, sizeof(response.token), "pay-token");
  response.status = 21000;
  // Code 21000 stops the purchase, yet the token that came with it is still stored.
  EXPECT_TRUE(Network::ApiUtil::apiPaymentErrorHandling(&response));
  EXPECT_EQ("pay-token", gameData()->getTokenText());
  response.status = 0;
  EXPECT_FALSE(Network::ApiUtil::apiPaymentErrorHandling(&response));
}

}  // namespace
