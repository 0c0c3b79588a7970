// @file The web-view download scene against a loopback server with the real data update, frames stepped by hand: the start-up requests, the go-next button, the tutorial's resume, the web area and the bar, and the first deck of a game start without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/scene/downloading/CCBSceneDownloadWebView.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCEGLView.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebViewScene.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/mypage/StandInRoadKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DevMasterDB.h"
#include "tools/dev-layouts/DramaDevLayouts.h"
#include "tools/dev-server/ReplyServer.h"

namespace {

using testsupport::LoopbackReply;
using Points = devlayouts::DownloadWebViewPoints;

const char* const kProgress = "/tutorial/progress/get/";
const char* const kGameStart = "/data/gamestart/get2/";
const char* const kMasterGet = "/data/master/get/";
const char* const kResourceList = "/data/each/get/";
const char* const kCardImages = "/data/card/get2/";
const char* const kFileA = "/files/a.txt";
const char* const kFileB = "/files/b.txt";

// The fixture prepares the replies, enter() puts the scene on the running one, and waitForGoNext()
// steps frames until the update is through. Each test changes the replies before enter(), because
// entering starts the requests.
class CCBSceneDownloadWebViewRoadTest : public roadtest::StandInRoadTest {
 protected:
  CCBSceneDownloadWebViewRoadTest() : StandInRoadTest(350) {}
  void SetUp() override {
    StandInRoadTest::SetUp();
    m_server.setReply(kResourceList, LoopbackReply::json(resourceListReply({ kFileA, kFileB })));
    m_server.setReply(kFileA, LoopbackReply::file("first"));
    // The second file arrives slowly, which leaves frames between the two files in which
    // waitForGoNext can see the progress move.
    m_server.setReply(kFileB, LoopbackReply::slow(0.6, LoopbackReply::file("second")));
    testsupport::advanceFrames(1);
  }
  void TearDown() override {
    // The scene leaves before the tutorial manager is released, because the manager may still hold
    // it as its delegate and the scene takes itself out on leaving.
    if (m_scene) m_scene->removeFromParent();
    m_scene = nullptr;
    TutorialManager::releaseManager();
    StandInRoadTest::TearDown();
  }


  // The layout's root is checked by the cast, which gives null for another class. A failed ASSERT
  // returns from this helper only, not from the calling test. Afterwards the running scene owns
  // the node and m_scene merely points to it.
  void enter() {
    m_scene = dynamic_cast<CCBSceneDownloadWebView*>(
        Util::loadCustomParts("CCBSceneDownloadWebView", CCBSceneDownloadWebViewBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_scene);
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_scene);
  }
  // Samples the percentage on every pass and stores it only when it differs from the last one, so
  // m_percents holds the sequence of shown texts. The result tells whether the button appeared; it
  // is false when the waiting ran out, so callers assert it.
  bool waitForGoNext() {
    return runUntil([&] {
      const std::string percent = m_scene->getPercentageLabel()->getString();
      if (!percent.empty() && (m_percents.empty() || m_percents.back() != percent)) m_percents.push_back(percent);
      return m_scene->getGoNextButton()->isVisible();
    });
  }
  // Gives the request paths in the order the server recorded them, so a test can compare the whole
  // conversation at once.
  std::vector<std::string> paths() const {
    std::vector<std::string> sent;
    for (const testsupport::LoopbackRequest& request : m_server.requests()) sent.push_back(request.path);
    return sent;
  }
  static SceneManager* scenes() { return SceneManager::getInstance(); }

