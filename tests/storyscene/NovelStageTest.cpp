// @file The story scene's navigator, weather overlay, tutorial image and review button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/novel/NovelEffectManager.h"
#include "Classes/ccb/parts/novel/NovelImageManager.h"
#include "Classes/ccb/parts/novel/CCBPartsCharaNaviMotion.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeatherDelegate.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"
#include "engine/platform/CCUserDefault.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScriptDelegate.h"
#include "Classes/ccb/scene/novelScript/NovelEngine.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/WebViewSecurity.h"
#include "middleware/sound/SoundSettings.h"
#include "platform/FeatureServices.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

const char* const kCameraTimelines[] = { "SceneCenterToRight", "SceneCenterToLeft", "SceneLeftToCenter",
                                         "SceneLeftToRight",   "SceneRightToCenter", "SceneRightToLeft" };

class Embedder : public CCBSceneNovelScriptDelegate {
 public:
  void EndNovel() override { ++ends; }
  void playAnimation(const char*) override { ++others; }
  void showPopup(const char*) override { ++others; }
  void tutorialWaitTap(const char*) override { ++others; }
  void popupCallBack(bool) override { ++others; }
  int ends { 0 };
  int others { 0 };
};

LayoutNode member(const std::string& className, const std::string& name, float x = 160, float y = 240) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

