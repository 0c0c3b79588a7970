// @file The PvP hand-over rules over the real user-defaults file, the keep-once rule through real
// scene changes, the back-member pick and the promotion presentations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/ccb/scene/pvp/PvpFeature.h"
#include "Classes/core/GameDataManager.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"

namespace pvptest {
namespace {

using Rules = Work::PvpGameDataRules;

// Copies the current hand-over record out of the data manager. When there is none, the expectation
// fails without ending the test and the caller gets a default-built record, so a run of failed
// member checks after this one has that single cause.
Data::PvpGameData stored() {
  Data::PvpGameData record;
  EXPECT_TRUE(Data::GameDataManager::sharedManager()->getPvpGameData(&record));
  return record;
}

void store(const Data::PvpGameData& record) { Data::GameDataManager::sharedManager()->setPvpGameData(&record); }

class PvpHandOverTest : public popupstest::PopupsTest {
 protected:
  // The record and the random source live in process-wide singletons, so they are put back before
  // the base fixture goes. Without this a scripted draw or a leftover record would reach the next
  // test.
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    engine::Random::getInstance()->reset();
    popupstest::PopupsTest::TearDown();
  }

  // The flush puts the value into the file, because fileBattleType() drops the in-memory store and
  // sees just what was written out.
  void storeBattleType(int type) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Rules::kBattleTypeKey, type);
    CCUserDefault::sharedUserDefault()->flush();
  }
  // The default as the file holds it: the store is dropped and read again.
  int fileBattleType() {
    // The fallback -99 is no battle type of these tests, so a missing key fails a comparison
    // instead of passing for a stored value.
    m_files.restartUserDefaults();
    return CCUserDefault::sharedUserDefault()->getIntegerForKey(Rules::kBattleTypeKey, -99);
  }
};

// Each row stores a battle type, applies an answer and names the expected scene. In a matching
// answer, stored 1 against 2 leads to 6005 and stored 0 against 1 to 6007, both with 6004 as
// return scene, while 1 against 1 leads straight to 6004. In a top answer, 1 against 2 leads to
// 6005 with 6000 as return scene, stored 0 or 5 against 2 goes to 6000 without a presentation, and
// answer 5 goes to 6050.
TEST_F(PvpHandOverTest, TheMatchingAndTopRulesPickTheSceneAndKeepTheBattleType) {
  enum Rule { kMatching, kTop };
  struct Case {
    Rule rule;
    int storedType;
    int answerType;
    int next;
    int returnScene;
    // The type expected in the user-defaults file afterwards. It equals the answer's type except
    // in the last row, where answer 5 leaves the stored 1 in place.
    int fileType;
  } cases[] = {
    { kMatching, 1, 2, 6005, 6004, 2 }, { kMatching, 0, 1, 6007, 6004, 1 }, { kMatching, 1, 1, 6004, 123, 1 },
    { kTop, 1, 2, 6005, 6000, 2 },      { kTop, 0, 2, 6000, 123, 2 },      { kTop, 5, 2, 6000, 123, 2 },
    { kTop, 1, 5, 6050, 123, 1 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << ", stored " << c.storedType << ", answer " << c.answerType);
    Data::PvpGameData before;
    // A marker that no rule hands out: 123 after the call means the rule left the return scene
    // alone, as in the rows that need no promotion scene.
    before.returnSceneId = 123;
    before.targetUser.userId = 42;
    store(before);
    storeBattleType(c.storedType);
    int next = 0;
    if (c.rule == kMatching) {
      Work::ApiPvpTargetsMatchingParam answer;
      answer.pvpBattleType = c.answerType;
      answer.rank = 9;
      answer.ratingCount = 3;
      answer.matchingPvpTargetUserList.resize(2);
      next = Rules::storeMatchingAnswer(answer);
    } else {
      Work::ApiPvpTopGetParam answer;
      answer.pvpBattleType = c.answerType;
      answer.pvpUser.pvpRank = 11;
      next = Rules::storeTopAnswer(answer);
    }
    EXPECT_EQ(c.next, next);
    const Data::PvpGameData after = stored();
    EXPECT_EQ(c.returnScene, after.returnSceneId);
    EXPECT_EQ(42, after.targetUser.userId) << "the other members stay";
    // Checked for both rules: a matching answer also writes its battle type into the top data,
    // besides its own matching data.
    EXPECT_EQ(c.answerType, after.topData.pvpBattleType);
    if (c.rule == kMatching) {
      EXPECT_EQ(c.answerType, after.matchingData.pvpBattleType);
      EXPECT_EQ(9, after.matchingData.rank);
      EXPECT_EQ(3, after.matchingData.ratingCount);
      EXPECT_EQ(2u, after.matchingData.matchingPvpTargetUserList.size());
    } else {
      EXPECT_EQ(11, after.topData.pvpUser.pvpRank);
    }
    EXPECT_EQ(c.fileType, fileBattleType());
  }
}

