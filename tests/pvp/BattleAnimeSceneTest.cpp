// @file Scenes 6008 and 15005 through fixture layouts with timed timelines, on the manual clock,
// with the sound recorder: music and backgrounds by battle type, skip, leaving once, and the
// speed-up switch; and scene 6008 on the development layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleBG.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpSeasonSpeedUp.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpReplayAndBattle.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainer.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpResult.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpBattleAnimeZv.h"
#include "Classes/ccb/scene/pvp/CCBSceneWishBattleAnimeZv.h"
#include "Classes/ccb/scene/pvp/PvpFeature.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardBattleSkillEffectAnimation.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/common/MConfig.h"
#include "data/master/voice/MVoice.h"
#include "engine/actions/CCScheduler.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/pvp/PvpFieldTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/PvpBattleDevLayouts.h"

namespace pvpfieldtest {
namespace {

using testsupport::LayoutNode;
using Rules = Work::PvpGameDataRules;

// Drives the battle playback scenes, and the result scene that starts a replay, through the real
// scene classes and reads the outcome back from running timelines, scene tags, the scene history,
// the log and recorded sound calls. SetUp builds tables, layouts and managers. A test then stores
// a battle record and a battle type, puts a scene up with run(), and steps frames by hand until
// the scene has moved on. The order matters: layouts and stored data have to be in place before
// run(), because the scene reads them while it loads. The director, managers, game data and user
// defaults are shared, so TearDown undoes what could leak into the next test.
constexpr float kStep = 0.2f;
// Put on the root of the fixture's promotion effect, so a test can tell whether the scene added
// the effect by asking for a child with this tag.
constexpr int kEffectTag = 4242;

// Goes through the same JSON conversion and record parser as an API answer, so the tests play a
// parsed battle, not one assembled field by field.
Work::ApiPvpBattleExecuteParam fixtureBattle() {
  std::ifstream file(std::string(GAME_TEST_FIXTURES) + "/records/pvp_battle_execute.json");
  std::stringstream text;
  text << file.rdbuf();
  Work::ApiPvpBattleExecuteParam battle;
  Work::WorkParameter::getAPIPvpBattleExecuteParamFromCCDictionary(
      CCJSONConverter::sharedConverter()->dictionaryFrom(text.str().c_str()), &battle);
  return battle;
}

// The opening of a battle without bonuses, then its result.
std::vector<Timeline> sceneTimelines() {
  std::vector<Timeline> timelines;
  // One list serves both scenes. The bonus names carry a P_ or E_ prefix for the two sides, except
  // Linkage_bonus and BackMember_bonus, whose counterparts are E_Linkage_bonus and
  // E_BackMember_bonus. The spelling has to match what the playback asks for.
  for (const char* name : { "opening", "chara_seiretu", "chara_start", "SkillAttackCard", "SkillAttackCutin", "WIN", "LOSE",
                            "P_Limitbreak_bonus", "P_ETC_bonus", "P_Shisetsu_bonus", "Linkage_bonus", "BackMember_bonus",
                            "P_minivoth_bonus", "E_Limitbreak_bonus", "E_ETC_bonus", "E_Shisetsu_bonus", "E_Linkage_bonus",
                            "E_BackMember_bonus", "E_minivoth_bonus" }) {
    // Each timeline lasts 0.2 s, short enough to play a whole battle in a bounded number of
    // frames, yet long enough to catch the opening while it still runs.
    timelines.push_back({ name, kStep });
  }
  return timelines;
}

// Shared setup for the scene tests, with static helpers that store a battle and read back where
// the director and the scene manager stand.
class BattleAnimeSceneTest : public PvpFieldTest {
 protected:
  void SetUp() override {
    PvpFieldTest::SetUp();
    // The tables start empty; MCard alone gets rows below. Lookups in the others find a table
    // without a matching row.
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
    createTable(Data::MasterRowLayout<MVoice>::get());
    createTable(Data::MasterRowLayout<MConfig>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffect>::get());
    createTable(Data::MasterRowLayout<MCardBattleSkillEffectAnimation>::get());
    for (const char* card : { "1001", "1002", "2001" }) insertRow("MCard", { { "cardId", card }, { "characterId", "7" } });
    writeThumbLayouts();
    writeLayouts();
    // A static switch that outlives the test, so TearDown sets it back to false. The tests that
    // leave a battle mostly check the id of the scene reached, not its content.
    BasicScene::setMissingScreensExpected(true);
    // The scene table is created before the scene manager, and TearDown destroys the two in the
    // opposite order.
    SceneConst::createInstance()->create();
    SceneManager::createInstance();
    PvpFeature::registerFeature();
  }
  void TearDown() override {
    // An empty scene takes over first, and two frames let the swap finish, so the battle scene is
    // gone before the managers and game data it works with are torn down.
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(2);
    // The speed-up switch changes the time scale of the director's shared scheduler; without this
    // reset a failed test could leave later ones running at double speed.
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    SceneManager::destroyInstance();
    SceneConst::destroyInstance();
    BasicScene::setMissingScreensExpected(false);
    Data::GameDataManager::sharedManager()->clearAll();
    PvpFieldTest::TearDown();
  }

