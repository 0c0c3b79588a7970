// @file The gacha top and shop tests' fixture.
#include "tests/gachashop/GachaShopTestKit.h"

#include <cstring>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ZelvothTime.h"
#include "data/db/DatabaseSettings.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/master/shop/MShopSceneArticle.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "platform/JavaClassNames.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace gachashoptest {

// The base fixture runs first, because the steps below use the sandbox and the Java recorder it
// provides.
void GachaShopTest::SetUp() {
  apitest::ApiTest::SetUp();
  std::string failed;
  // A failure returns from this function at once, so nothing below it is set up; gtest then skips
  // the test body but still runs TearDown.
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  // Writing the development master database moved the database folder; the tests' own tables
  // stay in the sandbox.
  Data::DatabaseSettings::setFolder(m_sandbox.writablePath());
  // Dropping the instance first means a test never starts on scene constants that an earlier one
  // left behind.
  SceneConst::destroyInstance();
  SceneConst::createInstance()->create();
  // Answering false lets the scene change go on, so tests can check both the id asked for and the
  // scene that then runs. The handler captures this fixture and must be taken out before the
  // fixture dies.
  SceneManager::getInstance()->setInterceptHandler([this](int id) {
    m_interceptAsked.push_back(id);
    return false;
  });
  testsupport::JavaCallRecorder& java = m_java.recorder();
  // Each method is registered with its exact JNI signature; the four ints of displayWebViewScene
  // are the rectangle's left, top, width and height, in that order.
  java.onStatic(kJavaBridgeClass, "initWebViewScene", "()V");
  java.onStatic(kJavaBridgeClass, "displayWebViewScene", "(IIII)V");
  java.onStatic(kJavaBridgeClass, "updateURLScene", "(Ljava/lang/String;)V");
  java.onStatic(kJavaBridgeClass, "setWebViwewVisibleScene", "(Z)V");
  java.onStatic(kJavaBridgeClass, "removeWebViewScene", "()V");
  // Cleared last, so that a count of log entries in a test leaves out what the set-up logged.
  engine::LogRecorder::getInstance()->clear();
}

void GachaShopTest::TearDown() {
  // The base scene leaves while the scene manager still exists.
  CCDirector::sharedDirector()->replaceScene(CCScene::create());
  // replaceScene only names the next scene and the director swaps it in on a frame; without this
  // one the base scene would still be running below.
  testsupport::advanceFrames(1);
  SceneManager::getInstance()->setInterceptHandler(nullptr);
  apitest::ApiTest::TearDown();
  SceneConst::destroyInstance();
}

// The view takes the tall screen's size before the scene is created, so a layout that reads the
// window size sees the final one. The result is null if the scene that runs is not a base scene.
BasicScene* GachaShopTest::runBasicScene(int id) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  view->setFrameSize(testsupport::kTallFrame.width, testsupport::kTallFrame.height);
  view->setDesignResolutionSize(testsupport::kTallDesign.width, testsupport::kTallDesign.height, kResolutionShowAll);
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(id));
  testsupport::advanceFrames(1);
  // The scene went straight to the director and not through changeScene, so the manager has to be
  // told which id is current.
  SceneManager::getInstance()->setCurrentSceneId(id);
  return runningBasicScene();
}

// Null when nothing runs or when the running scene is of another type, such as the plain scene
// TearDown puts in.
BasicScene* GachaShopTest::runningBasicScene() {
  return dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
}

CCNode* GachaShopTest::runningLayoutRoot() {
  BasicScene* scene = runningBasicScene();
  return scene ? scene->getLayoutRoot() : nullptr;
}

void GachaShopTest::settle() { testsupport::advanceSeconds(1.0f); }

