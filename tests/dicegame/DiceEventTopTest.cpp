// @file The dice event's top page over the development layout: the page held so far at once, the answer's page over the web-view frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/scene/dice/CCBSceneDiceEventTop.h"
#include "Classes/core/GameDataManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/JavaClassNames.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/LoopbackReply.h"

namespace {

using testsupport::LoopbackReply;
using Work::DicegameWork;

// Fixture that opens the dice top page with the web view replaced by recorded Java calls. SetUp
// declares the bridge methods a test may trigger, openTop() builds the scene, and calls() and
// pages() read back what reached the bridge, so the tests judge the web view by the texts and
// rectangles it was given.
class DiceEventTopTest : public storycatalog::CatalogSceneTest {
 protected:
  // The base SetUp runs first because the stubs go into the recorder it shares, and they have to
  // be in place before openTop(), as a scene already talks to the web view while it opens.
  void SetUp() override {
    CatalogSceneTest::SetUp();
    testsupport::JavaCallRecorder& java = m_java.recorder();
    java.onStatic(kJavaBridgeClass, "initWebViewScene", "()V");
    java.onStatic(kJavaBridgeClass, "displayWebViewScene", "(IIII)V");
    java.onStatic(kJavaBridgeClass, "updateURLScene", "(Ljava/lang/String;)V");
    java.onStatic(kJavaBridgeClass, "setWebViwewVisibleScene", "(Z)V");
    java.onStatic(kJavaBridgeClass, "removeWebViewScene", "()V");
    java.onStatic(kJavaBridgeClass, "setTouchEnable", "(Z)V");
  }
  // The game data is a singleton that keeps the held page, so it is emptied here. A later test
  // would otherwise find this test's page on its first visit.
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    CatalogSceneTest::TearDown();
  }
  // Gives null when the opened root is of another class, so callers assert on the result before
  // using it.
  CCBSceneDiceEventTop* openTop() {
    return dynamic_cast<CCBSceneDiceEventTop*>(
        open("CCBSceneDiceEventTop", CCBSceneDiceEventTopBuilderLoader::loader()));
  }
  // Copies the arguments out, so a result stays usable after the recorder is cleared or more calls
  // come in.
  std::vector<std::vector<engine::JavaValue>> calls(const std::string& method) {
    std::vector<std::vector<engine::JavaValue>> out;
    for (const testsupport::JavaCall& call : m_java.recorder().callsTo(method)) out.push_back(call.arguments);
    return out;
  }
  // The page texts the web view was given, in order.
  std::vector<std::string> pages() {
    std::vector<std::string> texts;
    for (const auto& arguments : calls("updateURLScene")) texts.push_back(arguments.at(0).asString());
    return texts;
  }
};

TEST_F(DiceEventTopTest, TheHeldPageShowsAtOnceAndTheAnswersPageOverTheFrame) {
  const std::string first = "<html><a href=\"action:changeScene/26003\">map</a></html>";
  m_server.setReply(pathOf(DicegameWork::kApiDicegameTop), LoopbackReply::html(first));
  // Another event's top page held by the game data is not the dice page.
  Data::GameDataManager::sharedManager()->setHtmlString("<html>wish</html>");
  CCBSceneDiceEventTop* top = openTop();
  ASSERT_NE(nullptr, top);
  ASSERT_NE(nullptr, top->getWebViewScene());
  auto* header = dynamic_cast<CCBPartsInnerHeader*>(top->getInnerHeader());
  ASSERT_NE(nullptr, header);
  ASSERT_NE(nullptr, header->getLabelHeader());
  EXPECT_STREQ("みまわりイベントTOP", header->getLabelHeader()->getString());
  // The page text is empty although the game data holds the "wish" page, so the dice page is kept
  // apart from that string.
  EXPECT_EQ((std::vector<std::string> { "" }), pages()) << "the first visit shows an empty page";
  EXPECT_EQ(top, top->getWebViewScene()->getDelegate());

  pump(2);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(DicegameWork::kApiDicegameTop)));
  EXPECT_EQ((std::vector<std::string> { "", first }), pages());
  CCNode* frame = top->getWebViewContainer();
  ASSERT_NE(nullptr, frame);
  const CCPoint position = frame->getPosition();
  const CCSize size = frame->getContentSize();
  // The layout measures y upwards from the bottom and the Java view downwards from the top. In a
  // window 480 high, a frame at y 100 with height 300 starts 480 - 400 = 80 from the top.
  const float fromTop = CCDirector::sharedDirector()->getWinSize().height - (position.y + size.height);
  const auto rects = calls("displayWebViewScene");
  // One rectangle for the held page and one for the answer's page; index 1 is the one laid over
  // the frame.
  ASSERT_EQ(2u, rects.size());
  EXPECT_EQ(static_cast<int>(position.x), rects[1].at(0).asInt());
  EXPECT_EQ(static_cast<int>(fromTop), rects[1].at(1).asInt());
  EXPECT_EQ(static_cast<int>(size.width), rects[1].at(2).asInt());
  EXPECT_EQ(static_cast<int>(size.height), rects[1].at(3).asInt());
  const auto shown = calls("setWebViwewVisibleScene");
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(shown.back().at(0).asBool());
  EXPECT_EQ(top, top->getWebViewScene()->getDelegate());
  top->removeFromParent();

  // The next visit shows the page held from the last one until its own answer comes.
  m_server.setReply(pathOf(DicegameWork::kApiDicegameTop), LoopbackReply::html("<html>second</html>"));
  // Without this, pages() would still begin with the two texts of the first visit.
  m_java.recorder().clear();
  CCBSceneDiceEventTop* again = openTop();
  ASSERT_NE(nullptr, again);
  // Checked before pump(), while the second answer can't have been handled yet.
  EXPECT_EQ((std::vector<std::string> { first }), pages());
  pump(2);
  EXPECT_EQ((std::vector<std::string> { first, "<html>second</html>" }), pages());
}

}  // namespace
