// @file The gacha top on its development layout: the page of the record's kind in the scene web
// view over the container, the page's moves and draws, the draw popups and the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaTop.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/ZYWebViewScene.h"
#include "tests/gachashop/GachaShopTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/GachaShopDevLayouts.h"

namespace gachashoptest {
namespace {

using Data::GachaGameDataStruct;

// The id that changeScene takes and that the intercept handler records when the gacha top is asked
// for.
constexpr int kGachaTop = 4000;

// The gacha record lives in the game data, outside any scene, so it survives scene changes and
// could survive a test. Each test therefore begins by holding or clearing a record before it opens
// the scene.
class GachaTopTest : public GachaShopTest {
 protected:
  static void hold(int requestKind) {
    GachaGameDataStruct gacha;
    gacha.requestKind = requestKind;
    gacha.pageText = "page-1";
    Data::GameDataManager::sharedManager()->setGachaGameData(&gacha);
  }
  // The record the game data holds (a failure when none is).
  static GachaGameDataStruct heldRecord() {
    GachaGameDataStruct gacha;
    // ADD_FAILURE marks the test failed without returning, so the caller then works on a default
    // record.
    if (!Data::GameDataManager::sharedManager()->getGachaGameData(&gacha)) ADD_FAILURE() << "no gacha record is held";
    return gacha;
  }
  // Changes from home to the gacha top, as the footer does.
  CCBSceneGachaTop* open() {
    // Starting from home makes the gacha top arrive by a real scene change, which also creates the
    // web view.
    runBasicScene(1000);
    SceneManager::getInstance()->changeScene(kGachaTop, true);
    settle();
    // Forgets the request that opened the scene, so tests list only the changes they cause. The
    // Java recorder is not cleared, since tests read the page load from it.
    m_interceptAsked.clear();
    return dynamic_cast<CCBSceneGachaTop*>(runningLayoutRoot());
  }
  // The page asks the game, as the Java side's URL queue would hand the command over.
  static bool command(CCBSceneGachaTop* scene, const std::string& url) {
    // The delegate is called directly, so what the command stores can be read as soon as this
    // returns.
    return scene->onShouldStartLoadURL(scene->getManageWebView(), url);
  }
  // The values are in call order: false for a hide, true for a show.
  std::vector<bool> visibility() {
    std::vector<bool> shown;
    for (const auto& arguments : bridgeCalls("setWebViwewVisibleScene")) shown.push_back(arguments.at(0).asBool());
    return shown;
  }
};

TEST_F(GachaTopTest, WithoutARecordTheTopPageLoadsOverTheGrownContainer) {
  // With no record held, the scene itself has to supply one; the test finds it afterwards with the
  // top kind.
  Data::GameDataManager::sharedManager()->clearGachaGameData();
  CCBSceneGachaTop* scene = open();
  ASSERT_NE(nullptr, scene);
  GachaGameDataStruct gacha = heldRecord();
  EXPECT_EQ(GachaGameDataStruct::kRequestTop, gacha.requestKind);
  EXPECT_EQ(std::vector<std::string>{ m_server.baseUrl() + pathOf(GachaGameDataStruct::kRequestTop) }, loadedSceneUrls());
  ASSERT_NE(nullptr, scene->getWebViewContainer());
  // The tall screen grows the container by 64 points.
  const CCSize size = scene->getWebViewContainer()->getContentSize();
  EXPECT_FLOAT_EQ(devlayouts::GachaShopPoints::kWebViewHeight + 64, size.height);
  const CCPoint origin = scene->getWebViewContainer()->convertToWorldSpace(CCPointZero);
  // World points count upwards from the bottom, while the Java side's rectangle counts down from
  // the top. In a window 568 high, a container 400 high with its origin at 50 would have its top
  // at 568 - 450 = 118.
  const float top = CCDirector::sharedDirector()->getWinSize().height - (origin.y + size.height);
  const auto rects = bridgeCalls("displayWebViewScene");
  ASSERT_EQ(1u, rects.size());
  EXPECT_EQ(static_cast<int>(origin.x), rects[0].at(0).asInt());
  EXPECT_EQ(static_cast<int>(top), rects[0].at(1).asInt());
  EXPECT_EQ(static_cast<int>(size.width), rects[0].at(2).asInt());
  EXPECT_EQ(static_cast<int>(size.height), rects[0].at(3).asInt());
  EXPECT_EQ(scene->getManageWebView()->getDelegate(), static_cast<ZYWebViewSceneDelegate*>(scene));

  // The page asks for its parameters and gets the record's page text; its end of loading hides
  // the indicator.
  m_java.recorder().clear();
  // The recorder was just cleared, so the opening page load is not counted and the callback script
  // must be the one call found.
  command(scene, "action:initGachaRequestParams");
  const auto scripts = bridgeCalls("updateURLScene");
  ASSERT_EQ(1u, scripts.size());
  // Position 0 means the text begins with the callback; the page text follows as its argument.
  EXPECT_EQ(0u, scripts[0].at(0).asString().find("javascript:initGachaRequestParamsCallback("));
  const int indicators = SceneManager::getInstance()->getIndicatorCount();
  EXPECT_EQ(1, indicators) << "the page's load";
  // Called by hand in place of the Java side; it must take back exactly the one indicator that the
  // page load added.
  scene->didFinishWebViewLoad();
  EXPECT_EQ(indicators - 1, SceneManager::getInstance()->getIndicatorCount());
}

TEST_F(GachaTopTest, TheRecordsKindChoosesThePage) {
  const struct {
    int kind;
    const char* path;
  } cases[] = { { GachaGameDataStruct::kRequestTicket, "/gacha/ticket" }, { GachaGameDataStruct::kRequestResult, "/gacha/result" } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Without this, the second round would also list the first round's page.
    m_java.recorder().clear();
    // The record must be in place before the scene opens, because the page is chosen from it then.
    hold(c.kind);
    ASSERT_NE(nullptr, open());
    EXPECT_EQ(std::vector<std::string>{ m_server.baseUrl() + c.path + "/" }, loadedSceneUrls());
  }
}

TEST_F(GachaTopTest, MovePageStoresTheKindAndOpensTheGachaTopAgain) {
  hold(GachaGameDataStruct::kRequestTop);
  CCBSceneGachaTop* scene = open();
  ASSERT_NE(nullptr, scene);
  command(scene, "action:movePage/gacha/ticket");
  // Read before settle(): the kind is stored at once, and the scene that opens next picks its page
  // from it.
  GachaGameDataStruct gacha = heldRecord();
  EXPECT_EQ(GachaGameDataStruct::kRequestTicket, gacha.requestKind);
  // From here the recorder holds only the old scene's removal and the new scene's load, which lets
  // the counts below be exact.
  m_java.recorder().clear();
  settle();
  EXPECT_EQ(std::vector<int>{ kGachaTop }, m_interceptAsked);
  ASSERT_NE(nullptr, runningBasicScene());
  EXPECT_EQ(kGachaTop, runningBasicScene()->getSceneId());
  EXPECT_EQ(std::vector<std::string>{ m_server.baseUrl() + pathOf(GachaGameDataStruct::kRequestTicket) }, loadedSceneUrls());
  // The scene left removed its web view.
  EXPECT_EQ(1u, bridgeCalls("removeWebViewScene").size());

  // Another gacha page keeps the kind and still opens the gacha top.
  scene = dynamic_cast<CCBSceneGachaTop*>(runningLayoutRoot());
  ASSERT_NE(nullptr, scene);
  // An unknown gacha page is no error: the ticket kind from the first move stays, and the second
  // entry in the intercept list shows that the scene was still opened again.
  command(scene, "action:movePage/gacha/other");
  gacha = heldRecord();
  EXPECT_EQ(GachaGameDataStruct::kRequestTicket, gacha.requestKind);
  settle();
  EXPECT_EQ((std::vector<int>{ kGachaTop, kGachaTop }), m_interceptAsked);
}

TEST_F(GachaTopTest, ADrawStoresItsValuesAndShowsTheNoticeOverTheHiddenPage) {
  hold(GachaGameDataStruct::kRequestTop);
  CCBSceneGachaTop* scene = open();
  ASSERT_NE(nullptr, scene);
  command(scene, "action:drawGacha/12/3/x/-4/5");
  GachaGameDataStruct gacha = heldRecord();
  // The slots are filled by position: "x" is not a number and gives 0, -4 keeps its sign, and the
  // sixth value, absent from the command, is 0 as well.
  EXPECT_EQ((std::array<int32_t, 6>{ 12, 3, 0, -4, 5, 0 }), gacha.drawValues);
  ASSERT_FALSE(visibility().empty());
  // The first visibility call is a hide, so the native page does not cover the notice drawn in the
  // scene; the last one, once the notice has closed, is a show.
  EXPECT_FALSE(visibility().front());
  CCBPartsPopupMaster* notice = topPopup();
  ASSERT_NE(nullptr, notice);
  EXPECT_EQ(CCBSceneGachaTop::kDrawUnavailableText, popupText(notice));
  tapPopupButton(notice, PopupMasterTypes::kNeutral);
  ASSERT_FALSE(visibility().empty());
  EXPECT_TRUE(visibility().back());
  EXPECT_EQ(nullptr, topPopup());
}

TEST_F(GachaTopTest, TheDrawPopupsPositiveButtonLeadsToTheNotice) {
  hold(GachaGameDataStruct::kRequestTop);
  CCBSceneGachaTop* scene = open();
  ASSERT_NE(nullptr, scene);
  CCBPartsPopupMaster* draw = PopupUtil::doubleButtonPopup("引く", "やめる", "draw?", PopupUtil::kSmallPopup,
                                                           static_cast<CCBPartsPopupMasterDelegate*>(scene));
  ASSERT_NE(nullptr, draw);
  // The tag is how the scene tells which popup a button press came from, so it is set before the
  // popup can be tapped.
  draw->setTag(GachaWebViewManager::kTagDraw);
  CCDirector::sharedDirector()->getRunningScene()->addChild(draw);
  tapPopupButton(draw, PopupMasterTypes::kPositive);
  CCBPartsPopupMaster* notice = topPopup();
  ASSERT_NE(nullptr, notice);
  // The draw popup must have given way to a new one; finding the same popup would mean that it
  // never closed.
  EXPECT_NE(draw, notice);
  EXPECT_EQ(CCBSceneGachaTop::kDrawUnavailableText, popupText(notice));
}

TEST_F(GachaTopTest, APurchaseLandsOnTheGachaTopAndLeavingRemovesTheWebView) {
  hold(GachaGameDataStruct::kRequestTop);
  CCBSceneGachaTop* scene = open();
  ASSERT_NE(nullptr, scene);
  // The scene is told of the purchase directly, with no store involved, and answers by changing to
  // the gacha top again.
  scene->paymentSuccess();
  settle();
  EXPECT_EQ(std::vector<int>{ kGachaTop }, m_interceptAsked);
  EXPECT_EQ(1u, bridgeCalls("removeWebViewScene").size());
  SceneManager::getInstance()->changeScene(1000, true);
  settle();
  // The recorder was not cleared in between, so this total is one removal for each of the two
  // gacha top scenes left.
  EXPECT_EQ(2u, bridgeCalls("removeWebViewScene").size());
}

}  // namespace
}  // namespace gachashoptest
