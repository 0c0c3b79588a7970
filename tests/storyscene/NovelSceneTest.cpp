// @file The story scene: its start, taps, auto-play, answers, voices, camera, colours, skip button,
// the end of a story, the safe forms and the quest panels over it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/ccb/scene/downloading/DownloadingFeature.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMenuContainer.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMenuContainerDelegate.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelTitleName.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelVothChara.h"
#include "Classes/ccb/parts/novel/NovelVothManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMessageLogContainer.h"
#include "Classes/ccb/parts/novel/NovelEffectManager.h"
#include "Classes/ccb/parts/novel/NovelImageManager.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScriptDelegate.h"
#include "Classes/ccb/scene/novelScript/NovelEngine.h"
#include "Classes/ccb/scene/novelScript/NovelScriptFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "data/db/DatabaseSettings.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/user/IUser.h"
#include "data/user/IUserQuest.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/WebViewSecurity.h"
#include "middleware/sound/SoundSettings.h"
#include "platform/FeatureServices.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tests/support/TouchSimulator.h"
#include "tests/storyscene/NovelSceneFixture.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using storytest::Embedder;
using storytest::button;
using storytest::kCameraTimelines;
using storytest::member;

using NovelSceneTest = storytest::NovelSceneFixture;

// Plays short scripts through the whole story scene and checks what the player, an embedding
// screen and the scene manager get from them. A test hands a script over with play(), moves the
// clock with advanceSeconds(), taps, and then reads the scene's getters, its log of shown lines
// and the recorders. The script starts half a second after its path is set, so most tests first
// advance 0.6 s. A tap completes a message that is still typing, or else runs on to the next stop.
// Later fixtures add the menu, a sprite sheet for speakers, and popups with real buttons.
TEST_F(NovelSceneTest, TheScriptStartsHalfASecondAfterItsPathAndTapsCompleteThenAdvance) {
  CCBSceneNovelScript* novel = play("message あいうえおかきくけこ\nmessage つぎ\n");
  ASSERT_NE(nullptr, novel);
  ASSERT_NE(nullptr, novel->getMsgWindow());
  EXPECT_EQ("story.spt", novel->getScriptPath());
  // The two steps enclose the half second: nothing has started at 0.45 s, and the script runs by
  // 0.55 s.
  testsupport::advanceSeconds(0.45f);
  EXPECT_FALSE(novel->getEngine()->isStarted());
  testsupport::advanceSeconds(0.1f);
  ASSERT_TRUE(novel->getEngine()->isStarted());
  testsupport::advanceSeconds(0.1f);
  // Ten characters at 0.06 s each need 0.6 s, so after about 0.1 s the text is still typing and
  // the tap has something to complete.
  EXPECT_FALSE(novel->getMsgWindow()->isComplete());
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_TRUE(novel->getMsgWindow()->isComplete()) << "the tap completes the text";
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ("あいうえおかきくけこ", shown(novel));
  ASSERT_EQ(1u, novel->getLog().size());
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_EQ(2u, novel->getLog().size()) << "the next tap runs the next line";
  EXPECT_EQ("つぎ", novel->getLog()[1].message);
}

// A wait that is no decimal number reads 0: the next line runs at once, as after "waitTime 0",
// instead of a timer that never fires while taps are ignored.
TEST_F(NovelSceneTest, AWaitThatIsNoDecimalNumberRunsTheNextLineAtOnce) {
  for (const char* wait : { "0", "0x1p40", "nan", "inf" }) {
    // "0x1p40", "nan" and "inf" are texts that the C library's number parsing would accept, which
    // makes them the cases that a plain conversion would let through.
    CCBSceneNovelScript* novel = play(std::string("waitTime ") + wait + "\nmessage after\n");
    ASSERT_NE(nullptr, novel);
    testsupport::advanceSeconds(0.55f);
    ASSERT_TRUE(novel->getEngine()->isStarted()) << wait;
    testsupport::advanceSeconds(0.05f);
    ASSERT_EQ(1u, novel->getLog().size()) << wait;
    EXPECT_EQ("after", novel->getLog()[0].message) << wait;
    // Removes the scene before the next value is tried, so that two story scenes never run side by
    // side.
    novel->removeFromParentAndCleanup(true);
  }
}

