// @file The rookie campaign page on a fixture layout: its title, the page of its web kind over the frame node, and back to the guild top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildRookieWeb.h"
#include "Classes/network/ApiInformation.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebViewScene.h"
#include "engine/scene/CCScene.h"
#include "platform/JavaClassNames.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using testsupport::LayoutNode;

// Opens the campaign page through SceneManager and checks what reaches the Java side of the web
// view. SetUp writes a scene layout with a frame node and a header, and registers the bridge
// methods with a recorder. The tests then compare the recorded arguments with the scene's own
// nodes. m_asked collects the scene ids requested, from which the back button's target is read.
constexpr int kRookieWeb = 12200;
constexpr int kGuildTop = 12000;

class GuildRookieWebTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on incomplete
    // layouts.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    LayoutNode frame("CCNode");
    // The frame's upper edge lies at 60 + 340 = 400 in a layout 480 high. The rectangle test
    // derives its expected values from this node.
    frame.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot).position(10, 60).contentSize(300, 340);
    LayoutNode header("CCBFile");
    header.member("ccbPartsInnerHeader_", kCCBTargetTypeDocumentRoot)
        .position(0, 420)
        .propCCBFile("ccbFile", "CCBPartsInnerHeader.ccb");
    LayoutNode root("CCBSceneGuildRookieWeb");
    root.contentSize(320, 480).child(frame).child(header);
    testsupport::LayoutBuilder layout;
    layout.root(root);
    layout.writeTo(m_sandbox.bundle(), "CCBSceneGuildRookieWeb.ccbi");
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    // The handler only takes notes. It returns false and the change still goes ahead, which open()
    // relies on to reach the page.
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      m_asked.push_back(id);
      return false;
    });
    // Each method is registered with its JNI signature. "(IIII)V" takes four ints and returns
    // nothing, which matches the four arguments the rectangle test reads.
    testsupport::JavaCallRecorder& java = m_java.recorder();
    java.onStatic(kJavaBridgeClass, "initWebViewScene", "()V");
    java.onStatic(kJavaBridgeClass, "displayWebViewScene", "(IIII)V");
    java.onStatic(kJavaBridgeClass, "updateURLScene", "(Ljava/lang/String;)V");
    // The name is matched as text, so it must stay spelled exactly as in the calls() lookup of the
    // first test.
    java.onStatic(kJavaBridgeClass, "setWebViwewVisibleScene", "(Z)V");
    java.onStatic(kJavaBridgeClass, "removeWebViewScene", "()V");
    java.onStatic(kJavaBridgeClass, "setTouchEnable", "(Z)V");
  }
  // The empty scene comes first, and one frame is run because the director swaps scenes only on
  // the next frame. The handler captures this fixture, so it is cleared before the fixture goes
  // away.
  void TearDown() override {
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    apitest::ApiTest::TearDown();
    SceneConst::destroyInstance();
  }

  // The frame is exactly twice the design size, so show-all scales by 2 without borders. The
  // result is null when the running scene is not a BasicScene or its root is of another type.
  CCBSceneGuildRookieWeb* open() {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(640, 960);
    view->setDesignResolutionSize(320, 480, kResolutionShowAll);
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(kGuildTop));
    testsupport::advanceFrames(1);
    // The guild top was placed directly through the director, so SceneManager is told by hand
    // which scene it is leaving.
    SceneManager::getInstance()->setCurrentSceneId(kGuildTop);
    SceneManager::getInstance()->changeScene(kRookieWeb, true);
    testsupport::advanceSeconds(1.0f);
    auto* scene = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    return scene ? dynamic_cast<CCBSceneGuildRookieWeb*>(scene->getLayoutRoot()) : nullptr;
  }
  // Returns one argument list per recorded call, in the recorder's order, so the size of the
  // result is the number of calls.
  std::vector<std::vector<engine::JavaValue>> calls(const std::string& method) {
    std::vector<std::vector<engine::JavaValue>> out;
    for (const testsupport::JavaCall& call : m_java.recorder().callsTo(method)) out.push_back(call.arguments);
    return out;
  }

  std::vector<int> m_asked;
};

TEST_F(GuildRookieWebTest, ThePageOfItsKindOpensOverTheFrameUnderItsTitle) {
  CCBSceneGuildRookieWeb* scene = open();
  ASSERT_NE(nullptr, scene);
  auto* header = dynamic_cast<CCBPartsInnerHeader*>(scene->getInnerHeader());
  ASSERT_NE(nullptr, header);
  ASSERT_NE(nullptr, header->getLabelHeader());
  EXPECT_STREQ("ルーキーキャンペーン", header->getLabelHeader()->getString());
  EXPECT_TRUE(header->getBackButton()->isVisible());

  const std::string url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(371, 0);
  // The expected address comes from the same builder the page may use, so comparing the two alone
  // would not show which page kind 371 stands for. This check ties it to the campaign page.
  EXPECT_NE(std::string::npos, url.find("rookie/rookiecampaign.html"));
  const auto urls = calls("updateURLScene");
  ASSERT_EQ(1u, urls.size());
  EXPECT_EQ(url, urls[0].at(0).asString());

  CCNode* frame = scene->getWebViewContainer();
  ASSERT_NE(nullptr, frame);
  const CCPoint origin = frame->convertToWorldSpace(CCPointZero);
  const CCSize size = frame->getContentSize();
  // Scene coordinates count up from the bottom, the web view's rectangle counts down from the top.
  // An upper edge at 400 in a window 480 high therefore gives a top of 80.
  const float top = CCDirector::sharedDirector()->getWinSize().height - (origin.y + size.height);
  const auto rects = calls("displayWebViewScene");
  ASSERT_EQ(1u, rects.size());
  EXPECT_EQ(static_cast<int>(origin.x), rects[0].at(0).asInt());
  EXPECT_EQ(static_cast<int>(top), rects[0].at(1).asInt());
  EXPECT_EQ(static_cast<int>(size.width), rects[0].at(2).asInt());
  EXPECT_EQ(static_cast<int>(size.height), rects[0].at(3).asInt());
  const auto shown = calls("setWebViwewVisibleScene");
  ASSERT_FALSE(shown.empty());
  // Only the last call counts, since the view may be hidden and shown several times while the
  // scene opens.
  EXPECT_TRUE(shown.back().at(0).asBool());
  EXPECT_EQ(scene->getWebViewScene()->getDelegate(), static_cast<ZYWebViewSceneDelegate*>(scene));
}

TEST_F(GuildRookieWebTest, BackOpensTheGuildTop) {
  CCBSceneGuildRookieWeb* scene = open();
  ASSERT_NE(nullptr, scene);
  auto* header = dynamic_cast<CCBPartsInnerHeader*>(scene->getInnerHeader());
  ASSERT_NE(nullptr, header);
  // Opening the page has already recorded its own request, so the list is emptied to leave only
  // what the back button asks for.
  m_asked.clear();
  testsupport::TouchSimulator().tap(header->getBackButton());
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(m_asked, (std::vector<int> { kGuildTop }));
  // Leaving the page must also take down the Java view, and exactly once.
  EXPECT_EQ(1u, calls("removeWebViewScene").size());
}

}  // namespace
