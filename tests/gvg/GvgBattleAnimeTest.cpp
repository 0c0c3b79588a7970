// @file The guild-battle attack playback (16008) through fixture layouts on the manual clock: the optional overlay, skip in the opening, leaving once, and the double-up check flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleBG.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleAnimeZv.h"
#include "Classes/ccb/scene/gvg/GvgFeature.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/common/MConfig.h"
#include "data/master/voice/MVoice.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/support/FrameStepper.h"

namespace gvgtest {
namespace {

using pvpfieldtest::member;
using pvpfieldtest::Timeline;
using testsupport::LayoutNode;

// Steps the attack replay by hand through layouts the fixture writes and checks which timeline
// runs and when the scene is left. SetUp creates the tables, writes the layouts and stores the
// attack answer in the shared GvgManager, so all of it is in place before run() starts the scene.
// A test then fetches the scene with playing(), stops if it is null, and moves the clock a little
// before it reads a timeline. Leaving is judged twice, by hasLeft() and by the number of changes
// to scene 16001.
constexpr float kStep = 0.2f;
// Set on the overlay's root in writeLayouts, so a test can find the overlay among the scene's
// direct children.
constexpr int kOverlayTag = 4343;

// Each timeline lasts kStep, so a test that has advanced 0.05 s is still a quarter of the way into
// the first one.
std::vector<Timeline> sceneTimelines() {
  std::vector<Timeline> timelines;
  for (const char* name : { "opening", "chara_seiretu", "chara_start", "SkillAttackCard", "SkillAttackCutin", "WIN", "LOSE",
                            "P_Limitbreak_bonus", "P_ETC_bonus", "P_Shisetsu_bonus", "Linkage_bonus", "BackMember_bonus",
                            "P_minivoth_bonus", "E_Limitbreak_bonus", "E_ETC_bonus", "E_Shisetsu_bonus", "E_Linkage_bonus",
                            "E_BackMember_bonus", "E_minivoth_bonus" }) {
    timelines.push_back({ name, kStep });
  }
  return timelines;
}

class GvgBattleAnimeTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MVoice>::get());
    createTable(Data::MasterRowLayout<MConfig>::get());
    writeThumbLayouts();
    writeLayouts();
    storeAttack();
  }

  void writeLayouts() const {
    std::vector<Timeline> background;
    // The names come from the part's own timelineFor, so the fixture follows its naming for the
    // numbers 0 to 5.
    for (int number = 0; number <= 5; ++number) background.push_back({ CCBPartsPvpBattleBG::timelineFor(number), 0.1f });
    writeTimelineLayout(CCBPartsPvpBattleBG::kLayout,
                        LayoutNode(CCBPartsPvpBattleBG::kLayout).child(member("CCSprite", "ccbNodeBG_")), background);
    writeTimelineLayout("CCBLogoWin", LayoutNode("CCNode"), { { "start", 0.1f } });
    writeTimelineLayout("CCBLogoLose", LayoutNode("CCNode"), { { "Start", 0.1f } });
    // Writing this layout does not bring the overlay in by itself: the first test finds none until
    // writeDownloaded has stored the .ccbi file.
    writeTimelineLayout(CCBSceneGvgBattleAnimeZv::kOverlay, LayoutNode("CCNode").tag(kOverlayTag), {});
    LayoutNode root(CCBSceneGvgBattleAnimeZv::kLayout);
    root.child(testsupport::documentSubFile("ccNodeBG_", "CCBPartsPvpBattleBG.ccb"));
    for (int slot = 1; slot <= 5; ++slot) {
      root.child(testsupport::documentSubFile("chara0" + std::to_string(slot) + "_", "CCBPartsPvpThumb.ccb"));
      root.child(testsupport::documentSubFile("enemyChara0" + std::to_string(slot) + "_", "CCBPartsPvpThumb.ccb"));
    }
    root.child(testsupport::documentSubFile("ccNodeWin_", "CCBLogoWin.ccb"))
        .child(testsupport::documentSubFile("ccNodeLose_", "CCBLogoLose.ccb"))
        .child(member("CCNode", "ccbNodeSuperCooperation_"))
        .child(member("CCNode", "ccbNodeMinivothBonus_"));
    // The callback sits at 0.1 s, half of kStep, so it falls inside a timeline and not on its end.
    writeTimelineLayout(CCBSceneGvgBattleAnimeZv::kLayout, root, sceneTimelines(), { { 2, { 0.1f, "voiceHajime:" } } });
  }
  // An attack on a one-card opponent without turns: the opening, then the result.
  static void storeAttack() {
    Work::APIGvgBattleParam answer;
    Work::GvgBattleCard own;
    own.uci = "u1";
    own.ci = 1001;
    own.dn = 1;
    answer.gs.ud.mcl.push_back(own);
    // The copy keeps ci 1001 and dn 1; only uci and e tell the two cards apart.
    Work::GvgBattleCard enemy = own;
    enemy.uci = "e1";
    enemy.e = true;
    answer.gs.tud.mcl.push_back(enemy);
    answer.gs.tui = 9;
    answer.gs.w = true;
    answer.gh.ah.eun = "対戦相手";
    GvgManager::sharedManager()->setApiGvgBattleParam(answer);
  }
  static void run() { GvgSceneTest::run(16008); }
  static CCBSceneGvgBattleAnimeZv* playing() { return GvgSceneTest::playing<CCBSceneGvgBattleAnimeZv>(); }
  // A null name becomes an empty string, because a std::string must not be built from a null
  // pointer.
  static std::string runningTimeline(CCBSceneBattleAnimeBase* scene) {
    const char* name = scene->getAnimationManager()->getRunningSequenceName();
    return name ? name : "";
  }
};