  void writeLayouts() const {
    std::vector<Timeline> background;
    // Backgrounds 0 to 5 each need their own timeline, six in all, with names taken from the part
    // itself so that they can't drift apart.
    for (int number = 0; number <= 5; ++number) background.push_back({ CCBPartsPvpBattleBG::timelineFor(number), 0.1f });
    writeTimelineLayout(CCBPartsPvpBattleBG::kLayout,
                        LayoutNode(CCBPartsPvpBattleBG::kLayout).child(member("CCSprite", "ccbNodeBG_")), background);
    writeTimelineLayout("CCBLogoWin", LayoutNode("CCNode"), { { "start", 0.1f } });
    writeTimelineLayout("CCBLogoLose", LayoutNode("CCNode"), { { "Start", 0.1f } });
    // The blur node starts hidden in the layout, so it shows only if code turns it on.
    writeTimelineLayout("CCBPartsPvpSeasonRankBG",
                        LayoutNode("CCBPartsPvpSeasonRankBG").child(member("CCNode", "ccbNodeBlur_").visible(false)),
                        { { "BG1", 0.1f }, { "BG2", 0.1f }, { "BG3", 0.1f } });
    writeTimelineLayout(CCBPartsPvpSeasonSpeedUp::kLayout, LayoutNode(CCBPartsPvpSeasonSpeedUp::kLayout),
                        { { "Normal", 0.1f }, { "Fast", 0.1f } });
    // No timelines here: the tests look for the tagged node, not for its animation.
    writeTimelineLayout(CCBScenePvpBattleAnimeZv::kPromotionEffect, LayoutNode("CCNode").tag(kEffectTag), {});
    // The scene tables' layouts of 6008 and 15005; the loader is registered under the layout's name.
    for (const char* name : { "CCBScenePvpBattleAnime", "CCBSceneWishBattleAnime" }) {
      // The two scenes share the thumbs, logos and bonus nodes; this flag picks the few nodes that
      // differ.
      const bool pvp = std::string(name) == "CCBScenePvpBattleAnime";
      LayoutNode root(name);
      root.child(testsupport::documentSubFile("ccNodeBG_", "CCBPartsPvpBattleBG.ccb"));
      // Slots count from 1 in the member names, giving chara01_ to chara05_ and enemyChara01_ to
      // enemyChara05_, whereas getThumb() counts from 0.
      for (int slot = 1; slot <= 5; ++slot) {
        root.child(testsupport::documentSubFile("chara0" + std::to_string(slot) + "_", "CCBPartsPvpThumb.ccb"));
        root.child(testsupport::documentSubFile("enemyChara0" + std::to_string(slot) + "_", "CCBPartsPvpThumb.ccb"));
      }
      root.child(testsupport::documentSubFile("ccNodeWin_", "CCBLogoWin.ccb"))
          .child(testsupport::documentSubFile("ccNodeLose_", "CCBLogoLose.ccb"))
          .child(member("CCNode", "ccbSkipNode_"))
          .child(member("CCNode", "ccbNodeSuperCooperation_"))
          .child(member("CCNode", "ccbNodeMinivothBonus_"));
      // The rank background holder and the speed-up switch exist in the PvP scene alone; the wish
      // scene gets its own background holder instead.
      if (pvp) {
        root.child(member("CCNode", "ccbNodeRankBG_"))
            .child(testsupport::documentSubFile("ccbPartspvpSeasonSpeedUp_", "CCBPartsPvpSeasonSpeedUp.ccb"));
      } else {
        root.child(member("CCNode", "ccbNodeWishBG_"));
      }
      writeTimelineLayout(name, root, sceneTimelines(), { { 2, { 0.1f, "voiceHajime:" } } });
    }
  }

