// @file The quest avatar on its development layout: timeline chaining, reports, cancel marks and effect replays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/quest/CCBPartsQuestAvatar.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarActionCtrl.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ManualClock.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/QuestDevLayouts.h"

namespace {

using Avatar = CCBPartsQuestAvatar;

// Finished timelines and cancel marks go into one list, the timelines as their id in decimal. A
// single comparison can thus check the order between the two kinds.
struct Owner : CCBPartsQuestAvatarDelegate {
  std::vector<std::string> calls;
  void onQuestAvatarAnimationCompleted(Avatar::AnimId id) override { calls.push_back(std::to_string(id)); }
  void onCmdCancelInput() override { calls.push_back("input"); }
  void onCmdCancelPoint() override { calls.push_back("point"); }
};

// One timeline is 0.2 s; a little more lets exactly one end.
constexpr float kRound = 0.21f;

// Every test starts with a freshly loaded avatar in its standby timeline and with an owner
// attached. Time moves only in steps of one round, so each step is meant to end one timeline.
class QuestAvatarTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    std::string failed;
    // The layouts must be written before the avatar is created from them. A failed write ends the
    // set-up here with the failing name.
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    m_avatar = Avatar::createFromCCB("Avatar");
    ASSERT_NE(nullptr, m_avatar);
    m_avatar->setDelegate(&m_owner);
    scene()->addChild(m_avatar);
  }
  // Null when no timeline is running, which is how the tests recognise that nothing followed.
  const char* running() const { return m_avatar->getAnimationManager()->getRunningSequenceName(); }
  // The effect is found by its tag below the avatar node. Null stands for a missing child as well
  // as for one of another class, so tests check it first.
  CCBPartsQuestAvatarActionCtrl* effect() const {
    return dynamic_cast<CCBPartsQuestAvatarActionCtrl*>(
        m_avatar->getAvatarNode()->getChildByTag(devlayouts::kAvatarEffectTag));
  }
  // Needs a controller that has found its action; the tests check getAction() before they come
  // here.
  static const char* effectRunning(CCBPartsQuestAvatarActionCtrl* ctrl) {
    return ctrl->getAction()->getAnimationManager()->getRunningSequenceName();
  }

  testsupport::ManualClock m_clock;
  Owner m_owner;
  Avatar* m_avatar { nullptr };
};

TEST(QuestAvatarNames, EveryIdHasItsTimelineAndItsFollower) {
  struct Case {
    int id;
    const char* name;
    int next;
  };
  const Case cases[] = {
    { 0, "standby", 0 },         { 1, "attack01", 0 },       { 2, "attack02", 0 },
    { 3, "short_attack02", 0 },  { 4, "attack03", 0 },       { 5, "short_attack03", 0 },
    { 6, "fatigue_in", 7 },      { 7, "fatigue_loop", 7 },   { 8, "fatigue_out", 0 },
    { 9, "happy_in", 10 },       { 10, "happy_loop", 10 },   { 11, "chance_in", 12 },
    { 12, "chance_loop", 12 },   { 13, "chance_attack", 12 }, { 14, "@all_visible_off", -1 },
    { 15, "In", 0 },             { -1, "<none>", 0 },        { 16, "<none>", 0 },
  };
  for (const Case& c : cases) {
    const auto id = static_cast<Avatar::AnimId>(c.id);
    EXPECT_STREQ(c.name, Avatar::getAnimName(id)) << c.id;
    EXPECT_EQ(c.next, Avatar::nextAnimation(id)) << c.id;
  }
}

TEST_F(QuestAvatarTest, TheLayoutLoadsWithItsNodesAndStandsBy) {
  EXPECT_EQ(0u, bindingErrors());
  EXPECT_NE(nullptr, m_avatar->getCameraNode());
  EXPECT_NE(nullptr, m_avatar->getEnemyNode());
  EXPECT_NE(nullptr, m_avatar->getEnemyFookNode());
  ASSERT_NE(nullptr, effect());
  EXPECT_NE(nullptr, effect()->getAction()) << "the controller found its action";
  EXPECT_STREQ("standby", running());
  testsupport::advanceSeconds(kRound);
  // Standby reports its end like any other timeline and then follows itself, so one round gives
  // one "0" and it is running again.
  EXPECT_EQ(std::vector<std::string>{ "0" }, m_owner.calls);
  EXPECT_STREQ("standby", running());
}

