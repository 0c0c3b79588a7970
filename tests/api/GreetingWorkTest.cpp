// @file The greeting work object's like over loopback: body, answer, errors and the retry limit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GreetingWork.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Sends the greeting work's like to a loopback server and checks the request body and the
// callbacks that follow. A test first sets the reply for the path of kLikeSend, then calls
// ApiRequestLikeSend, and pumps before it reads any result. LikeAnswers records what the work
// hands over, and the fixture connects the two in SetUp.
constexpr int kLikeSend = 194;

struct LikeAnswers : Work::GreetingWorkDelegate {
  std::vector<Work::LikeSend> answers;
  std::vector<std::pair<int, std::string>> errors;
  // Runs after the error is stored, so a test can send again from inside the callback. It may stay
  // empty, which is why the call is guarded: calling an empty std::function throws.
  std::function<void()> onError;
  void callbackLikeSend(const Work::LikeSend& answer) override { answers.push_back(answer); }
  void callbackLikeSendError(int code, const std::string& message) override {
    errors.emplace_back(code, message);
    if (onError) onError();
  }
};

class GreetingWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    m_work.setDelegate(&m_answers);
  }
  // Declared before m_work, so it is destroyed after it and the pointer given to the work in SetUp
  // does not dangle.
  LikeAnswers m_answers;
  Work::GreetingWork m_work;
};

TEST_F(GreetingWorkTest, ALikeSendsTheTargetAndHandsOverEveryAnswerKey) {
  m_server.setReply(pathOf(kLikeSend), LoopbackReply::json(okReply(
      "\"targetUserId\":42,\"targetUserName\":\"ミナ\",\"rewardGetFlg\":true,\"getCount\":12,"
      "\"beforeCount\":30,\"afterCount\":42,\"targetUserGetCount\":5")));
  m_work.ApiRequestLikeSend(42);
  pump();
  EXPECT_EQ("/like/send/", pathOf(kLikeSend));
  CCDictionary* body = bodyOf(pathOf(kLikeSend));
  EXPECT_EQ(42, apitest::numberOf(body, "targetUserId"));
  ASSERT_EQ(1u, m_answers.answers.size());
  const Work::LikeSend& like = m_answers.answers[0];
  EXPECT_EQ(42, like.targetUserId);
  EXPECT_STREQ("ミナ", like.targetUserName);
  EXPECT_TRUE(like.rewardGetFlg);
  EXPECT_EQ(12, like.getCount);
  EXPECT_EQ(30, like.beforeCount);
  EXPECT_EQ(42, like.afterCount);
  EXPECT_EQ(5, like.targetUserGetCount);
  EXPECT_TRUE(m_answers.errors.empty());
}

TEST_F(GreetingWorkTest, AServerErrorReachesTheErrorCallbackWithItsCodeAndMessage) {
  m_server.setReply(pathOf(kLikeSend), LoopbackReply::json(codeReply(19401, "\"errorMessage\":\"本日は送信済みです\"")));
  m_work.ApiRequestLikeSend(42);
  pump();
  ASSERT_EQ(1u, m_answers.errors.size());
  EXPECT_EQ(19401, m_answers.errors[0].first);
  EXPECT_EQ("本日は送信済みです", m_answers.errors[0].second);
  EXPECT_TRUE(m_answers.answers.empty());
}

TEST_F(GreetingWorkTest, SixTransportFailuresEndOnTheTitleWithNoSeventhRequest) {
  m_server.setReply(pathOf(kLikeSend), LoopbackReply::error(503));
  // The screen sends the like again after each failure.
  m_answers.onError = [this] { m_work.ApiRequestLikeSend(42); };
  m_work.ApiRequestLikeSend(42);
  pump(10);
  // One first send plus five resends from onError make 6 requests. The sixth failure goes to the
  // title without calling the delegate, so 5 errors are recorded.
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kLikeSend)));
  EXPECT_EQ(5u, m_answers.errors.size());
  EXPECT_EQ("通信エラーが発生しました。", m_answers.errors.back().second);
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  // The limit still holds after the end: this send leaves the count at 6.
  m_work.ApiRequestLikeSend(42);
  pump();
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kLikeSend)));
}

TEST_F(GreetingWorkTest, ADelegateThatOverridesNothingIsAllowed) {
  Work::GreetingWorkDelegate silent;
  m_work.setDelegate(&silent);
  m_server.setReply(pathOf(kLikeSend), LoopbackReply::json(okReply("\"targetUserId\":42")));
  m_work.ApiRequestLikeSend(42);
  pump();
  // No callback records the answer here, so it is read from the work, which keeps it even when the
  // delegate does nothing.
  EXPECT_EQ(42, m_work.getLikeSend().targetUserId);
}

}  // namespace
