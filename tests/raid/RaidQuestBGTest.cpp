// @file The raid quest scenery: its walk and dash timelines, footsteps, decorations, fever banner and boss arrival, and its rescue twin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAction.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBG.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBGDelegate.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestAnim.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRadeReverseQuestBG.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"

namespace raidtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Plays the raid scenery and its rescue twin on small layouts written by SetUp, whose timeline
// lengths set the times the tests wait for. A test gets a scenery by event id, starts a step,
// dash, fever or boss arrival, advances frames, and then looks at the running timelines, the
// recorded sounds and the child nodes. Event 31 has two decorations, event 32 has none. The boss
// arrival reports through a delegate that counts its calls. A changed length in a layout shifts
// the checks that depend on it.
constexpr int kEvent = 31;
constexpr const char* kFootstep = "se_raid_main_tap.mp3";

// Counts the calls instead of setting a flag, so a second report of the same arrival would show.
struct Arrivals : CCBPartsRadeQuestBGDelegate {
  int count { 0 };
  void endRaidInEffect() override { ++count; }
};

class RaidQuestBGTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    // Random is a shared instance; the reset drops picks that an earlier test scripted and did not
    // use up.
    engine::Random::getInstance()->reset();
    LayoutBuilder ground;
    // "go" is as long as the scenery's "onestep" (0.3 s), so ground and scenery finish a step
    // together.
    ground.sequence("go", 0.3f).sequence("idle", 0.3f).root(LayoutNode("CCBPartsBasicAnim"));
    writeLayout("CCBPartsRaidGround", ground);
    // A decoration whose timeline plays from the start for 2 s, and one without timelines.
    LayoutBuilder moving;
    moving.sequence("move", 2.0f).autoPlay(0).root(LayoutNode("CCBPartsRaidQuestAnim"));
    writeLayout("CCBPartsRaidDecoMoving", moving);
    LayoutBuilder still;
    still.root(LayoutNode("CCBPartsRaidQuestAnim"));
    writeLayout("CCBPartsRaidDecoStill", still);
    // The order counts: the moving decoration becomes index 0 and the still one index 1, which the
    // scripted random picks rely on.
    writeScenery("CCBPartsRadeQuestBG31", { "CCBPartsRaidDecoMoving", "CCBPartsRaidDecoStill" });
    writeScenery("CCBPartsRadeQuestBG32", {});
    writeScenery("CCBPartsRadeReverseQuestBG31", {});
    // The fever parts: a banner whose child 10 holds the labels 1 to 3.
    LayoutNode labels("CCNode");
    labels.tag(10);
    // The tags 1 to 3 are how the tests find the labels again; the labels start empty, so any text
    // in them was written by the scenery.
    for (int tag = 1; tag <= 3; ++tag) labels.child(popupstest::layouts::label("", 0, 10.0f * tag).tag(tag));
    for (const char* banner : { "CCBPartsRaidQuestMojiKaishingekiUI", "CCBPartsRaidReverseQuestMojiKaishingekiUI" }) {
      LayoutBuilder layout;
      layout.root(LayoutNode("CCBPartsBasicAnim").child(labels));
      writeLayout(banner, layout);
    }
    for (const char* effect : { "CCBPartsRadeQuestKaishingekiEF", "CCBPartsRadeReverseQuestKaishingekiEF" }) {
      LayoutBuilder layout;
      layout.sequence("loop", 1.0f).root(LayoutNode("CCBPartsBasicAnim"));
      writeLayout(effect, layout);
    }
    // The boss's arrival: its child 1 holds the silhouette's place, child 10.
    for (const char* bossIn : { "CCBPartsRadeQuestBossIn", "CCBPartsRadeReverseQuestBossIn" }) {
      LayoutNode holder("CCNode");
      holder.tag(1).child(LayoutNode("CCNode").tag(10));
      LayoutBuilder layout;
      // The tests check for the end of the arrival shortly before and after these 0.5 s.
      layout.sequence("in", 0.5f).root(LayoutNode("CCBPartsBasicAnim").child(holder));
      writeLayout(bossIn, layout);
    }
    // One silhouette for each kind of scenery: boss 7 for the plain one, and boss 7 with a second
    // argument of 2 for the rescue twin.
    for (const char* silhouette : { "CCBPartsRaidBossbrack7", "CCBPartsRescueBossbrack7_2" }) {
      LayoutBuilder layout;
      layout.root(LayoutNode("CCBPartsRaidBossAction"));
      writeLayout(silhouette, layout);
    }
  }
  // Writes a scenery layout with the ground, the two effect nodes and the given decorations. The
  // nodes are bound by member name, so these strings have to match the names the scenery class
  // looks up.
  void writeScenery(const std::string& name, const std::vector<std::string>& decorations) {
    LayoutNode root("CCBPartsRadeQuestBG");
    root.contentSize(320, 300)
        .child(testsupport::documentSubFile("ccbGround", "CCBPartsRaidGround.ccb"))
        .child(memberNode("CCNode", "ccbNodeFeverEffect", 160, 200))
        .child(memberNode("CCNode", "ccbNodeRaidIn", 160, 150));
    for (size_t i = 0; i < decorations.size(); ++i) {
      // Member names count from 1 while the vector counts from 0: the first decoration is bound as
      // ccbPartsRaidQuestAnim1_.
      root.child(testsupport::documentSubFile("ccbPartsRaidQuestAnim" + std::to_string(i + 1) + "_",
                                              decorations[i] + ".ccb"));
    }
    LayoutBuilder layout;
    layout.sequence("idle", 0.5f).sequence("onestep", 0.3f).sequence("Dash", 0.3f).root(root);
    writeLayout(name, layout);
  }
  // Gives a scenery that has entered the scene, or nullptr if it could not be created, which the
  // tests assert before using it.
  CCBPartsRadeQuestBG* scenery(int eventId = kEvent) {
    CCBPartsRadeQuestBG* part = CCBPartsRadeQuestBG::createFromCCB(eventId);
    if (!part) return nullptr;
    part->setDelegate(&m_arrivals);
    scene()->addChild(part);
    testsupport::advanceFrames(1);
    // Drops sounds recorded during entry, so that footsteps() starts from zero.
    clearEffects();
    return part;
  }
  // Gives "" when no timeline runs, since a std::string must not be built from a null pointer. The
  // dash test uses this to see that the dash has come to rest.
  static std::string timeline(CCBPartsRadeQuestBG* part) {
    const char* name = part->getAnimationManager()->getRunningSequenceName();
    return name ? name : "";
  }
  static std::string groundTimeline(CCBPartsRadeQuestBG* part) {
    // The ground is a layout of its own inside the scenery, with its own animation manager, which
    // is kept as the node's user object. The cast gives null if there is none.
    auto* manager = dynamic_cast<CCBAnimationManager*>(part->getGround()->getUserObject());
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }
  size_t footsteps(const char* sound = kFootstep) const {
    size_t count = 0;
    // The comparison is by text and adds 1 or 0 for each recorded effect.
    for (const std::string& name : effects()) count += name == sound;
    return count;
  }

  Arrivals m_arrivals;
};

