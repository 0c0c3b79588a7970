// @file The rolling dice over fixture layouts and sheets: one die of each kind, three dice whose
// faces add up to the total, the extra die showing what it adds, the total's digits, and the end
// of each throw timeline told to the delegate.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMotion.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMotionDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Motion = CCBPartsDiceMotion;

// Fills the number into the format and appends the extension. The fixture sheets and the checks
// both get their names here, so a frame that is looked up has the same name as the one written.
std::string frame(const char* format, int value) {
  char name[64];
  std::snprintf(name, sizeof name, format, value);
  return std::string(name) + ".png";
}

// Keeps every reported end as a pair of count type and value, in the order of the calls. The enum
// is stored as an int, so a test can compare against plain pairs such as { 0, 4 }.
struct MotionEnds : CCBPartsDiceMotionDelegate {
  std::vector<std::pair<int, int>> ends;
  void onDiceMotionEndCallback(Motion::eDiceCountType count, int value) override { ends.emplace_back(count, value); }
};

// The cube and effect layouts differ by width, so a test can tell which one was loaded.
const struct {
  const char* layout;
  const char* className;
  float width;
} kLoaded[] = { { "CCBPartsDiceCubeNormal", "CCBPartsDiceCube", 30 },
                { "CCBPartsDiceCubeGold", "CCBPartsDiceCube", 31 },
                { "CCBPartsDiceCubeRed", "CCBPartsDiceCube", 32 },
                { "CCBPartsDiceEffectNormal", "CCBPartsDiceEffect01", 40 },
                { "CCBPartsDiceEffectSpecial", "CCBPartsDiceEffect01", 41 } };

// Writes a small set of layouts and sheets into a sandboxed bundle before each test, then opens
// the part from them. The tests tell cubes and effects apart by width, faces and digits by frame
// name, and the throw by the running timeline.
class DiceMotionTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    testsupport::QuietSceneTest::SetUp();
    std::vector<testsupport::SheetFrame> faces;
    int x = 0;
    // x runs on over the three kinds, so the 18 faces get separate places in the sheet and unique
    // keys. A row would wrap after 25 frames of 10 pixels; the last face starts at 170, so they
    // all stay in the first row.
    for (const char* format : { "event_sugoroku_normalDice_%02d", "event_sugoroku_goldDice_%02d",
                                "event_sugoroku_tokkouDice_%02d" })
      for (int v = 1; v <= 6; ++v, x += 10) faces.push_back({ std::to_string(x), x % 250, x / 250 * 10, 10, 10, "{0,0}", frame(format, v) });
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "sugoroku_dice", faces));
    std::vector<testsupport::SheetFrame> digits;
    for (int d = 0; d <= 9; ++d)
      digits.push_back({ std::to_string(d), d * 10, 0, 10, 10, "{0,0}", frame("event_sugoroku_nokoriNumber_%02d", d) });
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "sugoroku_material", digits));
    // Layouts of one kind share a class name, so the file name alone selects the width that a test
    // will find.
    for (const auto& loaded : kLoaded) {
      LayoutBuilder builder;
      builder.root(LayoutNode(loaded.className).contentSize(loaded.width, 10));
      builder.writeTo(m_files.bundle(), std::string(loaded.layout) + ".ccbi");
    }
    LayoutNode root(Motion::kLayout);
    root.contentSize(320, 200).child(testsupport::documentMember("CCNode", "ccbNodeEffect_"));
    // Four holders, each with its face sprite inside. The first three belong to the three dice and
    // the fourth, getHolder(3), to the extra die.
    for (int i = 1; i <= 4; ++i) {
      root.child(testsupport::documentMember("CCNode", "ccbNodeDiceCube0" + std::to_string(i) + "_"))
          .child(testsupport::documentMember("CCSprite", "ccbSpriteDiceCube0" + std::to_string(i) + "_"));
    }
    // The ones digit starts at 2 and not at 0, so a test can tell a shift from this place apart
    // from a fixed position.
    root.child(testsupport::documentMember("CCSprite", "ccbSpriteDiceNumber01_").position(2, 0))
        .child(testsupport::documentMember("CCSprite", "ccbSpriteDiceNumber10_").position(0, 0));
    LayoutBuilder builder;
    // Every timeline lasts 0.2 s, so the 0.3 s that the tests advance carries it past its end.
    for (const char* timeline : { "01", "03_in", "03_loop", "03_out", "04_in" }) builder.sequence(timeline, 0.2f);
    builder.root(root);
    builder.writeTo(m_files.bundle(), std::string(Motion::kLayout) + ".ccbi");
  }

  Motion* open() {
    Motion* motion = Motion::createFromCCB();
    // ASSERT macros return without a value and cannot be used in a function that returns a
    // pointer. The failure is recorded here, and the caller stops on the null.
    EXPECT_NE(nullptr, motion);
    if (!motion) return nullptr;
    scene()->addChild(motion);
    motion->setDelegate(&m_ends);
    return motion;
  }

  // The width of the one layout loaded into the node, or 0.
  static float loadedWidth(CCNode* node) {
    // Exactly one child is required, so a cube or effect left over from an earlier load gives 0
    // and fails the width check.
    if (!node || node->getChildrenCount() != 1) return 0;
    return static_cast<CCNode*>(node->getChildren()->objectAtIndex(0))->getContentSize().width;
  }
  static bool shows(CCSprite* sprite, const std::string& name) {
    CCSpriteFrame* shown = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
    // A frame name missing from the cache counts as not shown, as does a missing sprite.
    return sprite && shown && sprite->isFrameDisplayed(shown);
  }
  // The normal face a sprite shows, or 0.
  static int normalFace(CCSprite* sprite) {
    for (int v = 1; v <= 6; ++v)
      if (shows(sprite, frame("event_sugoroku_normalDice_%02d", v))) return v;
    return 0;
  }
  static std::string running(Motion* motion) {
    const char* name = motion->getAnimationManager()->getRunningSequenceName();
    // The name can be null, and a std::string must not be built from a null pointer.
    return name ? name : "";
  }

  testsupport::ScopedFileSandbox m_files;
  MotionEnds m_ends;
};

