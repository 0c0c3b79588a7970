// @file The download scene against a loopback server with the real data update, frames stepped by hand: the road home, the tutorial's road, the status polling, the slow-download notice and a failed background save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/downloading/CCBSceneDownloading.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/db/MasterDB.h"
#include "data/master/card/MCard.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "platform/NativeBridgeEntries.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/mypage/StandInRoadKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DevMasterDB.h"
#include "tools/dev-server/ReplyServer.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackReply;

const char* const kProgress = "/tutorial/progress/get/";
const char* const kGameStart = "/data/gamestart/get2/";
const char* const kMasterGet = "/data/master/get/";
const char* const kResourceList = "/data/each/get/";
const char* const kCardImages = "/data/card/get2/";
const char* const kFileA = "/files/a.txt";
const char* const kFileB = "/files/b.txt";
const char* const kSlowFragment = "現在ダウンロードに時間がかかっております。";
const char* const kSaveFailed = "一部のファイルが保存できませんでした。再度ダウンロードします";

// One poll of the screen as the player sees it.
struct Shown {
  std::string text;
  std::string percent;
  bool operator==(const Shown& other) const { return text == other.text && percent == other.percent; }
};

// The stand-in game server's replies for the road answer every request the test does not
// script; the master database holds the empty tables they fill.
class CCBSceneDownloadingRoadTest : public roadtest::StandInRoadTest {
 protected:
  CCBSceneDownloadingRoadTest() : StandInRoadTest(300) {}
  void SetUp() override {
    StandInRoadTest::SetUp();
    // Two start-up files; the second answers late, so that a poll sees one of two fetched.
    m_server.setReply(kResourceList, LoopbackReply::json(resourceListReply({ kFileA, kFileB })));
    m_server.setReply(kFileA, LoopbackReply::file("first"));
    m_server.setReply(kFileB, LoopbackReply::slow(0.6, LoopbackReply::file("second")));
    FeatureServices::get().resumeTutorial = [this] { ++m_resumed; };
    testsupport::advanceFrames(1);
  }
  void TearDown() override {
    if (m_scene) m_scene->removeFromParent();
    m_scene = nullptr;
    FeatureServices::get().reset();
    StandInRoadTest::TearDown();
  }


  // Loads the scene from its layout and adds it to the running scene, which starts the road.
  void enter() {
    m_scene = dynamic_cast<CCBSceneDownloading*>(
        Util::loadCustomParts("CCBSceneDownloading", CCBSceneDownloadingBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_scene);
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_scene);
  }
  // Steps frames until `done`, noting every change of what the status label and the
  // percentage show.
  bool runRecording(const std::function<bool()>& done) {
    return runUntil([&] {
      const Shown now { m_scene->getStateMessage()->getString(), m_scene->getPercentageLabel()->getString() };
      if (m_shown.empty() || !(m_shown.back() == now)) m_shown.push_back(now);
      return done();
    });
  }
  bool sawText(const std::string& text) const {
    return std::any_of(m_shown.begin(), m_shown.end(), [&](const Shown& s) { return s.text == text; });
  }
  bool saw(const Shown& shown) const { return std::find(m_shown.begin(), m_shown.end(), shown) != m_shown.end(); }
  std::vector<std::string> paths() const {
    std::vector<std::string> sent;
    for (const testsupport::LoopbackRequest& request : m_server.requests()) sent.push_back(request.path);
    return sent;
  }
  // The place of the first (or last) request to `path` among all; the count when none.
  size_t indexOf(const std::string& path, bool last = false) const {
    const std::vector<std::string> sent = paths();
    size_t found = sent.size();
    for (size_t i = 0; i < sent.size(); ++i) {
      if (sent[i] != path) continue;
      found = i;
      if (!last) break;
    }
    return found;
  }
  // The slow-download notices on the running scene.
  static int slowNotices() {
    int count = 0;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
      if (label && std::string(label->getString()).find(kSlowFragment) != std::string::npos) ++count;
    }
    return count;
  }
  static bool stored(const std::string& name) {
    return fs::exists(fs::path(Data::ResourceManager::sharedResourceManager()->getDefaultPath()) / name);
  }
  static SceneManager* scenes() { return SceneManager::getInstance(); }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  CCBSceneDownloading* m_scene { nullptr };
  std::vector<Shown> m_shown;
  int m_resumed { 0 };
};

