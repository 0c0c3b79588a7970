// @file The first-mission guide overlay read from a fixture layout: its steps, timelines, stored step, priorities and taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTime.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTimeDelegate.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The step is stored under this key. SetUp writes 0 here and stored() reads with a default of -1,
// so a lost key can be told apart from a step that was reset.
constexpr const char* kKey = "tutorialLossTimeProgress";

// Both buttons name the same root selector, "pressed:", for touch-up inside, so the part itself
// has to tell which one was hit. They differ by member name, tag (2 and 3) and position.
LayoutNode button(const std::string& member, int tag, float x, float y) {
  LayoutNode node("CCControlButton");
  node.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .propSize("preferedSize", 80, 40, kCCBSizeTypeAbsolute)
      .tag(tag)
      .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutNode node(const std::string& member, float y, const std::string& className = "CCNode") {
  LayoutNode made(className);
  made.member(member, kCCBTargetTypeDocumentRoot).position(100, y);
  return made;
}

// Keeps the reported steps in order and answers nothing back, so the part changes step only when a
// test calls setProgress.
struct Taps : CCBPartsLossTimeDelegate {
  std::vector<int> steps;
  void tutorialButtonTapped(int step) override { steps.push_back(step); }
};

class LossTimeTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    LayoutBuilder layout;
    // Each timeline lasts a second, so one started by setProgress is still the running one when
    // running() asks for it straight afterwards.
    for (const char* timeline : { "showMypage", "showMypageMission", "showQuest", "MypageEpisodeArrow" }) {
      layout.sequence(timeline, 1.0f);
    }
    // The positions are the baselines for the offsets checked later: the mypage node at 100, the
    // quest node at 200, and the arrow at 50 and hidden until step 101 shows it.
    layout.root(LayoutNode("CCBPartsLossTime")
                    .child(button("ccbTapListener", 2, 160, 300))
                    .child(button("ccbHiddenBtn", 3, 160, 100))
                    .child(node("ccbMypageNode", 100))
                    .child(node("ccbMypageText_", 110, "CCSprite"))
                    .child(node("ccbQuestNode", 200))
                    .child(node("ccbStoryTabNode", 210))
                    .child(node("ccbMypageEpisodeAllow", 50).visible(false))
                    .child(node("ccbQuestBelovedNode_", 220))
                    .child(node("ccbMissionMask_", 230))
                    .child(node("ccbQuestTabNode_", 240))
                    .child(node("ccbQuestMissionNode_", 250)));
    const std::vector<unsigned char> bytes = layout.bytes();
    m_files.bundle().write("CCBPartsLossTime.ccbi", std::string(bytes.begin(), bytes.end()));
    CCUserDefault::sharedUserDefault()->setIntegerForKey(kKey, 0);
  }
  // Returns null when the layout gives no part, so callers assert before using it. The delegate is
  // set before the part joins the scene, which then keeps it alive.
  CCBPartsLossTime* show() {
    CCBPartsLossTime* part = CCBPartsLossTime::createFromCCB();
    if (!part) return nullptr;
    part->delegate = &m_taps;
    scene()->addChild(part);
    return part;
  }
  static int stored() { return CCUserDefault::sharedUserDefault()->getIntegerForKey(kKey, -1); }
  // The part carries its animation manager as its user object. An empty string covers both a
  // missing manager and no running timeline, and the latter is what the unknown step 7 expects.
  static std::string running(CCBPartsLossTime* part) {
    auto* manager = dynamic_cast<CCBAnimationManager*>(part->getUserObject());
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }

  testsupport::ScopedFileSandbox m_files;
  testsupport::TouchSimulator m_finger;
  Taps m_taps;
};

TEST_F(LossTimeTest, EachStepPlaysItsTimelineAndStepsOneToThreeAreStored) {
  // The screen shape comes from the machine running the test, so the expected positions below are
  // chosen per shape instead of being fixed.
  const bool tall = ScreenConst::isTallScreen();
  const struct {
    int step;
    const char* timeline;
    // This column depends on the order of the cases: 101 and 7 expect 3 because step 3 ran just
    // before them. Moving a case means working the column out again.
    int stored;
  } cases[] = { { 1, "showMypage", 1 }, { 2, "showMypageMission", 2 }, { 3, "showQuest", 3 },
                { 101, "MypageEpisodeArrow", 3 }, { 7, "", 3 } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    // A fresh part for each case keeps the shift made by one step from adding to the next; the
    // stored step is what carries over.
    CCBPartsLossTime* part = show();
    ASSERT_NE(nullptr, part);
    part->setProgress(c.step);
    EXPECT_EQ(c.step, part->getProgress());
    EXPECT_EQ(c.timeline, running(part));
    EXPECT_EQ(c.stored, stored()) << "step 101 and unknown steps leave the stored step";
    // In cocos2d-x the lower priority value gets a touch first, so the hidden button at +1 comes
    // before the listener at +2.
    EXPECT_EQ(Util::getPopupToucnPriority() + 2, part->getTapListener()->getTouchPriority());
    EXPECT_EQ(Util::getPopupToucnPriority() + 1, part->getHiddenButton()->getTouchPriority());
    // On a tall screen step 1 lowers the mypage node by 32 (100 to 68) and step 3 the quest node
    // by 35 (200 to 165). The arrow works the other way round: step 101 raises it by 32 (50 to 82)
    // on screens that are not tall.
    EXPECT_FLOAT_EQ(c.step == 1 && tall ? 68.0f : 100.0f, part->getMypageNode()->getPositionY());
    EXPECT_FLOAT_EQ(c.step == 3 && tall ? 165.0f : 200.0f, part->getQuestNode()->getPositionY());
    EXPECT_EQ(c.step == 101, part->getEpisodeArrow()->isVisible());
    EXPECT_FLOAT_EQ(c.step == 101 && !tall ? 82.0f : 50.0f, part->getEpisodeArrow()->getPositionY());
    EXPECT_EQ(c.step != 101, part->getTapListener()->isEnabled());
    part->removeFromParentAndCleanup(true);
  }
}

TEST_F(LossTimeTest, OnlyTheListenerReportsAndOnlyInStepsOneToThree) {
  CCBPartsLossTime* part = show();
  ASSERT_NE(nullptr, part);
  part->setProgress(1);
  // Two taps, one report: the listener sends step 1 and the hidden button adds nothing.
  m_finger.tap(part->getTapListener());
  m_finger.tap(part->getHiddenButton());
  EXPECT_EQ(std::vector<int>{ 1 }, m_taps.steps) << "the owner decides the next step";
  EXPECT_EQ(1, part->getProgress());

  part->setProgress(101);
  m_finger.tap(part->getTapListener());
  EXPECT_EQ(std::vector<int>{ 1 }, m_taps.steps);

  part->setProgress(3);
  // Enabling the listener by hand rules out a disabled button as the reason for the silence, which
  // leaves showArrowOnly as the cause.
  part->getTapListener()->setEnabled(true);
  part->showArrowOnly(3);
  m_finger.tap(part->getTapListener());
  EXPECT_EQ(std::vector<int>{ 1 }, m_taps.steps) << "the arrow only";

  part->setMypageTextSpriteVisible(false);
  EXPECT_FALSE(part->getMypageText()->isVisible());
}

}  // namespace