TEST_F(DiceMotionTest, OneDieOfEachKindLoadsItsCubeEffectAndFace) {
  Motion* motion = open();
  ASSERT_NE(nullptr, motion);
  ASSERT_NE(nullptr, motion->getAnimationManager());
  const struct {
    int kind;
    float cube, effect;
    const char* face;
  } cases[] = { { 1, 30, 40, "event_sugoroku_normalDice_%02d" },
                { 2, 31, 41, "event_sugoroku_goldDice_%02d" },
                { 3, 32, 41, "event_sugoroku_tokkouDice_%02d" } };
  for (const auto& c : cases) {
    // The recorder outlives a single pass, so without this the second kind would still see the end
    // of the first.
    m_ends.ends.clear();
    motion->setDiceCount(Motion::kDiceCountOne);
    // This call loads the die and starts the timeline for the count set before it, so the count
    // has to come first. The count stays in force: further down the extra die changes its kind
    // without setting it again.
    motion->setDiceType(c.kind, 4);
    // Exact comparison of floats works here because the widths are small whole numbers.
    EXPECT_EQ(c.cube, loadedWidth(motion->getHolder(0))) << c.kind;
    EXPECT_EQ(c.effect, loadedWidth(motion->getNodeEffect())) << "the earlier effect is replaced";
    EXPECT_TRUE(shows(motion->getFace(0), frame(c.face, 4))) << c.kind;
    EXPECT_EQ("01", running(motion));
    testsupport::advanceSeconds(0.3f);
    // The extra parentheses keep the macro from splitting the braces at their commas. The pair is
    // the count type of one die, 0, and the thrown value, 4.
    EXPECT_EQ((std::vector<std::pair<int, int>> { { 0, 4 } }), m_ends.ends) << c.kind;
  }
  // Holder 0 still carries the cube of kind 3 at this point, so the check also proves that the old
  // cube is removed.
  motion->setDiceType(4, 1);
  EXPECT_EQ(0u, motion->getHolder(0)->getChildrenCount()) << "the free die has no cube of its own";
}

