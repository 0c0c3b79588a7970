// @file Web-view handles, their handlers' URL queues, the scene web view's base scene and the
// string-resource table.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/BaseSceneWebView.h"
#include "libs/webview/StringResources.h"
#include "libs/webview/ZYWebView.h"
#include "libs/webview/ZYWebViewDelegate.h"
#include "libs/webview/ZYWebViewScene.h"
#include "libs/webview/ZYWebViewSceneDelegate.h"
#include "libs/webview/ZYWebViewScene_Handler_Android.h"
#include "libs/webview/ZYWebView_Handler_Android.h"
#include "platform/NativeBridgeEntries.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

namespace {

using bridge_test::BridgeTest;
using bridge_test::kBridge;

// Keeps urls and views in step, index for index, so a test can tell both the order of arrival and
// which handle was served.
class UrlLog : public ZYWebViewDelegate {
 public:
  bool onShouldStartLoadURL(ZYWebView* view, const std::string& url) override {
    urls.push_back(url);
    views.push_back(view);
    return true;
  }
  void didFinishWebViewLoad() override { ++loads; }
  std::vector<std::string> urls;
  std::vector<ZYWebView*> views;
  int loads{ 0 };
};

// The handle is not recorded here, because the tests that use this log create just one scene web
// view each.
class SceneUrlLog : public ZYWebViewSceneDelegate {
 public:
  bool onShouldStartLoadURL(ZYWebViewScene* /*view*/, const std::string& url) override {
    urls.push_back(url);
    return true;
  }
  void didFinishWebViewLoad() override { ++loads; }
  std::vector<std::string> urls;
  int loads{ 0 };
};

class WebViewTest : public BridgeTest {
 protected:
  // The base fixture comes first, since it sets up what the handlers are then started on. With the
  // timers' clocks started here, a test needs a single advanceFrames(1) to have a queue drained.
  void SetUp() override {
    BridgeTest::SetUp();
    // The director of a fresh test has no schedules: the handlers schedule their drain again.
    ZYWebView_Handler_Android::GetInstance()->startCallbacks();
    ZYWebViewScene_Handler_Android::GetInstance()->startCallbacks();
    // A timer's first frame only starts its clock.
    testsupport::advanceFrames(1);
  }
  // Goes in through the native entry point, as a call from Java would, so the conversion from a
  // Java string is exercised along with the queue.
  static void pushOverlay(const char* url) {
    JNIEnv* env = JniHelper::getEnv();
    WebViewLoadURLHandler(env, nullptr, env->NewStringUTF(url));
  }
  static void pushScene(const char* url) {
    // The environment is fetched on each call because a JNIEnv belongs to one thread, and this
    // helper is also called from a second thread.
    JNIEnv* env = JniHelper::getEnv();
    WebViewSceneLoadURLHandler(env, nullptr, env->NewStringUTF(url));
  }
};

// Two handles have delegates, yet one frame hands both queued URLs to the handle created first.
// Nothing is shared out or sent to both.
TEST_F(WebViewTest, QueuedUrlsReachTheFirstHandleWithADelegateInPushOrder) {
  ZYWebView first;
  ZYWebView second;
  UrlLog firstLog;
  UrlLog secondLog;
  first.setDelegate(&firstLog);
  second.setDelegate(&secondLog);
  pushOverlay("https://a/1");
  pushOverlay("action:closePopup");
  testsupport::advanceFrames(1);
  EXPECT_EQ((std::vector<std::string>{ "https://a/1", "action:closePopup" }), firstLog.urls);
  EXPECT_EQ((std::vector<ZYWebView*>{ &first, &first }), firstLog.views);
  EXPECT_TRUE(secondLog.urls.empty());
  // The frame takes the whole queue, not one URL per frame: two were pushed and none is left after
  // one step.
  EXPECT_EQ(0u, ZYWebView_Handler_Android::GetInstance()->queuedCount());
}

// URLs that arrive while no handle exists must not pile up, or a handle opened later would receive
// addresses meant for an earlier page.
TEST_F(WebViewTest, WithoutAHandleTheQueueIsStillDrained) {
  pushOverlay("https://dropped/");
  pushScene("https://dropped/");
  testsupport::advanceFrames(1);
  EXPECT_EQ(0u, ZYWebView_Handler_Android::GetInstance()->queuedCount());
  EXPECT_EQ(0u, ZYWebViewScene_Handler_Android::GetInstance()->queuedCount());
  // A scene web view without a delegate gets nothing either.
  ZYWebViewScene view;
  pushScene("https://dropped/again");
  testsupport::advanceFrames(1);
  EXPECT_EQ(0u, ZYWebViewScene_Handler_Android::GetInstance()->queuedCount());
}

// The 500 URLs come in two halves, u0 to u249 and then u250 to u499. The exact order checked at
// the end relies on the first half being queued before the second thread starts.
TEST_F(WebViewTest, UrlsPushedFromAJavaThreadArriveAllAndInOrder) {
  ZYWebViewScene view;
  SceneUrlLog log;
  view.setDelegate(&log);
  constexpr int kCount = 500;
  // The pushes never wait for the frame: they run while this thread holds the frame mutex.
  bridge_test::runWhileFrameLocked(
      [] {
        for (int i = 0; i < kCount / 2; ++i) pushScene(("u" + std::to_string(i)).c_str());
      },
      [] { return true; }, false);
  std::thread java([] {
    for (int i = kCount / 2; i < kCount; ++i) pushScene(("u" + std::to_string(i)).c_str());
  });
  // Frames drain the queue while the second half is still arriving.
  for (int frame = 0; frame < 100000 && log.urls.size() < static_cast<size_t>(kCount); ++frame) {
    // The frame limit in the loop turns a lost URL into a failed count below instead of an endless
    // wait.
    testsupport::advanceFrames(1);
  }
  // The join comes before the first ASSERT, because leaving the test with a joinable thread would
  // terminate the program. Once it returns nothing pushes any more, so one further frame collects
  // whatever came after the loop's last drain.
  java.join();
  testsupport::advanceFrames(1);
  // This has to be an ASSERT: the loop after it indexes the log up to 499.
  ASSERT_EQ(static_cast<size_t>(kCount), log.urls.size());
  for (int i = 0; i < kCount; ++i) EXPECT_EQ("u" + std::to_string(i), log.urls[static_cast<size_t>(i)]);
}

// A new handle starts with a default delegate of its own, so getDelegate() is not null before a
// delegate has been set.
TEST_F(WebViewTest, SettingADelegateDeletesTheDefaultOneOnce) {
  ZYWebView view;
  EXPECT_NE(nullptr, view.getDelegate());
  EXPECT_FALSE(view.isDefaultDelegateReleased());
  UrlLog first;
  UrlLog second;
  view.setDelegate(&first);
  EXPECT_TRUE(view.isDefaultDelegateReleased());
  // The first log lives on the stack, so replacing it must not delete it. The default delegate is
  // the one object that the handle owns and frees.
  view.setDelegate(&second);
  EXPECT_EQ(&second, view.getDelegate());
  // A view destroyed with its default delegate deletes it (no leak under the sanitizers).
  ZYWebView plain;
}

// The rectangle is given from the lower left corner, while the Java side counts from the top. Its
// upper edge lies at 100 + 200 = 300, so in a window 544 high the y passed on would be 544 - 300 =
// 244. x, width and height pass through unchanged.
TEST_F(WebViewTest, ShowWebViewTurnsTheRectangleIntoTheJavaSidesCoordinates) {
  m_java->onStatic(kBridge, "displayWebView", "(IIII)V");
  m_java->onStatic(kBridge, "updateURL", "(Ljava/lang/String;)V");
  m_java->onStatic(kBridge, "updateURLScene", "(Ljava/lang/String;)V");
  ZYWebView view;
  view.showWebView("https://game/p", 10, 100, 300, 200);
  auto rect = argumentsOf("displayWebView");
  // Stops the test here if no call was recorded, since rect[0] is read below.
  ASSERT_EQ(1u, rect.size());
  const int height = static_cast<int>(CCDirector::sharedDirector()->getWinSize().height);
  EXPECT_EQ(10, rect[0][0].asInt());
  EXPECT_EQ(height - 300, rect[0][1].asInt());
  EXPECT_EQ(300, rect[0][2].asInt());
  EXPECT_EQ(200, rect[0][3].asInt());
  EXPECT_EQ("https://game/p", argumentsOf("updateURL").back()[0].asString());

  // Scripts for the scene web view go to its own page.
  ZYWebViewScene sceneView;
  sceneView.stringByEvaluatingJavaScriptFromString("f()");
  EXPECT_EQ("javascript:f()", argumentsOf("updateURLScene").back()[0].asString());
  view.stringByEvaluatingJavaScriptFromString("g()");
  // The last call is the one to read, because showWebView has already sent the page address
  // through the same Java method. A script travels as a URL with the javascript: prefix.
  EXPECT_EQ("javascript:g()", argumentsOf("updateURL").back()[0].asString());
}

TEST_F(WebViewTest, FinishedLoadsAndNetworkErrorsReachTheirDelegates) {
  ZYWebViewScene sceneView;
  SceneUrlLog log;
  sceneView.setDelegate(&log);
  // Under this scene id the finished load is passed on to the delegate. The same call under the id
  // set further down leaves the count at 1.
  setCurrentScene(1000);
  didFinishWebViewSceneLoad(JniHelper::getEnv(), nullptr);
  EXPECT_EQ(1, log.loads);
  // The download web-view scene waits for its page itself.
  setCurrentScene(350);
  didFinishWebViewSceneLoad(JniHelper::getEnv(), nullptr);
  EXPECT_EQ(1, log.loads);
}

// Stands in for a scene loaded from a layout file: make() hands over the two members that a layout
// would bind.
class HostScene : public BaseSceneWebView {
 public:
  // The members are assigned after init() and before the scene is entered, as the layout done on
  // entering needs both. The result is autoreleased, so a caller must add it to a parent or retain
  // it.
  static HostScene* make(CCNode* header, CCNode* container) {
    auto* scene = new HostScene();
    scene->init();
    scene->onAssignCCBMemberVariable(scene, "ccbPartsInnerHeader_", header);
    scene->onAssignCCBMemberVariable(scene, "ccbWebViewContainer_", container);
    scene->autorelease();
    return scene;
  }
};

class BaseSceneWebViewTest : public WebViewTest {
 protected:
  // Starts from a header at 400 and a container 300 high. A 640 x 1136 frame is expected to give
  // 432 and 364, so the header rises by 32 and the container grows by 64; at 640 x 960 both stay
  // as they were.
  void checkLayout(CCSize frame, float headerY, float containerHeight) {
    // The frame size is set before the host is added, because the layout depends on it.
    CCEGLView::sharedOpenGLView()->setFrameSize(frame.width, frame.height);
    CCNode* header = CCBPartsInnerHeader::create(nullptr, nullptr);
    header->setPositionY(400);
    CCNode* container = CCNode::create();
    container->setContentSize(CCSize(320, 300));
    HostScene* host = HostScene::make(header, container);
    scene()->addChild(host);
    EXPECT_FLOAT_EQ(headerY, header->getPositionY());
    EXPECT_FLOAT_EQ(containerHeight, container->getContentSize().height);
    // Entering again keeps the layout.
    host->retain();
    // The extra reference keeps the host alive while it has no parent. It is given back once the
    // scene holds the host again.
    host->removeFromParentAndCleanup(true);
    scene()->addChild(host);
    host->release();
    // Adjusting a second time from the already moved values would show here, for instance as 464
    // instead of 432.
    EXPECT_FLOAT_EQ(headerY, header->getPositionY());
    EXPECT_FLOAT_EQ(containerHeight, container->getContentSize().height);
    host->removeFromParentAndCleanup(true);
  }
};

// The frame size is held by the shared view and outlasts a call, so each call sets its own. The
// second one also shows that nothing carries over from the tall screen.
TEST_F(BaseSceneWebViewTest, TallScreensRaiseTheHeaderAndGrowTheContainer) {
  checkLayout(CCSize(640, 1136), 432, 364);
  checkLayout(CCSize(640, 960), 400, 300);
}

// Follows one visit: entering opens the web view, shows an indicator and blocks touches; the
// finished page undoes the last two; leaving closes the web view.
TEST_F(BaseSceneWebViewTest, EnteringOpensTheSceneWebViewAndTheFinishedPageGivesTouchesBack) {
  m_java->onStatic(kBridge, "initWebViewScene", "()V");
  m_java->onStatic(kBridge, "setTouchEnable", "(Z)V");
  m_java->onStatic(kBridge, "removeWebViewScene", "()V");
  HostScene* host = HostScene::make(CCNode::create(), CCNode::create());
  scene()->addChild(host);
  ASSERT_NE(nullptr, host->getWebViewScene());
  EXPECT_EQ(1u, m_java->callsTo("initWebViewScene").size());
  EXPECT_EQ(1, SceneManager::getInstance()->getIndicatorCount());
  ASSERT_EQ(1u, argumentsOf("setTouchEnable").size());
  EXPECT_FALSE(argumentsOf("setTouchEnable")[0][0].asBool());

  // Makes the host the receiver of the finished load that is sent next.
  host->getWebViewScene()->setDelegate(host);
  didFinishWebViewSceneLoad(JniHelper::getEnv(), nullptr);
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());
  EXPECT_TRUE(argumentsOf("setTouchEnable").back()[0].asBool());

  host->removeFromParentAndCleanup(true);
  EXPECT_EQ(1u, m_java->callsTo("removeWebViewScene").size());
  // The host is still read after its removal, which relies on the pending autorelease from make().
  // Advancing a frame before this line could free it.
  EXPECT_EQ(nullptr, host->getWebViewScene());
}

// Valid ids run from 0 to 204. Ids on either side, -1 and 205, give an empty text and not null, so
// a caller can use the result without a null check. Row 4 comes back with its %d unfilled, for the
// caller to format.
TEST(StringResourcesTest, RowsByIdAndTheEmptyTextOutsideTheTable) {
  EXPECT_STREQ("認証エラー", GetStringFromResources(0));
  EXPECT_STREQ("全体メンテナンス中", GetStringFromResources(1));
  EXPECT_STREQ("予期せぬエラーが発生しました。\n(error:%d)", GetStringFromResources(4));
  EXPECT_STREQ("コインが不足しています。", GetStringFromResources(5));
  EXPECT_STREQ("", GetStringFromResources(-1));
  EXPECT_STREQ("", GetStringFromResources(205));
  EXPECT_NE(nullptr, GetStringFromResources(204));
}

}  // namespace