TEST_F(RaidQuestBGTest, AStepWalksTheGroundAndReturnsToIdleAtTheEnd) {
  CCBPartsRadeQuestBG* part = scenery();
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(kEvent, part->getEventId());
  EXPECT_EQ("idle", groundTimeline(part)) << "on entry";
  part->playAnimation(CCBPartsRadeQuestBG::eANIME_TYPE_ONESTEP, 0);
  EXPECT_EQ("onestep", timeline(part));
  EXPECT_EQ("go", groundTimeline(part));
  // Just past the 0.3 s of "onestep" and "go", so both have ended and the return to idle has taken
  // place.
  testsupport::advanceSeconds(0.35f);
  EXPECT_EQ(CCBPartsRadeQuestBG::eANIME_TYPE_IDLE, part->getAnimeType());
  EXPECT_EQ("idle", timeline(part));
  EXPECT_EQ("idle", groundTimeline(part));
}

TEST_F(RaidQuestBGTest, TheFootstepFollowsAQuarterSecondAfterTheStep) {
  CCBPartsRadeQuestBG* part = scenery();
  ASSERT_NE(nullptr, part);
  part->playGoAnime();
  // A quarter second is 15 frames at 60 per second. 13 frames fall short of it, and the 4 that
  // follow bring the total to 17.
  testsupport::advanceFrames(13);
  EXPECT_EQ(0u, footsteps());
  testsupport::advanceFrames(4);
  EXPECT_EQ(1u, footsteps());
  // A new step cancels a pending footstep: two quick steps sound once.
  part->playGoAnime();
  testsupport::advanceFrames(5);
  // The step before is only 5 frames old, so its footstep has not sounded yet and is replaced. The
  // total therefore rises from 1 to 2, not to 3.
  part->playGoAnime();
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(2u, footsteps());
  EXPECT_EQ(1u, m_sound->audio().named("stopEffect").size()) << "the second footstep stops the first";
  // Going idle drops the pending one.
  part->playAnimation(CCBPartsRadeQuestBG::eANIME_TYPE_ONESTEP, 0);
  // Idle comes in the same frame as the step, well before the footstep is due, so the count stays
  // at 2.
  part->playAnimation(CCBPartsRadeQuestBG::eANIME_TYPE_IDLE, 0);
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(2u, footsteps());
}

