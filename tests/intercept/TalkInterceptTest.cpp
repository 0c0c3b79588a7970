// @file The telephone's intercept row (20001): the current talk's voices fetched under their names before the change.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCLog.h"
#include "tests/intercept/InterceptTestKit.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

// Scene id of the telephone, used both as the target of the change and as the id counted in the
// history.
constexpr int kTelephone = 20001;
// Serves as the API kind that the intercept manager reports and as the number behind the voice
// list's path.
constexpr int kVoiceGet = 256;

size_t timesAsked(int id) {
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
}

// A file that cannot be opened gives the marker text, while an empty file gives an empty string,
// so the two cases stay distinct in the checks.
std::string stored(const std::string& name) {
  std::ifstream in(Data::ResourceManager::sharedResourceManager()->getDefaultPath() + name, std::ios::binary);
  if (!in) return "<missing>";
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Sets talk 7 of room 3 as current before each test. The request body and the stored names, such
// as room3_talk7_no1.mp3, follow from these two numbers.
class TalkInterceptTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    Work::TalkWork::sharedWork()->setCurrentTalk(3, 7);
  }
  void TearDown() override {
    // The current talk is held by a shared object, so it is dropped here to keep it from reaching
    // the next test.
    Work::TalkWork::destroyInstance();
    InterceptTest::TearDown();
  }
  // Order matters: the first URL becomes voice no1, the second no2. URLs go into the JSON
  // unescaped, so they must not contain quotes.
  void answerVoices(const std::vector<std::string>& urls) {
    std::string list;
    for (const std::string& url : urls) list += (list.empty() ? "" : ",") + ("{\"signedUrl\":\"" + url + "\",\"extensionType\":3}");
    m_server.setReply(pathOf(kVoiceGet), LoopbackReply::json(apitest::okReply(
                                             "\"talkRoomId\":3,\"talkId\":7,\"version\":1,\"resourceList\":[" + list + "]")));
  }
};

// Voice no1 is on disk beforehand, so a.mp3 is not requested and the old bytes remain. Voice no2
// is absent, so b.mp3 is fetched and saved under the talk's name instead of its own.
TEST_F(TalkInterceptTest, TheTelephoneFetchesOnlyTheVoicesNotYetStoredUnderTheirNames) {
  ASSERT_TRUE(Data::ResourceManager::sharedResourceManager()->saveFile("old", 3, "room3_talk7_no1.mp3"));
  answerVoices({ serveFile("a.mp3", "first"), serveFile("b.mp3", "second") });
  ASSERT_TRUE(scenes()->changeScene(kTelephone, false));
  EXPECT_EQ(kVoiceGet, intercept()->getLastApiKind());
  ASSERT_TRUE(landsOn(kTelephone));
  settle();
  CCDictionary* body = bodyOf(pathOf(kVoiceGet));
  EXPECT_EQ(3, apitest::numberOf(body, "talkRoomId"));
  EXPECT_EQ(7, apitest::numberOf(body, "talkId"));
  EXPECT_EQ(0u, m_server.sendCount("/files/a.mp3"));
  EXPECT_EQ(1u, m_server.sendCount("/files/b.mp3"));
  EXPECT_EQ("old", stored("room3_talk7_no1.mp3"));
  EXPECT_EQ("second", stored("room3_talk7_no2.mp3"));
  EXPECT_EQ("<missing>", stored("b.mp3"));
  EXPECT_EQ(1u, timesAsked(kTelephone)) << "the row's change, once";
}

// A 404 on a voice file does not stop the change, unlike an error on the voice list itself.
TEST_F(TalkInterceptTest, AFailedVoiceDownloadIsLoggedOnceAndTheTelephoneOpens) {
  m_server.setReply("/files/gone.mp3", LoopbackReply::error(404));
  answerVoices({ m_server.url("/files/gone.mp3") });
  // Cleared just before the change so that the count below covers this change alone.
  engine::LogRecorder::getInstance()->clear();
  scenes()->changeScene(kTelephone, false);
  ASSERT_TRUE(landsOn(kTelephone));
  EXPECT_EQ(1u, logLinesContaining("a talk voice could not be downloaded"));
  EXPECT_EQ("<missing>", stored("room3_talk7_no1.mp3"));
}

TEST_F(TalkInterceptTest, AVoiceListErrorLeadsToTheTitleEvenAfterAGachaPrefetch) {
  // Leaves another request's kind behind, as an earlier prefetch would. The voice list's error
  // must still lead to scene 2 rather than follow that older kind.
  intercept()->setLastApiKind(SceneInterceptManager::kApiKindMixerCardList);
  m_server.setReply(pathOf(kVoiceGet), LoopbackReply::json(apitest::codeReply(1, "\"errorMessage\":\"取得できません\"")));
  scenes()->changeScene(kTelephone, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  ASSERT_TRUE(tapNeutralButton());
  settle();
  EXPECT_EQ(2, runningSceneId());
  // The telephone's id must not appear in the history at all, since the list failed before the
  // change.
  EXPECT_EQ(0u, timesAsked(kTelephone));
}

}  // namespace
}  // namespace intercepttest