  // A stored PvP record of the fixture battle with the answer's own battle type, and the type
  // stored before it.
  static void storeBattle(int answerType, int storedType, int seasonRankBgNo = 0) {
    // The two types live in different places: answerType in the battle record, storedType in the
    // user defaults. Passing different values, such as 1 and 2, sets up a decided promotion.
    Data::PvpGameData record;
    record.battleData = fixtureBattle();
    // Overrides the type parsed from the fixture, so a test depends on its own argument and not on
    // the JSON file.
    record.battleData.pvpBattleType = answerType;
    record.seasonRankBgNo = seasonRankBgNo;
    record.targetUser.userId = 9;
    Data::GameDataManager::sharedManager()->setPvpGameData(&record);
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Rules::kBattleTypeKey, storedType);
  }
  // The battle without turns: the opening, then the result.
  static void emptyTurns() {
    // Edits the record already stored, so call it after storeBattle() and before run(). The
    // cooperation skill lists of both sides are cleared along with the turns, since they would
    // give the playback something to play.
    Data::PvpGameData record;
    Data::GameDataManager::sharedManager()->getPvpGameData(&record);
    record.battleData.pvpBattleTurnList.clear();
    record.battleData.cooperationSkillActionList.clear();
    record.battleData.targetCooperationSkillActionList.clear();
    Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  }
  // Replaces the scene directly on the director and gives it one frame to become the running one.
  // The scene manager took no part in this, so it is then told the current id.
  void run(int id) {
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(id));
    testsupport::advanceFrames(1);
    SceneManager::getInstance()->setCurrentSceneId(id);
  }
  // Returns the layout root of the running scene as the wanted type, or null if another kind of
  // scene is running or its root is of another type. The pointer is good only while that scene
  // stays up, so fetch it again after each run().
  template <class Scene>
  static Scene* playing() {
    auto* running = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    return running ? dynamic_cast<Scene*>(running->getLayoutRoot()) : nullptr;
  }
  // Scenes carry their id as the node tag; -1 means that nothing is running.
  static int runningSceneId() {
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    return running ? running->getTag() : -1;
  }
  // Counts entries in the manager's history, which reveals a second change to the same scene that
  // the running scene's id would not show.
  static size_t changesTo(int id) {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
  }
  // The file of the latest music call, or an empty string if none was recorded, in which case a
  // search for a file name fails as it should.
  std::string music() const {
    const engine::MediaCall* call = m_sound->audio().last("playBackgroundMusic");
    return call ? call->args.at(0) : std::string();
  }
  // The manager gives a null name when no timeline runs; that becomes an empty string, so
  // comparisons fail cleanly instead of reading through null.
  static std::string runningTimeline(CCBSceneBattleAnimeBase* scene) {
    const char* name = scene->getAnimationManager()->getRunningSequenceName();
    return name ? name : "";
  }
};