TEST_F(RaidQuestBGTest, ADashRepeatsUpToItsLimitAndThenStays) {
  CCBPartsRadeQuestBG* part = scenery();
  ASSERT_NE(nullptr, part);
  // The limit counts repeats, not dashes. With 2, dashes start at 0, 0.3 and 0.6 s, the counter
  // goes 0, 1, 2, and the third dash ends at 0.9 s without a successor.
  part->playAnimation(CCBPartsRadeQuestBG::eANIME_TYPE_DASH, 2);
  EXPECT_EQ("Dash", timeline(part));
  EXPECT_EQ(2, part->getDashLimit());
  testsupport::advanceSeconds(0.35f);
  EXPECT_EQ(1, part->getDashCount());
  EXPECT_EQ("Dash", timeline(part));
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(2, part->getDashCount());
  // Now at 1.0 s: the last dash is over and no timeline runs, yet the type is still DASH because
  // nothing asked for idle.
  testsupport::advanceSeconds(0.35f);
  EXPECT_EQ("", timeline(part)) << "at its limit the dash stays";
  EXPECT_EQ(CCBPartsRadeQuestBG::eANIME_TYPE_DASH, part->getAnimeType());
  // Leaves time for the last footstep, which follows a quarter second after the third dash began.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(3u, footsteps()) << "one step per dash";

  // Asked again at the limit: one more dash, and the counter starts over with the new limit.
  part->playAnimation(CCBPartsRadeQuestBG::eANIME_TYPE_DASH, 1);
  EXPECT_EQ("Dash", timeline(part));
  EXPECT_EQ(0, part->getDashCount());
  EXPECT_EQ(1, part->getDashLimit());
  testsupport::advanceSeconds(0.35f);
  EXPECT_EQ(1, part->getDashCount());
  // With a limit of 1 there are two dashes, ending at 0.3 and 0.6 s; at 0.85 s the scenery is at
  // rest again.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ("", timeline(part));
}

TEST_F(RaidQuestBGTest, APickedDecorationShowsOnlyWhileItPlaysATimeline) {
  CCBPartsRadeQuestBG* part = scenery();
  ASSERT_NE(nullptr, part);
  ASSERT_EQ(2, part->getDecorationCount());
  CCBPartsRaidQuestAnim* moving = part->getDecoration(0);
  CCBPartsRaidQuestAnim* still = part->getDecoration(1);
  // Both are hidden first, so that a decoration seen later was shown by a step and not by its
  // layout.
  moving->setVisible(false);
  still->setVisible(false);
  // The first step picks index 1, the still decoration, which logs an assertion line and stays
  // hidden. The second picks index 0, whose timeline has been running since it was loaded.
  engine::Random::getInstance()->script({ 1, 0 });
  part->playGoAnime();
  EXPECT_FALSE(still->isVisible());
  EXPECT_EQ(1u, logLines("Assert failed: 該当パーツにタイムラインが設定されていません。showRand = 1"));
  part->playGoAnime();
  EXPECT_TRUE(moving->isVisible()) << "its timeline runs";
  // Longer than the whole 2 s timeline, so it has ended no matter how much of it had already
  // played.
  testsupport::advanceSeconds(2.1f);
  EXPECT_FALSE(moving->isVisible()) << "hidden when its timeline ends";
  // The same decoration is picked again, but a step does not restart its timeline, so it stays
  // hidden.
  engine::Random::getInstance()->script({ 0 });
  part->playGoAnime();
  EXPECT_FALSE(moving->isVisible()) << "no timeline running now";
}

TEST_F(RaidQuestBGTest, WithoutDecorationsStepsOnlyWalk) {
  CCBPartsRadeQuestBG* part = scenery(32);
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(0, part->getDecorationCount());
  part->playAnimation(CCBPartsRadeQuestBG::eANIME_TYPE_ONESTEP, 0);
  // Past the quarter second for the footstep. With no decoration there is nothing to pick, so no
  // assertion line may appear either.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1u, footsteps());
  EXPECT_EQ(0u, logLines("Assert failed"));
}

