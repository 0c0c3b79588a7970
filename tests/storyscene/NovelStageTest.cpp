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
#include "tests/storyscene/NovelSceneFixture.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using storytest::member;

using NovelStageTest = storytest::NovelSceneFixture;

// The navigator and weather layouts of these tests.
void writeNavigatorAndWeatherLayouts(testsupport::ScopedFileSandbox& files) {
  // "jump" is the one timeline of this layout, so another motion name given by a script, such as
  // noSuchMotion, finds nothing to run.
  LayoutNode navi("CCBPartsCharaNaviMotion");
  navi.child(member("CCNode", "ccbCharaNode", 0, 0));
  LayoutBuilder().sequence("jump", 0.5f).root(navi).writeTo(files.bundle(), "CCBPartsCharaNaviMotion.ccbi");
  LayoutNode weather("CCBPartsSchoolMapWeather");
  weather.child(member("CCSprite", "ccbMask_"));
  // These durations set the waits of TheWeatherPartsTimelines: 0.25 s outlasts the arrival or the
  // departure, and 0.3 s covers one round of the loop. Change them together.
  LayoutBuilder()
      .sequence("in", 0.2f)
      .sequence("loop", 0.3f)
      .sequence("out", 0.2f)
      .root(weather)
      .writeTo(files.bundle(), "weather_rain.ccbi");
  // The snow layout has neither "in" nor "out" on purpose. It shows what the part does when a
  // timeline is missing at either end.
  LayoutNode snow("CCBPartsSchoolMapWeather");
  snow.child(member("CCSprite", "ccbMask_"));
  LayoutBuilder().sequence("loop", 0.3f).root(snow).writeTo(files.bundle(), "weather_snow.ccbi");
}

// Gives an empty string both for a missing manager and for one with no running sequence, so the
// result is never null. A found name is handed through without a copy, so compare it at once
// rather than keep it.
const char* running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

// Counts how often a weather part reports its end. One object can serve several parts, in which
// case the count is their total.
class WeatherEnd : public CCBPartsSchoolMapWeatherDelegate {
 public:
  void endWeatherOutAnimetion() override { ++ends; }
  int ends { 0 };
};

// The message lines are the checkpoints of the script: each adds one entry to the log, so the
// log's size tells how far the story has run and which navigator commands must already have taken
// effect. Two taps are sent to get from one message to the next.
TEST_F(NovelStageTest, NavigatorCommandsPlaceDressChangeAndRemoveTheFigureAndTheStoryGoesOn) {
  // The layouts must be in the sandbox before the story runs its commands, because without the
  // file charaNavi leaves no figure at all.
  writeNavigatorAndWeatherLayouts(*m_files);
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
  // The values come from two commands: charaNavi gives x 40 and scale 0.5, and the later
  // charaNaviChange gives opacity 128 and draw order 1500 without moving or scaling the figure.
  EXPECT_FLOAT_EQ(40, navi->getPositionX());
  EXPECT_FLOAT_EQ(0.5f, navi->getScale());
  EXPECT_EQ(128, navi->getOpacity());
  EXPECT_EQ(1500, navi->getZOrder());
  EXPECT_TRUE(navi->isVisible());
  EXPECT_EQ("smile", navi->getFace());
  EXPECT_EQ(CCBPartsCharaNaviMotion::kDefaultCostume, navi->getCostume());
  // noSuchMotion was asked for after "jump", so this also checks that an unknown motion is logged
  // and leaves the running one alone.
  EXPECT_STREQ("jump", running(navi->getAnimationManager()));
  EXPECT_EQ(1u, logged("no timeline named noSuchMotion"));

  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_EQ(2u, novel->getLog().size());
  EXPECT_EQ(navi, novel->getNavi()) << "the costume command dresses the same figure";
  EXPECT_FLOAT_EQ(-60, navi->getPositionX());
  EXPECT_EQ("summer", navi->getCostume());
  // charaNaviChange had set 128, so a full 255 shows that the costume command places the figure
  // afresh, opacity included, although it keeps the same object.
  EXPECT_EQ(255, navi->getOpacity());

  // The test takes its own reference because the scene lets go of the figure during the removal.
  // Without it the parent checks below could read a freed object.
  navi->retain();
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_EQ(3u, novel->getLog().size()) << "the removal does not wait for the fade";
  // The scene forgets the figure as soon as the removal starts, while the node itself stays under
  // the camera until its 0.5 s fade is over. The 0.6 s step below outlasts that fade.
  EXPECT_EQ(nullptr, novel->getNavi());
  EXPECT_EQ(novel->getCamera(), navi->getParent()) << "fading";
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(nullptr, navi->getParent());
  // Balances the retain above, and has to come after the last use of the figure.
  navi->release();
}

