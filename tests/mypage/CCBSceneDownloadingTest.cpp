// @file The download scene on its development layout: the slideshow start, the bar, the loading voices, the slide changes, the failure rows and the repair check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLBackground.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLResource.h"
#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"
#include "Classes/ccb/scene/downloading/CCBSceneDownloading.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/DataUpdateManager.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/Random.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "platform/FeatureServices.h"
#include "platform/NativeBridgeEntries.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SoundRecorder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using CCBPartsDLBackgroundAlias = Zorvik::CCB::Parts::CCBPartsDLBackground;

// Drives a loaded download scene directly, calling its lifecycle methods and update callbacks by
// hand and reading the result back through its getters. Most tests pair onEnter with onExit
// themselves and never attach the scene, so no frame runs between a call and its check. The
// failure test attaches it to the running scene instead, because its outcomes are awaited over
// stepped frames. Log records, user defaults, the scripted random source and the data singletons
// are shared state, so a test sets what it depends on before it loads or enters the scene.
class CCBSceneDownloadingTest : public apitest::ApiTest {
 protected:
  // The base fixture comes first because the layouts are written into its sandbox bundle. The Java
  // VM has to be set before a test calls JniHelper::getEnv(), and the sound manager is reset
  // before the sound library starts, so it begins without state from an earlier test.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(300);
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    testsupport::advanceFrames(1);
  }
  // Sound state is dropped before the library is finalized, and the base fixture goes last.
  // Resetting the feature services also removes the save callback of the repair test, which holds
  // a reference to a local variable of that test's body.
  void TearDown() override {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    engine::Random::getInstance()->reset();
    FeatureServices::get().reset();
    apitest::ApiTest::TearDown();
  }
  // Loads the scene without entering it; enter() adds it to the running scene.
  static CCBSceneDownloading* load() {
    // The cast gives null for a node of another type as well as for a failed load, so callers
    // assert on the result before using it.
    return dynamic_cast<CCBSceneDownloading*>(
        Util::loadCustomParts("CCBSceneDownloading", CCBSceneDownloadingBuilderLoader::loader()));
  }
  static void enter(CCBSceneDownloading* scene) { CCDirector::sharedDirector()->getRunningScene()->addChild(scene); }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  testsupport::SoundRecorder m_sound;
};

// Progress 3 starts the show at slot 0 and progress 100 at slot 4. The progress is stored before
// the scene is loaded and the random draws are scripted before onEnter, because the start slot is
// already checked when onEnter returns.
TEST_F(CCBSceneDownloadingTest, TheSlideshowStartsAtSlotZeroUnlessTheGuideIsOver) {
  const struct {
    int progress;
    int slot;
  } cases[] = { { 3, 0 }, { 100, 4 } };
  for (const auto& c : cases) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", c.progress);
    CCBSceneDownloading* scene = load();
    ASSERT_NE(nullptr, scene);
    engine::Random::getInstance()->script({ 13, 13, 13, 13 });
    scene->onEnter();
    // The leaving card asks for the first slide change at once, which brings the start slot in.
    EXPECT_EQ(c.slot, scene->getCharaIndex()) << "voice " << scene->getVoiceCharaIndex();
    EXPECT_FALSE(scene->isFirstSlide());
    EXPECT_FLOAT_EQ(0.0f, scene->getProgressImage()->getScaleX());
    EXPECT_STREQ("通信中...", scene->getStateMessage()->getString());
    EXPECT_TRUE(scene->getResource(1)->isVisible());
    // Card 0 is the one that leaves during onEnter, so its partner, card 1, carries the start
    // slot.
    EXPECT_EQ(c.slot, scene->getBackground(1)->getSlot());
    scene->onExit();
  }
}

