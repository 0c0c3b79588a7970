// @file The guild battle's hub page on a fixture layout over the loopback server: the indicator and
// touches around the page, the page at the frame node's place, the error answers, a fresh request per
// visit, and the page's scene-change commands reaching the guild's entry only from the game's own text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgEventTop.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/NativeBridgeEntries.h"
#include "tests/gvg/GvgScreenKit.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/GvgEventDevLayouts.h"

namespace gvgtest {
namespace {

using testsupport::LoopbackReply;

constexpr int kEventTop = CCBSceneGvgEventTop::kSceneId;
// The scene that the page's changeScene/16009 commands must ask for.
constexpr int kSelectGrade = 16009;
constexpr float kFrameWidth = devlayouts::kDesignWidth;
constexpr float kFrameHeight = devlayouts::GvgEventPoints::kWebViewHeight;

class GvgEventTopTest : public GvgScreenTest {
 protected:
  // Sets the standing answer to the hub request. A reply queued for the same path is served before
  // it, which the test of the JSON answer builds on.
  void setPage(const std::string& text) {
    m_server.setReply(pathOf(apiOf(Work::GvgWork::kEventTop)), LoopbackReply::html(text));
  }
  size_t topRequests() const { return sent(Work::GvgWork::kEventTop); }
  // At the default height of 960 the frame is not expected to grow, so tests that do not look at
  // the rectangle leave it out.
  CCBSceneGvgEventTop* open(float frameHeight = 960) {
    return GvgScreenTest::open<CCBSceneGvgEventTop>(kEventTop, frameHeight);
  }
  // Copies the argument lists out of the recorder, so a result stays usable after the recorder is
  // cleared.
  std::vector<std::vector<engine::JavaValue>> calls(const std::string& method) {
    std::vector<std::vector<engine::JavaValue>> out;
    for (const testsupport::JavaCall& call : m_java.recorder().callsTo(method)) out.push_back(call.arguments);
    return out;
  }
  // The flags of the indicator's and the touch switch's calls, in order.
  std::vector<bool> flags(const std::string& method) {
    std::vector<bool> out;
    for (const auto& arguments : calls(method)) out.push_back(arguments.at(0).asBool());
    return out;
  }
  // What the page sends, as the Java side reports a tapped link of the scene web view.
  static void follow(const std::string& url) {
    // Calls the native entry directly with a Java string made from the url, then steps a frame
    // before the test looks at what the command did.
    JNIEnv* env = JniHelper::getEnv();
    WebViewSceneLoadURLHandler(env, nullptr, env->NewStringUTF(url.c_str()));
    testsupport::advanceFrames(1);
  }
  // Plays the Java side's report that the page has finished loading. Tests call it by hand, so
  // they can look at the state between showing the page and its load.
  static void pageLoaded() {
    didFinishWebViewSceneLoad(JniHelper::getEnv(), nullptr);
    testsupport::advanceFrames(1);
  }
};

TEST_F(GvgEventTopTest, ThePageShowsOverTheFrameAndItsLoadGivesTouchesBack) {
  struct Case {
    float frameHeight;
    float grown;
  };
  // A screen of 1136 is 176 taller than one of 960, yet the frame is expected to grow by only 64.
  for (const Case& c : { Case { 960, 0 }, Case { 1136, 64 } }) {
    SCOPED_TRACE(c.frameHeight);
    // The recorder is cleared before each stage, so that the sizes and the last flags checked
    // afterwards belong to that stage alone.
    m_java.recorder().clear();
    setPage("<html>hub</html>");
    CCBSceneGvgEventTop* top = open(c.frameHeight);
    ASSERT_NE(nullptr, top);
    // Entered: the indicator shows and touches are off until the page has loaded.
    ASSERT_FALSE(flags("setCommonIndicator").empty());
    EXPECT_TRUE(flags("setCommonIndicator").back());
    ASSERT_FALSE(flags("setTouchEnable").empty());
    EXPECT_FALSE(flags("setTouchEnable").back());
    // Taken as a starting count because the second round finds the first round's request already
    // on the server.
    const size_t sentBefore = topRequests();
    auto* header = dynamic_cast<CCBPartsInnerHeader*>(top->getInnerHeader());
    ASSERT_NE(nullptr, header);
    EXPECT_STREQ("イベントTOP", header->getLabelHeader()->getString());
    EXPECT_FALSE(header->getBackButton()->isVisible());

    m_java.recorder().clear();
    pump(2);
    EXPECT_EQ(sentBefore + 1, topRequests());
    EXPECT_EQ("<html>hub</html>", Data::GameDataManager::sharedManager()->getGvgEventTopText());
    const auto pages = calls("updateURLScene");
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ("<html>hub</html>", pages[0].at(0).asString());
    CCNode* frame = top->getWebViewContainer();
    // The frame's own zero point in world coordinates, which is its lower left corner with y
    // running upwards.
    const CCPoint origin = frame->convertToWorldSpace(CCPointZero);
    const float height = kFrameHeight + c.grown;
    EXPECT_EQ(height, frame->getContentSize().height);
    const auto rects = calls("displayWebViewScene");
    ASSERT_EQ(1u, rects.size());
    EXPECT_EQ(static_cast<int>(origin.x), rects[0].at(0).asInt());
    // The Java side measures from the top of the window, so the y value is turned round. With a
    // window height of 960, an origin at 100 and a frame of 700, the top lies at 960 - (100 + 700)
    // = 160.
    EXPECT_EQ(static_cast<int>(CCDirector::sharedDirector()->getWinSize().height - (origin.y + height)),
              rects[0].at(1).asInt());
    EXPECT_EQ(static_cast<int>(kFrameWidth), rects[0].at(2).asInt());
    EXPECT_EQ(static_cast<int>(height), rects[0].at(3).asInt());
    ASSERT_FALSE(calls("setWebViwewVisibleScene").empty());
    EXPECT_TRUE(calls("setWebViwewVisibleScene").back().at(0).asBool());
    // The cast picks the delegate base of the scene, so that two pointers of the same type are
    // compared; with several bases that address can differ from the scene's own.
    EXPECT_EQ(static_cast<ZYWebViewSceneDelegate*>(top), top->getManageWebView()->getDelegate());
    EXPECT_TRUE(flags("setTouchEnable").empty()) << "touches stay off while the page loads";

    m_java.recorder().clear();
    pageLoaded();
    ASSERT_FALSE(flags("setCommonIndicator").empty());
    EXPECT_FALSE(flags("setCommonIndicator").back());
    ASSERT_FALSE(flags("setTouchEnable").empty());
    EXPECT_TRUE(flags("setTouchEnable").back());
  }
}

TEST_F(GvgEventTopTest, AJsonAnswerIsHandledAndSentAgainAndASecondVisitAsksAfresh) {
  const std::string path = pathOf(apiOf(Work::GvgWork::kEventTop));
  // The queued JSON answers the first request and the page set below answers the next, so the page
  // can only come from a repeated request.
  m_server.queueReply(path, LoopbackReply::json(apitest::okReply()));
  setPage("<html>first</html>");
  CCBSceneGvgEventTop* top = open();
  ASSERT_NE(nullptr, top);
  m_java.recorder().clear();
  // One pump takes in the error answer alone; the repeated request gets its page in the two pumps
  // further down.
  pump(1);
  EXPECT_TRUE(calls("updateURLScene").empty()) << "an error answer is no page";
  ASSERT_FALSE(flags("setTouchEnable").empty());
  // The first flag is looked at and not the last, because the repeated request may switch touches
  // off again within the same stage.
  EXPECT_TRUE(flags("setTouchEnable").front());
  pump(2);
  EXPECT_EQ(2u, topRequests()) << "sent again";
  ASSERT_EQ(1u, calls("updateURLScene").size());
  EXPECT_EQ("<html>first</html>", calls("updateURLScene")[0].at(0).asString());

  // The text changes between the visits, so the second one can only show up if the page is asked
  // for again and not kept from before.
  setPage("<html>second</html>");
  // The first visit is left inside the open() below, so the recorder has to be cleared before it
  // to catch the removal of the old view.
  m_java.recorder().clear();
  CCBSceneGvgEventTop* again = open();
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(1u, calls("removeWebViewScene").size()) << "the first visit's view is removed on leaving";
  pump(2);
  // Three in all: the one answered with JSON, its repeat, and the one of the second visit.
  EXPECT_EQ(3u, topRequests());
  ASSERT_EQ(1u, calls("updateURLScene").size());
  EXPECT_EQ("<html>second</html>", calls("updateURLScene")[0].at(0).asString());
}

TEST_F(GvgEventTopTest, AnErrorOfTheWorkTitlesItsMessageAndLeadsHome) {
  CCBSceneGvgEventTop* top = open();
  ASSERT_NE(nullptr, top);
  const size_t before = engine::LogRecorder::getInstance()->countContaining("error popup [エラー] 参加できません");
  // Called directly, so no server answer is involved. The title in the popup comes from the
  // callback, since only a code and a message are passed in.
  top->callbackGvgError(5001, "参加できません");
  EXPECT_EQ(before + 1, engine::LogRecorder::getInstance()->countContaining("error popup [エラー] 参加できません"));
  EXPECT_EQ(kHome, SceneManager::getInstance()->getErrorNextSceneId());
}

TEST_F(GvgEventTopTest, ThePagesEntryCommandsReachTheGuildOnlyFromTheGamesOwnText) {
  setPage("<html><a href=\"action:changeScene/16009\">entry</a></html>");
  CCBSceneGvgEventTop* top = open();
  ASSERT_NE(nullptr, top);
  pump(2);
  // Without these rights the commands below would do nothing, as the end of this test shows, so
  // they are checked first.
  ASSERT_TRUE(top->getManageWebView()->hasCommandRights());
  GuildManager* guild = GuildManager::sharedManager();
  struct Case {
    const char* url;
    int grade;
    int area;
  };
  // No case expects 9, so the first command has to write its own values to pass.
  guild->setAreaEntryInfo(9, 9);
  // The numbers after the scene id are the grade and the area: /3/2 gives 3 and 2. With none both
  // become 0, and with only one they become 0 as well, so a lone grade is not kept. The scene
  // change is asked for in all three cases.
  for (const Case& c : { Case { "action:changeScene/16009/3/2", 3, 2 }, Case { "action:changeScene/16009", 0, 0 },
                         Case { "action:changeScene/16009/3", 0, 0 } }) {
    asked();
    follow(c.url);
    EXPECT_EQ(c.grade, guild->getAreaEntryGradeId()) << c.url;
    EXPECT_EQ(c.area, guild->getAreaEntryAreaId()) << c.url;
    EXPECT_EQ((std::vector<int> { kSelectGrade }), asked()) << c.url;
  }
  // One line over three commands: giving both numbers or neither is not reported as a wrong count.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(
                    "Assert failed: パラメータの数が不正です。params.size() = 2"));

  // A page the view moved to elsewhere has no rights until the game loads its own text again.
  top->getManageWebView()->navigationRequested("https://elsewhere.example/page");
  // The finished load is reported too, to show that it does not bring the rights back by itself.
  pageLoaded();
  ASSERT_FALSE(top->getManageWebView()->hasCommandRights());
  follow("action:changeScene/16009/5/1");
  // Still the 0 left by the last case above and not 5, so the refused command wrote nothing.
  EXPECT_EQ(0, guild->getAreaEntryGradeId());
  EXPECT_TRUE(asked().empty());
}

}  // namespace
}  // namespace gvgtest