TEST_F(BattleAnimeSceneTest, TheMusicAndTheBackgroundFollowTheBattleType) {
  struct Case {
    const char* what;
    int answerType, storedType;
    const char* music;
    bool promotionEffect, rankBackground;
  };
  // The second row differs from the first only in the stored type: 1 against 2 is enough to switch
  // the music and add the promotion effect. In the season row the 3 at the end of the music name
  // comes from the rank background number passed below.
  const Case cases[] = {
    { "ordinary", 1, 1, "bgm_pvp.mp3", false, false },
    { "promotion by the stored type", 1, 2, "bgm_pvp_rankup.mp3", true, false },
    { "season", 5, 5, "bgm_pvpseason_battle_rank_3.mp3", false, true },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rank background number is 3 in all three cases, so the first two also show that it has
    // no effect outside a season battle.
    storeBattle(c.answerType, c.storedType, 3);
    run(6008);
    auto* scene = playing<CCBScenePvpBattleAnimeZv>();
    ASSERT_NE(nullptr, scene);
    EXPECT_NE(std::string::npos, music().find(c.music)) << music();
    EXPECT_EQ(c.promotionEffect, scene->getChildByTag(kEffectTag) != nullptr);
    ASSERT_NE(nullptr, scene->getRankBGNode());
    // The holder exists in each case; what changes is whether a rank background was added to it.
    // The ordinary background is hidden exactly when the rank one is shown.
    EXPECT_EQ(c.rankBackground ? 1u : 0u, scene->getRankBGNode()->getChildrenCount());
    ASSERT_NE(nullptr, scene->getBackground());
    EXPECT_EQ(!c.rankBackground, scene->getBackground()->getBGNode()->isVisible());
    // Before the skip setting's release date: no switch, the skip holder untouched.
    EXPECT_FALSE(scene->getSpeedUp()->isVisible());
    EXPECT_TRUE(scene->getSkipNode()->isVisible());
    EXPECT_EQ("opening", runningTimeline(scene));
  }
}

TEST_F(BattleAnimeSceneTest, SkipShortensTheOpeningThenLeavesForTheResultOnce) {
  storeBattle(1, 1);
  run(6008);
  auto* scene = playing<CCBScenePvpBattleAnimeZv>();
  ASSERT_NE(nullptr, scene);
  // 0.05 s into a 0.2 s timeline, so the first skip certainly arrives during the opening.
  advance(0.05f);
  ASSERT_EQ("opening", runningTimeline(scene));
  // The first skip jumps ahead within the scene, and the second one leaves it. The scene id
  // checked in between keeps the two effects apart.
  scene->skipButtonClicked();
  EXPECT_EQ("chara_start", runningTimeline(scene));
  EXPECT_EQ(6008, runningSceneId());
  scene->skipButtonClicked();
  // The change of scene takes effect on a later frame, so step before reading the running id.
  testsupport::advanceFrames(2);
  EXPECT_EQ(6002, runningSceneId());
  EXPECT_EQ(1, CCUserDefault::sharedUserDefault()->getIntegerForKey(Rules::kBattleTypeKey, -1));
  EXPECT_EQ(1u, changesTo(6002));
}

TEST_F(BattleAnimeSceneTest, ADecidedPromotionLeavesForItsPresentationAndWritesTheAnswersType) {
  storeBattle(1, 2);
  run(6008);
  auto* scene = playing<CCBScenePvpBattleAnimeZv>();
  ASSERT_NE(nullptr, scene);
  // The same two skips as for an ordinary battle, but stored type 2 against answer type 1 leads to
  // 6006 instead of 6002. Leaving also overwrites the stored 2 with 1.
  scene->skipButtonClicked();
  scene->skipButtonClicked();
  testsupport::advanceFrames(2);
  EXPECT_EQ(6006, runningSceneId()) << "the fixture battle is won";
  EXPECT_EQ(1, CCUserDefault::sharedUserDefault()->getIntegerForKey(Rules::kBattleTypeKey, -1));
}

TEST_F(BattleAnimeSceneTest, AReplayWithoutSkipsLeavesOnceWhenItsResultEndsAndAReplayPlaysNoPromotionMusic) {
  storeBattle(1, 2);
  emptyTurns();
  run(6008);
  // The frame limit turns a playback that never ends into a failed check on the next line instead
  // of a hang.
  for (int frame = 0; frame < 600 && runningSceneId() == 6008; ++frame) testsupport::advanceFrames(1);
  EXPECT_EQ(6006, runningSceneId());
  // A further second gives a late callback the chance to request the change again; the count must
  // still be 1.
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1u, changesTo(6006));

  // Forgets the first run's music, so the check below can be met only by a call from the second
  // run.
  m_sound->clear();
  run(6008);
  // The first run wrote type 1 over the stored 2, so the same record now plays as an ordinary
  // battle. The search can't match the promotion track by accident, because "bgm_pvp_rankup.mp3"
  // does not contain "bgm_pvp.mp3".
  EXPECT_NE(std::string::npos, music().find("bgm_pvp.mp3")) << "the stored type is now the answer's own";
}

