// @file The game's application delegate.
#include "Classes/core/AppDelegate.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/SplashScene.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "middleware/sound/SimpleAudioEngine.h"

const std::vector<std::string>& AppDelegate::fixedResourceFolders() {
  static const std::vector<std::string> s_folders = {
    "",
    "ccbi/",
    "image/",
    "sound/",
    "noveltemp/",
    "shader/",
    "plainSoundFiles/",
    "plainSoundFilesOptimization/",
    "iphonehd/card/",
    "iphonehd/ccbResources/layout/",
    "iphonehd/ccbResources/animation/",
    "iphonehd/ccbResources/charactor/",
    "iphonehd/downloading/",
    "iphonehd/font/",
    "iphonehd/gacha/",
    "iphonehd/item/",
    "iphonehd/merge/",
    "iphonehd/mypage/",
    "iphonehd/quest/",
    "iphonehd/schoolmap/",
    "iphonehd/selectLogin/",
    "iphonehd/ui/",
    "iphonehd/resourceOptimization/",
  };
  return s_folders;
}

std::vector<std::string> AppDelegate::resourceSearchOrder() {
  // Downloaded files live in the writable folder and shadow the packaged ones.
  std::vector<std::string> order { CCFileUtils::sharedFileUtils()->getWritablePath() };
  const std::vector<std::string>& fixed = fixedResourceFolders();
  order.insert(order.end(), fixed.begin(), fixed.end());
  return order;
}

bool AppDelegate::applicationDidFinishLaunching() {
  CCDirector* director = CCDirector::sharedDirector();
  director->setOpenGLView(CCEGLView::sharedOpenGLView());
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 60);
  adjustScreen();
  // The memory monitor starts and the custom shaders are registered here once the debug tools
  // and the shader set exist.
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  director->runWithScene(Zorvik::SplashScene::scene());
  // The pending recovery notifications (kinds 4, 5, 6) are cancelled here once the local
  // notifications exist.
  return true;
}

void AppDelegate::adjustScreen() {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  const bool tall = ScreenConst::isTallFrame(view->getFrameSize());
  const float designHeight = tall ? ScreenConst::kDesignHeightTall : ScreenConst::kDesignHeightNormal;
  const float resourceHeight = tall ? ScreenConst::kResourceHeightTall : ScreenConst::kResourceHeightNormal;
  view->setDesignResolutionSize(ScreenConst::kDesignWidth, designHeight, kResolutionShowAll);
  const std::vector<std::string> order = resourceSearchOrder();
  CCDirector::sharedDirector()->setContentScaleFactor(resourceHeight / designHeight);
  // The push-analytics tag "development" = "0" is set here once the push bridge exists.
  CCFileUtils::sharedFileUtils()->setSearchResolutionsOrder(order);
  // The platform manager puts the local database files into the writable folder here (copying
  // them from the app's assets on the first launch and after an update) once it exists.
}

void AppDelegate::applicationDidEnterBackground() {
  CCNotificationCenter::sharedNotificationCenter()->postNotification(kDidEnterBackgroundNotification);
  CCDirector::sharedDirector()->stopAnimation();
  SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
  // The recovery notifications (quest points, BP, RP) are cancelled and scheduled again here
  // once the local notifications exist.
}

void AppDelegate::applicationWillEnterForeground() {
  CCDirector::sharedDirector()->startAnimation();
  SimpleAudioEngine::sharedEngine()->resumeBackgroundMusic();
  CCNotificationCenter::sharedNotificationCenter()->postNotification(kWillEnterForegroundNotification);
  // The recovery notifications are cancelled here once the local notifications exist.
}
