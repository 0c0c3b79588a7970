// @file The gacha top and shop tests' fixture: the loopback server, the development layouts, the
// scene tables and a base scene per screen, the scene web view's Java calls recorded.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/jni/JavaValue.h"
#include "tests/api/ApiTestSupport.h"

class BasicScene;
class CCBPartsPopupMaster;
class CCNode;

namespace gachashoptest {

class GachaShopTest : public apitest::ApiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the base scene of the id (its layout read from the development layouts).
  BasicScene* runBasicScene(int id);
  static BasicScene* runningBasicScene();
  static CCNode* runningLayoutRoot();
  // Lets a scene change (with its fade) finish.
  static void settle();
  // The newest popup on the running scene, or null.
  static CCBPartsPopupMaster* topPopup();
  // The popup's text.
  static std::string popupText(CCBPartsPopupMaster* popup);
  // Taps the popup's button and lets its close finish.
  static void tapPopupButton(CCBPartsPopupMaster* popup, int type);

  // The arguments of every recorded call to the bridge's method.
  std::vector<std::vector<engine::JavaValue>> bridgeCalls(const std::string& method);
  std::vector<std::string> loadedSceneUrls();

  // The scene ids the scene manager's intercept step was asked for, in order.
  std::vector<int> m_interceptAsked;
};

// The shop screens and panels: the shop master and user tables (empty), the game clock at the
// answers' time, so the sale windows read the same before and after them.
class ShopTest : public GachaShopTest {
 protected:
  void SetUp() override;

  // An article shown by the shop, on sale from 2024-04-01 to `end` and priced 100 times its id.
  static void addArticle(int shopType, int articleId, const char* title, int maxCount,
                         const char* end = "2099-12-31T23:59:59", const char* image = "");
};

}  // namespace gachashoptest
