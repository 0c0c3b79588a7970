// @file The produce event's top page over loopback: the page stored and shown over the container, the JSON error answer, the gacha command, and a new request on every entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ProduceEventTopWork.h"
#include "Classes/ccb/scene/produceEvent/CCBSceneProduceEventTop.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/master/event/MEvent.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/FeatureServices.h"
#include "platform/JavaClassNames.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"

namespace {

using testsupport::LoopbackReply;

constexpr int kTop = 185;
constexpr const char* kPage = "<html><body><a href=\"action:changeScene/13002/401\">ストーリー</a></body></html>";

// Fixture for the top page. Calls into Java, popups and scene changes are caught at their hooks
// and recorded, so the tests check what the page asked for without a real web view or a second
// scene.
class ProduceEventTopTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    CatalogSceneTest::SetUp();
    testsupport::createMasterTable<MEvent>();
    testsupport::JavaCallRecorder& java = m_java.recorder();
    // The last argument is the JNI signature: (IIII)V takes four ints and returns nothing. It has
    // to match the signature the bridge call uses.
    java.onStatic(kJavaBridgeClass, "initWebViewScene", "()V");
    java.onStatic(kJavaBridgeClass, "displayWebViewScene", "(IIII)V");
    java.onStatic(kJavaBridgeClass, "setWebViwewVisibleScene", "(Z)V");
    java.onStatic(kJavaBridgeClass, "removeWebViewScene", "()V");
    m_popupFactory = FeatureServices::get().singleButtonPopup;
    // Keeps the message and returns no node, so nothing is added to the screen; tests compare the
    // collected texts.
    FeatureServices::get().singleButtonPopup = [this](const std::string&, const std::string& message,
                                                      const std::string&) -> CCNode* {
      m_popups.push_back(message);
      return nullptr;
    };
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      m_asked.push_back(id);
      return true;
    });
  }
  void TearDown() override {
    // The handler and the popup factory both hold a pointer to this fixture, so they are taken out
    // before it is destroyed.
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    FeatureServices::get().singleButtonPopup = m_popupFactory;
    // The page's HTML and the gacha choice live in the shared manager and would otherwise carry
    // over into the next test.
    Data::GameDataManager::sharedManager()->clearAll();
    CatalogSceneTest::TearDown();
  }

  CCBSceneProduceEventTop* openTop() {
    return dynamic_cast<CCBSceneProduceEventTop*>(
        open("CCBSceneProduceEventTop", CCBSceneProduceEventTopBuilderLoader::loader()));
  }
  // Returns the arguments call by call. An empty result means the method wasn't called, which the
  // error test uses to show that no page was displayed.
  std::vector<std::vector<engine::JavaValue>> calls(const std::string& method) {
    std::vector<std::vector<engine::JavaValue>> out;
    for (const testsupport::JavaCall& call : m_java.recorder().callsTo(method)) out.push_back(call.arguments);
    return out;
  }
  static int gachaKind() {
    Data::GachaGameDataStruct gacha;
    Data::GameDataManager::sharedManager()->getGachaGameData(&gacha);
    return gacha.requestKind;
  }

  std::function<CCNode*(const std::string&, const std::string&, const std::string&)> m_popupFactory;
  std::vector<std::string> m_popups;
  std::vector<int> m_asked;
};

TEST_F(ProduceEventTopTest, ThePageIsStoredWholeAndShownOverTheContainer) {
  m_server.setReply(pathOf(kTop), LoopbackReply::html(kPage));
  CCBSceneProduceEventTop* top = openTop();
  ASSERT_NE(nullptr, top);
  pump(2);
  EXPECT_EQ(kPage, Data::GameDataManager::sharedManager()->getHtmlString());
  CCNode* frame = top->getWebViewContainer();
  ASSERT_NE(nullptr, frame);
  const auto rects = calls("displayWebViewScene");
  ASSERT_EQ(1u, rects.size());
  const float winHeight = CCDirector::sharedDirector()->getWinSize().height;
  EXPECT_EQ(static_cast<int>(frame->getPositionX()), rects[0].at(0).asInt());
  // Nodes count y upwards from the bottom, the web view downwards from the top, so the frame's
  // upper edge is taken from the window height. In a window 480 high, a frame at y 50 with a
  // height of 320 would start at 110.
  EXPECT_EQ(static_cast<int>(winHeight - (frame->getPositionY() + frame->getContentSize().height)),
            rects[0].at(1).asInt());
  EXPECT_EQ(static_cast<int>(frame->getContentSize().height), rects[0].at(3).asInt());
  EXPECT_EQ(top, top->getWebViewScene()->getDelegate());
  EXPECT_TRUE(top->getWebViewScene()->hasCommandRights());
}