TEST_F(BattleAnimeSceneTest, TheWholeFixtureBattleReachesTheResult) {
  storeBattle(1, 1);
  run(6008);
  // Nobody skips here, so the turns of the fixture play through; the limit is five times that of
  // the battle without turns.
  for (int frame = 0; frame < 3000 && runningSceneId() == 6008; ++frame) testsupport::advanceFrames(1);
  EXPECT_EQ(6002, runningSceneId());
  EXPECT_EQ(1u, changesTo(6002));
  // The fixture's details name three cards that are not on the field ("uc-1" whole, "uc-2");
  // the master database holds only the tables this test made.
  std::vector<std::string> others;
  for (const std::string& line : engine::LogRecorder::getInstance()->lines()) {
    // Drops lines that are not failed asserts, and asserts about tables this fixture never
    // creates.
    if (line.find("Assert failed") == std::string::npos || line.find("no such table") != std::string::npos) continue;
    if (line.find("Assert failed: UsercardInfoが見つかりませんでした") != std::string::npos) continue;
    others.push_back(line);
  }
  EXPECT_TRUE(others.empty()) << (others.empty() ? std::string() : others.front());
  // The tolerated message says that the UsercardInfo was not found. Pinning its count to 3 keeps
  // the filter above from hiding further failed lookups.
  EXPECT_EQ(3u, logLinesContaining("Assert failed: UsercardInfoが見つかりませんでした"));
}

TEST_F(BattleAnimeSceneTest, OnTheDevelopmentLayoutsATapOnSkipShortensTheOpeningAndTheBattlePlaysToTheResult) {
  // Runs after SetUp, so a development layout replaces the fixture layout of the same name. It has
  // to come before run(), which loads them.
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_files.bundle(), name);
  storeBattle(1, 1);
  // The message reports CCB member variables left unbound. Taking the count before loading means
  // that the comparison further down covers this scene's load alone.
  const size_t unbound = logLinesContaining("CCBメンバ変数がバインドされていない");
  run(6008);
  auto* scene = playing<CCBScenePvpBattleAnimeZv>();
  ASSERT_NE(nullptr, scene);
  for (int slot = 0; slot < BattleAnimeWidgets::kSlots; ++slot) {
    EXPECT_NE(nullptr, scene->getThumb(false, slot)) << slot;
    EXPECT_NE(nullptr, scene->getThumb(true, slot)) << slot;
  }
  EXPECT_NE(nullptr, scene->getStatus(false));
  EXPECT_NE(nullptr, scene->getStatus(true));
  EXPECT_NE(nullptr, scene->getBackground());
  EXPECT_NE(nullptr, scene->getWinNode());
  EXPECT_NE(nullptr, scene->getLoseNode());
  EXPECT_NE(nullptr, scene->getSkipNode());
  EXPECT_NE(nullptr, scene->getRankBGNode());
  EXPECT_NE(nullptr, scene->getLogoRankUp());
  ASSERT_NE(nullptr, scene->getSpeedUp());
  EXPECT_FALSE(scene->getSpeedUp()->isVisible());
  EXPECT_EQ(unbound, logLinesContaining("CCBメンバ変数がバインドされていない"));

  // Unlike the fixture's 0.2 s opening, the development one is still running after half a second.
  advance(0.5f);
  ASSERT_EQ("opening", runningTimeline(scene));
  using P = devlayouts::PvpBattlePoints;
  // A real touch at the button's place, raised by the scene's offset, so that layout position, hit
  // test and button binding are tested too, which calling skipButtonClicked() would bypass.
  testsupport::TouchSimulator().tap(CCPoint(P::kSkipX, P::kSkipY + P::kSceneRaise));
  EXPECT_EQ("chara_start", runningTimeline(scene));
  EXPECT_EQ(6008, runningSceneId());

  // Every timeline the playback asks for is in the layouts: it reaches the result and leaves once.
  for (int frame = 0; frame < 3000 && runningSceneId() == 6008; ++frame) testsupport::advanceFrames(1);
  EXPECT_EQ(6002, runningSceneId());
  EXPECT_EQ(1u, changesTo(6002));
  // Gathers all the lines before comparing, so a failure lists each missing timeline at once.
  std::string missingTimelines;
  for (const std::string& line : engine::LogRecorder::getInstance()->lines()) {
    if (line.find("no sequence named") != std::string::npos) missingTimelines += line + "\n";
  }
  EXPECT_EQ("", missingTimelines);
}