// The bar's scale is 400 times the fraction and the star moves from x 60 to x 258: at 0.5 that is
// 200 for the bar and 60 + 0.5 * 198 = 159 for the star. The label does not follow the bar at the
// lower end, where an empty bar reads 1%. The scene only needs to be loaded for this, not entered.
TEST_F(CCBSceneDownloadingTest, BarStarAndLabel) {
  CCBSceneDownloading* scene = load();
  ASSERT_NE(nullptr, scene);
  const struct {
    float fraction;
    float scale;
    float x;
    const char* label;
  } cases[] = { { 0.0f, 0.0f, 60.0f, "1%" }, { 0.5f, 200.0f, 159.0f, "50%" }, { 1.0f, 400.0f, 258.0f, "100%" } };
  for (const auto& c : cases) {
    scene->updateProgress(c.fraction);
    EXPECT_FLOAT_EQ(c.scale, scene->getProgressImage()->getScaleX());
    EXPECT_FLOAT_EQ(c.x, scene->getStarAnimNode()->getPositionX());
    EXPECT_STREQ(c.label, scene->getPercentageLabel()->getString());
  }
}

TEST_F(CCBSceneDownloadingTest, SixTapsPlayFiveVoicesOfOneCharacterThenTheFirstAgain) {
  CCBSceneDownloading* scene = load();
  ASSERT_NE(nullptr, scene);
  // The scripted draw makes the chosen character predictable, so the file names below can be
  // written out.
  engine::Random::getInstance()->script({ 1 });
  scene->onEnter();
  std::vector<std::string> played;
  for (int tap = 0; tap < 6; ++tap) {
    // No touch or event is passed, so the handler has to work without a position.
    scene->ccTouchesEnded(nullptr, nullptr);
    const auto playbacks = m_sound.playbacks();
    ASSERT_FALSE(playbacks.empty());
    // Neighbouring expected names differ, so a tap that left the previous playback as the last
    // entry would fail the comparison below.
    played.push_back(playbacks.back().subject);
  }
  const char* expected[] = { "REI_LOADING_00001.hca", "REI_LOADING_00002.hca", "REI_LOADING_00003.hca",
                             "REI_LOADING_00004.hca", "REI_LOADING_00005.hca", "REI_LOADING_00001.hca" };
  // The names are searched for within the subject, which leaves room for a path around them.
  for (size_t i = 0; i < 6; ++i) EXPECT_NE(std::string::npos, played[i].find(expected[i])) << played[i];
  scene->onExit();
}

// Progress 3 fixes the start at slot 0. Nine changes then give ten entries, 0 to 8 and 0 again,
// which shows the wrap after slot 8.
TEST_F(CCBSceneDownloadingTest, SlidesRunRoundFromTheStartSlot) {
  CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", 3);
  CCBSceneDownloading* scene = load();
  ASSERT_NE(nullptr, scene);
  scene->onEnter();
  std::vector<int> slots { scene->getCharaIndex() };
  for (int change = 0; change < 9; ++change) {
    // The asking card alternates 0, 1, 0 and so on; the ninth change has index 8 and asks with
    // card 0, which is why card 1 is inspected as the newcomer afterwards.
    scene->requestNext(change % 2);
    slots.push_back(scene->getCharaIndex());
    EXPECT_FALSE(scene->isFirstSlide());
  }
  EXPECT_EQ((std::vector<int>{ 0, 1, 2, 3, 4, 5, 6, 7, 8, 0 }), slots);
  // The newcomer's background (the partner of the card that asked last) plays slot 0's "in", in blue.
  CCBPartsDLBackgroundAlias* newcomer = scene->getBackground(1);
  EXPECT_EQ(0, newcomer->getSlot());
  EXPECT_EQ(Zorvik::CCB::Parts::DLSlideshow::kPhaseIn, newcomer->getPhase());
  EXPECT_EQ(Zorvik::CCB::Parts::DLSlideshow::kColourBlue, newcomer->getColour());
  scene->onExit();
}

