// @file The arrival chain with the real home manager against a loopback home answer: scene 1001 opens through the scene loader registry once per stamp card, then the chain goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/scene/downloading/DownloadingFeature.h"
#include "Classes/ccb/scene/loginStamp/CCBSceneLoginStamp.h"
#include "Classes/ccb/scene/loginStamp/LoginStampFeature.h"
#include "Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStamp.h"
#include "Classes/ccb/scene/longLoginStamp/LongLoginStampFeature.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/loginstamp/LoginStampTestKit.h"
#include "tests/loginstamp/LongLoginStampTestKit.h"
#include "tests/loginstamp/StampTestRows.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SceneTest.h"

namespace {

using stamptest::stampCard;

// Searches depth first, testing the node itself before its children, and returns the first match
// or null. The dynamic_cast also accepts classes derived from Scene.
template <class Scene>
Scene* findScene(CCNode* node) {
  // Lets callers pass the running scene without checking it first.
  if (!node) return nullptr;
  if (auto* scene = dynamic_cast<Scene*>(node)) return scene;
  // The child array is tested before the count is used, so a node without an array ends the loop
  // at once.
  for (unsigned int i = 0; node->getChildren() && i < node->getChildrenCount(); ++i) {
    if (auto* found = findScene<Scene>(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)))) return found;
  }
  return nullptr;
}

CCBSceneLoginStamp* findStampScene(CCNode* node) { return findScene<CCBSceneLoginStamp>(node); }

// Here 1000 and 1001 are real scene changes, so the tests read the scene history for them and
// m_scenes only for 1004.
class LoginStampChainTest : public stamptest::LoginStampTest {
 protected:
  // The base SetUp and TearDown both call this to add and remove the intercept rows, so it must
  // give the same list each time.
  std::vector<int> recordedScenes() const override { return { 1004 }; }
  void SetUp() override {
    stamptest::LoginStampTest::SetUp();
    DownloadingFeature::registerFeature();
    testsupport::createMasterTable<IUserMainMission>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserDeckCard>();
    testsupport::createMasterTable<IUserDeck>();
    testsupport::createMasterTable<IUserStatus>();
    testsupport::createMasterTable<IUserCard>();
    m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "sendLtv", "(ILjava/lang/String;)V");
    // Gives card 1 five reward days, the sheet that playSheet taps through.
    stamptest::addRewardDays(1, 5);
    // The chain changes scenes from a base scene, as on the device.
    testsupport::resetScene();
    // Rebuilt only after the old scene is gone, and before the base scene that the chain starts
    // from is created.
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    CCDirector::sharedDirector()->runWithScene(BasicScene::create(kOriginSceneId));
    // One frame lets the director put the base scene in place before a test changes away from it.
    testsupport::advanceFrames(1);
  }
  void TearDown() override {
    // The scenes go first, while SceneConst and the managers that the base TearDown destroys still
    // exist.
    testsupport::resetScene();
    SceneConst::destroyInstance();
    stamptest::LoginStampTest::TearDown();
  }
  static constexpr int kOriginSceneId = 300;
  // Counts how often a scene id stands in the history, so repeated visits to one scene can be told
  // apart.
  static size_t entries(int sceneId) {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), sceneId));
  }
  static void settle() {
    // Two seconds in all, advanced in four steps of half a second.
    for (int i = 0; i < 4; ++i) testsupport::advanceSeconds(0.5f);
  }
  // Goes home and lets the answer and the change that follows arrive.
  void goHome() {
    SceneManager::getInstance()->changeScene(1000, true);
    // The home answer has to arrive first, since its cards decide where the chain goes; settle
    // then plays out the change that follows.
    pump(4);
    settle();
  }
  // The four taps of the five-cell sheet, each once the timeline before it has ended.
  static void playSheet() {
    for (int tap = 0; tap < 4; ++tap) {
      tapScreen();
      finishTimeline();
    }
    // The fourth tap leaves the sheet, so the next scene of the chain needs time to open before a
    // test looks for it.
    settle();
  }
};

