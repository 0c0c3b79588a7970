// @file The raid and rescue tops read from their development layouts, with the top page from the
// loopback server: the touch lock until the page has loaded, the page over the container, the
// error answer, the titles, and the page rules of the shown page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/raid/CCBPartsPopupRaidSubjugationHistoryList.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidTop.h"
#include "Classes/ccb/scene/raid/RaidFeature.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseTop.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/JavaClassNames.h"
#include "platform/NativeBridgeEntries.h"
#include "tests/raid/RaidPreparationTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

using testsupport::LoopbackReply;

// Opens the raid and rescue tops on the running scene and drives them through their page request:
// the loopback server answers with this HTML, the screen shows it in a web view, and the load end
// is signalled by calling the native entry by hand. Java calls are recorded, so the touch switches
// and the page's rectangle can be read back. Replies have to be set before the screen is opened
// and answered. A JSON error takes the other path, where no page is displayed and touches come
// back without a load end.
constexpr const char* kPage = "<html><body><a href=\"action:changeScene/14004\">クエスト</a></body></html>";

class RaidTopSceneTest : public RaidPreparationTest {
 protected:
  // The recorder is told each Java method with its JNI signature before a screen opens; (IIII)V
  // means four ints and no result, the rectangle that the tests read.
  void SetUp() override {
    RaidPreparationTest::SetUp();
    RaidFeature::registerFeature();
    testsupport::JavaCallRecorder& java = m_java.recorder();
    java.onStatic(kJavaBridgeClass, "initWebViewScene", "()V");
    java.onStatic(kJavaBridgeClass, "displayWebViewScene", "(IIII)V");
    java.onStatic(kJavaBridgeClass, "setWebViwewVisibleScene", "(Z)V");
    java.onStatic(kJavaBridgeClass, "removeWebViewScene", "()V");
    java.onStatic(kJavaBridgeClass, "setTouchEnable", "(Z)V");
  }

  // Gives null when the layout does not load as a Screen, so callers assert before use. The screen
  // joins the running scene and gets one frame before a test looks at it.
  template <class Screen, class Loader>
  Screen* open(const char* layout) {
    auto* screen = dynamic_cast<Screen*>(Util::loadCustomParts(layout, Loader::loader()));
    if (!screen) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(screen);
    testsupport::advanceFrames(1);
    return screen;
  }
  CCBSceneRaidTop* openTop() { return open<CCBSceneRaidTop, CCBSceneRaidTopBuilderLoader>("CCBSceneRaidTop"); }
  CCBSceneRaidReverseTop* openRescueTop() {
    return open<CCBSceneRaidReverseTop, CCBSceneRaidReverseTopBuilderLoader>("CCBSceneRaidReverseTop");
  }
  std::vector<std::vector<engine::JavaValue>> calls(const std::string& method) {
    std::vector<std::vector<engine::JavaValue>> out;
    for (const testsupport::JavaCall& call : m_java.recorder().callsTo(method)) out.push_back(call.arguments);
    return out;
  }
  // The last touch switch the Java side heard: "on", "off" or "none".
  std::string touches() {
    const auto switches = calls("setTouchEnable");
    if (switches.empty()) return "none";
    return switches.back().at(0).asInt() != 0 ? "on" : "off";
  }
  bool historyPopupShown() {
    for (CCBPartsPopupMaster* popup : popups()) {
      if (dynamic_cast<CCBPartsPopupRaidSubjugationHistoryList*>(popup)) return true;
    }
    return false;
  }
  static std::string titleOf(CCNode* header) {
    auto* inner = dynamic_cast<CCBPartsInnerHeader*>(header);
    CCLabelBMFont* label = inner ? inner->getLabelHeader() : nullptr;
    return label ? label->getString() : "<none>";
  }
};

TEST_F(RaidTopSceneTest, TouchesStayOffAndHistoryDoesNothingUntilThePageHasLoadedOverTheContainer) {
  runEvent(kPreparationEvent, false);
  m_server.setReply(pathOf(Work::RaidWork::kApiTop), LoopbackReply::html(kPage));
  replyOk(Work::RaidWork::kApiHistoryListGet, "\"raidBattleHistoryList\":[]");
  CCBSceneRaidTop* top = openTop();
  ASSERT_NE(nullptr, top);
  EXPECT_EQ("レイドTOP", titleOf(top->getInnerHeader()));
  EXPECT_EQ("off", touches());
  Data::RaidQuestData quest;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getRaidQuestGameData(&quest));
  EXPECT_EQ(kPreparationEvent, quest.eventId) << "the quests are of the current raid event";

  // The handler is called directly, so what holds the popup back here is the screen's own loading
  // state and not the touch lock.
  top->battleHistoryBtnClicked(nullptr, CCControlEventTouchUpInside);
  EXPECT_FALSE(historyPopupShown()) << "before the request has answered";
  answer();
  EXPECT_EQ(kPage, Data::GameDataManager::sharedManager()->raidGameData().topHtml);
  const auto rects = calls("displayWebViewScene");
  ASSERT_EQ(1u, rects.size());
  CCNode* frame = top->getWebViewContainer();
  ASSERT_NE(nullptr, frame);
  const float winHeight = CCDirector::sharedDirector()->getWinSize().height;
  EXPECT_EQ(static_cast<int>(frame->getPositionX()), rects[0].at(0).asInt());
  // The container's y is measured up from the bottom and the web view's down from the top, so the
  // page starts at the window height minus the container's upper edge: with a window of 960, y 100
  // and height 700, that gives 160.
  EXPECT_EQ(static_cast<int>(winHeight - (frame->getPositionY() + frame->getContentSize().height)), rects[0].at(1).asInt());
  EXPECT_EQ(static_cast<int>(frame->getContentSize().width), rects[0].at(2).asInt());
  EXPECT_EQ(static_cast<int>(frame->getContentSize().height), rects[0].at(3).asInt());
  EXPECT_EQ(top, top->getWebViewScene()->getDelegate());
  EXPECT_EQ("off", touches()) << "shown but not yet loaded";
  top->battleHistoryBtnClicked(nullptr, CCControlEventTouchUpInside);
  EXPECT_FALSE(historyPopupShown());

  // From the display call up to this one the page counts as loading, so touches and the history
  // button change only here.
  didFinishWebViewSceneLoad(nullptr, nullptr);
  EXPECT_EQ("on", touches());
  EXPECT_FALSE(top->isPageLoading());
  top->battleHistoryBtnClicked(nullptr, CCControlEventTouchUpInside);
  EXPECT_TRUE(historyPopupShown()) << "the defeat history opens once the page has loaded";
}

