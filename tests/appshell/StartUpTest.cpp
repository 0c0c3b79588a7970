// @file Start-up through the library's entry points: geometry, search order, the splash and its next scene.
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/AppDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/main.h"
#include "Classes/core/movie/CCMana.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/NativeEntry.h"
#include "tests/appshell/AppShellTest.h"
#include "tests/support/SceneTest.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/MovieRecorder.h"
#include "tests/support/SoundRecorder.h"

namespace appshelltest {
namespace {

// Drives a launch through the native entry points and then steps frames by hand, watching which
// scene runs, what is stored and what reaches the platform. launch() clears the director's view so
// that nativeInit takes its first-start path; with a view in place the same call only reloads and
// announces the foreground. The first frame runs the splash, tag 0, and the second brings the
// drama, tag 1, or the title, tag 2, depending on flags in the user defaults. Listener counts
// notifications, while recorders stand in for Java, sound and movies and have to exist before the
// calls they observe.
class Listener : public CCObject {
 public:
  void heard(CCObject* /*object*/) { ++m_count; }
  int m_count { 0 };
};

class StartUpTest : public AppShellTest {
 protected:
  // The renderer's first init: no view on the director yet.
  static void launch(int width, int height) {
    testsupport::resetScene();
    CCDirector::sharedDirector()->setOpenGLView(nullptr);
    nativeInit(width, height);
  }
  static int runningTag() {
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    // Stands for "no scene at all". It must differ from the tags 0, 1 and 2 that the tests compare
    // with, or a missing scene would pass for the splash.
    return scene ? scene->getTag() : -100;
  }
  // As a new process would: the defaults read from their file again, fresh singletons.
  void restart() {
    m_files.restartUserDefaults();
    // Only objects in memory are dropped. The defaults file stays, so flags stored by one launch
    // decide the next one.
    Data::GameDataManager::destroyInstance();
  }
};

TEST_F(StartUpTest, LoadingTheLibraryHandsTheVmOnAndAsksForJni14) {
  testsupport::SoundRecorder sound;
  // Static, so that the pointer handed to the sound middleware stays valid after the test has
  // returned.
  static JavaVM vm;
  // 0x10004 is JNI_VERSION_1_4, the value by which a library tells the virtual machine which JNI
  // version it needs.
  EXPECT_EQ(0x10004, JNI_OnLoad(&vm, nullptr));
  EXPECT_EQ(1u, sound.middleware().count("criAtom_SetJavaVM_ANDROID"));
}

TEST_F(StartUpTest, TheFrameDecidesTheDesignSizeAndContentScale) {
  struct Case {
    int width;
    int height;
    float designHeight;
  };
  // The tall design is chosen when height / width is above 1.7: 1136 / 640 = 1.775 gives 544,
  // while 960 / 640 = 1.5 gives 480.
  const Case cases[] = {
    { 640, 1136, 544 },   // 9:16 phones are tall
    { 1000, 1700, 480 },  // exactly 1.7 is not
    { 640, 960, 480 },
    { 1080, 2340, 544 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    launch(c.width, c.height);
    const CCSize design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize();
    EXPECT_FLOAT_EQ(320, design.width);
    EXPECT_FLOAT_EQ(c.designHeight, design.height);
    // Show-all scales by the smaller ratio and keeps the proportions. For 640 x 1136 that is
    // min(640 / 320, 1136 / 544) = 2, so the design covers 640 x 1088 and 48 pixels of height stay
    // free.
    EXPECT_EQ(kResolutionShowAll, CCEGLView::sharedOpenGLView()->getResolutionPolicy());
    EXPECT_FLOAT_EQ(2.0f, CCDirector::sharedDirector()->getContentScaleFactor());
    EXPECT_DOUBLE_EQ(1.0 / 60, CCDirector::sharedDirector()->getAnimationInterval());
    EXPECT_FALSE(CCDirector::sharedDirector()->isDisplayStats());
  }
}

TEST_F(StartUpTest, DownloadedFilesAreSearchedBeforeThePackagedFolders) {
  launch(640, 1136);
  const std::vector<std::string> order = CCFileUtils::sharedFileUtils()->getSearchResolutionsOrder();
  // Fatal on a mismatch, because the checks below index the vector up to 23.
  ASSERT_EQ(24u, order.size());
  EXPECT_EQ(m_files.writablePath(), order[0]);
  // The empty entry searches the package root itself, ahead of its subfolders.
  EXPECT_EQ("", order[1]);
  EXPECT_EQ("ccbi/", order[2]);
  EXPECT_EQ("iphonehd/ccbResources/layout/", order[10]);
  EXPECT_EQ("iphonehd/resourceOptimization/", order[23]);

  // A file in the download folder shadows the packaged one.
  m_files.bundle().write("ccbi/CCBPartsSample.ccbi", "packaged");
  EXPECT_EQ(m_files.bundlePath() + "ccbi/CCBPartsSample.ccbi",
            CCFileUtils::sharedFileUtils()->fullPathForFilename("CCBPartsSample.ccbi"));
  // The same name is looked up a second time after this write. A path remembered from the first
  // lookup would still point to the packaged file and fail the check.
  m_files.writable().write("CCBPartsSample.ccbi", "downloaded");
  EXPECT_EQ(m_files.writablePath() + "CCBPartsSample.ccbi",
            CCFileUtils::sharedFileUtils()->fullPathForFilename("CCBPartsSample.ccbi"));
}

TEST_F(StartUpTest, TheFirstLaunchPlaysTheDramaAndLaterOnesOpenTheTitle) {
  launch(640, 1136);
  frames(1);
  EXPECT_EQ(0, runningTag());  // the splash runs for one frame
  frames(1);
  EXPECT_EQ(1, runningTag());
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  EXPECT_TRUE(defaults->getBoolForKey("dramaflg"));
  EXPECT_TRUE(defaults->getBoolForKey("playDramaflg"));
  // The drama does not return to the splash: the scene to open after it, the title, is already set
  // when it starts.
  EXPECT_EQ(2, Data::GameDataManager::sharedManager()->getDramaNextSceneId());
  // The indicator shown during the splash has been taken down again. A count left above zero would
  // mean a show without its matching hide.
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());
  EXPECT_EQ(1, SceneManager::getInstance()->getCurrentSceneId());
  EXPECT_EQ(0, SceneManager::getInstance()->getPreviousSceneId());

  restart();
  launch(640, 1136);
  // One frame for the splash and one for the scene after it; fewer would still find tag 0.
  frames(2);
  EXPECT_EQ(2, runningTag());
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("dramaflg"));
  // The default passed is true, so false can only come from a stored value. A missing key would
  // fail here.
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("playDramaflg", true));
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());

  // A third launch proves that the title stays the target and that the flags do not swing back to
  // the drama.
  restart();
  launch(640, 1136);
  frames(2);
  EXPECT_EQ(2, runningTag());
}