// The result whose chain was shown: its replay button replays the stored battle, and the skip
// comes back to the result, which opens none of the popups again.
TEST_F(BattleAnimeSceneTest, OnTheDevelopmentLayoutsTheResultsReplayComesBackWithoutTheShownPopups) {
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_files.bundle(), name);
  storeBattle(1, 1);
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  // Without rewards there would be nothing to pop up, and the checks for no popups would pass
  // without proving anything.
  ASSERT_FALSE(record.battleData.pvpRewardList.empty());
  // Together these two flags describe a result whose popups have already been shown.
  record.battleData.isCardBelovedUp = false;
  record.battleData.rewardShownFlg = true;
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  run(6002);
  testsupport::advanceFrames(5);
  auto* result = playing<CCBScenePvpResult>();
  ASSERT_NE(nullptr, result);
  ASSERT_NE(nullptr, result->getContainer());
  using Row = Zorvik::CCBPartsPvpResultContainer::Row;
  CCNode* buttons = nullptr;
  // Finds the button row by its kind, not by a fixed index, so the test survives rows being added
  // or moved.
  for (int i = 0; i < result->getContainer()->getRowCount(); ++i) {
    if (result->getContainer()->rowAt(static_cast<unsigned>(i)) == Row::kButtons) {
      buttons = result->getContainer()->getRowPart(static_cast<unsigned>(i));
    }
  }
  ASSERT_NE(nullptr, dynamic_cast<CCBPartsPvpReplayAndBattle*>(buttons));
  CCControlButton* replay = nullptr;
  for (unsigned i = 0; i < buttons->getChildrenCount() && !replay; ++i) {
    replay = dynamic_cast<CCControlButton*>(buttons->getChildren()->objectAtIndex(i));
  }
  ASSERT_NE(nullptr, replay) << "the replay button comes first";
  EXPECT_EQ(0u, logLinesContaining("CCBScenePvpResult: popup"));

  // The change replaces the scene within the tap (the row's own test sees its touch guard).
  testsupport::TouchSimulator().tap(replay);
  // Checked before any frame is stepped: the request is already in the history, while the running
  // scene may still be the old one, hence the wait that follows.
  EXPECT_EQ(1u, changesTo(6008));
  for (int frame = 0; frame < 120 && runningSceneId() != 6008; ++frame) testsupport::advanceFrames(1);
  ASSERT_EQ(6008, runningSceneId());
  advance(0.5f);
  using P = devlayouts::PvpBattlePoints;
  // Two taps, as in the skip tests: the first shortens the opening and the second returns to the
  // result. The single log line expected below confirms that the first tap was not the one that
  // left.
  testsupport::TouchSimulator().tap(CCPoint(P::kSkipX, P::kSkipY + P::kSceneRaise));
  testsupport::TouchSimulator().tap(CCPoint(P::kSkipX, P::kSkipY + P::kSceneRaise));
  for (int frame = 0; frame < 120 && runningSceneId() != 6002; ++frame) testsupport::advanceFrames(1);
  EXPECT_EQ(6002, runningSceneId());
  testsupport::advanceFrames(5);
  EXPECT_EQ(1u, logLinesContaining("CCBScenePvpBattleAnimeZv: skip shortens the opening"));
  // Covers both visits to the result, since the log is counted over the whole test so far.
  EXPECT_EQ(0u, logLinesContaining("CCBScenePvpResult: popup"));
  // Reads the record again to show that the replay left it alone: the flags keep their values, and
  // the number of turns is unchanged.
  Data::PvpGameData after;
  Data::GameDataManager::sharedManager()->getPvpGameData(&after);
  EXPECT_TRUE(after.battleData.rewardShownFlg);
  EXPECT_FALSE(after.battleData.isCardBelovedUp);
  EXPECT_EQ(record.battleData.pvpBattleTurnList.size(), after.battleData.pvpBattleTurnList.size());
}

