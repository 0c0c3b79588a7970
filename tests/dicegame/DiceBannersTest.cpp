// @file The dice banners over fixture layouts and digit sheets: the map number under the start
// and goal words, kept centred and cleared of earlier digits, and the ends of their timelines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/CCBPartsDiceMoji.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiDelegate.h"
#include "Classes/ccb/parts/dice/DiceMojiRules.h"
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

std::string frame(const char* format, int value) {
  char name[64];
  std::snprintf(name, sizeof name, format, value);
  return std::string(name) + ".png";
}

bool shows(CCSprite* sprite, const std::string& name) {
  CCSpriteFrame* shown = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
  return sprite && shown && sprite->isFrameDisplayed(shown);
}

// The children of the node carrying the tag.
std::vector<CCSprite*> tagged(CCNode* node, int tag) {
  std::vector<CCSprite*> found;
  for (unsigned int i = 0; node && i < node->getChildrenCount(); ++i) {
    auto* child = dynamic_cast<CCSprite*>(node->getChildren()->objectAtIndex(i));
    if (child && child->getTag() == tag) found.push_back(child);
  }
  return found;
}

struct BannerEnds : CCBPartsDiceMojiDelegate {
  std::vector<std::string> ends;
  void onStartAnimEndCallback() override { ends.push_back("start"); }
  void onGoalAnimEndCallback() override { ends.push_back("goal"); }
};

// Digits 10 wide; the banners' digits are drawn at scale 2.
class DiceBannersTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    testsupport::QuietSceneTest::SetUp();
    std::vector<testsupport::SheetFrame> digits;
    for (int d = 0; d <= 9; ++d) {
      digits.push_back({ "n" + std::to_string(d), d * 10, 0, 10, 12, "{0,0}", frame("event_sugoroku_nokoriNumber_%02d", d) });
      digits.push_back({ "b" + std::to_string(d), d * 10, 20, 10, 12, "{0,0}", frame("event_sugoroku_bunkiChallenge%02d", d) });
    }
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "sugoroku_material", digits));
  }

  static LayoutNode banner(const char* node, const char* prefix, const char* number, const char* word) {
    LayoutNode made = testsupport::documentMember("CCNode", node);
    made.position(0, 0)
        .child(testsupport::documentMember("CCSprite", prefix).position(1, 1))
        .child(testsupport::documentMember("CCSprite", number).position(1, 1).scale(2, 2))
        .child(testsupport::documentMember("CCSprite", word).position(1, 1));
    return made;
  }

  CCBPartsDiceMoji* openMoji() {
    LayoutNode root(CCBPartsDiceMoji::kLayout);
    root.child(banner("ccbNodeStart_", "ccbSpriteMapStartPrefix_", "ccbSpriteStartNumber001_", "ccbSpriteStart_"))
        .child(banner("ccbNodeGoal_", "ccbSpriteMapGoalPrefix_", "ccbSpriteGoalNumber001_", "ccbSpriteGoal_"));
    LayoutBuilder builder;
    builder.sequence("mapStart", 0.2f).sequence("mapGoal", 0.2f).sequence("tokkkouDaisuKouka", 0.2f).root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceMoji::kLayout) + ".ccbi");
    CCBPartsDiceMoji* moji = CCBPartsDiceMoji::createFromCCB();
    EXPECT_NE(nullptr, moji);
    if (moji) scene()->addChild(moji);
    return moji;
  }

  testsupport::ScopedFileSandbox m_files;
};

TEST_F(DiceBannersTest, TheMapNumberStaysCentredAndLeavesNoStaleDigit) {
  CCBPartsDiceMoji* moji = openMoji();
  ASSERT_NE(nullptr, moji);
  ASSERT_NE(nullptr, moji->getNodeStart());
  CCNode* node = moji->getNodeStart();
  const int tag = DiceMojiRules::kBannerDigitTag;

  moji->setStartMapValue(7);
  EXPECT_TRUE(shows(moji->getSpriteStartNumber(), frame("event_sugoroku_nokoriNumber_%02d", 7)));
  EXPECT_TRUE(tagged(node, tag).empty());
  EXPECT_FLOAT_EQ(160, node->getPositionX());
  EXPECT_FLOAT_EQ(240, node->getPositionY());
  EXPECT_FLOAT_EQ(57, moji->getSpriteStartNumber()->getPositionX());
  EXPECT_FLOAT_EQ(-15, moji->getSpriteStartPrefix()->getPositionX());
  EXPECT_FLOAT_EQ(0, moji->getSpriteStart()->getPositionX());

  moji->setStartMapValue(12);
  const std::vector<CCSprite*> tens = tagged(node, tag);
  ASSERT_EQ(1u, tens.size());
  EXPECT_TRUE(shows(moji->getSpriteStartNumber(), frame("event_sugoroku_nokoriNumber_%02d", 2)));
  EXPECT_TRUE(shows(tens[0], frame("event_sugoroku_nokoriNumber_%02d", 1)));
  EXPECT_FLOAT_EQ(37, tens[0]->getPositionX()) << "one scaled digit (20) left of the ones";
  EXPECT_FLOAT_EQ(40, tens[0]->getPositionY());
  EXPECT_FLOAT_EQ(2, tens[0]->getScale());
  EXPECT_FLOAT_EQ(170, node->getPositionX()) << "right by half a digit";
  EXPECT_FLOAT_EQ(-35, moji->getSpriteStartPrefix()->getPositionX());
  EXPECT_FLOAT_EQ(-10, moji->getSpriteStart()->getPositionX());

  moji->setStartMapValue(345);
  EXPECT_EQ(2u, tagged(node, tag).size());
  EXPECT_FLOAT_EQ(180, node->getPositionX());
  moji->setStartMapValue(3);
  EXPECT_TRUE(tagged(node, tag).empty()) << "no stale digit";
  EXPECT_FLOAT_EQ(160, node->getPositionX());
  EXPECT_FLOAT_EQ(-15, moji->getSpriteStartPrefix()->getPositionX());
  EXPECT_FLOAT_EQ(0, moji->getSpriteStart()->getPositionX());

  moji->setGoalMapValue(4321);
  EXPECT_TRUE(shows(moji->getSpriteGoalNumber(), frame("event_sugoroku_bunkiChallenge%02d", 1)));
  EXPECT_EQ(2u, tagged(moji->getNodeGoal(), tag).size()) << "up to three digits";
  EXPECT_TRUE(tagged(node, tag).empty()) << "the start banner is left alone";
}

TEST_F(DiceBannersTest, TheStartAndGoalTimelinesTellTheirEnds) {
  CCBPartsDiceMoji* moji = openMoji();
  ASSERT_NE(nullptr, moji);
  BannerEnds ends;
  moji->setDelegate(&ends);
  moji->showAnim(CCBPartsDiceMoji::kAnimMapStart);
  EXPECT_STREQ("mapStart", moji->getAnimationManager()->getRunningSequenceName());
  testsupport::advanceSeconds(0.3f);
  moji->showAnim(CCBPartsDiceMoji::kAnimMapGoal);
  testsupport::advanceSeconds(0.3f);
  moji->showAnim(CCBPartsDiceMoji::kAnimTokkouDaisuKouka);
  EXPECT_STREQ("tokkkouDaisuKouka", moji->getAnimationManager()->getRunningSequenceName());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "start", "goal" }), ends.ends);
}

}  // namespace
