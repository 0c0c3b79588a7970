// @file A throw's die cube, its flash and the emotion bubble over fixture layouts: the blank face of each die kind (an unknown kind keeps the face), the flash's normal or special timeline, and the bubble's named timelines.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/dice/CCBPartsDiceComaEmotion.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceCube.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceEffect01.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

// The layouts are written under names that differ from their root classes, for example
// CCBPartsDiceCubeGold for a CCBPartsDiceCube. The tests pass these file names to createFromCCB,
// so a rename here has to be repeated there.
class DiceCubeEffectTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    testsupport::QuietSceneTest::SetUp();
    // The three faces lie side by side, each 30 wide, starting at 0, 30 and 60, so no two share
    // pixels.
    ASSERT_TRUE(testsupport::writeSpriteSheet(
        m_files.bundle(), "sugoroku_dice",
        { { "n", 0, 0, 30, 30, "{0,0}", "event_sugoroku_normalDice_000.png" },
          { "g", 30, 0, 30, 30, "{0,0}", "event_sugoroku_goldDice_000.png" },
          { "t", 60, 0, 30, 30, "{0,0}", "event_sugoroku_tokkouDice_000.png" } }));
    // The cube's sprite has no picture of its own here. A face seen in the test can then come only
    // from setDiceImageType.
    testsupport::LayoutNode cube("CCBPartsDiceCube");
    cube.contentSize(30, 30).child(
        testsupport::LayoutNode("CCSprite").member("ccbSpriteDiceCube_", kCCBTargetTypeDocumentRoot));
    testsupport::LayoutBuilder cubeLayout;
    cubeLayout.root(cube);
    cubeLayout.writeTo(m_files.bundle(), "CCBPartsDiceCubeGold.ccbi");

    testsupport::LayoutBuilder effectLayout;
    // The root needs no children, because the test reads nothing but the name of the running
    // timeline.
    effectLayout.sequence("Normal", 0.3f).sequence("Special", 0.3f).root(
        testsupport::LayoutNode("CCBPartsDiceEffect01"));
    effectLayout.writeTo(m_files.bundle(), "CCBPartsDiceEffectSpecial.ccbi");
  }

  // Compares with the frame held by the shared cache. A name the cache lacks or an unbound sprite
  // gives false, so neither can pass as a shown face.
  static bool shows(CCBPartsDiceCube* cube, const char* frameName) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    return frame && cube->getSpriteDiceCube() && cube->getSpriteDiceCube()->isFrameDisplayed(frame);
  }

  // Belongs to the fixture object, which gtest builds anew for each test, so the layouts written
  // in SetUp last for exactly one test.
  testsupport::ScopedFileSandbox m_files;
};

TEST_F(DiceCubeEffectTest, EachKindShowsItsBlankFace) {
  CCBPartsDiceCube* cube = CCBPartsDiceCube::createFromCCB("CCBPartsDiceCubeGold");
  ASSERT_NE(nullptr, cube);
  scene()->addChild(cube);
  ASSERT_NE(nullptr, cube->getSpriteDiceCube());
  // The order of the rows matters, as they run on one cube. Type 2 sets the tokkou face, and 3 and
  // -1 come after it and expect that same face still there. Placed after type 0, they would follow
  // the normal face and the expected names would no longer fit.
  const struct {
    int type;
    const char* frame;
  } cases[] = { { 0, "event_sugoroku_normalDice_000.png" },
                { 1, "event_sugoroku_goldDice_000.png" },
                { 2, "event_sugoroku_tokkouDice_000.png" },
                { 3, "event_sugoroku_tokkouDice_000.png" },
                { -1, "event_sugoroku_tokkouDice_000.png" } };
  for (const auto& c : cases) {
    cube->setDiceImageType(c.type);
    // The type is added to the message because the loop goes on after a failure, and the line
    // number alone would not tell which row failed.
    EXPECT_TRUE(shows(cube, c.frame)) << c.type;
  }
}

TEST_F(DiceCubeEffectTest, TheFlashPlaysNormalOrSpecial) {
  CCBPartsDiceEffect01* effect = CCBPartsDiceEffect01::createFromCCB("CCBPartsDiceEffectSpecial");
  ASSERT_NE(nullptr, effect);
  scene()->addChild(effect);
  ASSERT_NE(nullptr, effect->getAnimationManager());
  // Both calls go to the same effect, so the second one also checks that Normal takes over from a
  // Special that is still running.
  effect->showAnimation(true);
  // EXPECT_STREQ compares the text and not the pointers, and it reports a null name as a mismatch
  // instead of reading through it.
  EXPECT_STREQ("Special", effect->getAnimationManager()->getRunningSequenceName());
  effect->showAnimation(false);
  EXPECT_STREQ("Normal", effect->getAnimationManager()->getRunningSequenceName());
}

}  // namespace

namespace {

class DiceComaEmotionTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    testsupport::QuietSceneTest::SetUp();
    testsupport::LayoutBuilder layout;
    // Surprise is there for playAnimation alone; showEmotion is expected to choose only between
    // Heart and Cranky.
    layout.sequence("Heart", 0.3f).sequence("Cranky", 0.3f).sequence("Surprise", 0.3f).root(
        testsupport::LayoutNode(CCBPartsDiceComaEmotion::kLayout));
    layout.writeTo(m_files.bundle(), std::string(CCBPartsDiceComaEmotion::kLayout) + ".ccbi");
  }
  testsupport::ScopedFileSandbox m_files;
};

TEST_F(DiceComaEmotionTest, PlaysHeartCrankyOrANamedTimelineAndNothingForAnEmptyName) {
  CCBPartsDiceComaEmotion* emotion = CCBPartsDiceComaEmotion::createFromCCB();
  ASSERT_NE(nullptr, emotion);
  scene()->addChild(emotion);
  ASSERT_NE(nullptr, emotion->getAnimationManager());
  emotion->showEmotion(true);
  EXPECT_STREQ("Heart", emotion->getAnimationManager()->getRunningSequenceName());
  emotion->showEmotion(false);
  EXPECT_STREQ("Cranky", emotion->getAnimationManager()->getRunningSequenceName());
  emotion->playAnimation("Surprise");
  EXPECT_STREQ("Surprise", emotion->getAnimationManager()->getRunningSequenceName());
  // An empty name must leave the running timeline as it is. Surprise was started just before, so a
  // call that stopped it or fell back to Heart or Cranky would show up here.
  emotion->playAnimation("");
  EXPECT_STREQ("Surprise", emotion->getAnimationManager()->getRunningSequenceName());
}

}  // namespace