// Two waits are measured: half a second after the text is complete, and half a second after the
// voice ends. The voice command itself does not hold the script, so the voice and the message
// after it come in the same step.
TEST_F(NovelSceneTest, AutoPlayRunsTheNextLineHalfASecondAfterTheTextAndAfterTheVoice) {
  CCBSceneNovelScript* novel = play("auto 1\nmessage あ\nvoice 1 voice_001.hca\nmessage い\nmessage う\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.55f);
  ASSERT_TRUE(novel->isAutoPlay());
  ASSERT_EQ(1u, novel->getLog().size());
  // One character types in 0.06 s; the next line comes half a second after the update that sees it.
  testsupport::advanceSeconds(0.1f);
  ASSERT_TRUE(novel->getMsgWindow()->isComplete());
  // The text was seen complete within the first 0.1 s. At 0.55 s the half second is not over yet;
  // at 0.75 s it is.
  testsupport::advanceSeconds(0.45f);
  EXPECT_EQ(1u, novel->getLog().size()) << "not before half a second";
  testsupport::advanceSeconds(0.2f);
  ASSERT_EQ(2u, novel->getLog().size()) << "voice, then the next message";
  EXPECT_TRUE(novel->isVoicePlaying());
  EXPECT_EQ("voice_001.hca", novel->getLog()[1].voice);
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ(2u, novel->getLog().size()) << "auto-play waits for the voice";
  // The recorder's sounds have no end of their own, so the voice stops exactly here. The next line
  // is still missing 0.3 s later and has come by 0.6 s.
  m_sound->fireAllVoicesEnded();
  testsupport::advanceSeconds(0.3f);
  EXPECT_FALSE(novel->isVoicePlaying());
  EXPECT_EQ(2u, novel->getLog().size());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(3u, novel->getLog().size());
}

// An answer is written as its text, "#" and a label. The second one jumps to "label b", so the log
// holds only "B": the lines under "label a" are passed over. The scene counts as busy while the
// answers stand.
TEST_F(NovelSceneTest, TheSecondAnswerHidesBothAndRunsTheLineAfterItsLabel) {
  CCBSceneNovelScript* novel = play("select はい#a いいえ#b\nlabel a\nmessage A\nlabel b\nmessage B\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  ASSERT_TRUE(novel->getAnswer(1)->isVisible());
  ASSERT_TRUE(novel->getAnswer(2)->isVisible());
  EXPECT_TRUE(novel->isBusy());
  testsupport::TouchSimulator().tap(novel->getAnswerButton(2));
  EXPECT_FALSE(novel->getAnswer(1)->isVisible());
  EXPECT_FALSE(novel->getAnswer(2)->isVisible());
  ASSERT_EQ(1u, novel->getLog().size());
  EXPECT_EQ("B", novel->getLog()[0].message);
}

// Voices do not stop the script, so all four commands are met in one step. The fourth ends the
// story for the delegate, and the message behind it is never reached.
TEST_F(NovelSceneTest, InCardEpisodesTheFourthVoiceEndsTheStory) {
  Embedder embedder;
  CCBSceneNovelScript* novel = play("voice 1 a.hca\nvoice 1 b.hca\nvoice 1 c.hca\nvoice 1 d.hca\nmessage never\n", -1,
                                    CCBSceneNovelScript::kNovelModeCardEpisode, &embedder);
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1, embedder.ends);
  EXPECT_TRUE(novel->getLog().empty());
}

// The camera starts at the centre, so "camera 2" pans right. waitTap holds the script there until
// the pan has ended and the test taps.
TEST_F(NovelSceneTest, CameraCommandsRunThePanTimelines) {
  CCBSceneNovelScript* novel = play("camera 2\nwaitTap\ncamera 2\ncamera 1\nwaitTap\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_STREQ("SceneCenterToRight", novel->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ(NovelSceneRules::kCameraRight, novel->getCameraPoint());
  testsupport::advanceSeconds(1.0f);
  // This tap runs two camera commands in a row. The first asks for the point the camera already
  // has and starts nothing; if it did, the second would not begin from the right.
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_STREQ("SceneRightToCenter", novel->getAnimationManager()->getRunningSequenceName())
      << "the same point does nothing, then back to the centre";
}

// The first word after the command is tried as a colour name, so "30 30 30" does not give a dark
// grey: "30" is an unknown name and falls back to 54, 50, 41.
TEST_F(NovelSceneTest, FontColoursFromNumbersAndNames) {
  CCBSceneNovelScript* novel = play("fontColor 30 30 30\nmessage a\nfontColor red\nmessage b\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  ccColor3B color = novel->getMsgWindow()->getMessageText()->getLabel()->getColor();
  EXPECT_EQ(54, color.r);
  EXPECT_EQ(50, color.g);
  EXPECT_EQ(41, color.b);
  // Two taps reach the second message whether the first one completes the text or already runs on,
  // because "fontColor red" is carried out on the way.
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  color = novel->getMsgWindow()->getMessageText()->getLabel()->getColor();
  EXPECT_EQ(240, color.r);
  EXPECT_EQ(47, color.g);
  EXPECT_EQ(84, color.b);
}

// The first command makes the button and the second is ignored: with x 10 it would stand at 10. An
// x of 0 stands for the default place, 290, and the height is the tall screen's 492, not the 5 of
// the script.
TEST_F(NovelSceneTest, TheSkipButtonIsMadeOnceAndStandsHigherOnATallScreen) {
  CCBSceneNovelScript* novel = play("skipBtn 0 5\nskipBtn 10 10\nwaitTap\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  int buttons = 0;
  CCNode* holder = nullptr;
  // Counts by tag through all children, since a lookup by tag would return one button even if two
  // had been made.
  for (unsigned i = 0; i < novel->getChildrenCount(); ++i) {
    auto* child = static_cast<CCNode*>(novel->getChildren()->objectAtIndex(i));
    if (child->getTag() == CCBSceneNovelScript::kTagSkipButton) {
      ++buttons;
      holder = child;
    }
  }
  EXPECT_EQ(1, buttons);
  ASSERT_NE(nullptr, holder);
  EXPECT_FLOAT_EQ(290.0f, holder->getPositionX());
  EXPECT_FLOAT_EQ(492.0f, holder->getPositionY());
}

// -1 is a valid "stay here", not a missing next scene. The scene ends, empties its log and hides,
// but stays a child of the running scene, and nothing is logged about a missing destination.
TEST_F(NovelSceneTest, ANextSceneOfMinusOneLeavesTheClearedHiddenScene) {
  CCBSceneNovelScript* novel = play("message a\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_TRUE(novel->getEngine()->isEndScript());
  EXPECT_FALSE(novel->isVisible());
  EXPECT_TRUE(novel->getLog().empty());
  EXPECT_EQ(scene(), novel->getParent());
  EXPECT_EQ(0u, logged(CCBSceneNovelScript::kNoNextSceneText));
}

// addScene() is called without play(), so there is no record to read. The scene says so once and
// sends the player to 1000 without waiting for the start delay.
TEST_F(NovelSceneTest, WithoutAHandOverRecordTheSceneGoesToMypage) {
  CCBSceneNovelScript* novel = addScene();
  ASSERT_NE(nullptr, novel);
  EXPECT_EQ(1u, logged(CCBSceneNovelScript::kNoNovelText));
  EXPECT_EQ(1000, SceneManager::getInstance()->getNextSceneId());
}

// Scene 2 is given as the next scene and must be left alone: with a delegate in tutorial mode the
// end is only reported, once, and no other callback is used.
TEST_F(NovelSceneTest, EmbeddedInTheTutorialTheDelegateHearsOnlyTheEnd) {
  Embedder embedder;
  CCBSceneNovelScript* novel = play("message a\n", 2, CCBSceneNovelScript::kNovelModeTutorial, &embedder);
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_EQ(1, embedder.ends);
  EXPECT_EQ(0, embedder.others);
  EXPECT_NE(2, SceneManager::getInstance()->getNextSceneId()) << "the embedding screen decides";
}

// The log line carries the number and the text of the failing command. The further second shows
// that the next message is not run after the error.
TEST_F(NovelSceneTest, AScriptErrorShowsItsLineAndStops) {
  CCBSceneNovelScript* novel = play("noSuchCommand 1\nmessage b\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, logged("CCBSceneNovelScript: スクリプトエラー(1行目): noSuchCommand 1"));
  testsupport::advanceSeconds(1.0f);
  EXPECT_TRUE(novel->getLog().empty()) << "the story does not go on by itself";
}

// Four shapes of path that leave the story folder: a step up at the start, an absolute path, a
// backslash, and a step up in the middle. The record accepts them; the engine refuses them when it
// loads.
TEST_F(NovelSceneTest, RefusedScriptPathsAreLoadFailures) {
  for (const char* path : { "../story.spt", "/tmp/story.spt", "a\\story.spt", "a/../../story.spt" }) {
    // Cleared for each path, so that the count of 1 belongs to this path alone.
    engine::LogRecorder::getInstance()->clear();
    Data::GameDataManager::sharedManager()->setNovelGameDataWithScriptPath(path, 1000, -1);
    CCBSceneNovelScript* novel = addScene();
    ASSERT_NE(nullptr, novel);
    EXPECT_EQ(1u, logged(NovelEngine::kLoadFailedText)) << path;
    EXPECT_EQ(1u, logged("スクリプトエラー(0行目)")) << path;
    testsupport::advanceSeconds(0.6f);
    EXPECT_FALSE(novel->getEngine()->isStarted()) << path;
    // Starts the next path on a new running scene, without the failed story scene in it.
    testsupport::resetScene();
    testsupport::startScene();
  }
}

// Shows both sides of the rule in turn: 90001 is refused while debug scenes are off and the scene
// manager is not asked, and 1000 passes without a refusal in the log.
TEST_F(NovelSceneTest, ChangeSceneTakesOnlyTableScenesAndNoDebugSceneWhenTheyAreOff) {
  WebViewSecurity::setAllowsDebugScenes(false);
  CCBSceneNovelScript* novel = play("changeScene 90001\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, logged("refused changeScene 90001"));
  EXPECT_NE(90001, SceneManager::getInstance()->getNextSceneId());
  testsupport::resetScene();
  testsupport::startScene();
  engine::LogRecorder::getInstance()->clear();
  // Only the script's text is replaced. The record from play() still names "story.spt", so the
  // second scene reads the new content through the old hand-over.
  m_files->bundle().write("story.spt", "changeScene 1000\n");
  CCBSceneNovelScript* second = addScene();
  ASSERT_NE(nullptr, second);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(0u, logged("refused changeScene"));
  EXPECT_EQ(1000, SceneManager::getInstance()->getNextSceneId());
}

// Writes the panel and its two captions as small layouts, then checks that the panel takes the
// taps meant for the story until its skip button removes it. The 7 of the command appears in the
// caption files as "07".
TEST_F(NovelSceneTest, TapsAreIgnoredUnderTheQuestPanelAndItsSkipLetsTheScriptGoOn) {
  LayoutNode book("CCBPartsQuestOpeningTerop");
  LayoutBuilder().root(book).writeTo(m_files->bundle(), "CCBPartsQuestOpeningTerop07.ccbi");
  LayoutBuilder().root(LayoutNode("CCBPartsQuestOpeningTitleTerop")).writeTo(m_files->bundle(),
                                                                            "CCBPartsQuestOpeningTitleTerop07.ccbi");
  LayoutNode skip = button("ccbSkip_", "pressedNext:", 290, 440);
  LayoutNode panel("CCBSceneQuestOpeningZv");
  panel.child(member("CCNode", "ccbBookTeropNode")).child(member("CCNode", "ccbTitleTeropNode")).child(skip);
  // The title timeline lasts 20 s, so the panel cannot end by itself during the test and only the
  // skip button can remove it.
  LayoutBuilder().sequence("Book", 1.0f, 1).sequence("Title", 20.0f).root(panel).writeTo(m_files->bundle(),
                                                                                       "CCBSceneQuestOpeningZv.ccbi");
  CCBSceneNovelScript* novel = play("questOpening 7\nmessage after\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  CCNode* shownPanel = novel->getChildByTag(CCBSceneNovelScript::kTagQuestPanel);
  ASSERT_NE(nullptr, shownPanel);
  testsupport::TouchSimulator().tap(CCPoint(160, 300));
  EXPECT_TRUE(novel->getLog().empty()) << "a tap under the panel is ignored";
  // The button's layout has y 440; on the tall screen it stands 32 points higher, so the tap goes
  // to 472.
  testsupport::TouchSimulator().tap(CCPoint(290, 440 + 32));
  EXPECT_EQ(nullptr, novel->getChildByTag(CCBSceneNovelScript::kTagQuestPanel));
  // The same tap that removes the panel also lets the script run on: the message is in the log
  // without another tap or any time passing.
  ASSERT_EQ(1u, novel->getLog().size());
  EXPECT_EQ("after", novel->getLog()[0].message);
}

// The functions need no scene. The file name changes only when real-time backgrounds are on and
// the name contains "daytime"; "bg_room.png" has no such part and stays as it is.
TEST(NovelImageManagerTest, DurationsAndTheTimeOfDayInBackgroundNames) {
  EXPECT_FLOAT_EQ(2.0f, NovelImageManager::durationOf("fadeOut"));
  EXPECT_FLOAT_EQ(0.65f, NovelImageManager::durationOf("fadeIn"));
  EXPECT_FLOAT_EQ(0.65f, NovelImageManager::durationOf("fadeOutShort"));
  EXPECT_FLOAT_EQ(3.0f, NovelImageManager::durationOf("slideLeft"));
  EXPECT_EQ("bg_room_night.png", NovelImageManager::backgroundFile("bg_room_daytime.png", true, "night"));
  EXPECT_EQ("bg_room_daytime.png", NovelImageManager::backgroundFile("bg_room_daytime.png", false, "night"));
  EXPECT_EQ("bg_room.png", NovelImageManager::backgroundFile("bg_room.png", true, "night"));
}

// Only the night picture is written, so a background that exists at all proves that "daytime" was
// replaced before the file was looked for.
TEST_F(NovelSceneTest, RealTimeBackgroundsTakeTheTimeOfDayAndImagesFadeAndStepInOrder) {
  writeImage("bg_room_night.png");
  writeImage("a.png");
  CCBSceneNovelScript* novel = play(
      "image bg 160 240 1 1 1 0 bg_room_daytime.png\n"
      "image a 0 0 1 1 0 0 a.png\n"
      "imageSetAnimation a move 1 100 50\n"
      "imageSetAnimation a opacity 1 0\n"
      "imageRunAnimation a\n"
      "imageAnimation bg fadeOut\n"
      "waitTap\n");
  ASSERT_NE(nullptr, novel);
  // Replaced before the clock moves: the script has not started yet, so its first image command
  // already gets "night".
  novel->getImages()->timeOfDayName = [] { return std::string("night"); };
  testsupport::advanceSeconds(0.6f);
  ASSERT_NE(nullptr, novel->getImages()->getBackground()) << "bg_room_night.png";
  CCSprite* image = novel->getImages()->getImage("a");
  ASSERT_NE(nullptr, image);
  // About 1.15 s have passed since the script started. The move of 1 s is done and the opacity
  // step has run about 0.15 s, which leaves the value near 217 and above 200. If the steps ran
  // together, it would be 0 by now.
  testsupport::advanceSeconds(1.05f);
  EXPECT_FLOAT_EQ(100.0f, image->getPositionX());
  EXPECT_FLOAT_EQ(50.0f, image->getPositionY());
  EXPECT_GT(image->getOpacity(), 200) << "the opacity step follows the move";
  EXPECT_GT(novel->getImages()->getBackground()->getOpacity(), 0) << "the fade-out lasts 2 s";
  // By about 2.15 s both have ended: the image's two steps of 1 s each, and the background's
  // fade-out of 2 s.
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(0, image->getOpacity());
  EXPECT_EQ(0, novel->getImages()->getBackground()->getOpacity());
}

// Two effects play the same layout, once named with its ending and once without. Only the key
// "endNovel" makes the story wait; the effect called "spark" does not hold it.
TEST_F(NovelSceneTest, TheEndNovelEffectHoldsTheStoryUntilItsTimelineEnds) {
  LayoutBuilder().sequence("play", 1.0f).root(LayoutNode("CCNode")).writeTo(m_files->bundle(), "EffectA.ccbi");
  CCBSceneNovelScript* novel = play("CCBPlay spark 10 EffectA play\nCCBPlay endNovel 10 EffectA.ccbi play\nmessage after\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(2u, novel->getEffects()->count());
  EXPECT_TRUE(novel->isBusy());
  EXPECT_TRUE(novel->getLog().empty());
  testsupport::advanceSeconds(1.0f);
  ASSERT_EQ(1u, novel->getLog().size());
  EXPECT_EQ("after", novel->getLog()[0].message);
  EXPECT_EQ(2u, novel->getEffects()->count()) << "effects stay until removed by key";
}

// The caption appears 10 points to the right of the centre line, x 160 + 10, and its life is
// checked at two moments: about 1.6 s after the start it is fully visible, and by about 3.7 s it
// is gone.
TEST_F(NovelSceneTest, ANameCaptionFadesInHoldsAndGoes) {
  writeImage("name_mina.png");
  CCBSceneNovelScript* novel = play("charaNameLabel name_mina.png 10\nwaitTap\n");
  ASSERT_NE(nullptr, novel);
  // Counted before the script starts, so that the caption is the only child added between the two
  // counts.
  const unsigned before = novel->getChildrenCount();
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(before + 1, novel->getChildrenCount());
  CCSprite* caption = nullptr;
  for (unsigned i = 0; i < novel->getChildrenCount(); ++i) {
    auto* child = dynamic_cast<CCSprite*>(novel->getChildren()->objectAtIndex(i));
    if (child && child->getZOrder() == 1400) caption = child;
  }
  ASSERT_NE(nullptr, caption);
  // Keeps the caption alive after the scene lets go of it, because the test still asks it for its
  // parent once it has been removed.
  engine::RetainPtr<CCSprite> held(caption);
  EXPECT_FLOAT_EQ(170.0f, caption->getPositionX());
  EXPECT_FLOAT_EQ(160.0f, caption->getPositionY());
  EXPECT_FLOAT_EQ(1.5f, caption->getScale());
  testsupport::advanceSeconds(1.5f);
  EXPECT_EQ(255, caption->getOpacity()) << "held after its 1 s fade-in";
  testsupport::advanceSeconds(2.1f);
  EXPECT_EQ(nullptr, caption->getParent()) << "gone after 3.5 s";
}

}  // namespace

// Two figures are placed under keys, then "hero" is addressed and the following commands change
// that figure without naming it. Removal goes by key, so "friend" disappears while "hero" stays
// the target. None of these commands waits, and the message after them is reached in the first
// step.
TEST_F(NovelSceneTest, MiniCharacterCommandsPlaceAddressAnimateTurnVoiceAndRemoveByKey) {
  writeImage("minivoth_007_000.png");
  // File names carry the figure and the costume in three digits: figure 7 starts with 007_000, and
  // costume 3 needs 007_003.
  writeImage("minivoth_007_003.png");
  CCBSceneNovelScript* novel = play(
      "MinivothCharacter 7 100 50 0.5 hero 3\nMinivothCharacter 8 200 60 1 friend 4\nMinivothTarget hero\n"
      "MinivothGimmick 2\nMinivothCostume 3\nMinivothVector 1\nMinivothVoice 5\nMinivothRemove friend\n"
      "message done\nmessage more\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, novel->getLog().size()) << "every command lets the story go on";
  NovelVothManager* voths = novel->getVoths();
  EXPECT_EQ(1u, voths->count());
  EXPECT_EQ(nullptr, voths->find("friend"));
  CCBPartsNovelVothChara* hero = voths->find("hero");
  ASSERT_NE(nullptr, hero);
  // Holds the figure beyond the end of the story, where the scene removes it and the test reads
  // its parent.
  engine::RetainPtr<CCBPartsNovelVothChara> kept(hero);
  EXPECT_EQ(hero, voths->getTarget());
  EXPECT_EQ(novel->getCamera(), hero->getParent());
  EXPECT_FLOAT_EQ(100, hero->getPosition().x);
  EXPECT_FLOAT_EQ(50, hero->getPosition().y);
  EXPECT_FLOAT_EQ(0.5f, hero->getScale());
  EXPECT_EQ(3, hero->getZOrder());
  EXPECT_EQ(7, hero->getMinivothId());
  EXPECT_EQ(3, hero->getCostume());
  EXPECT_EQ("minivoth_007_003.png", hero->getImageFile());
  EXPECT_EQ(CCBPartsNovelVothChara::kFaceRight, hero->getDirection());
  EXPECT_TRUE(hero->getSpriteChara()->isFlipX());
  EXPECT_STREQ("gimmick_2", hero->getRunningTimeline());
  bool voiced = false;
  // Figure 7 and voice 5 give "minivoth_007_005.hca". The whole list is searched because its order
  // does not matter here.
  for (const auto& playback : m_sound->playbacks()) voiced = voiced || playback.subject.find("minivoth_007_005.hca") != std::string::npos;
  EXPECT_TRUE(voiced) << "the voice file of the addressed figure";
  // gimmick_2 lasts 0.3 s in the fixture's layout, so 0.4 s is enough to see the change back to
  // idle.
  testsupport::advanceSeconds(0.4f);
  EXPECT_STREQ("idle", hero->getRunningTimeline()) << "a gimmick ends standing idle";
  // Two messages need at most two taps each, one to complete and one to go on, so four taps surely
  // reach the end.
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_EQ(0u, voths->count()) << "the end of the story clears the mini characters";
  EXPECT_EQ(nullptr, hero->getParent());
}

// Unknown keys, commands without a target, a gimmick the layout does not have and a missing
// picture each leave one matching log line, and the message behind them is still shown.
TEST_F(NovelSceneTest, MiniCharacterCommandsOnBadInputLogAndTheStoryGoesOn) {
  struct Case {
    const char* script;
    const char* logText;
  } const cases[] = {
    { "MinivothTarget nobody\n", "no mini character nobody" },
    { "MinivothRemove nobody\n", "no mini character nobody to remove" },
    { "MinivothGimmick 1\n", "MinivothGimmick without a mini character" },
    { "MinivothVector 1\n", "MinivothVector without a mini character" },
    { "MinivothCharacter 7 0 0 1 hero 1\nMinivothGimmick 9\n", "no gimmick 9" },
    { "MinivothCharacter 7 0 0 1 hero 1\n", "no image minivoth_007_000.png" },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.script);
    // The texts are matched as parts of lines, and the first one is also contained in the second.
    // Clearing the log for each case keeps their counts apart.
    engine::LogRecorder::getInstance()->clear();
    CCBSceneNovelScript* novel = play(std::string(test.script) + "message done\n");
    ASSERT_NE(nullptr, novel);
    testsupport::advanceSeconds(0.6f);
    EXPECT_EQ(1u, novel->getLog().size());
    EXPECT_EQ(1u, logged(test.logText));
    novel->removeFromParent();
  }
}

TEST_F(NovelSceneTest, WithoutItsLayoutAMiniCharacterIsNotPlacedAndTheStoryGoesOn) {
  // The fixture wrote this layout in SetUp, so it has to be deleted before the script asks for it.
  std::remove(m_files->bundle().file("CCBPartsNovelVothChara.ccbi").c_str());
  CCBSceneNovelScript* novel = play("MinivothCharacter 7 0 0 1 hero 1\nMinivothVoice 2\nmessage done\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1u, novel->getLog().size());
  // Nothing is registered for a figure that could not be built, so the voice command after it has
  // no target and is passed over too.
  EXPECT_EQ(0u, novel->getVoths()->count());
  EXPECT_EQ(1u, logged("cannot read the layout CCBPartsNovelVothChara"));
}

// The caption belongs to the scene from the start and is only hidden; the command fills it and
// shows it. Its order of 2500 puts it above the name caption at 1400 and the log popup at 2000.
TEST_F(NovelSceneTest, TheTitleCommandShowsTheTitleCaptionAboveTheStage) {
  CCBSceneNovelScript* novel = play("title 1 はじまりの日\nmessage a\n");
  ASSERT_NE(nullptr, novel);
  EXPECT_FALSE(novel->getTitleName()->isVisible()) << "hidden until the command";
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(1u, novel->getLog().size()) << "the story goes on";
  auto* shown = dynamic_cast<CCBPartsNovelTitleName*>(novel->getTitleName());
  ASSERT_NE(nullptr, shown);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(2500, shown->getZOrder());
  EXPECT_EQ("はじまりの日", shown->getTitle());
  EXPECT_EQ(1, shown->getTitleType());
  EXPECT_STREQ("はじまりの日", shown->getLabelTitle()->getString());
}

// Opens the story menu as a player would and gives access to the content inside its popup. It
// relies on the fixture's bare popups, whose only part is the container that receives the content.
class NovelSceneMenuTest : public NovelSceneTest {
 protected:
  // Plays two lines, then opens the menu with a tap on its button.
  CCBSceneNovelScript* openMenu() {
    // Six lines are written so that the story cannot end while the menu is tested, even when taps
    // or auto-play run on.
    CCBSceneNovelScript* novel = play("message あ\nmessage い\nmessage う\nmessage え\nmessage お\nmessage か\n");
    if (!novel) return nullptr;
    testsupport::advanceSeconds(0.6f);
    testsupport::TouchSimulator().tap(CCPoint(160, 400));
    // The log holds two lines after these taps in either case: the first tap completes the text
    // and the second runs on, or the first runs on and the second completes the new line.
    testsupport::TouchSimulator().tap(CCPoint(160, 400));
    EXPECT_EQ(2u, novel->getLog().size());
    testsupport::TouchSimulator().tap(CCPoint(40, 460));
    testsupport::advanceSeconds(0.3f);
    return novel;
  }
  // The content a popup holds in its custom container.
  static CCNode* contentOf(CCBPartsPopupMaster* popup) {
    // Each step may be missing, from the popup to its container to the first child; the result is
    // then null, and the tests report that instead of reading through it.
    CCNode* holder = popup ? popup->getCustomContainerNode() : nullptr;
    CCArray* children = holder ? holder->getChildren() : nullptr;
    return children && children->count() > 0 ? static_cast<CCNode*>(children->objectAtIndex(0)) : nullptr;
  }
  static CCBPartsNovelMenuContainer* menuOf(CCBSceneNovelScript* novel) {
    return dynamic_cast<CCBPartsNovelMenuContainer*>(contentOf(novel->getMenuPopup()));
  }
};

// The menu makes the scene busy, and a busy scene ignores story taps. The log is therefore still
// at two lines after a tap that would otherwise have advanced it.
TEST_F(NovelSceneMenuTest, TheMenuButtonOpensTheMenuWithItsThreeChoices) {
  CCBSceneNovelScript* novel = openMenu();
  ASSERT_NE(nullptr, novel);
  ASSERT_NE(nullptr, novel->getMenuPopup());
  EXPECT_EQ(100, novel->getMenuPopup()->getTag());
  EXPECT_NE(nullptr, novel->getMenuPopup()->getParent());
  EXPECT_TRUE(novel->isBusy());
  CCBPartsNovelMenuContainer* menu = menuOf(novel);
  ASSERT_NE(nullptr, menu);
  EXPECT_TRUE(menu->getSkipButton()->isVisible());
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_EQ(2u, novel->getLog().size()) << "taps do not advance under the menu";
}

// The choice takes effect at once while the popup is still closing: auto-play is on and the scene
// is no longer busy directly after the tap, and the menu pointer is null half a second later.
TEST_F(NovelSceneMenuTest, AutoTogglesAutoPlayAndClosesTheMenu) {
  CCBSceneNovelScript* novel = openMenu();
  ASSERT_NE(nullptr, novel);
  CCBPartsNovelMenuContainer* menu = menuOf(novel);
  ASSERT_NE(nullptr, menu);
  testsupport::TouchSimulator().tap(menu->getAutoButton());
  EXPECT_TRUE(novel->isAutoPlay());
  EXPECT_TRUE(novel->getMsgWindow()->isAutoIconShown());
  EXPECT_FALSE(novel->isBusy());
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(nullptr, novel->getMenuPopup()) << "the menu has closed";
  testsupport::advanceSeconds(1.0f);
  EXPECT_GT(novel->getLog().size(), 2u) << "auto-play runs the next lines";
}

// Builds its own scene instead of using openMenu(), because the end is heard through a delegate in
// tutorial mode. One skip gives one EndNovel, although a line is still unplayed, and leaves the
// log empty.
TEST_F(NovelSceneMenuTest, SkipEndsTheStoryAtOnce) {
  Embedder embedder;
  CCBSceneNovelScript* novel = play("message あ\nmessage い\n", -1, CCBSceneNovelScript::kNovelModeTutorial, &embedder);
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  testsupport::TouchSimulator().tap(CCPoint(40, 460));
  testsupport::advanceSeconds(0.3f);
  CCBPartsNovelMenuContainer* menu = menuOf(novel);
  ASSERT_NE(nullptr, menu);
  testsupport::TouchSimulator().tap(menu->getSkipButton());
  EXPECT_EQ(1, embedder.ends);
  EXPECT_TRUE(novel->getLog().empty());
  EXPECT_FALSE(novel->isBusy());
}

// The log popup opens above the menu and both stay, so closing it leads back to the menu. Its
// table has one cell for each of the two lines shown so far, and the scene stays busy.
TEST_F(NovelSceneMenuTest, LogOpensTheLogPopupWithTheStoryLinesOverTheMenu) {
  CCBSceneNovelScript* novel = openMenu();
  ASSERT_NE(nullptr, novel);
  CCBPartsNovelMenuContainer* menu = menuOf(novel);
  ASSERT_NE(nullptr, menu);
  testsupport::TouchSimulator().tap(menu->getLogButton());
  CCBPartsPopupMaster* log = novel->getLogPopup();
  ASSERT_NE(nullptr, log);
  EXPECT_EQ(2000, log->getZOrder());
  EXPECT_FALSE(novel->isAutoPlay());
  auto* lines = dynamic_cast<CCBPartsPopupMessageLogContainer*>(contentOf(log));
  ASSERT_NE(nullptr, lines);
  EXPECT_EQ(2u, lines->numberOfCellsInTableView(lines->getTable()));
  EXPECT_NE(nullptr, novel->getMenuPopup()) << "the menu stays under the log";
  EXPECT_TRUE(novel->isBusy());
}

// Writes the choices down in the order they arrive, so one text comparison shows which were made,
// how often and in what order.
class MenuChoices : public CCBPartsNovelMenuContainerDelegate {
 public:
  void menuSelectAuto() override { choices += "auto "; }
  void menuSelectLog() override { choices += "log "; }
  void menuSelectSkip() override { choices += "skip "; }
  std::string choices;
};

TEST_F(NovelSceneMenuTest, AWithheldSkipIsHiddenAndItsSelectorDoesNothing) {
  MenuChoices choices;
  // The false withholds the skip choice. The delegate is declared before the menu and so outlives
  // it.
  engine::RetainPtr<CCBPartsNovelMenuContainer> menu(CCBPartsNovelMenuContainer::createFromCCB(&choices, false));
  ASSERT_NE(nullptr, menu.get());
  EXPECT_FALSE(menu->getSkipButton()->isVisible());
  EXPECT_FALSE(menu->getSkipButton()->isEnabled());
  menu->pressedAutoButton(nullptr, 0);
  menu->pressedLogButton(nullptr, 0);
  // Calls the selector directly, past the hidden and disabled button. The menu itself must drop
  // the choice, which leaves only "auto log " in the text.
  menu->pressedSkipButton(nullptr, 0);
  EXPECT_EQ("auto log ", choices.choices);
}

// The third number is the window type: 0 closes the window, 1 opens it, 2 opens it translucent. A
// message that follows a closed window opens it again, and does so without changing whether it is
// translucent.
TEST_F(NovelSceneTest, TheMessageWindowCommandSetsTheWindowTypeAndTheNextMessageTypesInIt) {
  struct Case {
    int type;
    bool translucentAfter;
  } const cases[] = { { 0, false }, { 1, false }, { 2, true } };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.type);
    CCBSceneNovelScript* novel = play("messageWindow 5 9 " + std::to_string(test.type) + "\nwaitTap\nmessage あいう\n");
    ASSERT_NE(nullptr, novel);
    testsupport::advanceSeconds(0.6f);
    CCBPartsNovelMsgWindow* window = novel->getMsgWindow();
    EXPECT_EQ(test.type != 0, window->isVisible()) << "0 closes, 1 and 2 open";
    EXPECT_EQ(test.type == 2, window->isTranslucent());
    testsupport::TouchSimulator().tap(CCPoint(160, 400));
    ASSERT_EQ(1u, novel->getLog().size());
    EXPECT_FALSE(window->isComplete()) << "the text types";
    // At 0.06 s a character, 0.1 s shows one of three; after 0.3 s in all, the text, which needs
    // 0.18 s, is complete.
    testsupport::advanceSeconds(0.1f);
    EXPECT_EQ("あ", shown(novel));
    testsupport::advanceSeconds(0.2f);
    EXPECT_EQ("あいう", shown(novel));
    EXPECT_TRUE(window->isComplete());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(test.translucentAfter, window->isTranslucent()) << "a translucent window stays translucent";
    novel->removeFromParent();
  }
}

TEST_F(NovelSceneTest, RealTimeBackgroundsOffKeepTheDaytimeFileAndOnTakeTheTimeOfDay) {
  // The two files differ in size, 16 and 32, so the width of the background tells which of them
  // was loaded.
  writeImage("bg_room_daytime.png", 16);
  writeImage("bg_room_night.png", 32);
  CCBSceneNovelScript* novel = play(
      "realtimeBg 0\nimage bg 160 240 1 1 1 0 bg_room_daytime.png\nwaitTap\n"
      "realtimeBg 1\nimage bg 160 240 1 1 1 0 bg_room_daytime.png\nwaitTap\n");
  ASSERT_NE(nullptr, novel);
  novel->getImages()->timeOfDayName = [] { return std::string("night"); };
  testsupport::advanceSeconds(0.6f);
  ASSERT_NE(nullptr, novel->getImages()->getBackground());
  EXPECT_FLOAT_EQ(16, novel->getImages()->getBackground()->getContentSize().width) << "off: the file as named";
  // The same image command runs again with the setting on. The new background takes the old one's
  // place, and its width shows that the setting is read when the image is made.
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  ASSERT_NE(nullptr, novel->getImages()->getBackground());
  EXPECT_FLOAT_EQ(32, novel->getImages()->getBackground()->getContentSize().width) << "on: the time of day's file";
}

// Standing characters from a sprite sheet, so that speakers drive the camera through the scene.
class NovelSceneSpeakerTest : public NovelSceneTest {
 protected:
  static constexpr const char* kSheet = "charaid001_seifuku_pose1_sprite";

  // Adds a database folder, a sprite sheet and the two character layouts to the story fixture, so
  // that "chara" commands find what they need and a speaker has a place on the stage.
  void SetUp() override {
    NovelSceneTest::SetUp();
    // An empty stand-image table: no row, so the characters stand at the x they are given.
    testsupport::destroyDataSingletons();
    // Set after the old data singletons are gone, so that the database opened next uses this
    // sandbox.
    Data::DatabaseSettings::setFolder(m_files->writablePath());
    testsupport::createMasterTable<MCharacterStandImage>();
    // The sheet has a body of 100 × 200, a face of 40 × 40 and an eye picture of 30 × 10, laid
    // side by side so that they do not overlap.
    ASSERT_TRUE(testsupport::writeSpriteSheet(
        m_files->bundle(), kSheet,
        { { "stand", 0, 0, 100, 200 }, { "normal", 100, 0, 40, 40 }, { "normal_eye", 140, 0, 30, 10 } }));
    LayoutNode body = member("CCNode", "ccbCharaNode", 0, 0);
    body.child(member("CCSprite", "ccbSpriteBody", 0, 0))
        .child(member("CCSprite", "ccbSpriteFace", 0, 0))
        .child(member("CCSprite", "ccbSpriteEye", 0, 0))
        .child(member("CCSprite", "ccbSpriteEyeClose", 0, 0))
        .child(member("CCSprite", "ccbSpriteFaceFront", 0, 0))
        .child(member("CCNode", "ccbNodeMask", 0, 0));
    LayoutNode chara("CCBPartsSSCharaBase");
    chara.child(body).child(member("CCNode", "ccbTiming1Node", 0, 0)).child(member("CCNode", "ccbTiming2Node", 0, 0));
    LayoutBuilder().sequence("eyeloop", 1.0f).sequence("idle", 1.0f).root(chara).writeTo(m_files->bundle(),
                                                                                        "CCBPartsSSCharaBase.ccbi");
    LayoutNode motion("CCBPartsCharaMotion");
    motion.child(member("CCNode", "ccbCharaNode", 0, 0));
    LayoutBuilder().sequence("idle", 1.0f).root(motion).writeTo(m_files->bundle(), "CCBPartsCharaMotion.ccbi");
  }
  // The scene goes first because its sprites use the cached frames. The caches are then emptied so
  // that a later test does not get pictures of this sheet, and the base removes the sandbox last.
  void TearDown() override {
    testsupport::resetScene();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    testsupport::destroyDataSingletons();
    Data::DatabaseSettings::resetToDefaults();
    NovelSceneTest::TearDown();
  }

  // One character of the sheet per x, ids from 1, then `rest`.
  static std::string charasAt(std::initializer_list<int> xs, const std::string& rest) {
    std::string script;
    int id = 0;
    // For { 120, 119 } this writes "chara 1 120 0 0.53 1 …" and then "chara 2 119 0 0.53 1 …". The
    // position in the list is therefore the number by which charaName picks a speaker.
    for (int x : xs) script += "chara " + std::to_string(++id) + " " + std::to_string(x) + " 0 0.53 1 " + kSheet + ".png\n";
    return script + rest;
  }
  // The camera timeline that the last step started (empty when none runs), after which the pan ends.
  static std::string panOf(CCBSceneNovelScript* novel) {
    // Read before the clock moves on, because a pan that has ended is no longer reported as
    // running. The 0.6 s then finish it, so the next step starts from a camera at rest.
    const char* running = novel->getAnimationManager()->getRunningSequenceName();
    testsupport::advanceSeconds(0.6f);
    return running ? running : "";
  }
};

// The speakers 1 to 4 stand at x 120, 119, 0 and -150, and each step ends at a waitTap. The steps
// build on each other: the limit depends on where the camera is, so speaker 3 at x 0 causes a pan
// only because speaker 1 moved the camera right before.
TEST_F(NovelSceneSpeakerTest, SpeakersOutsideTheCameraBandPanTheScene) {
  CCBSceneNovelScript* novel = play(charasAt({ 120, 119, 0, -150 },
                                             "charaName 2 B\nwaitTap\ncharaName 1 A\nwaitTap\ncharaName 3 C\nwaitTap\n"
                                             "camera 2\nwaitTap\ncharaName 4 D\nwaitTap\n"));
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(0u, logged("CCBPartsSSCharaBase")) << "the four characters stand on the sheet";
  struct Step {
    const char* pan;
    NovelSceneRules::CameraPoint point;
  } const steps[] = {
    { "", NovelSceneRules::kCameraCenter },                   // x 119 from the centre
    { "SceneCenterToRight", NovelSceneRules::kCameraRight },  // x 120 from the centre
    { "SceneRightToCenter", NovelSceneRules::kCameraCenter }, // x 0 from the right
    { "SceneCenterToRight", NovelSceneRules::kCameraRight },  // "camera 2"
    { "SceneRightToLeft", NovelSceneRules::kCameraLeft },     // x -150 from the right
  };
  // Checks first and taps afterwards, since the first step already runs when the script starts.
  // The tap after the last check ends the story.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.pan);
    EXPECT_EQ(step.pan, panOf(novel));
    EXPECT_EQ(step.point, novel->getCameraPoint());
    testsupport::TouchSimulator().tap(CCPoint(160, 400));
  }
}

// The same speaker is named twice at x 120, which lies outside the centre's band. With the camera
// switched off only the name appears; switched on again, the same command pans.
TEST_F(NovelSceneSpeakerTest, CameraAutoOffLeavesTheCameraWhereItIs) {
  CCBSceneNovelScript* novel =
      play(charasAt({ 120 }, "cameraAuto 0\ncharaName 1 A\nwaitTap\ncameraAuto 1\ncharaName 1 A\nwaitTap\n"));
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ("", panOf(novel));
  EXPECT_EQ(NovelSceneRules::kCameraCenter, novel->getCameraPoint());
  EXPECT_STREQ("A", novel->getMsgWindow()->getLabelName()->getString()) << "the speaker is named all the same";
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_EQ("SceneCenterToRight", panOf(novel)) << "on again, the speaker pans the scene";
}

// The popup master of the development layouts, so that the answers of the end popups are tapped.
class NovelScenePopupTest : public NovelSceneTest {
 protected:
  static constexpr int kNextScene = 3000;

  void SetUp() override {
    NovelSceneTest::SetUp();
    // Replaces the bare popup written by the base, so the base's SetUp has to run before this
    // line. This one has real buttons that answer() can tap.
    devlayouts::popupMaster().writeTo(m_files->bundle(), "CCBPartsSmallPopup.ccbi");
    devlayouts::popupButton().writeTo(m_files->bundle(), "CCBPartsPopupButton.ccbi");
    devlayouts::popupContainer().writeTo(m_files->bundle(), "CCBPartsPopupContainer.ccbi");
    for (const devlayouts::PlaceholderImage& image : devlayouts::images()) {
      ASSERT_TRUE(devlayouts::writeImage(image, m_files->bundlePath())) << image.name;
    }
    testsupport::destroyDataSingletons();
    Data::DatabaseSettings::setFolder(m_files->writablePath());
  }
  void TearDown() override {
    testsupport::resetScene();
    testsupport::destroyDataSingletons();
    Data::DatabaseSettings::resetToDefaults();
    NovelSceneTest::TearDown();
  }

  // Plays "message end" to its end and answers the popup that asks for the next story.
  CCBPartsPopupMaster* endAndAsk(CCBSceneNovelScript* novel) {
    testsupport::advanceSeconds(0.6f);
    testsupport::TouchSimulator().tap(CCPoint(160, 400));
    testsupport::TouchSimulator().tap(CCPoint(160, 400));
    EXPECT_TRUE(novel->getEngine()->isEndScript());
    testsupport::advanceSeconds(1.0f);
    CCArray* children = scene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) return popup;
    }
    return nullptr;
  }
  // The taps go to the places of the layout's two buttons, and one second lets the popup close and
  // the scene act on the answer.
  static void answer(bool yes) {
    using devlayouts::PopupPoints;
    testsupport::TouchSimulator().tap(CCPoint(yes ? PopupPoints::kPositiveX : PopupPoints::kNegativeX, PopupPoints::kButtonsY));
    testsupport::advanceSeconds(1.0f);
  }
  // Reads the record as it stands now, so calling it after an answer shows what the answer
  // changed.
  static Data::NovelGameData handedOver() {
    Data::NovelGameData record;
    EXPECT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&record));
    return record;
  }
  // A chain of two stories at its first entry; the script stands in for the downloaded first one.
  CCBSceneNovelScript* playFirstOfChain() {
    CCBSceneNovelScript* novel = play("message end\n");
    // Stored after play(), which would otherwise overwrite it. The scene has already taken its
    // script path by then and reads the record again at the end of the story, where it finds the
    // chain at index 0.
    Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelIdList({ 11, 12 }, 1000, kNextScene);
    return novel;
  }
  // Chapter 7 (normal) reached, with episodes 71 and 72 open; the auto-play record played 71.
  void openNextQuestStory() {
    testsupport::createMasterTable<MQuestChapter>();
    testsupport::createMasterTable<IUserQuest>();
    testsupport::createMasterTable<MQuestNovel>();
    MQuestChapter chapter;
    chapter.chapterId = 7;
    chapter.chapterSeq = 1;
    chapter.chapterType = 1;
    testsupport::insertRow(chapter);
    IUserQuest reached;
    reached.chapterId = 7;
    reached.currentQuestAreaId = 5;
    reached.clearCount = 1;
    testsupport::insertRow(reached);
    // Gives novels 71 and 72 in the areas 1 and 2. The player has reached area 5, so both are open
    // and 72 is the one that follows 71.
    for (int episode = 1; episode <= 2; ++episode) {
      MQuestNovel novel;
      novel.chapterId = 7;
      novel.questNovelType = episode;
      novel.questAreaId = episode;
      novel.novelId = 70 + episode;
      testsupport::insertRow(novel);
    }
    // Describes the story that is about to end: novel 71 at index 0. The 1 in the second count is
    // what makes the scene ask for the next story.
    Data::NovelAutoPlayGameData autoPlay;
    autoPlay.value = 0;
    autoPlay.novelId = 71;
    autoPlay.values = { 1, 0, 0 };
    autoPlay.counts = { 0, 1 };
    Data::GameDataManager::sharedManager()->setNovelAutoPlayGameData(autoPlay);
  }
};

// Index 0 of two entries has one after it, so the popup appears. "Yes" moves the index to 1 and
// changes to the story scene again, which plays the entry the record now points to.
TEST_F(NovelScenePopupTest, YesOnTheChainPopupPlaysTheNextEntry) {
  CCBSceneNovelScript* novel = playFirstOfChain();
  ASSERT_NE(nullptr, novel);
  CCBPartsPopupMaster* popup = endAndAsk(novel);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(NovelSceneRules::kPopupTagChainNext, popup->getTag());
  ASSERT_NE(nullptr, popup->getContainerStringLabel());
  EXPECT_STREQ(CCBSceneNovelScript::kNextStoryText, popup->getContainerStringLabel()->getString());
  answer(true);
  EXPECT_EQ(1, handedOver().chainIndex);
  EXPECT_EQ(NovelSceneRules::kSceneIdNovel, SceneManager::getInstance()->getNextSceneId());
}

// "No" leaves the index at 0 and goes to 3000, the scene stored with the chain, not the -1 that
// play() had stored before it.
TEST_F(NovelScenePopupTest, NoOnTheChainPopupGoesToTheNextScene) {
  CCBSceneNovelScript* novel = playFirstOfChain();
  ASSERT_NE(nullptr, novel);
  ASSERT_NE(nullptr, endAndAsk(novel));
  answer(false);
  EXPECT_EQ(0, handedOver().chainIndex);
  EXPECT_EQ(kNextScene, SceneManager::getInstance()->getNextSceneId());
}

// The answer turns the record for 71 into one for 72: the novel id changes and the script path is
// emptied, while origin 1000 and next scene 3000 are kept, so the way back survives any number of
// stories.
TEST_F(NovelScenePopupTest, YesOnTheAutoPlayPopupPlaysTheNextQuestStory) {
  openNextQuestStory();
  CCBSceneNovelScript* novel = play("message end\n", kNextScene);
  ASSERT_NE(nullptr, novel);
  CCBPartsPopupMaster* popup = endAndAsk(novel);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(NovelSceneRules::kPopupTagAutoPlayNext, popup->getTag());
  ASSERT_NE(nullptr, popup->getContainerStringLabel());
  EXPECT_STREQ(CCBSceneNovelScript::kNextStoryText, popup->getContainerStringLabel()->getString());
  answer(true);
  const Data::NovelGameData record = handedOver();
  EXPECT_EQ(72u, record.novelId);
  EXPECT_TRUE(record.scriptPath.empty()) << "the next story is downloaded";
  EXPECT_EQ(1000, record.fromSceneId);
  EXPECT_EQ(kNextScene, record.nextSceneId);
  EXPECT_EQ(NovelSceneRules::kSceneIdNovel, SceneManager::getInstance()->getNextSceneId());
  Data::NovelAutoPlayGameData autoPlay;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelAutoPlayGameData(&autoPlay));
  // The index went from 0 to 1 together with the novel, so the end of 72 looks for the story after
  // it and not for 72 again.
  EXPECT_EQ(1, autoPlay.values[2]) << "the record moved on to the story it plays";
}

// The getter returns false once the record is gone. Without the clearing, a story played later
// would still ask for a next one.
TEST_F(NovelScenePopupTest, NoOnTheAutoPlayPopupClearsItsRecordAndGoesToTheNextScene) {
  openNextQuestStory();
  CCBSceneNovelScript* novel = play("message end\n", kNextScene);
  ASSERT_NE(nullptr, novel);
  ASSERT_NE(nullptr, endAndAsk(novel));
  answer(false);
  Data::NovelAutoPlayGameData autoPlay;
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->getNovelAutoPlayGameData(&autoPlay));
  EXPECT_EQ(kNextScene, SceneManager::getInstance()->getNextSceneId());
}