LayoutNode button(const std::string& name, const std::string& selector, float x, float y) {
  LayoutNode made = member("CCControlButton", name, x, y);
  made.propSize("preferedSize", 60, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

class NovelStageTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    SceneConst::createInstance()->create();
    SceneManager::createInstance()->create();
    m_java = std::make_unique<testsupport::JavaCallRecorder>();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    m_sound->setDefaultLength(engine::SoundSettings::kEndless);
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    writeLayouts();
    engine::LogRecorder::getInstance()->clear();
  }
  void TearDown() override {
    testsupport::resetScene();
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    m_sound.reset();
    m_java.reset();
    SceneManager::destroyInstance();
    SceneConst::destroyInstance();
    Data::GameDataManager::destroyInstance();
    SceneKeepData::destroyInstance();
    WebViewSecurity::reset();
    FeatureServices::get().reset();
    m_files.reset();
    QuietSceneTest::TearDown();
  }

  void writeLayouts() {
    LayoutNode icon("CCBPartsNovelIcon");
    icon.child(member("CCSprite", "ccbSpriteIcon"));
    LayoutBuilder().root(icon).writeTo(m_files->bundle(), "CCBPartsNovelIcon.ccbi");
    LayoutNode next = member("CCBFile", "ccbPartsNovelIconNext");
    next.propCCBFile("ccbFile", "CCBPartsNovelIcon.ccb");
    LayoutNode autoIcon = member("CCBFile", "ccbPartsNovelIconAuto");
    autoIcon.propCCBFile("ccbFile", "CCBPartsNovelIcon.ccb");
    LayoutNode window("CCBPartsNovelMsgWindow");
    window.child(member("CCSprite", "ccbNameBackSprite"))
        .child(member("CCLabelTTF", "ccbLabelName"))
        .child(member("CCSprite", "ccbSpriteTextBg"))
        .child(member("CCBPartsMessageText", "ccbMessageText"))
        .child(next)
        .child(autoIcon)
        .child(member("CCSprite", "ccbVoiceMarkSprite"));
    LayoutBuilder()
        .sequence("In", 0.2f)
        .sequence("Idle", 0.5f)
        .sequence("Out", 0.2f)
        .sequence("typeOpacity", 0.2f)
        .root(window)
        .writeTo(m_files->bundle(), "CCBPartsNovelMsgWindow.ccbi");

    LayoutNode windowFile = member("CCBFile", "ccbMsgWindow", 160, 60);
    windowFile.propCCBFile("ccbFile", "CCBPartsNovelMsgWindow.ccb");
    LayoutNode answer1 = member("CCNode", "ccbAnswer1", 160, 300);
    answer1.child(member("CCLabelTTF", "ccbAnswerLabel1", 0, 0)).child(button("ccbAnswerButton1", "pressedAns1Button:", 0, 0));
    LayoutNode answer2 = member("CCNode", "ccbAnswer2", 160, 200);
    answer2.child(member("CCLabelTTF", "ccbAnswerLabel2", 0, 0)).child(button("ccbAnswerButton2", "pressedAns2Button:", 0, 0));
    LayoutNode root("CCBSceneNovelScript");
    root.child(member("CCNode", "ccbCamera", 160, 0))
        .child(member("CCNode", "ccbCameraBG"))
        .child(member("CCSprite", "ccbSpriteBlackBG"))
        .child(windowFile)
        .child(member("CCNode", "ccbMenu"))
        .child(answer1)
        .child(answer2);
    LayoutBuilder builder;
    for (const char* timeline : kCameraTimelines) builder.sequence(timeline, 0.5f);
    builder.root(root).writeTo(m_files->bundle(), "CCBSceneNovelScript.ccbi");
  }

  // Writes the script, hands its path over and adds the scene.
  CCBSceneNovelScript* play(const std::string& script, int nextScene = -1, int mode = 0,
                            CCBSceneNovelScriptDelegate* delegate = nullptr) {
    m_files->bundle().write("story.spt", script);
    Data::GameDataManager::sharedManager()->setNovelGameDataWithScriptPath("story.spt", 1000, nextScene);
    return addScene(mode, delegate);
  }
  CCBSceneNovelScript* addScene(int mode = 0, CCBSceneNovelScriptDelegate* delegate = nullptr) {
    CCBSceneNovelScript* novel = CCBSceneNovelScript::createFromCCB();
    EXPECT_NE(nullptr, novel);
    if (!novel) return nullptr;
    novel->setNovelMode(mode);
    novel->setDelegate(delegate);
    CCDirector::sharedDirector()->getRunningScene()->addChild(novel);
    return novel;
  }
  static std::string shown(CCBSceneNovelScript* novel) {
    return novel->getMsgWindow()->getMessageText()->getShownText();
  }
  void writeImage(const std::string& name) {
    std::vector<unsigned char> pixels(16 * 16 * 4, 200);
    std::string error;
    ASSERT_TRUE(engine::ImageCodec::writePNG(m_files->bundle().file(name), pixels.data(), 16, 16, true, error)) << error;
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  std::unique_ptr<testsupport::JavaCallRecorder> m_java;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

// The navigator and weather layouts of these tests.
void writeStageLayouts(testsupport::ScopedFileSandbox& files) {
  LayoutNode navi("CCBPartsCharaNaviMotion");
  navi.child(member("CCNode", "ccbCharaNode", 0, 0));
  LayoutBuilder().sequence("jump", 0.5f).root(navi).writeTo(files.bundle(), "CCBPartsCharaNaviMotion.ccbi");
  LayoutNode weather("CCBPartsSchoolMapWeather");
  weather.child(member("CCSprite", "ccbMask_"));
  LayoutBuilder()
      .sequence("in", 0.2f)
      .sequence("loop", 0.3f)
      .sequence("out", 0.2f)
      .root(weather)
      .writeTo(files.bundle(), "weather_rain.ccbi");
  LayoutNode snow("CCBPartsSchoolMapWeather");
  snow.child(member("CCSprite", "ccbMask_"));
  LayoutBuilder().sequence("loop", 0.3f).root(snow).writeTo(files.bundle(), "weather_snow.ccbi");
}

const char* running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

class WeatherEnd : public CCBPartsSchoolMapWeatherDelegate {
 public:
  void endWeatherOutAnimetion() override { ++ends; }
  int ends { 0 };
};

TEST_F(NovelStageTest, NavigatorCommandsPlaceDressChangeAndRemoveTheFigureAndTheStoryGoesOn) {
  writeStageLayouts(*m_files);
  CCBSceneNovelScript* novel = play(
      "charaNavi 40 0.5 1\ncharaNaviHead smile\ncharaNaviChange 128 1500 1\ncharaNaviAnimation jump\n"
      "charaNaviAnimation noSuchMotion\nmessage a\n"
      "charaNaviCostume -60 0.8 1 summer\nmessage b\ncharaNaviRemove 0.5\nmessage c\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, novel->getLog().size()) << "the story went past the navigator commands";
  CCBPartsCharaNaviMotion* navi = novel->getNavi();
  ASSERT_NE(nullptr, navi);
  EXPECT_EQ(novel->getCamera(), navi->getParent());
  EXPECT_FLOAT_EQ(40, navi->getPositionX());
  EXPECT_FLOAT_EQ(0.5f, navi->getScale());
  EXPECT_EQ(128, navi->getOpacity());
  EXPECT_EQ(1500, navi->getZOrder());
  EXPECT_TRUE(navi->isVisible());
  EXPECT_EQ("smile", navi->getFace());
  EXPECT_EQ(CCBPartsCharaNaviMotion::kDefaultCostume, navi->getCostume());
  EXPECT_STREQ("jump", running(navi->getAnimationManager()));
  EXPECT_EQ(1u, logged("no timeline named noSuchMotion"));

  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_EQ(2u, novel->getLog().size());
  EXPECT_EQ(navi, novel->getNavi()) << "the costume command dresses the same figure";
  EXPECT_FLOAT_EQ(-60, navi->getPositionX());
  EXPECT_EQ("summer", navi->getCostume());
  EXPECT_EQ(255, navi->getOpacity());

  navi->retain();
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_EQ(3u, novel->getLog().size()) << "the removal does not wait for the fade";
  EXPECT_EQ(nullptr, novel->getNavi());
  EXPECT_EQ(novel->getCamera(), navi->getParent()) << "fading";
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(nullptr, navi->getParent());
  navi->release();
}

TEST_F(NovelStageTest, NavigatorCommandsWithoutAFigureOrItsLayoutStillGoOn) {
  CCBSceneNovelScript* novel =
      play("charaNaviHead smile\ncharaNaviAnimation jump\ncharaNaviChange 10 1 1\ncharaNaviRemove 1\n"
           "charaNavi 0 1 1\nmessage a\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, novel->getLog().size());
  EXPECT_EQ(nullptr, novel->getNavi());
  EXPECT_EQ(1u, logged("CCBPartsCharaNaviMotion cannot be read"));
}

TEST_F(NovelStageTest, ClearingTheStageRemovesTheNavigator) {
  writeStageLayouts(*m_files);
  CCBSceneNovelScript* novel = play("charaNavi 0 1 1\nallRemove\nmessage a\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, novel->getLog().size());
  EXPECT_EQ(nullptr, novel->getNavi());
}

TEST_F(NovelStageTest, TheNavigatorPartsFourOperations) {
  writeStageLayouts(*m_files);
  engine::RetainPtr<CCBPartsCharaNaviMotion> navi(CCBPartsCharaNaviMotion::createFromCCB());
  ASSERT_NE(nullptr, navi.get());
  ASSERT_NE(nullptr, navi->getCharaNode());
  EXPECT_EQ("navi_default_sprite", CCBPartsCharaNaviMotion::sheetOf(navi->getCostume()));
  navi->setCostume("winter");
  navi->setCostume("");
  EXPECT_EQ("winter", navi->getCostume()) << "an empty name keeps the costume";
  navi->setFace("angry");
  navi->setFace(nullptr);
  EXPECT_EQ("angry", navi->getFace());
  navi->setOpacity(77);
  EXPECT_EQ(77, navi->getOpacity());
  EXPECT_TRUE(navi->playAnimation("jump"));
  EXPECT_FALSE(navi->playAnimation(nullptr));
  EXPECT_FALSE(navi->playAnimation("none"));
}

TEST_F(NovelStageTest, WeatherCommandsPlaceReplaceAndClearTheOverlay) {
  writeStageLayouts(*m_files);
  FeatureServices::get().currentWeatherLayout = [] { return std::string("weather_snow"); };
  CCBSceneNovelScript* novel =
      play("weather 1 weather_rain.ccbi\nmessage a\nweather 1\nmessage b\nweather 1 noSuchWeather\nmessage c\n"
           "weather 1 weather_rain\nweather 0\nmessage d\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, novel->getLog().size());
  CCBPartsSchoolMapWeather* rain = novel->getWeather();
  ASSERT_NE(nullptr, rain);
  EXPECT_EQ(novel->getCamera(), rain->getParent());
  EXPECT_EQ(CCBSceneNovelScript::kWeatherOrder, rain->getZOrder());
  EXPECT_FLOAT_EQ(-320, rain->getPositionX());
  EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getWinSize().height / 2, rain->getPositionY());
  EXPECT_FALSE(rain->getMask()->isVisible()) << "the map's mask is hidden in stories";

  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_EQ(2u, novel->getLog().size());
  ASSERT_NE(nullptr, novel->getWeather());
  EXPECT_NE(rain, novel->getWeather()) << "the clock's current weather replaced the rain";
  EXPECT_STREQ("loop", running(novel->getWeather()->getAnimationManager()));

  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_EQ(3u, novel->getLog().size()) << "an unreadable weather layout leaves no overlay and goes on";
  EXPECT_EQ(nullptr, novel->getWeather());
  EXPECT_EQ(1u, logged("the weather layout noSuchWeather cannot be read"));

  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_EQ(4u, novel->getLog().size());
  EXPECT_EQ(nullptr, novel->getWeather()) << "weather 0 clears the overlay";
}

TEST_F(NovelStageTest, WithRealTimeWeatherABackgroundGetsTheCurrentWeather) {
  writeStageLayouts(*m_files);
  writeImage("bg_room.png");
  FeatureServices::get().currentWeatherLayout = [] { return std::string("weather_rain"); };
  CCBSceneNovelScript* novel = play("image pic 160 240 1 1 0 0 bg_room.png\nmessage a\nrealtimeWeather 1\n"
                                    "image bg 160 240 1 1 1 0 bg_room.png\nmessage b\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, novel->getLog().size());
  EXPECT_EQ(nullptr, novel->getWeather()) << "no overlay without real-time weather";
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_EQ(2u, novel->getLog().size());
  ASSERT_NE(nullptr, novel->getWeather());
  EXPECT_EQ(novel->getCamera(), novel->getWeather()->getParent());
}

TEST_F(NovelStageTest, TheWeatherPartsTimelines) {
  writeStageLayouts(*m_files);
  CCBPartsSchoolMapWeather* rain = CCBPartsSchoolMapWeather::createFromCCB("weather_rain.ccbi");
  ASSERT_NE(nullptr, rain);
  WeatherEnd end;
  rain->setDelegate(&end);
  CCDirector::sharedDirector()->getRunningScene()->addChild(rain);
  ASSERT_TRUE(rain->playAnimetion(CCBPartsSchoolMapWeather::kAnimationIn));
  EXPECT_STREQ("in", running(rain->getAnimationManager()));
  testsupport::advanceSeconds(0.25f);
  EXPECT_STREQ("loop", running(rain->getAnimationManager())) << "the loop follows the arrival";
  testsupport::advanceSeconds(0.3f);
  EXPECT_STREQ("loop", running(rain->getAnimationManager())) << "the loop repeats";
  rain->requestOutAnimation();
  EXPECT_STREQ("loop", running(rain->getAnimationManager())) << "the out waits for the loop's end";
  testsupport::advanceSeconds(0.3f);
  EXPECT_STREQ("out", running(rain->getAnimationManager()));
  EXPECT_EQ(0, end.ends);
  testsupport::advanceSeconds(0.25f);
  EXPECT_EQ(1, end.ends);
  EXPECT_FALSE(rain->playAnimetion(7));

  CCBPartsSchoolMapWeather* snow = CCBPartsSchoolMapWeather::createFromCCB("weather_snow");
  ASSERT_NE(nullptr, snow);
  snow->setDelegate(&end);
  CCDirector::sharedDirector()->getRunningScene()->addChild(snow);
  EXPECT_TRUE(snow->playAnimetion(CCBPartsSchoolMapWeather::kAnimationIn));
  EXPECT_STREQ("loop", running(snow->getAnimationManager())) << "a layout without an arrival starts looping";
  testsupport::advanceSeconds(0.35f);
  snow->requestOutAnimation();
  testsupport::advanceSeconds(0.35f);
  EXPECT_EQ(2, end.ends) << "a layout without \"out\" ends when the loop does";

  EXPECT_EQ(nullptr, CCBPartsSchoolMapWeather::createFromCCB(""));
  EXPECT_EQ(nullptr, CCBPartsSchoolMapWeather::createFromCCB("missing"));
}

TEST_F(NovelStageTest, TheMypageImageComesFromTheTutorial) {
  writeImage("card_partner.png");
  CCBSceneNovelScript* novel = play("tutorialImage mypage\nmessage a\ntutorialImage other\nmessage b\n");
  ASSERT_NE(nullptr, novel);
  FeatureServices::get().tutorialCharacterImage = [] { return std::string("card_partner.png"); };
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, novel->getLog().size());
  CCSprite* image = novel->getImages()->getImage(CCBSceneNovelScript::kTutorialImageMypage);
  ASSERT_NE(nullptr, image);
  EXPECT_FLOAT_EQ(160, image->getPositionX());
  EXPECT_FLOAT_EQ(240, image->getPositionY());
  EXPECT_FLOAT_EQ(1, image->getScale());
  EXPECT_EQ(255, image->getOpacity());
  EXPECT_EQ(CCBSceneNovelScript::kTutorialImageOrder, image->getZOrder());
  EXPECT_TRUE(image->isVisible());
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_EQ(2u, novel->getLog().size());
  EXPECT_EQ(1u, logged("unknown tutorial image other"));
}

TEST_F(NovelStageTest, WithoutATutorialImageTheStoryGoesOnWithoutOne) {
  CCBSceneNovelScript* novel = play("tutorialImage mypage\nmessage a\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, novel->getLog().size());
  EXPECT_EQ(nullptr, novel->getImages()->getImage(CCBSceneNovelScript::kTutorialImageMypage));
  EXPECT_EQ(1u, logged("the tutorial has no character image"));
}

TEST_F(NovelStageTest, TheReviewButtonRemembersTheReviewAndOpensTheBuildsStorePage) {
  CCBSceneNovelScript* novel = addScene();
  ASSERT_NE(nullptr, novel);
  novel->requestReview(nullptr, 0);
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("writeReview", false));
  if (*CCBSceneNovelScript::reviewStorePage() == '\0') {
    EXPECT_EQ(1u, logged("no store page is set for the review button"));
  } else {
    EXPECT_EQ(0u, logged("no store page is set for the review button"));
  }
}

}  // namespace
