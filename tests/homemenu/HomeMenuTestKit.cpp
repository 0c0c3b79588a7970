// @file The home menu test fixture.
#include "tests/homemenu/HomeMenuTestKit.h"

#include <cstdio>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/scene/notice/NoticeFeature.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace homemenutest {

// Builds the state that the home menu tests start from and takes it down again. The base fixture
// comes first because the layouts are written into its sandbox; then the singletons are replaced,
// the game clock is set and the Java methods are registered, so that calls to them can be counted.
// The helpers below write to the same singletons that the menu code reads, which is why a test
// sets its data before it loads a part.
void HomeMenuTest::SetUp() {
  PopupsTest::SetUp();
  std::string failed;
  // A fatal failure here ends SetUp and the test body is skipped; TearDown still runs.
  ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
  SceneManager::destroyInstance();
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  MyPageManager::destroyInstance();
  ZelvothTime::destroyInstance();
  // The date lies inside the period that banner() gives its rows.
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
  setLossTimeProgress(MyPageManager::kTutorialFinishedProgress);
  NoticeFeature::registerFeature();
  m_java.onStatic(kBridge, "openStoreUrl", "(Ljava/lang/String;)V");
  m_java.onStatic(kBridge, "initWebViewScene", "()V");
  m_java.onStatic(kBridge, "displayWebViewScene", "(IIII)V");
  m_java.onStatic(kBridge, "updateURLScene", "(Ljava/lang/String;)V");
  m_java.onStatic(kBridge, "removeWebViewScene", "()V");
  m_java.onStatic(kBridge, "setTouchEnable", "(Z)V");
}

void HomeMenuTest::TearDown() {
  MyPageManager::destroyInstance();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  ZelvothTime::destroyInstance();
  // The base goes last, mirroring SetUp.
  PopupsTest::TearDown();
}

long HomeMenuTest::now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

std::string HomeMenuTest::inSeconds(long seconds) { return ZelvothTime::getAPIFormat(now() + seconds); }

void HomeMenuTest::setHome(const Work::APIMyPageParam& param) { MyPageManager::sharedManager()->setMyPageParamForTests(param); }

void HomeMenuTest::setLossTimeProgress(int progress) {
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, progress);
}

MBanner HomeMenuTest::banner(int bannerId, int installationType, int priority, int actionType, int transitSceneId) {
  MBanner row {};
  row.bannerId = bannerId;
  row.installationType = installationType;
  row.priority = priority;
  row.actionType = actionType;
  row.transitSceneId = transitSceneId;
  // Odd ids get picture 002 and even ids 001: 43 % 2 + 1 = 2, 44 % 2 + 1 = 1.
  std::snprintf(row.bannerImagePath, sizeof row.bannerImagePath, "dev_banner_event_00%d.png", bannerId % 2 + 1);
  std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", "2026-12-01T00:00:00");
  std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", "2030-12-31T23:59:59");
  return row;
}

void HomeMenuTest::addBanner(const MBanner& row) {
  testsupport::insertRow(row);
  // The next use creates a new manager, so rows that the old one may have read before the insert
  // can't hide the new one.
  Data::MDataManager::destroyInstance();
}

std::vector<int> HomeMenuTest::askedScenes() {
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  // A copy, so a list taken earlier doesn't grow with later requests.
  return std::vector<int>(ids.begin(), ids.end());
}

}  // namespace homemenutest