// The type stored in the defaults is compared with the type of the finished battle. Stored 2
// against battle 1 leads to 6006 after a win and 6007 after a loss, with 6002 kept as the return
// scene. Equal types go directly to 6002 and leave -1, whether the battle was won or lost. The
// file ends up with the battle's type in all four rows.
TEST_F(PvpHandOverTest, ThePlaybackEndGoesToTheResultOrToTheDecidedPromotion) {
  struct Case {
    int storedType;
    int battleType;
    bool win;
    int next;
    int returnScene;
  } cases[] = {
    { 2, 1, true, 6006, 6002 }, { 2, 1, false, 6007, 6002 }, { 1, 1, true, 6002, -1 }, { 2, 2, false, 6002, -1 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.storedType << ", battle " << c.battleType << ", won " << c.win);
    Data::PvpGameData before;
    // No row expects 777 back, so the check shows that the return scene is overwritten in both
    // outcomes, with 6002 or with -1.
    before.returnSceneId = 777;
    before.battleData.pvpBattleType = c.battleType;
    before.battleData.win = c.win;
    store(before);
    storeBattleType(c.storedType);
    EXPECT_EQ(c.next, Rules::finishPlayback());
    EXPECT_EQ(c.returnScene, stored().returnSceneId);
    EXPECT_EQ(c.battleType, fileBattleType());
  }
}

TEST_F(PvpHandOverTest, APresentationGoesToItsReturnSceneOrThroughTheInterceptToTheTop) {
  Data::PvpGameData record;
  record.returnSceneId = 6002;
  store(record);
  // The first call uses up the return scene: it answers 6002 and leaves -1 in the record. The
  // second call therefore finds none and falls back to 6000, this time asking for the intercept.
  Rules::Change change = Rules::finishPromotion();
  EXPECT_EQ(6002, change.sceneId);
  EXPECT_FALSE(change.throughIntercept);
  EXPECT_EQ(-1, stored().returnSceneId);
  change = Rules::finishPromotion();
  EXPECT_EQ(6000, change.sceneId);
  EXPECT_TRUE(change.throughIntercept);
  EXPECT_EQ(-1, stored().returnSceneId);
}

TEST_F(PvpHandOverTest, BattleAnswersAreStoredAndASeasonBattleKeepsTheRankFromBefore) {
  Data::PvpGameData record;
  // A rank of 21 in the top data that must not end up as the last season rank: that value comes
  // from the default stored for the season, which does not exist yet, hence -1 below.
  record.topData.seasonPvpInfo.seasonPvpRank = 21;
  record.crownGapNoticeFlg = true;
  store(record);
  Work::ApiPvpBattleExecuteParam answer;
  answer.pvpUser.remainingOffensePoint = 3;
  answer.pvpBattleTurnList.resize(2);
  answer.seasonPvpResult.userSeasonPvpRank.seasonPvpId = 4;
  answer.seasonPvpResult.seasonPvpRank = 17;
  Work::PvpTargetUser opponent;
  opponent.userId = 900;

  EXPECT_EQ(6008, Rules::storeSeasonBattleAnswer(answer, opponent));
  Data::PvpGameData after = stored();
  EXPECT_EQ(-1, after.lastSeasonRank) << "no rank was stored for the season";
  EXPECT_EQ(4, after.seasonRankBgNo);
  EXPECT_FALSE(after.crownGapNoticeFlg);
  EXPECT_EQ(900, after.targetUser.userId);
  EXPECT_EQ(2u, after.battleData.pvpBattleTurnList.size());
  EXPECT_EQ(3, after.topData.pvpUser.remainingOffensePoint);
  // Dropping the store first proves that the new rank 17 reached the file. The 4 at the end of the
  // key is the seasonPvpId of the answer, so seasons keep separate ranks.
  m_files.restartUserDefaults();
  EXPECT_EQ(17, CCUserDefault::sharedUserDefault()->getIntegerForKey("pvpSeasonLastRankKey4", -99));

  // The old rank has to be read before the new one is written. This second answer brings 15, yet
  // the record must show 17, the value left by the first answer; the reverse order would show 15.
  answer.seasonPvpResult.seasonPvpRank = 15;
  Rules::storeSeasonBattleAnswer(answer, opponent);
  EXPECT_EQ(17, stored().lastSeasonRank);

  // The same answer now goes through the rule without an opponent. It leads to the same scene 6008
  // and replaces both the player's remaining points and the stored battle, whose season rank is
  // still 15.
  answer.pvpUser.remainingOffensePoint = 1;
  EXPECT_EQ(6008, Rules::storeBattleAnswer(answer));
  EXPECT_EQ(1, stored().topData.pvpUser.remainingOffensePoint);
  EXPECT_EQ(15, stored().battleData.seasonPvpResult.seasonPvpRank);
}