TEST_F(ProduceEventTopTest, TheContainerIsTallerOnATallScreen) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  const CCSize frame = view->getFrameSize();
  view->setFrameSize(640, 1136);
  ASSERT_TRUE(ScreenConst::isTallScreen());
  m_server.setReply(pathOf(kTop), LoopbackReply::html(kPage));
  CCBSceneProduceEventTop* top = openTop();
  ASSERT_NE(nullptr, top);
  // The height is read into a local first, so that the screen can be removed and the shared view
  // set back to its old size before the comparison.
  const float height = top->getWebViewContainer()->getContentSize().height;
  top->removeFromParent();
  view->setFrameSize(frame.width, frame.height);
  EXPECT_EQ(320.0f + BaseSceneWebView::kTallScreenGrowth, height);
}

TEST_F(ProduceEventTopTest, AJsonAnswerIsAnErrorAndEventOverShowsTheServersText) {
  m_server.setReply(pathOf(kTop), LoopbackReply::json(apitest::codeReply(10005, "\"errorMessage\":\"終了しました\"")));
  CCBSceneProduceEventTop* top = openTop();
  ASSERT_NE(nullptr, top);
  pump(2);
  EXPECT_EQ(std::vector<std::string> { "終了しました" }, m_popups);
  EXPECT_TRUE(calls("displayWebViewScene").empty()) << "the page stays empty";
}

TEST_F(ProduceEventTopTest, TheGachaCommandPicksTheGachasFirstRequestAndOpensItsTop) {
  m_server.setReply(pathOf(kTop), LoopbackReply::html(kPage));
  CCBSceneProduceEventTop* top = openTop();
  ASSERT_NE(nullptr, top);
  struct Case {
    const char* kind;
    const char* page;
    int requestKind;
    bool opens;
  };
  // Only the pair gacha and ticket gives request kind 103. The last case comes after one that
  // leaves 102, so 102 together with no scene asked shows that another kind changes nothing, even
  // with the ticket page.
  for (const Case& c : { Case { "gacha", "ticket", 103, true }, Case { "gacha", "top", 102, true },
                         Case { "gacha", "box", 102, true }, Case { "shop", "ticket", 102, false } }) {
    m_asked.clear();
    top->gachaMovePage(c.kind, c.page);
    EXPECT_EQ(c.requestKind, gachaKind()) << c.kind << "/" << c.page;
    EXPECT_EQ(c.opens ? std::vector<int> { 4000 } : std::vector<int> {}, m_asked) << c.kind << "/" << c.page;
  }
}

TEST_F(ProduceEventTopTest, APageOnAnotherHostRunsNoCommand) {
  m_server.setReply(pathOf(kTop), LoopbackReply::html(kPage));
  CCBSceneProduceEventTop* top = openTop();
  ASSERT_NE(nullptr, top);
  pump(2);
  // In the first test the server's own page has command rights once loaded. Moving to another host
  // must take them away, and loading that page must not bring them back.
  top->getWebViewScene()->navigationRequested("https://elsewhere.example/page");
  top->getWebViewScene()->loadFinished();
  EXPECT_FALSE(top->getWebViewScene()->hasCommandRights());
}

TEST_F(ProduceEventTopTest, EnteringAgainSendsANewRequestWithANewWorkObject) {
  m_server.setReply(pathOf(kTop), LoopbackReply::html(kPage));
  CCBSceneProduceEventTop* top = openTop();
  ASSERT_NE(nullptr, top);
  pump(2);
  const Work::ProduceEventTopWork* first = top->getWork();
  ASSERT_NE(nullptr, first);
  // Leaving the parent drops its reference, which could destroy the screen before it is added
  // again. The extra reference bridges that gap and is given back once the scene holds the screen.
  top->retain();
  top->removeFromParent();
  scene()->addChild(top);
  top->release();
  pump(2);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(kTop)));
  // The old pointer is merely compared, not followed, since its object may be gone by now.
  EXPECT_NE(first, top->getWork());
}

}  // namespace
