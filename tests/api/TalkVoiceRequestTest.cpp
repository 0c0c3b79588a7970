// @file The talk work object's voice request over loopback, and the names of the voice files.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/TalkWork.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Number from which pathOf() builds the path that the replies are registered under and the
// requests are looked up by.
constexpr int kVoiceGet = 256;

// Keeps a copy of every answer and error, so a test can inspect them after pump() has returned and
// the callback arguments are gone.
struct VoiceAnswers : Work::TalkWorkDelegate {
  std::vector<Work::ApiTalkResourceVoiceGetParam> answers;
  std::vector<std::pair<int, std::string>> errors;
  void callbackTalkResourceVoiceGet(const Work::ApiTalkResourceVoiceGetParam& param) override { answers.push_back(param); }
  void callbackApiError(int code, const std::string& message) override { errors.emplace_back(code, message); }
};

class TalkVoiceRequestTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    Work::TalkWork::sharedWork()->setDelegate(&m_answers);
  }
  // The shared work object holds a pointer to m_answers, so it is destroyed here, while that
  // member still exists.
  void TearDown() override {
    Work::TalkWork::destroyInstance();
    apitest::ApiTest::TearDown();
  }
  VoiceAnswers m_answers;
};

TEST_F(TalkVoiceRequestTest, TheRequestNamesTheTalkAndTheResourcesArriveInOrder) {
  m_server.setReply(pathOf(kVoiceGet), LoopbackReply::json(okReply(
      "\"talkRoomId\":3,\"talkId\":7,\"version\":2,\"resourceList\":["
      "{\"signedUrl\":\"https://cdn/a.mp3?sig=1\",\"extensionType\":3},{\"signedUrl\":\"https://cdn/b.mp3\",\"extensionType\":3}]")));
  // The room comes first and the talk second, as the two body checks below confirm.
  Work::TalkWork::sharedWork()->ApiRequestTalkResourceVoiceGet(3, 7);
  pump();
  CCDictionary* body = bodyOf(pathOf(kVoiceGet));
  EXPECT_EQ(3, apitest::numberOf(body, "talkRoomId"));
  EXPECT_EQ(7, apitest::numberOf(body, "talkId"));
  ASSERT_EQ(1u, m_answers.answers.size());
  const Work::ApiTalkResourceVoiceGetParam& voices = m_answers.answers[0];
  ASSERT_EQ(2u, voices.resourceList.size());
  EXPECT_EQ("https://cdn/a.mp3?sig=1", voices.resourceList[0].signedUrl);
  EXPECT_EQ("https://cdn/b.mp3", voices.resourceList[1].signedUrl);
  EXPECT_EQ(2, voices.version);
  // Names are built from room, talk and the position in the list counted from 1, so entry 0 of
  // room 3, talk 7 becomes room3_talk7_no1.mp3. The file name and query in the signed URL play no
  // part.
  EXPECT_EQ((std::vector<std::string> { "room3_talk7_no1.mp3", "room3_talk7_no2.mp3" }),
            Work::TalkWork::talkVoiceFileNames(voices));
}

TEST_F(TalkVoiceRequestTest, AnAnswerWithoutTheTalkIsNamedAfterTheTalkAskedFor) {
  // The reply carries neither talkRoomId nor talkId, so the 4 and 9 in the file name can only come
  // from the request.
  m_server.setReply(pathOf(kVoiceGet), LoopbackReply::json(okReply("\"resourceList\":[{\"signedUrl\":\"https://cdn/a.mp3\"}]")));
  Work::TalkWork::sharedWork()->ApiRequestTalkResourceVoiceGet(4, 9);
  pump();
  ASSERT_EQ(1u, m_answers.answers.size());
  EXPECT_EQ(std::vector<std::string> { "room4_talk9_no1.mp3" }, Work::TalkWork::talkVoiceFileNames(m_answers.answers[0]));
}

TEST_F(TalkVoiceRequestTest, ErrorsReachTheDelegateWithCodeAndMessage) {
  // Queued replies are used up in order: the first request gets an API answer with an error code
  // and its own message, the second a bare HTTP failure.
  m_server.queueReply(pathOf(kVoiceGet), LoopbackReply::json(codeReply(25601, "\"errorMessage\":\"公開期間外です\"")));
  m_server.queueReply(pathOf(kVoiceGet), LoopbackReply::error(503));
  Work::TalkWork::sharedWork()->ApiRequestTalkResourceVoiceGet(3, 7);
  pump();
  // Sent only after the first reply was delivered, so the two errors arrive in a known order.
  Work::TalkWork::sharedWork()->ApiRequestTalkResourceVoiceGet(3, 7);
  pump();
  ASSERT_EQ(2u, m_answers.errors.size());
  EXPECT_EQ(25601, m_answers.errors[0].first);
  EXPECT_EQ("公開期間外です", m_answers.errors[0].second);
  // The 503 brings no message of its own, so the delegate gets the general communication error
  // text.
  EXPECT_EQ("通信エラーが発生しました。", m_answers.errors[1].second);
  EXPECT_TRUE(m_answers.answers.empty());
}

}  // namespace