TEST(PvpSeasonBackground, RanksMapToTheirBackgrounds) {
  // Pairs of rank and background, placed on both sides of each step: 7 and 8, 12 and 13, 19 and
  // 20, 23 and 24. Moving a limit by one breaks a row.
  const int cases[][2] = { { 1, 1 }, { 7, 1 }, { 8, 2 }, { 12, 2 }, { 13, 3 }, { 19, 3 }, { 20, 4 }, { 23, 4 }, { 24, 5 } };
  for (const auto& c : cases) EXPECT_EQ(c[1], Rules::backgroundNumberFromRank(c[0])) << c[0];
}

TEST_F(PvpHandOverTest, ThePickDrawsFromTheSeededSourceAndLeavesAnEmptyListAtZero) {
  Data::PvpGameData record;
  record.battleData.userPvpBattleDeck.subPvpCardList.resize(5);
  store(record);
  // The scripted 3 is the value to be drawn for the player's five back members. The opponent's
  // deck has none, so its index stays 0.
  engine::Random::getInstance()->script({ 3 });
  Rules::pickBackMembers();
  EXPECT_EQ(3, stored().playerBackMemberIndex);
  EXPECT_EQ(0, stored().enemyBackMemberIndex) << "the opponent has no back member";

  // Seeding with the same number before both picks makes the draws repeat. The index itself is not
  // fixed here, only its range of 0 to 4 for five cards.
  engine::Random::getInstance()->seed(11);
  Rules::pickBackMembers();
  const int first = stored().playerBackMemberIndex;
  engine::Random::getInstance()->seed(11);
  Rules::pickBackMembers();
  EXPECT_EQ(first, stored().playerBackMemberIndex) << "the same seed picks the same member";
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 5);
  EXPECT_EQ(0, stored().enemyBackMemberIndex);
}

// Real scene changes: base scenes of the scene tables, whose classes are not all built yet.
class PvpSceneTest : public PvpHandOverTest {
 protected:
  // The scene tables are created before the scene manager, and the PvP feature registers after
  // both. TearDown takes the two singletons down in the reverse order.
  void SetUp() override {
    PvpHandOverTest::SetUp();
    BasicScene::setMissingScreensExpected(true);
    SceneConst::createInstance()->create();
    SceneManager::createInstance();
    PvpFeature::registerFeature();
  }
  void TearDown() override {
    // The rows hold lambdas that capture this fixture, so they have to go before it does; a row
    // left in the shared table would write into a destroyed object.
    for (int id : m_recorded) SceneInterceptRows::get().removeRow(id);
    // An empty scene takes over and one frame runs, so that the replacement happens while the
    // scene manager and the scene tables still exist.
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    SceneManager::destroyInstance();
    SceneConst::destroyInstance();
    BasicScene::setMissingScreensExpected(false);
    PvpHandOverTest::TearDown();
  }