  // The game start without any deck in front of the main replies.
  devserver::ReplyServer m_firstDeck { devserver::ReplyFolders({ std::string(GAME_DEV_SERVER_REPLIES) + "-firstdeck",
                                                                 GAME_DEV_SERVER_REPLIES }),
                                       m_server.baseUrl() };
  // A plain pointer without a reference of its own. A test that removes the scene has to set it to
  // null, or TearDown would touch a freed node.
  CCBSceneDownloadWebView* m_scene { nullptr };
  std::vector<std::string> m_percents;
};

// Progress 1000: the start-up scene's requests in its order, then the button instead of home;
// the tap goes home.
TEST_F(CCBSceneDownloadWebViewRoadTest, TheStartUpRequestsRunUnderTheComicAndTheTapGoesOn) {
  enter();
  ASSERT_NE(nullptr, m_scene->getManageWebView());
  EXPECT_NE(std::string::npos, m_scene->getManageWebView()->getPageUrl().find("resourcecomic/comic.html"));
  ASSERT_TRUE(waitForGoNext());

  // The number of master requests is taken from the reply folder instead of being written here, so
  // new tables in the replies do not break the list. The two files come after the resource list
  // that names them, and the card images last.
  std::vector<std::string> expected { kProgress, kGameStart };
  expected.insert(expected.end(), masterTablesOfTheGameStart(GAME_DEV_SERVER_REPLIES), kMasterGet);
  expected.insert(expected.end(), { kResourceList, kFileA, kFileB, kCardImages });
  EXPECT_EQ(expected, paths());
  EXPECT_NE(1000, scenes()->getNextSceneId()) << "the scene waits for the tap";
  EXPECT_FALSE(m_scene->getGauge()->isVisible());
  EXPECT_TRUE(m_scene->getCompleteLabel()->isVisible());
  EXPECT_TRUE(m_scene->getGoNextCaption()->isVisible());
  EXPECT_FALSE(m_scene->getStateMessage()->isVisible());
  EXPECT_STREQ(CCBSceneDownloadWebView::kTextComplete, m_scene->getStateMessage()->getString());
  // The label has a floor of 1%, so "0%" must not turn up among the sampled texts even at the very
  // start.
  EXPECT_EQ(m_percents.end(), std::find(m_percents.begin(), m_percents.end(), "0%"));
  EXPECT_EQ("100%", m_percents.back());
  EXPECT_FLOAT_EQ(98.0f, m_scene->getStarAnimNode()->getPositionX());
  EXPECT_FLOAT_EQ(400.0f, m_scene->getProgressImage()->getScaleX());
  // Called by hand after the finished run: zero progress sends the star back to its left end at
  // -100, while the text stops at 1%.
  m_scene->updateProgress(0.0f);
  EXPECT_STREQ("1%", m_scene->getPercentageLabel()->getString()) << "the percentage never reads below 1%";
  EXPECT_FLOAT_EQ(-100.0f, m_scene->getStarAnimNode()->getPositionX());

  EXPECT_TRUE(m_scene->getGoNextButton()->isEnabled());
  m_scene->pressedGoNext(nullptr, CCControlEventTouchUpInside);
  // The tap is delivered as a direct call, and the change of scene may take some frames, so the
  // next scene id is awaited and not read at once.
  EXPECT_TRUE(runUntil([] { return scenes()->getNextSceneId() == 1000; }));
}

// A game start without any deck: the first deck is formed and all decks sent once, and the
// button shows only after its answer.
TEST_F(CCBSceneDownloadWebViewRoadTest, AGameStartWithoutADeckSendsTheFirstDeckBeforeTheButton) {
  // Every path without a reply of its own is answered from m_firstDeck, which looks in the folder
  // without a deck first and in the main replies second. The update of the deck gets a fixed
  // reply.
  m_server.setReplySource([this](const testsupport::LoopbackRequest& request) {
    return m_firstDeck.answer(request.path, request.body).reply;
  });
  m_server.setReply("/deck/update/", LoopbackReply::json(apitest::okReply()));
  enter();
  ASSERT_TRUE(waitForGoNext());
  // One request and no more: all decks travel together. As it is also the last path, nothing else
  // was sent between its answer and the button.
  EXPECT_EQ(1u, m_server.sendCount("/deck/update/"));
  EXPECT_EQ("/deck/update/", paths().back()) << "the button waits for the deck's answer";
  EXPECT_NE(1000, scenes()->getNextSceneId());
}

// An unfinished tutorial: its resources are fetched, the real tutorial manager resumes and asks
// for the button instead of its story scene; the tap then opens the scene of the progress.
TEST_F(CCBSceneDownloadWebViewRoadTest, TheTutorialsStoryWaitsForTheButton) {
  // Progress 10 stands for a tutorial under way, and the reply names a resource file that has to
  // be served as well, or the download could not finish.
  m_server.setReply(kProgress, LoopbackReply::json(tutorialProgressReply(10, "/files/tutorial.txt")));
  m_server.setReply("/files/tutorial.txt", LoopbackReply::file("tutorial"));
  enter();
  ASSERT_TRUE(waitForGoNext());
  EXPECT_EQ(m_scene, TutorialManager::sharedManager()->delegate);
  EXPECT_NE(102, scenes()->getNextSceneId()) << "the manager did not change scene";

  // Pairs of progress and the scene the tap opens. The same scene object is tapped for each pair,
  // with only the stored step changed in between.
  const std::pair<int, int> next[] = { { 131, 120 }, { 1000, 1000 }, { 999, 102 } };
  for (const auto& [progress, scene] : next) {
    Data::GameDataManager::sharedManager()->setTutorialStep(progress);
    // Clears the id left by the previous pair, so the wait below can only be ended by the new tap.
    scenes()->setNextSceneId(SceneConst::kSceneIdNone);
    m_scene->pressedGoNext(nullptr, CCControlEventTouchUpInside);
    // A lambda cannot capture a structured binding before C++20, hence the plain copy.
    const int expected = scene;
    EXPECT_TRUE(runUntil([&] { return scenes()->getNextSceneId() == expected; })) << progress;
  }
  // Removed here and not in TearDown, because the manager has to be looked at while it still
  // exists and the scene is already gone.
  m_scene->removeFromParent();
  m_scene = nullptr;
  EXPECT_EQ(nullptr, TutorialManager::sharedManager()->delegate) << "the scene leaves the manager";
}

// The web area on the default tall screen is 64 points taller than the layout's, on 16:10 not;
// leaving removes the web view.
TEST_F(CCBSceneDownloadWebViewRoadTest, OnlyATallScreenGrowsTheWebAreaAndLeavingRemovesIt) {
  // On the tall screen the web area gains 64 points and the gauge moves down by half of that, 32.
  // The second frame, 800 x 1280, scales to 320 x 512 and must leave the layout's own values.
  const struct { CCSize frame, design; float height, gaugeY; } screens[] = {
    { testsupport::kTallFrame, testsupport::kTallDesign, Points::kWebHeight + 64, Points::kGaugeY - 32 },
    { CCSize(800, 1280), CCSize(320, 512), Points::kWebHeight, Points::kGaugeY },
  };
  for (const auto& screen : screens) {
    // Both sizes are set before enter(), because the scene's layout is checked straight after it,
    // without stepping a frame.
    CCEGLView::sharedOpenGLView()->setFrameSize(screen.frame.width, screen.frame.height);
    CCEGLView::sharedOpenGLView()->setDesignResolutionSize(screen.design.width, screen.design.height,
                                                           kResolutionShowAll);
    enter();
    EXPECT_FLOAT_EQ(screen.height, m_scene->getWebViewContainer()->getContentSize().height) << screen.frame.height;
    EXPECT_FLOAT_EQ(screen.gaugeY, m_scene->getGaugeBackground()->getPositionY()) << screen.frame.height;
    ASSERT_NE(nullptr, m_scene->getManageWebView());
    // Leaving the parent would drop the last reference, so the scene is retained to let
    // getManageWebView() be read afterwards. The release then frees it, and the null keeps
    // TearDown away from it.
    m_scene->retain();
    m_scene->removeFromParent();
    EXPECT_EQ(nullptr, m_scene->getManageWebView()) << "leaving removes the web view";
    m_scene->release();
    m_scene = nullptr;
  }
}

}  // namespace