CCBPartsPopupMaster* GachaShopTest::topPopup() {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  CCArray* children = scene ? scene->getChildren() : nullptr;
  // Children are walked from the last to the first, so of two popups the later one is found. With
  // three children the indexes are 2, 1, 0; counting i down to 1 and reading i - 1 keeps the
  // unsigned index from wrapping. Popups deeper in the tree are not found.
  for (unsigned int i = children ? children->count() : 0; i > 0; --i) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i - 1))) return popup;
  }
  return nullptr;
}

// A missing popup or label gives a readable placeholder, so a comparison fails with a message and
// not on a null pointer.
std::string GachaShopTest::popupText(CCBPartsPopupMaster* popup) {
  CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
  return label ? label->getString() : "(no text)";
}

// A failed check leaves only this helper, and the calling test goes on after it.
void GachaShopTest::tapPopupButton(CCBPartsPopupMaster* popup, int type) {
  ASSERT_NE(nullptr, popup);
  // The opening zoom ends first.
  testsupport::advanceSeconds(0.5f);
  ASSERT_NE(nullptr, popup->getButton(type));
  testsupport::TouchSimulator().tap(popup->getButton(type));
  // The close takes time too; until it ends topPopup() could still find this popup.
  testsupport::advanceSeconds(0.5f);
}

// Calls pile up over the whole test in the order made, until the recorder is cleared.
std::vector<std::vector<engine::JavaValue>> GachaShopTest::bridgeCalls(const std::string& method) {
  std::vector<std::vector<engine::JavaValue>> calls;
  for (const testsupport::JavaCall& call : m_java.recorder().callsTo(method)) calls.push_back(call.arguments);
  return calls;
}

std::vector<std::string> GachaShopTest::loadedSceneUrls() {
  std::vector<std::string> urls;
  for (const auto& arguments : bridgeCalls("updateURLScene")) {
    // Scripts for the page travel through the same Java method as page loads, so texts that begin
    // with "javascript:" are left out.
    if (!arguments.empty() && arguments[0].asString().rfind("javascript:", 0) != 0) urls.push_back(arguments[0].asString());
  }
  return urls;
}

void ShopTest::SetUp() {
  GachaShopTest::SetUp();
  // In May New York is 13 hours behind Japan, so a sale window read in the device's zone would
  // shift visibly.
  m_clock->setTimeZone("America/New_York");
  testsupport::createMasterTable<MShop>();
  testsupport::createMasterTable<MShopArticle>();
  testsupport::createMasterTable<MShopDisplay>();
  testsupport::createMasterTable<MShopItem>();
  testsupport::createMasterTable<MShopSceneArticle>();
  testsupport::createMasterTable<IUserShopPurchaseCount>();
  testsupport::createMasterTable<IUserConsumeItem>();
  testsupport::createMasterTable<IUserMoney>();
  testsupport::createMasterTable<IUserMinivothMoney>();
  // This moment lies inside the default sale window; an article is past its sale when its `end` is
  // earlier than this.
  ZelvothTime::sharedTime()->setNowTimeServer("2024-05-01T12:00:00");
}

void ShopTest::addArticle(int shopType, int articleId, const char* title, int maxCount, const char* end,
                          const char* image) {
  MShopArticle row;
  row.shopArticleId = articleId;
  // A longer title is cut to fit; its terminator is then the last byte, which the copy leaves as
  // the new row had it.
  std::strncpy(row.title, title, sizeof(row.title) - 1);
  row.price = 100 * articleId;
  row.maxPurchaseCount = maxCount;
  std::strncpy(row.articleImagePath, image, sizeof(row.articleImagePath) - 1);
  std::strcpy(row.startDatetime, "2024-04-01T00:00:00");
  std::strncpy(row.endDatetime, end, sizeof(row.endDatetime) - 1);
  testsupport::insertRow(row);
  // The display row is what ties the article to a shop type; the article row itself names no shop.
  MShopDisplay display;
  display.shopType = shopType;
  display.shopArticleId = articleId;
  testsupport::insertRow(display);
}

}  // namespace gachashoptest
