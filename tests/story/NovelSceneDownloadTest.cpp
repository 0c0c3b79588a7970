// @file The story scene's download step against a loopback server: the entry at the chain index, and a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"
#include "Classes/ccb/scene/novelScript/NovelEngine.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/support/LayoutBuilder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackReply;

// The API number is turned into a request path by pathOf, both for setting the server's reply and
// for counting sends.
constexpr int kNovelApi = 166;
constexpr int kStoryScene = 150;

class NovelSceneDownloadTest : public apitest::DownloadTest {
 protected:
  // The layout is written into the download folder, and that folder is added to the search path,
  // so createFromCCB finds it there. It holds a bare root node, enough for the scene to be
  // created.
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    setScene(kStoryScene);
    CCFileUtils::sharedFileUtils()->addSearchPath(root());
    const std::vector<unsigned char> layout =
        testsupport::LayoutBuilder().root(testsupport::LayoutNode("CCBSceneNovelScript")).bytes();
    std::ofstream(fs::path(root()) / "CCBSceneNovelScript.ccbi", std::ios::binary)
        .write(reinterpret_cast<const char*>(layout.data()), static_cast<std::streamsize>(layout.size()));
  }
  static std::string root() { return Data::ResourceManager::sharedResourceManager()->getDefaultPath(); }
  // The script path is used twice, as the path the scene reports and as the file name in the
  // download URL, so a test has to serve the same name under /files/.
  std::string storyAnswer(const std::string& scriptPath) const {
    return apitest::okReply("\"novelId\":12,\"version\":1,\"title\":\"t\",\"scriptPath\":\"" + scriptPath +
                            "\",\"resourceList\":[{\"signedUrl\":\"" + m_server.url("/files/" + scriptPath) +
                            "\",\"extensionType\":\"1\"}]");
  }
  CCBSceneNovelScript* addScene() {
    CCBSceneNovelScript* novel = CCBSceneNovelScript::createFromCCB();
    // ASSERT_NE returns without a value and can't be used in a function that returns a pointer.
    // The failure is noted here and the caller asserts on the result before using it.
    EXPECT_NE(nullptr, novel);
    if (novel) CCDirector::sharedDirector()->getRunningScene()->addChild(novel);
    return novel;
  }
};

TEST_F(NovelSceneDownloadTest, TheEntryAtTheChainIndexIsDownloadedAndPlayed) {
  // The replies are in place before addScene, because adding the scene is what sets the download
  // going.
  m_server.setReply("/files/s12.spt", LoopbackReply::file("message downloaded\n"));
  m_server.setReply(pathOf(kNovelApi), LoopbackReply::json(storyAnswer("s12.spt")));
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelIdList({ 11, 12, 13 }, 1000, -1);
  // Index 1 of { 11, 12, 13 } is novel 12, the id the request body must carry. An index of 0 would
  // ask for 11.
  Data::GameDataManager::sharedManager()->setNovelChainIndex(1);
  CCBSceneNovelScript* novel = addScene();
  ASSERT_NE(nullptr, novel);
  // Two waits, because the script path is known before the engine has started; checking the log
  // after the first wait could come too early.
  ASSERT_TRUE(runUntil([&] { return novel->getScriptPath() == "s12.spt"; }));
  EXPECT_EQ(12.0, apitest::numberOf(bodyOf(pathOf(kNovelApi)), "novelId"));
  ASSERT_TRUE(runUntil([&] { return novel->getEngine()->isStarted(); }));
  // The downloaded script's first line ran (the layout here has no message window).
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("message downloaded"));
}

TEST_F(NovelSceneDownloadTest, AFailedDownloadGoesToMypageWithTheAnswersMessage) {
  // This reply stands for every send, so no retry can succeed and all six are used up before the
  // popup is logged.
  m_server.setReply(pathOf(kNovelApi), LoopbackReply::error(500));
  // The 1000 passed here is the scene the popup must lead to, which the log line below repeats.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(3, 1000, -1);
  CCBSceneNovelScript* novel = addScene();
  ASSERT_NE(nullptr, novel);
  ASSERT_TRUE(runUntil([&] {
    return engine::LogRecorder::getInstance()->countContaining("error popup [] ダウンロードに失敗しました") > 0;
  }));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("leads to scene 1000"));
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kNovelApi)));
  EXPECT_FALSE(novel->getEngine()->isStarted());
}

}  // namespace