// The callbacks are called through member pointers on one attached scene. The first three end at
// scene 2, while the save failure ends at 300, so that last check cannot pass on a value left by
// the rows before it.
TEST_F(CCBSceneDownloadingTest, FailureRowsShowTheirTextsAndNextScenes) {
  CCBSceneDownloading* scene = load();
  ASSERT_NE(nullptr, scene);
  enter(scene);
  const struct {
    void (CCBSceneDownloading::*event)();
    const char* text;
    int next;
  } cases[] = {
    { &CCBSceneDownloading::finishUpdateWithError, "通信エラーが発生しました。タイトル画面へ戻ります", 2 },
    { &CCBSceneDownloading::updateErrorResorce, "通信エラーが発生しました。タイトル画面へ戻ります", 2 },
    { &CCBSceneDownloading::finishUpdateNoFreeSpace, "端末の空き容量が足りません", 2 },
  };
  for (const auto& c : cases) {
    // The first two rows share one text, so without clearing, the second would count two records
    // instead of one.
    engine::LogRecorder::getInstance()->clear();
    (scene->*c.event)();
    testsupport::advanceFrames(2);
    EXPECT_EQ(1u, logged(c.text)) << c.text;
    EXPECT_EQ(c.next, SceneManager::getInstance()->getErrorNextSceneId());
  }
  // A save failure downloads again.
  engine::LogRecorder::getInstance()->clear();
  // The raised flag is what turns the completion callback into a save failure; handling it must
  // lower the flag again, or the next completion would be taken for a failure too.
  Data::GameDataManager::sharedManager()->setCacheCleared(true);
  scene->updateResouceComplete();
  testsupport::advanceFrames(10);
  EXPECT_EQ(1u, logged("一部のファイルが保存できませんでした。再度ダウンロードします"));
  EXPECT_EQ(300, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->isCacheCleared());
  // A time-over shows the slow-download notice once.
  EXPECT_EQ(0, scene->getSlowNoticeState());
  scene->resourcesDownloadTimeOver();
  // The state is read straight after the call, with no frame stepped; the retry test of the road
  // waits for it to reach 2.
  EXPECT_EQ(1, scene->getSlowNoticeState());
  // The running scene may hold the last reference, so the pointer must not be used after this.
  scene->removeFromParent();
}

// The same scene is entered twice with the same leftovers, and only the arrival flag changes
// between the visits. The checks after the first visit prove that the leftovers were still there,
// so their disappearance belongs to the second.
TEST_F(CCBSceneDownloadingTest, MissingMenuImagesRepairOnlyAfterHomeWasReached) {
  // The platform saved one archive in the background and failed another.
  bool saves = true;
  // The callback reads the local by reference, so changing it between the two reports makes the
  // first save succeed and the second fail: one entry in the text list, and the flag raised.
  FeatureServices::get().saveZipFileForAsync = [&saves](int, const std::string&) { return saves; };
  downloadSuccess(JniHelper::getEnv(), nullptr, 1, JniHelper::getEnv()->NewStringUTF("/dl/saved.zip"));
  saves = false;
  downloadSuccess(JniHelper::getEnv(), nullptr, 2, JniHelper::getEnv()->NewStringUTF("/dl/failed.zip"));
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  ASSERT_TRUE(data->isCacheCleared());
  ASSERT_EQ(1u, data->getTextList().size());
  Data::OResouceData* versions = Data::OtherDataManager::sharedManager()->getOResouceData();
  // A version other than 0 is stored so that the repair's reset to 0 can be seen.
  versions->saveResourceVersion(Data::OResouceData::kImageResource, 7);
  // An update that has ended unreported (nothing announced, so no resource list is asked for).
  Data::DataUpdateManager* updates = Data::DataUpdateManager::sharedDataUpdateManager();
  updates->startResourcesUpdateApi();
  ASSERT_EQ(3, updates->getUpdateState());
  CCUserDefault::sharedUserDefault()->setBoolForKey("mypageArrivalFlag", false);
  CCBSceneDownloading* scene = load();
  ASSERT_NE(nullptr, scene);
  scene->onEnter();
  scene->onExit();
  EXPECT_TRUE(data->isCacheCleared()) << "a first start repairs nothing";
  EXPECT_EQ(1u, data->getTextList().size());
  EXPECT_EQ(7, Work::DownLoadWork::getCurrentResouceVer(Data::OResouceData::kImageResource));
  EXPECT_EQ(3, updates->getUpdateState());

  // With home reached before, entering clears the flag, the text list, the image version and the
  // update state together.
  CCUserDefault::sharedUserDefault()->setBoolForKey("mypageArrivalFlag", true);
  scene->onEnter();
  scene->onExit();
  EXPECT_FALSE(data->isCacheCleared());
  EXPECT_TRUE(data->getTextList().empty());
  EXPECT_EQ(0, Work::DownLoadWork::getCurrentResouceVer(Data::OResouceData::kImageResource));
  EXPECT_EQ(0, updates->getUpdateState());
}

}  // namespace
