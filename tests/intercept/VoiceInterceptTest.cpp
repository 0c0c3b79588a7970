// @file The intercept manager's voice step: the battle scenes' voices downloaded before they open, with stand images, failures and scenes without a list.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCLog.h"
#include "tests/album/VoiceTestKit.h"
#include "tests/intercept/InterceptTestKit.h"

namespace intercepttest {
namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackReply;

// These ids go through pathOf, which gives the path the loopback server files its replies and
// request counts under.
constexpr int kVoiceList = 110;
constexpr int kCharacterGet = 165;
// Counted in the log: exactly one line when the archive can't be fetched, none when the download
// works.
constexpr const char* kVoiceFailed = "Assert failed: ボイスリソースのDLに失敗";

// Counts how often the scene manager's history names the scene. 0 means the change is still being
// held, 1 that it went through, and 2 would mean that two steps both released it.
size_t timesAsked(int id) {
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
}

class VoiceInterceptTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    // The recorder is told the method's name and signature here, so that a test can read the calls
    // back with callsTo.
    m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "setIndicatorName",
                               "(Ljava/lang/String;ILjava/lang/String;)V");
  }
  // Character 11's voices of group 1 stored at version 1 and offered at 2 from `url`.
  void offerCharacter11(const std::string& url) {
    // The gap between stored version 1 and offered version 2 is what makes the voice out of date.
    // The stored number is the tests' final evidence: 2 after a good download, still 1 after a
    // failed one.
    albumtest::storeVoiceVersion(11, 1, 1);
    m_server.setReply(pathOf(kVoiceList), LoopbackReply::json(albumtest::voiceListReply({ { 11, 1, 2, url } })));
    // Only scene 6008 gets a collector here. A test that needs a different one registers it again
    // after this call.
    intercept()->registerVoiceCollector(6008, [] { return std::vector<Work::CharacterVoiceKey> { { 11, 1 } }; });
  }
  static fs::path root() { return Data::ResourceManager::sharedResourceManager()->getDefaultPath(); }
  // The index in the server's log of the first request to `path`; -1 when none came.
  int firstRequestTo(const std::string& path) const {
    // A missing request gives -1, which is smaller than any real index. An order check with "less
    // than" therefore needs the send counts asserted beside it, or an absent first request would
    // pass as an early one.
    const auto requests = m_server.requests();
    for (size_t i = 0; i < requests.size(); ++i) {
      if (requests[i].path == path) return static_cast<int>(i);
    }
    return -1;
  }

  albumtest::ArchiveMaker m_archives;
};

TEST_F(VoiceInterceptTest, AnOutOfDateVoiceIsDownloadedAndTheBattleOpensOnce) {
  // The archive is built with an external tool, so the test is skipped rather than failed on a
  // machine without it.
  if (!albumtest::hasZipTool()) GTEST_SKIP() << "the zip tool is missing";
  offerCharacter11(serveFile("chara011.zip", m_archives.zip({ { "voice/chara011_01.mp3", "v" } })));
  ASSERT_TRUE(scenes()->changeScene(6008, false));
  EXPECT_EQ(6008, intercept()->getTargetSceneId());
  // No frame has been run since changeScene returned, so the target is already set while the
  // history must still be empty of 6008.
  EXPECT_EQ(0u, timesAsked(6008)) << "the download holds the change";
  const auto names = m_java.recorder().callsTo("setIndicatorName");
  ASSERT_FALSE(names.empty());
  EXPECT_EQ("", names.back().arguments.at(0).asString()) << "the default indicator while the voices come";
  ASSERT_TRUE(landsOn(6008));
  // The counts are taken after settling as well as landing, so that a second change or a repeated
  // request arriving late would still be seen.
  settle();
  EXPECT_EQ(1u, timesAsked(6008));
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kVoiceList)));
  EXPECT_EQ(1u, m_server.sendCount("/files/chara011.zip"));
  EXPECT_EQ(2, albumtest::storedVoiceVersion(11, 1));
  // The entry's folder is not kept: voice/chara011_01.mp3 in the archive becomes chara011_01.mp3
  // directly under the default path.
  EXPECT_TRUE(fs::exists(root() / "chara011_01.mp3"));
  EXPECT_EQ(0u, logLinesContaining(kVoiceFailed));
  EXPECT_EQ(0, scenes()->getIndicatorCount());
}