TEST_F(RaidQuestBGTest, AMissingLayoutGivesNoScenery) {
  // SetUp writes no layout for event 99, neither for the plain scenery nor for the twin.
  EXPECT_EQ(nullptr, CCBPartsRadeQuestBG::createFromCCB(99));
  EXPECT_EQ(nullptr, CCBPartsRadeReverseQuestBG::createFromCCB(99));
}

TEST_F(RaidQuestBGTest, TheFeverBannerWritesTheRateOnAllThreeLabels) {
  CCBPartsRadeQuestBG* part = scenery();
  ASSERT_NE(nullptr, part);
  part->startFeverEffect(1.2f);
  // The second start with another rate changes nothing: the node still holds one effect and one
  // banner, and the labels below keep 1.2.
  part->startFeverEffect(1.5f);
  ASSERT_NE(nullptr, part->getFeverEffect());
  ASSERT_NE(nullptr, part->getFeverBanner());
  EXPECT_EQ(2u, part->getFeverNode()->getChildrenCount()) << "each once";
  EXPECT_FLOAT_EQ(-10.0f, part->getFeverBanner()->getPositionX());
  CCNode* labels = part->getFeverBanner()->getChildByTag(10);
  for (int tag = 1; tag <= 3; ++tag) {
    EXPECT_EQ("討伐貢献pt1.2倍!レイドボスを倒そう!",
              std::string(dynamic_cast<CCLabelTTF*>(labels->getChildByTag(tag))->getString()));
  }
  // Ending the fever takes both the effect and the banner off the node.
  part->endFeverEffect();
  EXPECT_EQ(0u, part->getFeverNode()->getChildrenCount());
}

TEST_F(RaidQuestBGTest, TheBossArrivalHoldsTheSilhouetteAndReportsItsEndOnce) {
  CCBPartsRadeQuestBG* part = scenery();
  ASSERT_NE(nullptr, part);
  part->startRaidInEffect(7);
  // A repeated start while the arrival is there must not add a second one, nor a second silhouette
  // to its slot.
  part->startRaidInEffect(7);
  ASSERT_NE(nullptr, part->getBossIn());
  EXPECT_EQ(1u, part->getRaidInNode()->getChildrenCount());
  EXPECT_EQ(10, part->getBossIn()->getTag());
  // This tag 10 is the slot inside the holder with tag 1. It is not the tag 10 of the arrival
  // itself, which was checked just above.
  CCNode* slot = part->getBossIn()->getChildByTag(1)->getChildByTag(10);
  ASSERT_EQ(1u, slot->getChildrenCount());
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsRaidBossAction*>(static_cast<CCNode*>(slot->getChildren()->objectAtIndex(0))));
  // 0.4 s is still inside the 0.5 s "in" timeline; the next 0.2 s pass its end.
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(0, m_arrivals.count);
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(1, m_arrivals.count);
  // Plays the timeline to its end again to show that the report is tied to the arrival and not to
  // each end of "in".
  part->getBossIn()->playAnimation("in");
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1, m_arrivals.count) << "once";
}

TEST_F(RaidQuestBGTest, TheRescueTwinHasItsOwnFootstepFeverTextAndSilhouette) {
  CCBPartsRadeReverseQuestBG* part = CCBPartsRadeReverseQuestBG::createFromCCB(kEvent);
  ASSERT_NE(nullptr, part);
  part->setDelegate(&m_arrivals);
  scene()->addChild(part);
  part->playGoAnime();
  testsupport::advanceSeconds(0.3f);
  // Both sounds are counted: the twin plays its own, and the plain scenery's must not sound as
  // well.
  EXPECT_EQ(1u, footsteps("se_rescue_main_tap.mp3"));
  EXPECT_EQ(0u, footsteps());
  EXPECT_EQ(0, part->getDecorationCount());
  part->startFeverEffect(1.2f);
  ASSERT_NE(nullptr, part->getFeverBanner());
  CCNode* labels = part->getFeverBanner()->getChildByTag(10);
  EXPECT_EQ("お助け貢献pt1.2倍!", std::string(dynamic_cast<CCLabelTTF*>(labels->getChildByTag(2))->getString()));
  // The second argument goes into the choice of silhouette, here the layout ending in 7_2. One
  // child in the slot shows that it was found.
  part->startRaidInEffect(7, 2);
  ASSERT_NE(nullptr, part->getBossIn());
  EXPECT_EQ(1u, part->getBossIn()->getChildByTag(1)->getChildByTag(10)->getChildrenCount());
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(1, m_arrivals.count);
}

}  // namespace
}  // namespace raidtest