// No layout is written here, so the first four commands find no figure and charaNavi itself cannot
// create one. The message at the end proves that none of the five stops the story.
TEST_F(NovelStageTest, NavigatorCommandsWithoutAFigureOrItsLayoutStillGoOn) {
  CCBSceneNovelScript* novel =
      play("charaNaviHead smile\ncharaNaviAnimation jump\ncharaNaviChange 10 1 1\ncharaNaviRemove 1\n"
           "charaNavi 0 1 1\nmessage a\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, novel->getLog().size());
  EXPECT_EQ(nullptr, novel->getNavi());
  // One line is expected from five navigator commands. The count would rise if those that merely
  // need an existing figure tried to load the layout too.
  EXPECT_EQ(1u, logged("CCBPartsCharaNaviMotion cannot be read"));
}

// allRemove stands between the navigator and the message, so once the log has its first entry the
// stage has already been cleared.
TEST_F(NovelStageTest, ClearingTheStageRemovesTheNavigator) {
  writeNavigatorAndWeatherLayouts(*m_files);
  CCBSceneNovelScript* novel = play("charaNavi 0 1 1\nallRemove\nmessage a\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, novel->getLog().size());
  EXPECT_EQ(nullptr, novel->getNavi());
}

TEST_F(NovelStageTest, TheNavigatorPartsFourOperations) {
  writeNavigatorAndWeatherLayouts(*m_files);
  // The part is never added to a parent in this test, so the test holds its own reference to it.
  engine::RetainPtr<CCBPartsCharaNaviMotion> navi(CCBPartsCharaNaviMotion::createFromCCB());
  ASSERT_NE(nullptr, navi.get());
  ASSERT_NE(nullptr, navi->getCharaNode());
  EXPECT_EQ("navi_default_sprite", CCBPartsCharaNaviMotion::sheetOf(navi->getCostume()));
  // A real name is set before the empty one. With the default costume still on, keeping the
  // costume and falling back to the default would look the same.
  navi->setCostume("winter");
  navi->setCostume("");
  EXPECT_EQ("winter", navi->getCostume()) << "an empty name keeps the costume";
  navi->setFace("angry");
  // For the face, null plays the part that the empty name plays for the costume: the last face
  // stays.
  navi->setFace(nullptr);
  EXPECT_EQ("angry", navi->getFace());
  navi->setOpacity(77);
  EXPECT_EQ(77, navi->getOpacity());
  // The result tells whether a timeline was started, so both null and an unknown name must give
  // false rather than fail.
  EXPECT_TRUE(navi->playAnimation("jump"));
  EXPECT_FALSE(navi->playAnimation(nullptr));
  EXPECT_FALSE(navi->playAnimation("none"));
}

// Takes the overlay through its changes in one story: a named layout, the current weather when no
// name is given, a layout that cannot be read, and finally a clear. Names appear both with and
// without the .ccbi ending, and both forms must load.
TEST_F(NovelStageTest, WeatherCommandsPlaceReplaceAndClearTheOverlay) {
  writeNavigatorAndWeatherLayouts(*m_files);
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
  // The pointer to the rain is only compared from here on, never followed, because the replaced
  // overlay may already be gone.
  EXPECT_NE(rain, novel->getWeather()) << "the clock's current weather replaced the rain";
  // The snow layout has no "in" timeline, so the overlay is expected to be looping straight away.
  EXPECT_STREQ("loop", running(novel->getWeather()->getAnimationManager()));

  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_EQ(3u, novel->getLog().size()) << "an unreadable weather layout leaves no overlay and goes on";
  // The snow was showing before this command, so null here means that a failed load also takes the
  // previous overlay away.
  EXPECT_EQ(nullptr, novel->getWeather());
  EXPECT_EQ(1u, logged("the weather layout noSuchWeather cannot be read"));

  // The unreadable layout left nothing on the stage, so the script places the rain again just
  // before "weather 0". Otherwise the clear would have nothing to remove.
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_EQ(4u, novel->getLog().size());
  EXPECT_EQ(nullptr, novel->getWeather()) << "weather 0 clears the overlay";
}

// Both image commands show the same file. The first runs before realtimeWeather 1 and must leave
// the stage without an overlay, and the second runs after it and must bring the rain, though the
// script holds no weather command.
TEST_F(NovelStageTest, WithRealTimeWeatherABackgroundGetsTheCurrentWeather) {
  writeNavigatorAndWeatherLayouts(*m_files);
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

// Follows one rain part along its timelines, counted from the start: "in" ends at 0.2 s, so 0.25 s
// is in the loop and 0.55 s in its second round. The out is requested there, the round ends at
// about 0.8 s, and at 0.85 s "out" is running. It ends at about 1.0 s, before the last check at
// 1.1 s.
TEST_F(NovelStageTest, TheWeatherPartsTimelines) {
  writeNavigatorAndWeatherLayouts(*m_files);
  CCBPartsSchoolMapWeather* rain = CCBPartsSchoolMapWeather::createFromCCB("weather_rain.ccbi");
  ASSERT_NE(nullptr, rain);
  WeatherEnd end;
  rain->setDelegate(&end);
  // The part has to be in the running scene so that stepping the director also moves its
  // timelines.
  CCDirector::sharedDirector()->getRunningScene()->addChild(rain);
  ASSERT_TRUE(rain->playAnimetion(CCBPartsSchoolMapWeather::kAnimationIn));
  EXPECT_STREQ("in", running(rain->getAnimationManager()));
  testsupport::advanceSeconds(0.25f);
  EXPECT_STREQ("loop", running(rain->getAnimationManager())) << "the loop follows the arrival";
  testsupport::advanceSeconds(0.3f);
  EXPECT_STREQ("loop", running(rain->getAnimationManager())) << "the loop repeats";
  // The request only takes effect at the end of the current round, so the overlay does not jump in
  // the middle of its loop.
  rain->requestOutAnimation();
  EXPECT_STREQ("loop", running(rain->getAnimationManager())) << "the out waits for the loop's end";
  testsupport::advanceSeconds(0.3f);
  EXPECT_STREQ("out", running(rain->getAnimationManager()));
  EXPECT_EQ(0, end.ends);
  testsupport::advanceSeconds(0.25f);
  EXPECT_EQ(1, end.ends);
  // A number with no animation behind it is refused with false.
  EXPECT_FALSE(rain->playAnimetion(7));

  CCBPartsSchoolMapWeather* snow = CCBPartsSchoolMapWeather::createFromCCB("weather_snow");
  ASSERT_NE(nullptr, snow);
  // The snow reports to the same counter as the rain, so its end takes the count from 1 to 2. That
  // total would also show a second report from the rain, which is still in the scene.
  snow->setDelegate(&end);
  CCDirector::sharedDirector()->getRunningScene()->addChild(snow);
  EXPECT_TRUE(snow->playAnimetion(CCBPartsSchoolMapWeather::kAnimationIn));
  EXPECT_STREQ("loop", running(snow->getAnimationManager())) << "a layout without an arrival starts looping";
  // At 0.35 s the 0.3 s loop is in its second round. The request is made there, and the next 0.35
  // s pass that round's end at about 0.6 s, where the part must report its end directly.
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
  // The image source is set after play(), so the test relies on the command asking for it in the
  // frames stepped below and not while the story is being set up.
  FeatureServices::get().tutorialCharacterImage = [] { return std::string("card_partner.png"); };
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, novel->getLog().size());
  CCSprite* image = novel->getImages()->getImage(CCBSceneNovelScript::kTutorialImageMypage);
  ASSERT_NE(nullptr, image);
  // The command names just the kind of image, so position, scale, opacity and order are not script
  // values but the scene's own for this image.
  EXPECT_FLOAT_EQ(160, image->getPositionX());
  EXPECT_FLOAT_EQ(240, image->getPositionY());
  EXPECT_FLOAT_EQ(1, image->getScale());
  EXPECT_EQ(255, image->getOpacity());
  EXPECT_EQ(CCBSceneNovelScript::kTutorialImageOrder, image->getZOrder());
  EXPECT_TRUE(image->isVisible());
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  // The second tutorialImage command has an unknown kind. It must be logged and passed over, or
  // message b would never reach the log.
  EXPECT_EQ(2u, novel->getLog().size());
  EXPECT_EQ(1u, logged("unknown tutorial image other"));
}

// The test supplies no character image. The command must then log that, add nothing under the
// mypage name and let the story reach its message.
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
  // The button's handler is called directly, with no sender and event 0, so it must work without
  // looking at the button.
  novel->requestReview(nullptr, 0);
  // The fallback is false, so the check passes only if the handler really stored the flag.
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("writeReview", false));
  // Whether a store page is set depends on the build, so the test accepts both cases: without one
  // the handler logs it once, with one it logs nothing. The flag above is expected either way.
  if (*CCBSceneNovelScript::reviewStorePage() == '\0') {
    EXPECT_EQ(1u, logged("no store page is set for the review button"));
  } else {
    EXPECT_EQ(0u, logged("no store page is set for the review button"));
  }
}

}  // namespace
