// @file The raid quest scenery: its walk and dash timelines, footsteps, decorations, fever banner and boss arrival, and its rescue twin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBG.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBGDelegate.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestAnim.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRadeReverseQuestBG.h"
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

constexpr int kEvent = 31;
constexpr const char* kFootstep = "se_raid_main_tap.mp3";

struct Arrivals : CCBPartsRadeQuestBGDelegate {
  int count { 0 };
  void endRaidInEffect() override { ++count; }
};

class RaidQuestBGTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    engine::Random::getInstance()->reset();
    LayoutBuilder ground;
    ground.sequence("go", 0.3f).sequence("idle", 0.3f).root(LayoutNode("CCBPartsBasicAnim"));
    writeLayout("CCBPartsRaidGround", ground);
    // A decoration whose timeline plays from the start for 2 s, and one without timelines.
    LayoutBuilder moving;
    moving.sequence("move", 2.0f).autoPlay(0).root(LayoutNode("CCBPartsRaidQuestAnim"));
    writeLayout("CCBPartsRaidDecoMoving", moving);
    LayoutBuilder still;
    still.root(LayoutNode("CCBPartsRaidQuestAnim"));
    writeLayout("CCBPartsRaidDecoStill", still);
    writeScenery("CCBPartsRadeQuestBG31", { "CCBPartsRaidDecoMoving", "CCBPartsRaidDecoStill" });
    writeScenery("CCBPartsRadeQuestBG32", {});
    writeScenery("CCBPartsRadeReverseQuestBG31", {});
    // The fever parts: a banner whose child 10 holds the labels 1 to 3.
    LayoutNode labels("CCNode");
    labels.tag(10);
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
      layout.sequence("in", 0.5f).root(LayoutNode("CCBPartsBasicAnim").child(holder));
      writeLayout(bossIn, layout);
    }
    for (const char* silhouette : { "CCBPartsRaidBossbrack7", "CCBPartsRescueBossbrack7_2" }) {
      LayoutBuilder layout;
      layout.root(LayoutNode("CCBPartsRaidBossAction"));
      writeLayout(silhouette, layout);
    }
  }
  void writeScenery(const std::string& name, const std::vector<std::string>& decorations) {
    LayoutNode root("CCBPartsRadeQuestBG");
    root.contentSize(320, 300)
        .child(testsupport::documentSubFile("ccbGround", "CCBPartsRaidGround.ccb"))
        .child(memberNode("CCNode", "ccbNodeFeverEffect", 160, 200))
        .child(memberNode("CCNode", "ccbNodeRaidIn", 160, 150));
    for (size_t i = 0; i < decorations.size(); ++i) {
      root.child(testsupport::documentSubFile("ccbPartsRaidQuestAnim" + std::to_string(i + 1) + "_",
                                              decorations[i] + ".ccb"));
    }
    LayoutBuilder layout;
    layout.sequence("idle", 0.5f).sequence("onestep", 0.3f).sequence("Dash", 0.2f).root(root);
    writeLayout(name, layout);
  }
  CCBPartsRadeQuestBG* scenery(int eventId = kEvent) {
    CCBPartsRadeQuestBG* part = CCBPartsRadeQuestBG::createFromCCB(eventId);
    if (!part) return nullptr;
    part->setDelegate(&m_arrivals);
    scene()->addChild(part);
    testsupport::advanceFrames(1);
    clearEffects();
    return part;
  }
  static std::string timeline(CCBPartsRadeQuestBG* part) {
    const char* name = part->getUserObject() ? nullptr : nullptr;
    (void)name;
    return lastScenery;
  }
  size_t footsteps(const char* sound = kFootstep) const {
    size_t count = 0;
    for (const std::string& name : effects()) count += name == sound;
    return count;
  }

  static std::string lastScenery;
  Arrivals m_arrivals;
};

std::string RaidQuestBGTest::lastScenery;

}  // namespace
}  // namespace raidtest