// The three cards share one id and type and differ only in their day count, so getDayCount tells
// which of them is on screen: visit 1 shows 1, visit 2 shows 2, visit 3 shows 3.
TEST_F(LoginStampChainTest, ThreeCardsShowTheSceneThreeTimesThenTheChainGoesHome) {
  m_server.setReply("/mypage/top2/", testsupport::LoopbackReply::json(stamptest::homeAnswer(
                                         { stampCard(1, 1, 1), stampCard(1, 1, 2), stampCard(1, 1, 3) })));
  // Read before goHome, so that the later check is about the growth of the history and not about
  // what it held already.
  const size_t homeBefore = entries(1000);
  goHome();
  for (int visit = 1; visit <= 3; ++visit) {
    // From the second pass on, it is the playSheet at the end of the pass before that opened this
    // visit.
    EXPECT_EQ(static_cast<size_t>(visit), entries(1001)) << visit;
    CCBSceneLoginStamp* scene = findStampScene(CCDirector::sharedDirector()->getRunningScene());
    ASSERT_NE(nullptr, scene) << "1001 opens as the stamp scene, visit " << visit;
    EXPECT_EQ(visit, scene->getDayCount()) << "the card at the login stamp index";
    playSheet();
  }
  EXPECT_EQ(3u, entries(1001));
  EXPECT_EQ(homeBefore + 1, entries(1000)) << "home entered once, after the cards";
  EXPECT_EQ(nullptr, findStampScene(CCDirector::sharedDirector()->getRunningScene()));
  // One home answer serves all three visits; going on to the next card does not ask the server
  // again.
  EXPECT_EQ(1u, m_server.sendCount("/mypage/top2/"));
}

// The type 1001 card is shown first and the type 6 card waits. As 1004 is recorded here and not
// made, the chain stops at that point and can be inspected.
TEST_F(LoginStampChainTest, WithALongLoginCardWaitingTheEndGoesHomeAndTheChainOnToItsScene) {
  Work::StampCard select = stampCard(1, 1001, 2);
  m_server.setReply("/mypage/top2/", testsupport::LoopbackReply::json(stamptest::homeAnswer(
                                         { select, stampCard(9, 6, 4) })));
  const size_t homeBefore = entries(1000);
  goHome();
  ASSERT_EQ(1u, entries(1001)) << "the select-login card goes first";
  ASSERT_NE(nullptr, findStampScene(CCDirector::sharedDirector()->getRunningScene()));
  EXPECT_TRUE(MyPageManager::sharedManager()->isLongLoginStampExist());
  // The waiting card is already known, but no change to 1004 may happen until the first sheet is
  // finished.
  EXPECT_TRUE(m_scenes.empty());
  playSheet();
  EXPECT_EQ(std::vector<int>{ 1004 }, m_scenes) << "the chain went on from home to the long-login scene";
  EXPECT_EQ(1u, entries(1001));
  // Leaving the sheet for home was turned into 1004 on the way, so the history has no new 1000.
  EXPECT_EQ(homeBefore, entries(1000)) << "home itself is not entered yet";
}

// The long-login scene opens through the loader registry; the scenes after it are real changes.
class LongLoginChainTest : public LoginStampChainTest {
 protected:
  // With an empty list no change is intercepted, 1004 included, so m_scenes stays empty and the
  // checks use the history.
  std::vector<int> recordedScenes() const override { return {}; }
  void SetUp() override {
    LoginStampChainTest::SetUp();
    // Has to follow the base SetUp, and to come before goHome, since the calendar opens for real
    // in this fixture.
    stamptest::writeLongLoginLayouts(m_sandbox.bundlePath());
    LoginStampFeature::registerFeature();
    LongLoginStampFeature::registerFeature();
  }
};

// Card 600 is a type 6 card at day 60 of 60, which gives the shortest walk through the calendar:
// there is no page turn and no next reward.
TEST_F(LongLoginChainTest, ALongLoginCardOpensTheCalendarAndItsEndGoesOnToTheStampsAndHome) {
  stamptest::addCard(600, 6);
  stamptest::addRewardDays(600, 60);
  m_server.setReply("/mypage/top2/", testsupport::LoopbackReply::json(stamptest::homeAnswer(
                                         { stampCard(1, 1, 2), stampCard(600, 6, 60) })));
  const size_t homeBefore = entries(1000);
  goHome();
  ASSERT_EQ(1u, entries(1004));
  EXPECT_EQ(0u, entries(1001)) << "the long-login card goes before the login stamps";
  ASSERT_NE(nullptr, findScene<CCBSceneLongLoginStamp>(CCDirector::sharedDirector()->getRunningScene()))
      << "1004 opens as the long-login calendar";
  // Day 60: the opening and the stamp, today's bonus, the promotion panel, then home.
  settle();
  // The first tap starts today's bonus, the second the panel, and the third leaves. The settle
  // after each lets the timeline end, as a tap during it would be ignored.
  for (int tap = 0; tap < 3; ++tap) {
    tapScreen();
    settle();
  }
  EXPECT_EQ(1u, entries(1001)) << "leaving for home let the chain go on to the login stamps";
  ASSERT_NE(nullptr, findStampScene(CCDirector::sharedDirector()->getRunningScene()));
  playSheet();
  // The calendar's own change to home was diverted to 1001, so the count rises by one only after
  // the login sheet has been played.
  EXPECT_EQ(homeBefore + 1, entries(1000)) << "home entered once, after the cards";
  EXPECT_EQ(nullptr, findStampScene(CCDirector::sharedDirector()->getRunningScene()));
  EXPECT_EQ(1u, m_server.sendCount("/mypage/top2/"));
}

}  // namespace
