// @file The game's application delegate.
#include "Classes/core/AppDelegate.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/MemoryDebug.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/SplashScene.h"
#include "Classes/core/bridge/GrowthpushSupport_.h"
#include "Classes/core/bridge/ZelvothLocalNotification.h"
#include "Classes/core/shader/Shader.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "middleware/sound/SimpleAudioEngine.h"
#include "platform/OSPluginManager.h"

// Drives the application's life cycle: launch, screen set-up, and the moves to background and
// foreground. Launch prepares the director and view, then calls adjustScreen() for resolution,
// file search order and local database, and only then creates the scene managers and the first
// scene. The background and foreground handlers mirror each other, pausing and resuming drawing
// and music. Reminders are scheduled on leaving and cancelled on launch or return.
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
  // The order matters, as a file name found in an earlier folder hides the same name in a later
  // one.
  order.insert(order.end(), fixed.begin(), fixed.end());
  return order;
}

bool AppDelegate::applicationDidFinishLaunching() {
  CCDirector* director = CCDirector::sharedDirector();
  director->setOpenGLView(CCEGLView::sharedOpenGLView());
  director->setDisplayStats(false);
  // The interval is in seconds, which makes 60 frames a second.
  director->setAnimationInterval(1.0 / 60);
  // Comes before the shaders, managers and splash scene, so that these find the search order, the
  // scale and the database ready.
  adjustScreen();
  MemoryDebug* memory = MemoryDebug::sharedMemoryDebug();
  memory->create();
  memory->start();
  memory->reportTolog();
  Shader::addAllShaders();
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  // Needs the SceneManager created just above. The features have put their collectors into the
  // SceneInterceptManager earlier, while the library was loading.
  SceneInterceptManager::registerWith(SceneManager::getInstance());
  director->runWithScene(Zorvik::SplashScene::scene());
  ZelvothLocalNotification::cancelLocalNotification();
  return true;
}

void AppDelegate::adjustScreen() {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  // One test picks both heights, so the design and resource sizes always belong to the same
  // layout.
  const bool tall = ScreenConst::isTallFrame(view->getFrameSize());
  const float designHeight = tall ? ScreenConst::kDesignHeightTall : ScreenConst::kDesignHeightNormal;
  const float resourceHeight = tall ? ScreenConst::kResourceHeightTall : ScreenConst::kResourceHeightNormal;
  view->setDesignResolutionSize(ScreenConst::kDesignWidth, designHeight, kResolutionShowAll);
  const std::vector<std::string> order = resourceSearchOrder();
  // The factor is resource pixels per design unit: a resource height twice the design height gives
  // 2.
  CCDirector::sharedDirector()->setContentScaleFactor(resourceHeight / designHeight);
  GrowthpushSupport_::setTagGrowthpush("development", "0");
  CCFileUtils::sharedFileUtils()->setSearchResolutionsOrder(order);
  // The local database must be in place before any table is read.
  OSPluginManager::checkAndUpdateDatabase();
}

void AppDelegate::applicationDidEnterBackground() {
  // Observers are told before the animation and music stop.
  CCNotificationCenter::sharedNotificationCenter()->postNotification(kDidEnterBackgroundNotification);
  CCDirector::sharedDirector()->stopAnimation();
  SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
  // Cancelling first keeps one pending reminder of each kind however often this runs.
  ZelvothLocalNotification::cancelLocalNotification();
  ZelvothLocalNotification::setLocalNotification();
}

void AppDelegate::applicationWillEnterForeground() {
  CCDirector::sharedDirector()->startAnimation();
  SimpleAudioEngine::sharedEngine()->resumeBackgroundMusic();
  // Posted last, so observers run with the animation and music already started again.
  CCNotificationCenter::sharedNotificationCenter()->postNotification(kWillEnterForegroundNotification);
  ZelvothLocalNotification::cancelLocalNotification();
}