TEST_F(DiceMotionTest, ThreeDiceShowFacesAddingUpToTheTotalAndTheExtraDieWhatItAdds) {
  Motion* motion = open();
  ASSERT_NE(nullptr, motion);
  // A fixed seed makes the split of 10 into three faces the same on every run. The checks below
  // hold for any valid split and do not name the faces.
  Util::resetRandomSeed(7);
  motion->setDiceCount(Motion::kDiceCountThree);
  motion->setDiceType(1, 10);
  int sum = 0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(30, loadedWidth(motion->getHolder(i))) << i;
    const int face = normalFace(motion->getFace(i));
    // normalFace gives 0 when no normal face is shown, so a die without a face is caught here and
    // not hidden in the sum.
    EXPECT_GE(face, 1) << i;
    sum += face;
  }
  EXPECT_EQ(10, sum);
  EXPECT_EQ(40, loadedWidth(motion->getNodeEffect()));
  EXPECT_EQ(10, motion->getThreeDiceTotal());
  EXPECT_EQ("03_in", running(motion));
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 1, 10 } }), m_ends.ends);

  // The same part goes on to the extra throw, because the extra die needs the total of 10 kept
  // from the three dice.
  m_ends.ends.clear();
  motion->setDiceCount(Motion::kDiceCountExtra);
  motion->setDiceType(Motion::kExtraFixedValue, 14);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(0u, motion->getHolder(i)->getChildrenCount()) << i;
  EXPECT_EQ(32, loadedWidth(motion->getHolder(3)));
  EXPECT_TRUE(shows(motion->getFace(3), frame("event_sugoroku_tokkouDice_%02d", 4))) << "14 minus the three dice's 10";
  EXPECT_EQ(41, loadedWidth(motion->getNodeEffect()));
  EXPECT_EQ("04_in", running(motion));
  testsupport::advanceSeconds(0.3f);
  // The delegate is told the new total of 14, not the 4 on the extra die's face.
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 2, 14 } }), m_ends.ends);

  motion->setDiceType(Motion::kExtraNormal, 12);
  EXPECT_EQ(30, loadedWidth(motion->getHolder(3)));
  // 12 - 10 = 2. The base is still the three dice's 10 and not the 14 of the extra throw before
  // it.
  EXPECT_EQ(2, normalFace(motion->getFace(3)));
  motion->setDiceType(1, 12);
  EXPECT_EQ(0u, motion->getHolder(3)->getChildrenCount()) << "the extra die has only kinds 7 and 8";

  m_ends.ends.clear();
  // The step above emptied the holder, so the extra die is loaded again to give playOutAnim a cube
  // to remove.
  motion->setDiceType(Motion::kExtraNormal, 12);
  motion->playOutAnim();
  EXPECT_EQ(0u, motion->getHolder(3)->getChildrenCount());
  EXPECT_EQ("03_out", running(motion));
  testsupport::advanceSeconds(0.3f);
  EXPECT_TRUE(m_ends.ends.empty()) << "the out timeline is not told";
}

TEST_F(DiceMotionTest, TheTotalShowsItsTensOnlyAboveNine) {
  Motion* motion = open();
  ASSERT_NE(nullptr, motion);
  CCSprite* ones = motion->getSpriteDiceNumber01();
  CCSprite* tens = motion->getSpriteDiceNumber10();
  ASSERT_NE(nullptr, ones);
  ASSERT_NE(nullptr, tens);
  motion->setResultDiceNumber(10);
  EXPECT_TRUE(shows(ones, frame("event_sugoroku_nokoriNumber_%02d", 0)));
  EXPECT_TRUE(shows(tens, frame("event_sugoroku_nokoriNumber_%02d", 1)));
  EXPECT_TRUE(ones->isVisible());
  EXPECT_TRUE(tens->isVisible());
  // With a tens digit the ones move from their layout place 2 to 2 + 30 = 32.
  EXPECT_FLOAT_EQ(32, ones->getPositionX());
  motion->setResultDiceNumber(7);
  EXPECT_TRUE(shows(ones, frame("event_sugoroku_nokoriNumber_%02d", 7)));
  EXPECT_FALSE(tens->isVisible());
  // Back at the layout's 2: the shift is taken from the starting place and does not add up over
  // calls.
  EXPECT_FLOAT_EQ(2, ones->getPositionX());
}

}  // namespace
