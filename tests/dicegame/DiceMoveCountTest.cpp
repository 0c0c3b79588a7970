// @file The steps counter above the piece over a fixture layout and sheet: one more than the steps given, and its in, loop and out timelines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMoveCount.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

// Both the fixture sheet and the checks take their names from here. The number is padded to two
// digits, so 3 ends in 03.png.
std::string frameName(int n) {
  char name[64];
  std::snprintf(name, sizeof name, "event_sugoroku_nokoriNumber_%02d.png", n);
  return name;
}

class DiceMoveCountTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    testsupport::QuietSceneTest::SetUp();
    // The sheet holds 3, 4 and 8 alone: the numbers shown for 2, 3 and 7 steps. A number outside
    // these has no frame, which the test of the missing digit relies on.
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "sugoroku_material",
                                              { { "a", 0, 0, 20, 30, "{0,0}", frameName(3) },
                                                { "b", 20, 0, 20, 30, "{0,0}", frameName(4) },
                                                { "c", 40, 0, 20, 30, "{0,0}", frameName(8) } }));
    testsupport::LayoutNode root(CCBPartsDiceMoveCount::kLayout);
    root.contentSize(40, 40).child(
        testsupport::LayoutNode("CCSprite").member("ccbSpriteMoveNumber_", kCCBTargetTypeDocumentRoot));
    testsupport::LayoutBuilder builder;
    builder.sequence("moveIn", 0.3f).sequence("moveLoop", 0.3f).sequence("moveOut", 0.3f).root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceMoveCount::kLayout) + ".ccbi");
  }

  CCBPartsDiceMoveCount* open() {
    CCBPartsDiceMoveCount* part = CCBPartsDiceMoveCount::createFromCCB();
    // A failure is recorded but does not end the function, which has to return a pointer; the
    // tests stop on null themselves.
    EXPECT_NE(nullptr, part);
    if (part) scene()->addChild(part);
    return part;
  }

  static bool shows(CCBPartsDiceMoveCount* part, int n) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName(n).c_str());
    // False also when the frame is not in the sheet, so a negative check means something only for
    // 3, 4 or 8.
    return frame && part->getSpriteMoveNumber() && part->getSpriteMoveNumber()->isFrameDisplayed(frame);
  }

  static std::string running(CCBPartsDiceMoveCount* part) {
    // A part without an animation manager, or with no running timeline, gives an empty string and
    // fails the comparison instead of crashing.
    const char* name = part->getAnimationManager() ? part->getAnimationManager()->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }

  testsupport::ScopedFileSandbox m_files;
};

TEST_F(DiceMoveCountTest, ShowsOneMoreThanTheStepsWithItsTimelines) {
  CCBPartsDiceMoveCount* part = open();
  ASSERT_NE(nullptr, part);
  ASSERT_NE(nullptr, part->getSpriteMoveNumber());

  part->startMoveCount(2);
  EXPECT_TRUE(shows(part, 3));
  EXPECT_EQ(running(part), "moveIn");

  part->updateMoveCount(3);
  EXPECT_TRUE(shows(part, 4));
  // Frame 3 is in the sheet, so this shows that the sprite really changed and not that the lookup
  // failed.
  EXPECT_FALSE(shows(part, 3));
  EXPECT_EQ(running(part), "moveLoop");

  part->endMoveCount();
  EXPECT_TRUE(shows(part, 4)) << "the out timeline keeps the number";
  EXPECT_EQ(running(part), "moveOut");
}

TEST_F(DiceMoveCountTest, AMissingDigitFrameKeepsTheLastNumber) {
  CCBPartsDiceMoveCount* part = open();
  ASSERT_NE(nullptr, part);
  part->startMoveCount(7);
  EXPECT_TRUE(shows(part, 8));
  // 40 steps would show 41, which has no frame in the sheet. The sprite then keeps the 8 from the
  // 7 steps before.
  part->updateMoveCount(40);
  EXPECT_TRUE(shows(part, 8));
}

}  // namespace