// Takes the route of the running game: the scene manager creates the story scene from its id,
// instead of the fixture adding it to a scene by hand.
TEST_F(NovelSceneTest, AChangeToTheStorySceneThroughTheSceneManagerPlaysTheHandedOverScript) {
  NovelScriptFeature::registerFeature();
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(1000));
  // A replaced scene takes over with the next frame, so one frame is run before the manager is
  // told that 1000 is the current scene.
  testsupport::advanceFrames(1);
  SceneManager::getInstance()->setCurrentSceneId(1000);
  m_files->bundle().write("story.spt", "message 届いた\n");
  Data::GameDataManager::sharedManager()->setNovelGameDataWithScriptPath("story.spt", 1000, -1);
  ASSERT_TRUE(SceneManager::getInstance()->changeScene(NovelSceneRules::kSceneIdNovel, false));
  CCBSceneNovelScript* novel = nullptr;
  // A scene change takes several frames. The loop ends as soon as the story scene is found, and
  // after 300 frames at the latest, which the null check below then reports.
  for (int frame = 0; frame < 300 && !novel; ++frame) {
    testsupport::advanceFrames(1);
    auto* running = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    if (running && running->getSceneId() == NovelSceneRules::kSceneIdNovel) {
      novel = dynamic_cast<CCBSceneNovelScript*>(running->getLayoutRoot());
    }
  }
  ASSERT_NE(nullptr, novel);
  EXPECT_EQ(NovelSceneRules::kSceneIdNovel, SceneManager::getInstance()->getCurrentSceneId());
  testsupport::advanceSeconds(0.7f);
  ASSERT_EQ(1u, novel->getLog().size());
  EXPECT_EQ("届いた", novel->getLog()[0].message);
  // Puts an empty scene in its place and runs a frame, so that the story scene is gone before
  // TearDown takes its services away.
  CCDirector::sharedDirector()->replaceScene(CCScene::create());
  testsupport::advanceFrames(1);
}