// The stand images come first; their end runs the voice step, whose end changes the scene.
TEST_F(VoiceInterceptTest, WithStandImagesBothDownloadsRunAndTheBattleOpensOnceAfterTheLast) {
  if (!albumtest::hasZipTool()) GTEST_SKIP() << "the zip tool is missing";
  offerCharacter11(serveFile("chara011.zip", m_archives.zip({ { "voice/chara011_01.mp3", "v" } })));
  std::vector<size_t> askedWhenVoicesCollected;
  // Takes the place of the collector from offerCharacter11. It notes the history count at the
  // moment it is called, so the vector records both how often and how early the voices were
  // collected.
  intercept()->registerVoiceCollector(6008, [&] {
    askedWhenVoicesCollected.push_back(timesAsked(6008));
    return std::vector<Work::CharacterVoiceKey> { { 11, 1 } };
  });
  intercept()->registerStandImageCollector(6008, [] {
    return std::vector<SceneInterceptManager::StandImage> { { 10, 0, 0 } };
  });
  // The held-back reply stretches the stand image step, so a voice step or scene change that did
  // not wait for its end would show up ahead of it.
  m_server.setReply(pathOf(kCharacterGet), LoopbackReply::slow(0.2, LoopbackReply::json(apitest::okReply())));
  ASSERT_TRUE(scenes()->changeScene(6008, false));
  ASSERT_TRUE(landsOn(6008));
  settle();
  EXPECT_EQ(1u, timesAsked(6008));
  // One entry means one call of the collector; its value 0 means 6008 was not yet in the history.
  EXPECT_EQ((std::vector<size_t> { 0 }), askedWhenVoicesCollected) << "checked once, before the scene changed";
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kCharacterGet)));
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kVoiceList)));
  EXPECT_LT(firstRequestTo(pathOf(kCharacterGet)), firstRequestTo(pathOf(kVoiceList)));
  EXPECT_EQ(2, albumtest::storedVoiceVersion(11, 1));
  EXPECT_EQ(0, scenes()->getIndicatorCount());
}

TEST_F(VoiceInterceptTest, AFailedVoiceDownloadIsLoggedAndTheBattleStillOpensOnce) {
  // No file is served under this path, so the list request succeeds and only the archive's
  // download fails.
  offerCharacter11(m_server.url("/files/gone.zip"));
  ASSERT_TRUE(scenes()->changeScene(6008, false));
  ASSERT_TRUE(landsOn(6008));
  settle();
  EXPECT_EQ(1u, logLinesContaining(kVoiceFailed));
  EXPECT_EQ(1u, timesAsked(6008));
  // The version is not moved to 2 without the files, so the voice still counts as older than the
  // one offered.
  EXPECT_EQ(1, albumtest::storedVoiceVersion(11, 1));
}

// No collector, or one with nothing to ask for: the battle opens at once, with no request.
TEST_F(VoiceInterceptTest, ABattleWithoutVoicesToAskForOpensAtOnce) {
  // 15005 is the case of a collector with an empty list; 6008 and 16008 have no collector in this
  // test.
  intercept()->registerVoiceCollector(15005, [] { return std::vector<Work::CharacterVoiceKey> {}; });
  for (int id : { 6008, 15005, 16008 }) {
    SCOPED_TRACE(id);
    // Cleared in each round, so that the log count below belongs to this scene alone.
    engine::LogRecorder::getInstance()->clear();
    // Asked directly first: false means there is no download for the change to wait for.
    EXPECT_FALSE(intercept()->checkVoiceResourceDownload(id));
    scenes()->changeScene(id, false);
    ASSERT_TRUE(landsOn(id));
    EXPECT_EQ(0u, logLinesContaining("voice resource check"));
  }
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kVoiceList)));
}

}  // namespace
}  // namespace intercepttest