// Progress 1000 with a deck: the progress, the game start and its tables, the resource list
// and its files, the card images, then the caches are dropped and the player goes home.
// The status label follows the update's kinds, with the files fetched of those listed.
TEST_F(CCBSceneDownloadingRoadTest, AFinishedTutorialGoesThroughEveryUpdateToHome) {
  // A card the game start's tables replace, read into the master cache before: only a dropped
  // cache forgets it.
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->execQueryString("INSERT INTO MCard (cardId, characterId) VALUES (77, 1)"));
  MCard card;
  ASSERT_TRUE(Data::CardDataWork().getMCard(&card, 77));
  enter();
  ASSERT_TRUE(runRecording([&] { return scenes()->getNextSceneId() == 1000; }));

  // One master request per table the game-start reply names.
  std::vector<std::string> expected { kProgress, kGameStart };
  expected.insert(expected.end(), masterTablesOfTheGameStart(GAME_DEV_SERVER_REPLIES), kMasterGet);
  expected.insert(expected.end(), { kResourceList, kFileA, kFileB, kCardImages });
  // What follows is the home arrival's own business.
  std::vector<std::string> sent = paths();
  sent.resize(std::min(sent.size(), expected.size()));
  EXPECT_EQ(expected, sent);
  EXPECT_EQ(1000, Data::GameDataManager::sharedManager()->getTutorialStep());
  EXPECT_EQ(2, rowCount("MCard"));
  EXPECT_EQ(2, rowCount("MCharacter"));
  EXPECT_EQ(4, rowCount("MBanner"));
  EXPECT_EQ(5, rowCount("IUserDeck")) << "the five PvP decks";
  EXPECT_TRUE(stored("a.txt") && stored("b.txt"));
  EXPECT_EQ(3, storedVersion(2)) << "the image version of the list, stored once its files are";
  EXPECT_FALSE(Data::CardDataWork().getMCard(&card, 77)) << "the master cache was dropped";
  EXPECT_TRUE(Data::CardDataWork().getMCard(&card, 10001));
  EXPECT_EQ(0u, m_server.sendCount("/deck/update/")) << "a deck exists: none is sent";

  EXPECT_TRUE(sawText("ユーザーデータ取得中..."));
  EXPECT_TRUE(saw({ "リソースダウンロード中...", "50%" })) << "one of the two files fetched";
  EXPECT_TRUE(sawText("その他リソース更新中..."));
  EXPECT_EQ("100%", m_shown.back().percent);
  EXPECT_EQ(0, m_scene->getSlowNoticeState());
  EXPECT_EQ(0, slowNotices());
  EXPECT_EQ(0, m_resumed);
}

// A game start without any deck: the active deck is formed and all decks sent once, and the
// player goes home whatever the answer.
class FirstDeckRoadTest : public CCBSceneDownloadingRoadTest {
 protected:
  void runFirstDeck(LoopbackReply deckAnswer) {
    m_server.setReplySource([this](const testsupport::LoopbackRequest& request) {
      return m_firstDeck.answer(request.path, request.body).reply;
    });
    m_server.setReply("/deck/update/", deckAnswer);
    enter();
    ASSERT_TRUE(runRecording([&] { return scenes()->getNextSceneId() == 1000; }));
    EXPECT_EQ(1u, m_server.sendCount("/deck/update/"));
    EXPECT_LT(indexOf("/deck/update/"), indexOf("/mypage/top2/"));
  }

  devserver::ReplyServer m_firstDeck { devserver::ReplyFolders({ std::string(GAME_DEV_SERVER_REPLIES) + "-firstdeck",
                                                                 GAME_DEV_SERVER_REPLIES }),
                                       m_server.baseUrl() };
};

TEST_F(FirstDeckRoadTest, AnAnsweredSaveGoesHome) { runFirstDeck(LoopbackReply::json(apitest::okReply())); }

TEST_F(FirstDeckRoadTest, AnErrorAnswerGoesHome) { runFirstDeck(LoopbackReply::json(apitest::codeReply(1))); }