TEST_F(GvgBattleAnimeTest, TheOverlayComesOnlyWhenItsLayoutWasDownloaded) {
  run();
  auto* scene = playing();
  ASSERT_NE(nullptr, scene);
  advance(0.05f);
  EXPECT_EQ(nullptr, scene->getOverlay());
  EXPECT_EQ(nullptr, scene->getChildByTag(kOverlayTag));
  EXPECT_EQ("opening", runningTimeline(scene)) << "the replay plays without it";
  EXPECT_TRUE(GvgManager::sharedManager()->isReturnedFromAttack()) << "the double-up check is due";

  writeDownloaded("CCBPartsGvgBattleEF.ccbi");
  run();
  // The second run() started another scene, so the pointer from the first run must be replaced
  // before it is used.
  scene = playing();
  ASSERT_NE(nullptr, scene);
  advance(0.05f);
  EXPECT_NE(nullptr, scene->getChildByTag(kOverlayTag));
}

// Skip works in two stages: the first press jumps to chara_start and stays, the second leaves. The
// third press must add nothing, so the count of changes to 16001 stays at one.
TEST_F(GvgBattleAnimeTest, SkipJumpsToTheLastOpeningTimelineThenLeavesOnce) {
  run();
  auto* scene = playing();
  ASSERT_NE(nullptr, scene);
  advance(0.05f);
  ASSERT_EQ("opening", runningTimeline(scene));
  scene->skipButtonClicked();
  EXPECT_EQ("chara_start", runningTimeline(scene));
  EXPECT_FALSE(scene->hasLeft());
  scene->skipButtonClicked();
  EXPECT_TRUE(scene->hasLeft());
  scene->skipButtonClicked();
  testsupport::advanceFrames(3);
  EXPECT_EQ(1u, changesTo(16001));
}

TEST_F(GvgBattleAnimeTest, SkipWhileTheLastOpeningTimelinePlaysLeavesAtOnce) {
  run();
  auto* scene = playing();
  ASSERT_NE(nullptr, scene);
  // The 200-frame limit ends the loop if chara_start never comes; the assertion after it then
  // fails and shows the timeline that was running.
  for (int frame = 0; frame < 200 && runningTimeline(scene) != "chara_start"; ++frame) testsupport::advanceFrames(1);
  ASSERT_EQ("chara_start", runningTimeline(scene));
  // No later opening timeline is left to jump to, so a single press leaves here, where the
  // previous test needed two.
  scene->skipButtonClicked();
  EXPECT_TRUE(scene->hasLeft());
  testsupport::advanceFrames(3);
  EXPECT_EQ(1u, changesTo(16001));
}

}  // namespace
}  // namespace gvgtest