// Follows the placeholder for the player's name through all the places where it appears: the
// speaker's label, the message, the log entry and the log popup's cell. It is replaced before the
// line is logged, so the log keeps the finished text, with the "¥n" of the script turned into a
// line break.
TEST_F(NovelScenePopupTest, ThePlayersNameStandsInTheWindowTheLogAndTheLogPopup) {
  testsupport::createMasterTable<IUser>();
  IUser player;
  std::snprintf(player.name, sizeof player.name, "%s", "ミナ");
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(player);
  std::vector<std::string> cells;
  // Stands in for the panel that draws a log cell and writes down what it is given. It holds a
  // reference to `cells`, so it is removed again at the end of the test, while that list still
  // exists.
  PopupPanels::add(PopupPanels::kQuestStoryLogCell, [&cells](const PopupPanelArgs& args) -> CCNode* {
    auto text = [&args](const char* key) {
      return std::string(dynamic_cast<CCString*>(args.data->objectForKey(key))->getCString());
    };
    cells.push_back(text("name") + "|" + text("message"));
    // A cell handed in for reuse is returned as it is; only without one is a new part of the
    // cell's size made.
    if (args.reuse) return args.reuse;
    CCNode* part = CCNode::create();
    part->setContentSize(CCSize(288, 65));
    return part;
  });
  CCBSceneNovelScript* novel = play("charaName 0 @@user_name@@\nmessage @@user_name@@です¥nよろしく\nmessage b\n");
  ASSERT_NE(nullptr, novel);
  testsupport::advanceSeconds(0.6f);
  EXPECT_STREQ("ミナ", novel->getMsgWindow()->getLabelName()->getString());
  testsupport::TouchSimulator().tap(CCPoint(160, 400));
  EXPECT_EQ("ミナです\nよろしく", shown(novel));
  ASSERT_EQ(1u, novel->getLog().size());
  EXPECT_EQ("ミナ", novel->getLog()[0].name);
  EXPECT_EQ("ミナです\nよろしく", novel->getLog()[0].message);
  testsupport::TouchSimulator().tap(CCPoint(40, 460));
  testsupport::advanceSeconds(0.3f);
  ASSERT_NE(nullptr, novel->getMenuPopup());
  // Called directly, because this test is about the log's content and not about the menu's button.
  novel->selectLog();
  ASSERT_NE(nullptr, novel->getLogPopup());
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ("ミナ|ミナです\nよろしく", cells.front());
  PopupPanels::clear();
}