TEST_F(FirstDeckRoadTest, ARefusedConnectionGoesHome) { runFirstDeck(LoopbackReply::dropped()); }

// Progress 999: the tutorial's resources are fetched after the master tables and the tutorial
// resumes; the in-game sets are not this screen's business then.
TEST_F(CCBSceneDownloadingRoadTest, AnUnfinishedTutorialFetchesItsResourcesAndResumes) {
  m_server.setReply(kProgress, LoopbackReply::json(tutorialProgressReply(999, "/files/tutorial.txt")));
  m_server.setReply("/files/tutorial.txt", LoopbackReply::file("tutorial"));
  Data::DataUpdateManager* updates = Data::DataUpdateManager::sharedDataUpdateManager();
  enter();
  // The update goes on without the screen until it has fetched the start-up files.
  ASSERT_TRUE(runRecording([&] { return m_resumed > 0 && updates->getUpdateState() == 3; }));
  int frames = 0;
  runRecording([&] { return ++frames > 30; });

  EXPECT_EQ(1, m_resumed);
  EXPECT_EQ(999, Data::GameDataManager::sharedManager()->getTutorialStep());
  EXPECT_TRUE(stored("tutorial.txt"));
  EXPECT_LT(indexOf(kMasterGet, true), indexOf("/files/tutorial.txt"));
  EXPECT_EQ(0u, m_server.sendCount(kCardImages));
  EXPECT_EQ(nullptr, updates->getDelegate());
  EXPECT_TRUE(sawText("ユーザーデータ取得中..."));
  EXPECT_FALSE(sawText("その他リソース更新中..."));
  EXPECT_NE(1000, scenes()->getNextSceneId());
}

// A transfer tried again shows the slow-download notice once; a time-over the update reports
// later in the same visit shows nothing more, and the road still ends at home.
TEST_F(CCBSceneDownloadingRoadTest, ARetriedTransferShowsTheSlowNoticeOncePerVisit) {
  m_server.queueReply(kFileA, LoopbackReply::error(500));
  enter();
  ASSERT_TRUE(runRecording([&] { return m_scene->getSlowNoticeState() == 2; }));
  EXPECT_EQ(1, slowNotices());
  Data::DataUpdateManager::sharedDataUpdateManager()->resourcesDownloadTimeOver();
  ASSERT_TRUE(runRecording([&] { return scenes()->getNextSceneId() == 1000; }));
  EXPECT_EQ(2u, m_server.sendCount(kFileA));
  EXPECT_EQ(1, slowNotices());
  EXPECT_EQ(2, m_scene->getSlowNoticeState());
}

// The platform could not save an archive it fetched in the background: when the in-game sets
// are done the screen resets the update, lowers the flag and downloads again instead of going
// home.
TEST_F(CCBSceneDownloadingRoadTest, AFailedBackgroundSaveDownloadsAgain) {
  FeatureServices::get().saveZipFileForAsync = [](int, const std::string&) { return false; };
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::DataUpdateManager* updates = Data::DataUpdateManager::sharedDataUpdateManager();
  enter();
  bool reported = false;
  ASSERT_TRUE(runRecording([&] {
    if (!reported && m_server.sendCount(kFileB) > 0) {
      downloadSuccess(JniHelper::getEnv(), nullptr, 1, JniHelper::getEnv()->NewStringUTF("/dl/voice.zip"));
      reported = true;
      EXPECT_TRUE(data->isCacheCleared());
    }
    return scenes()->getErrorNextSceneId() == 300;
  }));
  EXPECT_EQ(1u, logged(kSaveFailed));
  EXPECT_FALSE(data->isCacheCleared());
  EXPECT_TRUE(data->getTextList().empty()) << "nothing was saved";
  EXPECT_EQ(0, updates->getUpdateState());
  EXPECT_EQ(nullptr, updates->getLaunchResource());
  EXPECT_EQ(nullptr, updates->getDownloadMaster());
  EXPECT_NE(1000, scenes()->getNextSceneId());
  EXPECT_EQ(1u, m_server.sendCount(kCardImages)) << "the in-game sets ran first";
}

}  // namespace