TEST_F(StartUpTest, ALaterInitReloadsTheGlStateAndAnnouncesTheForeground) {
  launch(640, 1136);
  frames(2);
  auto* listener = new Listener();
  CCNotificationCenter::sharedNotificationCenter()->addObserver(listener, callfuncO_selector(&Listener::heard),
                                                                "event_come_to_foreground", nullptr);
  // Called directly and not through launch(), which would clear the view and start the game
  // afresh.
  nativeInit(640, 1136);
  EXPECT_EQ(1, listener->m_count);
  EXPECT_EQ(1, runningTag());  // the game goes on where it was
  // Unregistered before the release below, so that the center holds no pointer to a deleted
  // listener.
  CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(listener);
  listener->release();
}

TEST_F(StartUpTest, BackgroundStopsTheFramesAndForegroundStartsThem) {
  launch(640, 1136);
  frames(2);
  // Two listeners keep the counts apart, so a notification sent for the wrong direction cannot
  // pass unnoticed.
  auto* background = new Listener();
  auto* foreground = new Listener();
  CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
  center->addObserver(background, callfuncO_selector(&Listener::heard), AppDelegate::kDidEnterBackgroundNotification,
                      nullptr);
  center->addObserver(foreground, callfuncO_selector(&Listener::heard), AppDelegate::kWillEnterForegroundNotification,
                      nullptr);
  nativeOnPause();
  EXPECT_FALSE(CCDirector::sharedDirector()->isAnimating());
  EXPECT_EQ(1, background->m_count);
  nativeOnResume();
  EXPECT_TRUE(CCDirector::sharedDirector()->isAnimating());
  EXPECT_EQ(1, foreground->m_count);
  center->removeAllObservers(background);
  center->removeAllObservers(foreground);
  background->release();
  foreground->release();
}