TEST_F(BattleAnimeSceneTest, TheWishPlaybackPlaysAnEmptyReplayAndChangesOnce) {
  // No battle is stored first, so the playback has no turns to show and ends on the LOSE timeline.
  run(15005);
  auto* scene = playing<CCBSceneWishBattleAnimeZv>();
  ASSERT_NE(nullptr, scene);
  EXPECT_FALSE(scene->getBackground()->getBGNode()->isVisible());
  for (int frame = 0; frame < 600 && !scene->playback().isResultShown(); ++frame) testsupport::advanceFrames(1);
  ASSERT_TRUE(scene->playback().isResultShown());
  EXPECT_EQ("LOSE", runningTimeline(scene));
  // Two skips once the result is showing must still cause a single change; the extra second lets
  // the playback's own ending try to add another.
  scene->skipButtonClicked();
  scene->skipButtonClicked();
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(15001, runningSceneId());
  EXPECT_EQ(1u, changesTo(15001));
}

TEST_F(BattleAnimeSceneTest, TheSpeedUpSwitchRunsTheSchedulerAtTheKeptSpeedWhileOnTheStage) {
  // Set before the part is loaded, because the switch picks up the kept speed when it comes onto
  // the stage.
  CCUserDefault::sharedUserDefault()->setFloatForKey(CCBPartsPvpSeasonSpeedUp::kTimeScaleKey, 2.0f);
  writeTimelineLayout("CCBTimed", LayoutNode("CCNode"), { { "Default Timeline", 0.4f } }, {}, true);
  CCNode* timed = Util::loadParts("CCBTimed");
  ASSERT_NE(nullptr, timed);
  auto* speedUp = load<CCBPartsPvpSeasonSpeedUp, CCBPartsPvpSeasonSpeedUpBuilderLoader>(CCBPartsPvpSeasonSpeedUp::kLayout);
  ASSERT_NE(nullptr, speedUp);
  runningScene()->addChild(timed);
  EXPECT_FLOAT_EQ(2.0f, CCDirector::sharedDirector()->getScheduler()->getTimeScale());
  CCBAnimationManager* manager = PvpParts::animationManagerOf(timed);
  ASSERT_NE(nullptr, manager);
  manager->runAnimationsForSequenceNamed("Default Timeline");
  // At double speed 0.25 s of clock moves the timeline 0.5 s, past its end at 0.4 s. At normal
  // speed it would still be running, so a null name proves that the scale reaches animations.
  advance(0.25f);
  EXPECT_EQ(nullptr, manager->getRunningSequenceName()) << "0.4 s of timeline in 0.2 s";
  speedUp->pressSpeedUp();
  EXPECT_FLOAT_EQ(1.0f, CCDirector::sharedDirector()->getScheduler()->getTimeScale());
  // Back to 2.0 before the removal; otherwise the scale would already be 1.0 and the next check
  // would show nothing.
  speedUp->pressSpeedUp();
  speedUp->removeFromParent();
  EXPECT_FLOAT_EQ(1.0f, CCDirector::sharedDirector()->getScheduler()->getTimeScale());
  // Removal resets the scheduler but keeps the player's setting. The default of 0 makes sure that
  // a lost key fails the check.
  EXPECT_FLOAT_EQ(2.0f, CCUserDefault::sharedUserDefault()->getFloatForKey(CCBPartsPvpSeasonSpeedUp::kTimeScaleKey, 0));
}

}  // namespace
}  // namespace pvpfieldtest
