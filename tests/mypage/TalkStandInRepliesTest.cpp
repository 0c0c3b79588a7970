// @file The stand-in game server's like and talk voice replies, read by the works that send those requests.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/GreetingWork.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/core/GameDataManager.h"
#include "tests/api/ApiTestSupport.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

using testsupport::LoopbackReply;

// Sends a like and a talk voice request through the real works to a loopback server that answers
// from the reply folders, then checks what the delegates receive. The fixture's reply source picks
// a file by the request's path and body, and readFile returns its bytes unchanged. Each request is
// followed by pump() before the results are counted.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One object is the delegate of both works, so a single zero in errors shows that neither request
// failed.
struct Answers : Work::GreetingWorkDelegate, Work::TalkWorkDelegate {
  std::vector<Work::LikeSend> likes;
  std::vector<Work::ApiTalkResourceVoiceGetParam> voices;
  int errors { 0 };
  void callbackLikeSend(const Work::LikeSend& answer) override { likes.push_back(answer); }
  void callbackLikeSendError(int, const std::string&) override { ++errors; }
  void callbackTalkResourceVoiceGet(const Work::ApiTalkResourceVoiceGetParam& param) override { voices.push_back(param); }
  void callbackApiError(int, const std::string&) override { ++errors; }
};

class TalkStandInRepliesTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    m_server.setReplySource([this](const testsupport::LoopbackRequest& request) {
      // A request that matches no reply file gets a 404, so a missing reply is not mistaken for an
      // answer.
      const auto file = m_replies.find(request.path, request.body);
      return file ? LoopbackReply::json(readFile(*file)) : LoopbackReply::error(404);
    });
  }
  void TearDown() override {
    // The shared work outlives a test and was given a pointer to m_answers, so it is destroyed
    // while the fixture still exists.
    Work::TalkWork::destroyInstance();
    apitest::ApiTest::TearDown();
  }
  devserver::ReplyFolders m_replies { { GAME_DEV_SERVER_REPLIES } };
  Answers m_answers;
};

TEST_F(TalkStandInRepliesTest, ALikeAndATalksVoicesAreAnsweredByTheStandIn) {
  Work::GreetingWork greeting;
  greeting.setDelegate(&m_answers);
  greeting.ApiRequestLikeSend(42);
  pump();
  // The answer announced no data versions; the next request is to go straight out.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  Work::TalkWork::sharedWork()->setDelegate(&m_answers);
  Work::TalkWork::sharedWork()->ApiRequestTalkResourceVoiceGet(3, 7);
  pump();
  EXPECT_EQ(0, m_answers.errors);
  ASSERT_EQ(1u, m_answers.likes.size());
  EXPECT_FALSE(m_answers.likes[0].rewardGetFlg);
  ASSERT_EQ(1u, m_answers.voices.size());
  EXPECT_TRUE(m_answers.voices[0].resourceList.empty());
}

}  // namespace