TEST_F(StartUpTest, LaunchReachesThePlatformInItsOrder) {
  testsupport::JavaCallRecorder java;
  const char* bridge = "org/zelvoth/app/ZelvothBridge";
  java.onStatic(bridge, "setTagGrowthpush", "(Ljava/lang/String;Ljava/lang/String;)V");
  java.onStatic(bridge, "copyAssetsToNative", "(Ljava/lang/String;ZLjava/lang/String;)V");
  java.onStatic(bridge, "cancelLocalNotificationType", "(I)V");
  java.onStatic(bridge, "sendConversion", "(Ljava/lang/String;)V");
  java.onStatic(bridge, "sendStartSession", "()V");
  java.onStatic(bridge, "setCommonIndicator", "(ZZ)V");
  launch(640, 1136);
  frames(2);

  std::vector<std::string> order;
  for (const testsupport::JavaCall& call : java.calls()) {
    // Runs of the same call become one entry, so the three cancellations appear once.
    // setCommonIndicator is listed twice because other calls lie between.
    if (order.empty() || order.back() != call.method) order.push_back(call.method);
  }
  // The push tag and the database come with the screen set-up, the splash's indicator with the
  // first scene, the reminders are cancelled once the splash runs, the tracker hears of the launch.
  const std::vector<std::string> expected = { "setTagGrowthpush", "copyAssetsToNative", "setCommonIndicator",
                                              "cancelLocalNotificationType", "sendConversion", "sendStartSession",
                                              "setCommonIndicator" };
  // Makes sure the range below does not run past the end. Only the beginning of the order is
  // fixed, and later calls may follow.
  ASSERT_GE(order.size(), expected.size());
  EXPECT_EQ(expected, std::vector<std::string>(order.begin(), order.begin() + expected.size()));
  EXPECT_EQ("0", java.callsTo("setTagGrowthpush").at(0).arguments.at(0).asString());
  EXPECT_EQ("development", java.callsTo("setTagGrowthpush").at(0).arguments.at(1).asString());
  std::vector<int> cancelled;
  for (const testsupport::JavaCall& call : java.callsTo("cancelLocalNotificationType")) {
    cancelled.push_back(call.arguments.at(0).asInt());
  }
  // The collapsed list above hides how often the call was made and with what, so the types are
  // compared here one by one.
  EXPECT_EQ((std::vector<int> { 4, 5, 6 }), cancelled);
  EXPECT_EQ("zelvoth://", java.callsTo("sendConversion").at(0).arguments.at(0).asString());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("FoxPlugin::sendConversion"));
}

TEST_F(StartUpTest, ScenesAfterTheSplashHoldTheMovieManagerStartedOnce) {
  testsupport::MovieRecorder movies;
  launch(640, 1136);
  frames(1);
  CCScene* splash = CCDirector::sharedDirector()->getRunningScene();
  ASSERT_NE(nullptr, splash);
  // Accepts either no manager yet or one left from an earlier test, as long as the splash does not
  // hold it.
  EXPECT_EQ(nullptr, CCMana::currentMana() ? CCMana::currentMana()->getParent() : nullptr);

  frames(1);
  CCMana* mana = CCMana::currentMana();
  ASSERT_NE(nullptr, mana);
  EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), mana->getParent());
  // The next scene takes the same manager over; the middleware starts once (the manager lives
  // for the process, so an earlier test may have started it already).
  const size_t starts = movies.calls().count("criMana_Initialize");
  EXPECT_LE(starts, 1u);
  // Moves from the drama to the title, so the running scene is replaced and the manager has to
  // change parents.
  SceneManager::getInstance()->changeScene(2, false);
  frames(4);
  ASSERT_EQ(2, runningTag());
  EXPECT_EQ(mana, CCMana::currentMana());
  EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), mana->getParent());
  // Compared with the earlier count and not with 1, since that count is 0 when another test has
  // already started the middleware.
  EXPECT_EQ(starts, movies.calls().count("criMana_Initialize"));
  EXPECT_TRUE(mana->isInitialized());
}

}  // namespace
}  // namespace appshelltest