  // Puts a scene up through the director, past the scene manager, to give a test its starting
  // point. The manager then has to be told the current id by hand.
  void run(int id) {
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(id));
    testsupport::advanceFrames(1);
    SceneManager::getInstance()->setCurrentSceneId(id);
  }
  // A real change through the manager, without the intercept. The assertion returns from this
  // helper alone when the change is refused, so the test goes on and its later scene checks fail
  // too.
  void go(int id) {
    ASSERT_TRUE(SceneManager::getInstance()->changeSceneNoIntercept(id, false));
    testsupport::advanceFrames(2);
    SceneManager::getInstance()->setCurrentSceneId(id);
  }
  // Changes through the intercept to these scenes are recorded, not made.
  void record(int id) {
    m_recorded.push_back(id);
    SceneInterceptRows::get().setRow(id, [this](int asked) {
      m_intercepted.push_back(asked);
      return true;
    });
  }
  // Asks for the record without failing the test, unlike stored(), since its absence is an
  // expected result here.
  static bool hasRecord() {
    Data::PvpGameData record;
    return Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  }
  // The running scene's tag serves as its scene id; -1 stands for no running scene.
  static int runningSceneId() {
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    return running ? running->getTag() : -1;
  }

  std::vector<int> m_recorded;
  // The ids that the recorded rows were asked for, in order of the requests.
  std::vector<int> m_intercepted;
};

TEST_F(PvpSceneTest, ATripToTheProfileKeepsTheRecordOnceAndAnUncoveredExitDeletesIt) {
  run(6004);
  Data::PvpGameData record;
  record.matchingData.matchingPvpTargetUserList.resize(3);
  record.targetUser.userId = 501;
  store(record);

  // One keep covers one exit from the PvP scenes. Going from 6004 to 1003 uses it up, which the
  // count of 0 shows, and the list and the opponent are still there on the way back.
  Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(1);
  go(1003);
  EXPECT_EQ(1003, runningSceneId());
  EXPECT_EQ(0, Data::GameDataManager::sharedManager()->getPvpGameDataKeepCount());
  go(6004);
  ASSERT_TRUE(hasRecord());
  EXPECT_EQ(3u, stored().matchingData.matchingPvpTargetUserList.size());
  EXPECT_EQ(501, stored().targetUser.userId);

  // The new keep is spent on the way to 1003, and going on to 16003 does no harm because the
  // profile screen is not a PvP scene. The next exit, from 6004 to 16003, finds a count of 0 and
  // the record goes.
  Data::GameDataManager::sharedManager()->setPvpGameDataKeepCount(1);
  go(1003);
  go(16003);
  EXPECT_TRUE(hasRecord()) << "leaving the profile screen clears nothing";
  go(6004);
  go(16003);
  EXPECT_FALSE(hasRecord()) << "no keep covers this exit from the PvP scenes";
}

TEST_F(PvpSceneTest, APromotionPresentationPlaysItsTimelineThenChangesOnce) {
  // The layout has to be in the bundle before the scene runs. Its autoplaying half-second timeline
  // sets the moment of the change: after 0.3 seconds 6006 still runs, after 0.7 seconds 6002 has
  // replaced it.
  testsupport::LayoutBuilder()
      .sequence("Default Timeline", 0.5f)
      .autoPlay(0)
      .root(testsupport::LayoutNode("CCBScenePvpPromotionAnime"))
      .writeTo(m_files.bundle(), "CCBScenePvpPromotionAnime.ccbi");
  Data::PvpGameData record;
  record.returnSceneId = 6002;
  store(record);
  run(6006);
  EXPECT_EQ(6006, runningSceneId());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(6006, runningSceneId()) << "the timeline still runs";
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(6002, runningSceneId());
  EXPECT_EQ(-1, stored().returnSceneId);
  // Another second passes so that a repeated change would have time to happen; the history must
  // still hold 6002 once.
  testsupport::advanceSeconds(1.0f);
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 6002)) << "one change only";
}

TEST_F(PvpSceneTest, WithoutAReturnSceneThePresentationGoesToTheTopThroughTheIntercept) {
  testsupport::LayoutBuilder()
      .sequence("Default Timeline", 0.2f)
      .autoPlay(0)
      .root(testsupport::LayoutNode("CCBScenePvpPromotionFailedAnime"))
      .writeTo(m_files.bundle(), "CCBScenePvpPromotionFailedAnime.ccbi");
  // The row has to be set before the 0.2-second timeline ends. It answers the request for 6000
  // itself, so no top scene is built, and comparing the whole list also proves that there was a
  // single request.
  record(6000);
  store(Data::PvpGameData {});
  run(6007);
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(std::vector<int> { 6000 }, m_intercepted);
}

}  // namespace
}  // namespace pvptest