TEST_F(QuestAvatarTest, InTimelinesChainToTheirLoopsWhichReportEachRound) {
  struct Case {
    Avatar::AnimId played;
    const char* loop;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
    { Avatar::kAnimFatigueIn, "fatigue_loop", { "6", "7", "7" } },
    { Avatar::kAnimHappyIn, "happy_loop", { "9", "10", "10" } },
    { Avatar::kAnimChanceIn, "chance_loop", { "11", "12", "12" } },
    { Avatar::kAnimChanceAttack, "chance_loop", { "13", "12", "12" } },
    { Avatar::kAnimFatigueOut, "standby", { "8", "0", "0" } },
  };
  for (const Case& c : cases) {
    m_avatar->playAnimation(c.played, 0);
    // The loop from the previous case is still running at this point. Clearing after the new
    // timeline starts keeps its reports out of this case.
    m_owner.calls.clear();
    // Three rounds make 0.63 s, enough for three timelines of 0.2 s but short of the 0.8 s a
    // fourth would need. Fatigue in therefore gives "6" once and its loop "7" twice.
    for (int round = 0; round < 3; ++round) testsupport::advanceSeconds(kRound);
    EXPECT_EQ(c.reports, m_owner.calls) << c.played;
    EXPECT_STREQ(c.loop, running()) << c.played;
  }
}

// Hiding everything is the one timeline that ends without a report and without a follower. A name
// that isn't in the table is reported as -1, and since the follower of -1 is 0, the avatar goes
// back to standby.
TEST_F(QuestAvatarTest, HidingEverythingReportsNothingAndAnUnknownNameStandsBy) {
  m_avatar->playAnimation(Avatar::kAnimAllVisibleOff, 0);
  m_owner.calls.clear();
  testsupport::advanceSeconds(kRound);
  EXPECT_TRUE(m_owner.calls.empty());
  EXPECT_EQ(nullptr, running()) << "nothing follows";

  m_avatar->completedAnimationSequenceNamed("no_such_timeline");
  EXPECT_EQ(std::vector<std::string>{ "-1" }, m_owner.calls);
  EXPECT_STREQ("standby", running());
}

TEST_F(QuestAvatarTest, AnAttackReachesItsCancelMarksBeforeItEnds) {
  m_avatar->playAnimation(Avatar::kAnimAttack02, 0);
  m_owner.calls.clear();
  testsupport::advanceSeconds(kRound);
  // Both marks lie inside the timeline, so they arrive before the report of its end, input first
  // and point second.
  EXPECT_EQ((std::vector<std::string>{ "input", "point", "2" }), m_owner.calls);
  m_avatar->setDelegate(nullptr);
  m_avatar->playAnimation(Avatar::kAnimAttack02, 0);
  testsupport::advanceSeconds(kRound);
  // The list was not cleared, so a size still at 3 shows that the second attack added nothing.
  EXPECT_EQ(3u, m_owner.calls.size()) << "without an owner the marks go nowhere";
}

TEST_F(QuestAvatarTest, TheEffectReplaysOnlyWhenItGoesFromHiddenToShown) {
  CCBPartsQuestAvatarActionCtrl* ctrl = effect();
  ASSERT_NE(nullptr, ctrl);
  ASSERT_NE(nullptr, ctrl->getAction());
  // The effect plays once by itself when loaded. It has to finish first, or a running effect later
  // could not be told from a replay.
  testsupport::advanceSeconds(kRound);
  EXPECT_FALSE(ctrl->isVisible());
  EXPECT_EQ(nullptr, effectRunning(ctrl)) << "the auto-play effect has ended";

  // An attack hides everything, then its visibility key shows the effect: one replay.
  m_avatar->playAnimation(Avatar::kAnimAttack01, 0);
  // No time has passed since the attack was started, so the effect must be shown and replaying at
  // once.
  EXPECT_TRUE(ctrl->isVisible());
  EXPECT_STREQ("effect", effectRunning(ctrl));
  testsupport::advanceSeconds(kRound);
  EXPECT_EQ(nullptr, effectRunning(ctrl));

  // With the avatar's timelines at rest, only the node's own visibility changes count.
  m_avatar->playAnimation(Avatar::kAnimAllVisibleOff, 0);
  testsupport::advanceSeconds(kRound);
  EXPECT_FALSE(ctrl->isVisible());
  ctrl->setVisible(true);
  EXPECT_STREQ("effect", effectRunning(ctrl));
  testsupport::advanceSeconds(kRound);
  // The node is already visible, so this is not a change from hidden to shown and must not start
  // the effect again.
  ctrl->setVisible(true);
  EXPECT_EQ(nullptr, effectRunning(ctrl)) << "shown twice in a row: no second replay";
}

}  // namespace