TEST_F(RaidTopSceneTest, TheShownPagesCommandsRunUntilItLeavesForAnotherHost) {
  // The scene table says which scenes a page may open.
  struct SceneTables {
    // The destructor takes the shared table away again even when an ASSERT leaves the test early.
    SceneTables() { SceneConst::createInstance()->create(); }
    ~SceneTables() { SceneConst::destroyInstance(); }
  } tables;
  runEvent(kPreparationEvent, false);
  m_server.setReply(pathOf(Work::RaidWork::kApiTop), LoopbackReply::html(kPage));
  CCBSceneRaidTop* top = openTop();
  ASSERT_NE(nullptr, top);
  answer();
  ASSERT_NE(nullptr, top->getWebViewScene());
  didFinishWebViewSceneLoad(nullptr, nullptr);
  EXPECT_TRUE(top->getWebViewScene()->hasCommandRights()) << "the game's own page";
  m_asked.clear();
  top->onShouldStartLoadURL(top->getWebViewScene(), "action:changeScene/14004");
  EXPECT_EQ((std::vector<int> { 14004 }), m_asked) << "the page's command runs";
  // The move to the other host is reported first and its load end second, and the rights are
  // checked after both. The same command as before is then sent again, so the only difference is
  // the page that is shown.
  top->onShouldStartLoadURL(top->getWebViewScene(), "https://elsewhere.example/page");
  didFinishWebViewSceneLoad(nullptr, nullptr);
  EXPECT_FALSE(top->getWebViewScene()->hasCommandRights());
  m_asked.clear();
  top->onShouldStartLoadURL(top->getWebViewScene(), "action:changeScene/14004");
  EXPECT_TRUE(m_asked.empty()) << "an outside page's command is refused";
}

TEST_F(RaidTopSceneTest, AJsonErrorAnswerGivesTouchesBack) {
  runEvent(kPreparationEvent, false);
  // The answer is JSON with a status and no page, so no load end will follow; the error itself has
  // to end the loading state.
  replyCode(Work::RaidWork::kApiTop, 10002, "\"errorMessage\":\"x\"");
  CCBSceneRaidTop* top = openTop();
  ASSERT_NE(nullptr, top);
  answer();
  EXPECT_TRUE(calls("displayWebViewScene").empty()) << "no page";
  EXPECT_FALSE(top->isPageLoading());
  // This is the touch switch of the recorded platform, while touches() reads the Java calls.
  EXPECT_NE(m_platform.end(), std::find(m_platform.begin(), m_platform.end(), "touch on"));
}

TEST_F(RaidTopSceneTest, TheRescueTopHasItsTitleShowsThePageAndMovesTheHistoryButtonOnTallScreens) {
  using S = devlayouts::RaidDevPreparationScene;
  runEvent(kPreparationReverseEvent, true);
  struct Case {
    float frameHeight;
    float shift;
  };
  // The same screen is opened at two frame heights: at 1088 the button stays at kHistoryY, at 1136
  // it sits 32 higher.
  for (const Case& c : { Case { 1088, 0 }, Case { 1136, 32 } }) {
    SCOPED_TRACE(c.frameHeight);
    // The previous round's screen goes and the height is set before the next one is built, because
    // the button's place is checked as soon as the screen is open.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    CCEGLView::sharedOpenGLView()->setFrameSize(640, c.frameHeight);
    m_server.setReply(pathOf(Work::RaidWork::kApiTop), LoopbackReply::html(kPage));
    CCBSceneRaidReverseTop* top = openRescueTop();
    ASSERT_NE(nullptr, top);
    EXPECT_EQ("お助けTOP", titleOf(top->getInnerHeader()));
    ASSERT_NE(nullptr, top->getBattleHistoryButton());
    EXPECT_FLOAT_EQ(S::kHistoryY + c.shift, top->getBattleHistoryButton()->getPositionY());
    answer();
    ASSERT_NE(nullptr, top->getWebViewScene());
    EXPECT_EQ(top, top->getWebViewScene()->getDelegate());
    EXPECT_TRUE(top->isPageLoading());
    didFinishWebViewSceneLoad(nullptr, nullptr);
    EXPECT_FALSE(top->isPageLoading());
  }
  // The view is shared, so its size is put back for whatever runs next.
  CCEGLView::sharedOpenGLView()->setFrameSize(640, 960);
  EXPECT_FALSE(calls("displayWebViewScene").empty());
}

}  // namespace
}  // namespace raidtest
