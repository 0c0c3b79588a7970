// @file The board screen over the development layouts with loopback answers: entering on the start square or in an interrupted walk, a throw from an upward drag with its die's roll and its walk, the squares' points pop-ups, the points a step, the error routes and missing layouts, the skip button, the special dice's carousel and the pinch's zoom back.
#include <gtest/gtest.h>

#include <cstdio>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/Work/ItemWork.h"
#include "data/user/UserDataManager.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/work/ItemDataWork.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceComa.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMoji.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovel.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceHeader.h"
#include "Classes/core/ScreenConst.h"
#include "data/master/dicegame/MDicegameNovelChallenge.h"
#include "data/master/dicegame/MDicegameNovelChallengeAnimation.h"
#include "data/master/dicegame/MDicegameNovelChoiceAnimation.h"
#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/character/MCharacterStandImage.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/platform/http/CCHttpClient.h"
#include "data/user/IUserDicegameCharacterNovel.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMinicharaMoji.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallenge.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeResult.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiKakutoku.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceCube.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceEffect01.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceFeverTime.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMotion.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItem.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemAllScroll.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemFree.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemNormal.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsRotationView.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceBackground.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/dice/CCBSceneDiceGame.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/common/MConfig.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/dicegame/MDicegameEvent.h"
#include "data/master/dicegame/MDicegameMap.h"
#include "data/master/dicegame/MDicegameMapDecoration.h"
#include "data/master/dicegame/MDicegameDice.h"
#include "data/master/dicegame/MDicegameMass.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/master/event/MEvent.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDrawNode.h"
#include "engine/scene/CCDirector.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "platform/JavaClassNames.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/EventRows.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DiceAnimationDevLayouts.h"
#include "tools/dev-layouts/DiceGameDevLayouts.h"

namespace {

using testsupport::LoopbackReply;
using Work::DicegameWork;
using State = DiceGameRules::eDicegameState;
using Times = devlayouts::DiceAnimationTimes;

// The master rows, the stored board and the replies share these ids. They have to agree, or the
// scene would look for rows that are not in the tables.
constexpr int kEvent = 7;
constexpr int kMap = 3;
constexpr int kCard = 900;

// Inserts one square of the test map. The squares form a chain through nextMassId, and 0 ends the
// road. They share one y, so the road is a straight line.
void mass(int id, int kind, float x, int next) {
  // The braces zero the row, so columns not set below are 0 and not random values.
  MDicegameMass row {};
  row.massId = id;
  row.dicegameMapId = kMap;
  row.massEventType = kind;
  row.massX = x;
  row.massY = 100;
  row.nextMassId = next;
  testsupport::insertRow(row);
}

// Stores a setting as text, numbers included. snprintf keeps to the size of the row's arrays and
// ends the text with a null.
void config(const char* key, const char* value) {
  MConfig row {};
  std::snprintf(row.configKeyType, sizeof row.configKeyType, "%s", key);
  std::snprintf(row.value, sizeof row.value, "%s", value);
  testsupport::insertRow(row);
}

// The throw's answer: the number, the steps still left, the walking and square points, and where
// the piece ends.
std::string throwReply(int diceNumber, int rest, int advancePoint, int massPoint, int currentMassId) {
  // The whole body has to fit in here: snprintf cuts what is longer, and the JSON would then be
  // broken.
  char text[768];
  // The arguments follow the order of the JSON, not of the parameters, so the steps left come
  // last. The tests that edit this reply search for exact pieces of the text, spaces and order
  // included, so a change here has to be made there too.
  std::snprintf(text, sizeof text,
                "\"diceNumber\":%d,\"advancePoint\":%d,\"advanceSpecialPoint\":0,\"massPoint\":%d,"
                "\"massSpecialPoint\":0,\"massExp\":0,\"massSpecialExp\":0,\"feverMode\":false,"
                "\"userDicegame\":{\"raiseLevel\":1,\"raisePoint\":0,\"totalRaiseExp\":5,\"clearMapCount\":0},"
                "\"userDicegameMass\":{\"eventId\":%d,\"currentMapId\":%d,\"currentMassId\":%d,\"advanceNumberRest\":%d},"
                "\"currentEventMassType\":0,\"rewardList\":[]",
                diceNumber, advancePoint, massPoint, kEvent, kMap, currentMassId, rest);
  return apitest::okReply(text);
}

// A throw of 2 from square 2 that stops on the dice challenge square 4 (target 10, "to reach").
std::string challengeThrowReply() {
  // Built on throwReply() with 2 steps and 20 points, which ends on square 4, the row SetUp made a
  // challenge square.
  std::string reply = throwReply(2, 0, 20, 0, 4);
  const std::string extra =
      ",\"currentEventMassType\":4,\"dicegameChallenge\":{\"type\":4,\"challengeId\":31,\"conditionType\":2,"
      "\"conditionValue\":10}";
  // The leading comma is part of the text taken out and of the text put in, so the JSON stays
  // whole. If throwReply() no longer had this text, find() would give npos and replace() would
  // throw.
  reply.replace(reply.find(",\"currentEventMassType\":0"), std::string(",\"currentEventMassType\":0").size(), extra);
  return reply;
}

// The answer to a challenge roll. The piece stays on square 4 with nothing left to walk, and the
// reward is 40 raise experience, so no reward popup comes between the result and what a test waits
// for.
std::string execReply(bool success, int diceNumber, int status) {
  char text[512];
  std::snprintf(text, sizeof text,
                "\"successFlg\":%s,\"diceNumber\":%d,\"userChallenge\":{\"statusType\":%d,\"challengeId\":31},"
                "\"reward\":{\"rewardType\":70,\"rewardId\":0,\"count\":40},"
                "\"userDicegameMass\":{\"currentMassId\":4,\"nextMassId\":5,\"advanceNumberRest\":0}",
                success ? "true" : "false", diceNumber, status);
  return apitest::okReply(text);
}

// Fixture for the board screen on a five-square map. A test stores a board, sets the server's
// replies, opens the scene and steps frames. SetUp supplies the rows and images, storeBoard() the
// state that the scene reads on entering, and the helpers find the die, pop-ups and requests that
// result.
class DiceGameSceneTest : public storycatalog::CatalogSceneTest {
 protected:
  // Runs before each test, and some tests call it again between their cases to get fresh tables
  // and layouts. The base comes first, because the images below are written into its sandbox.
  void SetUp() override {
    CatalogSceneTest::SetUp();
    // Several tests provoke assertions and count them in the recorder, so the log is not echoed.
    engine::LogRecorder::getInstance()->setEcho(false);
    // A table has to exist before rows go into it. The tables of the novels and the special dice
    // are left to the tests that need them.
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MDicegameEvent>();
    testsupport::createMasterTable<MDicegameMap>();
    testsupport::createMasterTable<MDicegameMass>();
    testsupport::createMasterTable<MDicegameMapDecoration>();
    testsupport::createMasterTable<MRaiseLevel>();
    testsupport::createMasterTable<MRaiseLevelDistributionCount>();
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<MConsumeItem>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserConsumeItemExpire>();
    // 630,720,000 seconds. The event runs from that long ago until that long ahead, so it is open
    // whatever the clock says.
    constexpr long kYears = 20L * 365 * 24 * 3600;
    testsupport::insertRow(testsupport::eventRow(kEvent, 9, true, -kYears, kYears, -kYears, kYears));
    MDicegameEvent event {};
    event.eventId = kEvent;
    event.partitionNumberX = 3;
    event.partitionNumberY = 3;
    // Twice the experience during a fever.
    event.feverModeEffectValue = 2.0f;
    std::snprintf(event.bgImagePath, sizeof event.bgImagePath, "%s", "dice_tile");
    testsupport::insertRow(event);
    // The map that the squares below belong to through kMap.
    MDicegameMap map {};
    map.dicegameMapId = kMap;
    map.rankingPoint = 30;
    map.raiseExp = 4;
    testsupport::insertRow(map);
    // A start, three plain squares and a goal, left to right.
    mass(1, 7, 40, 2);
    // The squares lie 60 apart, so a walk moves to the right by the same distance at each step.
    mass(2, 0, 100, 3);
    mass(3, 0, 160, 4);
    mass(4, 4, 220, 5);  // a dice challenge
    // Kind 8 is the goal. Its next square is 0, so the road ends here.
    mass(5, 8, 280, 0);
    // Just level 1 has a row; a test that raises the level has to add level 2 itself.
    MRaiseLevel level {};
    level.raiseLevel = 1;
    testsupport::insertRow(level);
    // The normal die holds up to 5 points and gets one back after 600 seconds.
    config(CCBPartsDiceItemNormal::kPointMaxKey, "5");
    config(CCBPartsDiceItemNormal::kRecoverySecondsKey, "600");
    // The layouts name these pictures, so they have to be in the bundle before a scene opens. The
    // assertion ends SetUp at the first picture that can't be written and names it.
    for (const devlayouts::PlaceholderImage& image : devlayouts::diceGameImages()) {
      ASSERT_TRUE(devlayouts::writeImage(image, m_sandbox.bundlePath())) << image.name;
    }
  }
  // Empties the game data singleton, so the stored board doesn't reach the next test, and turns
  // the echo back on for tests of other fixtures.
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    engine::LogRecorder::getInstance()->setEcho(true);
    CatalogSceneTest::TearDown();
  }

  // The board the intercept left: the piece on `current`, `rest` steps of the last throw left,
  // and a challenge of `challengeType` in `challengeStatus` (0: none).
  static void storeBoard(int current, int rest, int challengeStatus = 0, int challengeType = 0) {
    // Has to run before openScene(), because the scene decides on entering, from this record,
    // whether to start, walk on or reopen a challenge.
    Data::DiceGameData data;
    Work::ApiDicegameMapGet& map = data.mapGet;
    map.userDicegameMass.eventId = kEvent;
    map.userDicegameMass.currentMapId = kMap;
    map.userDicegameMass.currentMassId = current;
    // With steps left and no open challenge the scene throws by itself on entering, so a test that
    // wants a quiet board passes 0.
    map.userDicegameMass.advanceNumberRest = rest;
    map.userDicegame.raiseLevel = 1;
    // The card whose distribution rows the level-up test adds.
    map.raiseCardInfoList.push_back(Work::RaiseCardInfo { kCard, false });
    map.userChallenge.statusType = challengeStatus;
    map.dicegameChallenge.type = challengeType;
    // The same challenge id and target as in challengeThrowReply(), so a challenge resumed on
    // entering and one reached by a walk look alike.
    map.dicegameChallenge.challengeId = 31;
    map.dicegameChallenge.conditionValue = 10;
    Data::GameDataManager::sharedManager()->setDiceGameData(&data);
  }

  // The novel tables and challenge 40 of character 3.
  static void novelChallenge() {
    // Creates the tables empty, apart from the challenge row below. Tests add the choices or lines
    // they need, and a test that calls SetUp() again has to call this again too.
    testsupport::createMasterTable<MDicegameNovelChallenge>();
    testsupport::createMasterTable<MDicegameNovelChallengeAnimation>();
    testsupport::createMasterTable<MDicegameNovelChoiceAnimation>();
    testsupport::createMasterTable<MDicegameCharacterNovel>();
    testsupport::createMasterTable<IUserDicegameCharacterNovel>();
    MDicegameNovelChallenge challenge {};
    challenge.eventId = kEvent;
    challenge.novelChallengeId = 40;
    challenge.characterId = 3;
    testsupport::insertRow(challenge);
  }
  CCBSceneDiceGame* openScene() {
    // Gives null if the layout's root is of another class, which the tests assert first.
    return dynamic_cast<CCBSceneDiceGame*>(open("CCBSceneDiceGame", CCBSceneDiceGameBuilderLoader::loader()));
  }
  // Takes a request already under way to its answer, then drops the downloaded data. Tests that
  // first want to see the request itself call pump(1) before this.
  void answerArrives() {
    pump(2);
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  // The index counts the requests to this path from 0 in sending order, so 0 is the first throw.
  CCDictionary* throwBody(size_t index = 0) { return bodyOf(pathOf(DicegameWork::kApiDicegameDiceThrow), index); }
  size_t throws() const { return m_server.sendCount(pathOf(DicegameWork::kApiDicegameDiceThrow)); }
  // Counts the log lines that contain the text since the log was last cleared.
  static size_t logged(const char* text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  // The timeline the part's animation manager runs, or "".
  static std::string running(CCBAnimationManager* manager) {
    // A missing manager and a finished timeline both give "", so a test can compare the text
    // without a null check.
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }
  // Null both when the holder is missing and when no die is on it. Tests use the null to see that
  // a die has not come yet or was left out.
  static CCBPartsDiceMotion* dieOf(CCBSceneDiceGame* scene) {
    CCNode* holder = scene->getDiceMotionHolder();
    return holder ? dynamic_cast<CCBPartsDiceMotion*>(holder->getChildByTag(CCBSceneDiceGame::kDiceMotionTag)) : nullptr;
  }
  // The node's last added child as a T, or null.
  template <class T>
  static T* newestChild(CCNode* node) {
    // Looking at the count first covers a node without children, whose child array may be null. A
    // last child of another class gives null as well.
    if (!node || node->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<T*>(static_cast<CCNode*>(node->getChildren()->lastObject()));
  }
  void removeLayout(const std::string& name) const {
    // The result of remove() is not looked at. A misspelled name would show as a missing log line
    // in the test that relies on it.
    std::remove((std::string(m_sandbox.bundlePath()) + "/" + name + ".ccbi").c_str());
  }
  // Steps frames until the screen is in the state, at most `seconds`.
  static bool reaches(CCBSceneDiceGame* scene, State state, float seconds) {
    // Looks at the state before each frame, so a state already reached costs no time, and once
    // more after the last frame. 3 seconds are about 180 frames.
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      if (scene->getState() == state) return true;
      testsupport::advanceFrames(1);
    }
    return scene->getState() == state;
  }
};

TEST_F(DiceGameSceneTest, OnTheStartSquareTheBannerAndTheZoomShowAndTheSkipButtonEndsThem) {
  // Square 1 is of kind 7, the start, and no steps are left, which together select the opening
  // banner.
  storeBoard(1, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  ASSERT_NE(nullptr, scene->getBoard());
  EXPECT_EQ(State::kStateStart, scene->getState());
  auto* banner = dynamic_cast<CCBPartsDiceMoji*>(scene->getChildByTag(CCBSceneDiceGame::kMojiTag));
  ASSERT_NE(nullptr, banner);
  EXPECT_STREQ("mapStart", banner->getAnimationManager()->getRunningSequenceName());
  ASSERT_NE(nullptr, scene->getSkipButton());
  EXPECT_TRUE(scene->getSkipButton()->isVisible());
  // The small margin lets a zoom of exactly 1 pass, so the opening may begin at 1 or below but not
  // closer in.
  EXPECT_LT(scene->getBoard()->getZoom(), 1.0f + 1e-4f);
  EXPECT_EQ(0u, throws()) << "nothing is left to walk";

  // The skip button takes this tap in the middle of the screen while it is visible. One tap ends
  // the banner and the camera move together.
  testsupport::TouchSimulator().tap(CCPoint(160, 240));
  EXPECT_EQ(nullptr, scene->getChildByTag(CCBSceneDiceGame::kMojiTag)) << "the banner goes";
  EXPECT_FALSE(scene->getSkipButton()->isVisible());
  EXPECT_FLOAT_EQ(1.0f, scene->getBoard()->getZoom()) << "the camera is on the piece";
  // The play-start message, then the screen is free.
  EXPECT_TRUE(reaches(scene, State::kStateReady, 3.0f));
  EXPECT_EQ(0u, throws());
}

TEST_F(DiceGameSceneTest, ASecondEntryLeavesTheTallScreenPlacementAsTheFirstMadeIt) {
  storeBoard(1, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  // The placement tested here is made on tall screens, so on another screen the test would prove
  // nothing.
  ASSERT_TRUE(ScreenConst::isTallScreen());
  ASSERT_NE(nullptr, scene->getHeader());
  ASSERT_NE(nullptr, scene->getScrollView());
  CCNode* parent = scene->getParent();
  ASSERT_NE(nullptr, parent);
  // Taken after the first entry, so they already hold the tall-screen shift. If the second entry
  // shifted again, the values below would differ.
  const float headerY = scene->getHeader()->getPositionY();
  const float viewY = scene->getScrollView()->getPositionY();
  const float viewHeight = scene->getScrollView()->getViewSize().height;
  // Removing the scene gives up its parent's reference, so this one keeps it alive until it is
  // added again. The release comes after addChild() for the same reason.
  scene->retain();
  scene->removeFromParent();
  // Adding it to a running parent makes the scene enter a second time.
  parent->addChild(scene);
  scene->release();
  EXPECT_FLOAT_EQ(headerY, scene->getHeader()->getPositionY());
  EXPECT_FLOAT_EQ(viewY, scene->getScrollView()->getPositionY());
  EXPECT_FLOAT_EQ(viewHeight, scene->getScrollView()->getViewSize().height);
}

TEST_F(DiceGameSceneTest, AnInterruptedWalkIsThrownOnWithoutADieAndWalksTheStepsLeft) {
  // On square 2 with 2 steps left and no challenge, the scene asks for the rest of the walk by
  // itself; the test touches nothing.
  storeBoard(2, 2);
  // The answer reports a number of 2, none left, 20 walking points and 6 for the square, and ends
  // on square 4.
  m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow), LoopbackReply::json(throwReply(2, 0, 20, 6, 4)));
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(DiceGameRules::kPendingContinue, scene->getPendingKind());
  pump(1);
  ASSERT_EQ(1u, throws());
  CCDictionary* body = throwBody();
  ASSERT_NE(nullptr, body);
  // The missing diceId is how the request differs from one for a special die.
  EXPECT_EQ(nullptr, body->objectForKey("diceId")) << "a continuation carries no die";

  answerArrives();
  EXPECT_EQ(State::kStateMoving, scene->getState());
  // 20 / (2 - 0) = 10.
  EXPECT_EQ(10, scene->getBoard()->getRankingPtPerStep()) << "20 points over 2 steps";
  EXPECT_EQ(6, scene->getBoard()->getMassRankingPt());
  // A little more than the 0.5 s a square takes, so the piece has arrived but not yet reached the
  // one after it.
  testsupport::advanceSeconds(0.55f);
  EXPECT_EQ(3, scene->getBoard()->getCurrentMassId()) << "one square in 0.5 s";
  testsupport::advanceSeconds(0.55f);
  EXPECT_EQ(4, scene->getBoard()->getCurrentMassId());
  // Square 4's row is a dice challenge, but the answer's currentEventMassType is 0 and the answer
  // decides. So no challenge opens and the screen becomes free.
  EXPECT_TRUE(reaches(scene, State::kStateReady, 5.0f));
  EXPECT_EQ(1u, throws());
}

TEST_F(DiceGameSceneTest, AnUpwardDragOnTheNormalDieThrowsAndThePieceWalks) {
  // Nothing is left to walk, so the scene sends no throw until the player does.
  storeBoard(2, 0);
  m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow), LoopbackReply::json(throwReply(3, 0, 30, 0, 5)));
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  ASSERT_NE(nullptr, scene->getItemNormal());
  ASSERT_EQ(0u, throws());
  using P = devlayouts::DiceGamePoints;
  // A point inside the normal die's item. The drag has to begin on the item to count as a throw of
  // this die.
  const CCPoint start(P::kNormalItemX + 50, P::kItemY + 30);
  // 120 points straight up in 6 moves.
  testsupport::TouchSimulator().drag(start, CCPoint(start.x, start.y + 120), 6);
  pump(1);
  ASSERT_EQ(1u, throws());
  // The normal die is sent without an id, just like a continuation.
  EXPECT_EQ(nullptr, throwBody()->objectForKey("diceId"));
  answerArrives();
  EXPECT_EQ(State::kStateMoving, scene->getState());
  EXPECT_TRUE(scene->getSkipButton()->isVisible());
  EXPECT_EQ(10, scene->getBoard()->getRankingPtPerStep());
  // The normal die rolls its timeline with the normal cube and effect; the piece waits for its end.
  CCBPartsDiceMotion* die = dieOf(scene);
  ASSERT_NE(nullptr, die);
  EXPECT_EQ("01", running(die->getAnimationManager()));
  EXPECT_NE(nullptr, newestChild<CCBPartsDiceCube>(die->getHolder(0)));
  EXPECT_NE(nullptr, newestChild<CCBPartsDiceEffect01>(die->getNodeEffect()));
  // The cube gets the answer's number, so the roll can't begin before the answer is there.
  EXPECT_EQ(3, die->getValue());
  // Stops 0.1 s before the end of the roll; the next 0.15 s goes 0.05 s past it. The two checks
  // pin the walk to the roll's end.
  testsupport::advanceSeconds(Times::kRoll - 0.1f);
  EXPECT_EQ(0u, logged("the piece walks")) << "the die is still rolling";
  testsupport::advanceSeconds(0.15f);
  EXPECT_EQ("", running(die->getAnimationManager()));
  EXPECT_EQ(1u, logged("the piece walks 3 squares"));
  // 3 squares at 0.5 s make 1.5 s, from square 2 to square 5.
  testsupport::advanceSeconds(1.55f);
  EXPECT_EQ(5, scene->getBoard()->getCurrentMassId()) << "three squares in 1.5 s";
}

// A throw that starts a fever shows the boost banners and counts down to the answer's end (a
// server text, read as Japan time like every server time); the die rolls once "kaishingeki" ends.
TEST_F(DiceGameSceneTest, AThrowThatStartsAFeverCountsDownToItsEndAndRollsAfterItsBanner) {
  storeBoard(2, 0);
  // The plain reply has the fever off, so the flag is switched in its text and the end time added.
  std::string reply = throwReply(3, 0, 30, 0, 5);
  const std::string plain = "\"feverMode\":false";
  reply.replace(reply.find(plain), plain.size(), "\"feverMode\":true");
  const std::string level = "\"raiseLevel\":1,";
  // Goes in right after raiseLevel and so lands inside the userDicegame object.
  reply.insert(reply.find(level) + level.size(),
               "\"feverModeEndDatetime\":\"2024-05-01T12:10:00\",");  // ten minutes after the answer's time
  m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow), LoopbackReply::json(reply));
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  // Calls the scene's throw directly, in place of the drag that has its own test.
  scene->startDiceAnimation(CCBPartsDiceItemBase::kDiceTypeNormal, 1);
  answerArrives();

  auto* timer = dynamic_cast<CCBPartsDiceFeverTime*>(scene->getFeverHolder()->getChildByTag(CCBSceneDiceGame::kFeverTimeTag));
  ASSERT_NE(nullptr, timer);
  ASSERT_NE(nullptr, timer->getLabelTime());
  // The end is compared with the answer's time, not with the real date, so the label shows the
  // full ten minutes.
  EXPECT_EQ("10:00", std::string(timer->getLabelTime()->getString()));
  EXPECT_EQ(nullptr, dieOf(scene)) << "the die waits for the fever's banner";
  // Just past the fever's opening timeline, whose end starts the roll.
  testsupport::advanceSeconds(Times::kFeverStart + 0.05f);
  CCBPartsDiceMotion* die = dieOf(scene);
  ASSERT_NE(nullptr, die);
  EXPECT_EQ("01", running(die->getAnimationManager()));
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ("09:59", std::string(timer->getLabelTime()->getString()));
}

// A missing die or cube layout is logged and the throw goes on: without the die the piece walks
// at once, without the cube the die rolls bare.
TEST_F(DiceGameSceneTest, AMissingDieOrCubeLayoutIsLoggedAndThePieceStillWalks) {
  struct Case {
    const char* layout;
    bool rolls;
  };
  // Without the die there is nothing to roll, while a missing cube leaves a die that still plays
  // its timeline.
  const Case cases[] = { { "CCBPartsDiceMotion", false }, { "CCBPartsDiceCubeNormal", true } };
  for (const Case& c : cases) {
    // Done before the scene opens, so the layout can't be loaded beforehand.
    removeLayout(c.layout);
    storeBoard(2, 0);
    m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow), LoopbackReply::json(throwReply(3, 0, 30, 0, 5)));
    CCBSceneDiceGame* scene = openScene();
    ASSERT_NE(nullptr, scene) << c.layout;
    // Leaves out what opening the scene logged, so the missing layout is counted for the throw
    // alone.
    engine::LogRecorder::getInstance()->clear();
    scene->startDiceAnimation(CCBPartsDiceItemBase::kDiceTypeNormal, 1);
    answerArrives();
    EXPECT_EQ(1u, logged(("CCBReader: layout " + std::string(c.layout) + ".ccbi not found").c_str())) << c.layout;
    CCBPartsDiceMotion* die = dieOf(scene);
    EXPECT_EQ(c.rolls, die != nullptr) << c.layout;
    if (die) {
      EXPECT_EQ(nullptr, newestChild<CCNode>(die->getHolder(0))) << "no cube";
      EXPECT_EQ("01", running(die->getAnimationManager()));
    }
    // Long enough for both cases. Without a die the walk has already begun, and with a bare die it
    // begins at the roll's end.
    testsupport::advanceSeconds(Times::kRoll + 0.05f);
    EXPECT_EQ(1u, logged("the piece walks 3 squares")) << c.layout;
    // Puts the removed layout back, which the second case needs for its die. Ending on SetUp()
    // also leaves the fixture ready for the TearDown() that gtest runs after the test.
    TearDown();
    SetUp();
  }
}

// Every square walked past shows its points pop-up above the piece, the square where the walk
// stops also its raise row; each pop-up leaves when its timeline ends.
TEST_F(DiceGameSceneTest, EachSquaresPointsPopUpPlaysAboveThePieceAndLeavesAtItsEnd) {
  storeBoard(2, 2);
  m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow), LoopbackReply::json(throwReply(2, 0, 20, 6, 4)));
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  pump(1);
  answerArrives();
  ASSERT_NE(nullptr, scene->getBoard()->getComa());
  CCNode* above = scene->getBoard()->getComa()->getNodeMinicharaMoji();
  ASSERT_NE(nullptr, above);
  testsupport::advanceSeconds(0.55f);
  ASSERT_EQ(3, scene->getBoard()->getCurrentMassId());
  // Keeps the pop-up alive after it leaves the board, so its parent can still be read at the end.
  // A plain pointer could be dangling by then.
  engine::RetainPtr<CCBPartsDiceMinicharaMoji> passed(newestChild<CCBPartsDiceMinicharaMoji>(above));
  ASSERT_NE(nullptr, passed.get());
  EXPECT_EQ("GainPtAnim", running(passed->getAnimationManager()));
  ASSERT_NE(nullptr, passed->getNodeRaise());
  // The piece just passes square 3, so the raise row is hidden; on square 4, where it stops, the
  // row shows.
  EXPECT_FALSE(passed->getNodeRaise()->isVisible());
  testsupport::advanceSeconds(0.55f);
  ASSERT_EQ(4, scene->getBoard()->getCurrentMassId());
  engine::RetainPtr<CCBPartsDiceMinicharaMoji> stopped(newestChild<CCBPartsDiceMinicharaMoji>(above));
  ASSERT_NE(nullptr, stopped.get());
  // The second square gets a pop-up of its own, and the first is not used again.
  EXPECT_NE(passed.get(), stopped.get());
  EXPECT_TRUE(stopped->getNodeRaise()->isVisible());
  // The second pop-up is the younger one, so once its time is over the first has ended too.
  testsupport::advanceSeconds(Times::kPopup + 0.05f);
  EXPECT_EQ(nullptr, passed->getParent());
  EXPECT_EQ(nullptr, stopped->getParent());
}

// The special-dice item shows the held special dice in its carousel; a tap on an arrow plays the
// carousel's timeline, at whose end the previous or next die is chosen with its held count.
TEST_F(DiceGameSceneTest, TheSpecialDiceArrowsStepTheCarouselToThePreviousAndNextDie) {
  // SetUp doesn't make this table, so the other tests have no special dice.
  testsupport::createMasterTable<MDicegameDice>();
  // A fixed-value die paid by item 501 (two held) and a special-effect die paid by item 502 (none).
  struct Die {
    int diceId, diceType;
    const char* value;
    int itemId;
  };
  for (const Die& die : { Die { 11, 1, "3", 501 }, Die { 12, 2, "20", 502 } }) {
    MDicegameDice row {};
    row.diceId = die.diceId;
    row.diceType = die.diceType;
    std::snprintf(row.diceEffectValue, sizeof row.diceEffectValue, "%s", die.value);
    row.itemId = die.itemId;
    testsupport::insertRow(row);
  }
  // Two of item 501 and no row for item 502, so the second die is shown with a count of 0 and not
  // left out.
  IUserConsumeItem held {};
  held.userId = Data::UserDataManager::getMyUserId();
  held.itemId = 501;
  held.count = 2;
  Data::ItemDataWork().setIUserConsumeItem(held);
  storeBoard(2, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  CCBPartsDiceItemAllScroll* item = scene->getItemAllScroll();
  ASSERT_NE(nullptr, item);
  ASSERT_NE(nullptr, item->getRotationView());
  EXPECT_TRUE(item->isVisible());
  // The item's tag is the id of the chosen die; the carousel starts at die 11.
  EXPECT_EQ(11, item->getTag());
  EXPECT_EQ(2, item->getBelongCount());
  using P = devlayouts::DiceGamePoints;
  struct Step {
    float arrowX;
    const char* timeline;
    int diceId, held;
  };
  // Right goes from die 11 to 12 with none held, and left goes back to 11 with two held.
  const Step steps[] = { { P::kRightArrowX, "right", 12, 0 }, { P::kLeftArrowX, "left", 11, 2 } };
  for (const Step& step : steps) {
    // The arrow's place is given inside the item, while a tap needs screen coordinates.
    testsupport::TouchSimulator().tap(item->convertToWorldSpace(CCPoint(step.arrowX, P::kArrowY)));
    EXPECT_EQ(step.timeline, running(item->getRotationView()->getAnimationManager()));
    // Right after the tap the old die is still the chosen one. A tag changed at the start of the
    // timeline would fail here.
    EXPECT_NE(step.diceId, item->getTag()) << "chosen when the timeline ends";
    testsupport::advanceSeconds(P::kArrowSeconds + 0.05f);
    EXPECT_EQ(step.diceId, item->getTag()) << step.timeline;
    EXPECT_EQ(step.held, item->getBelongCount()) << step.timeline;
  }
}

// The points a step: 0 when the number equals the steps left, nothing for the board when the
// ranking points are below 1.
TEST_F(DiceGameSceneTest, ThePointsAStepFollowTheStepsWalkedAndInvalidPointsGiveTheBoardNothing) {
  struct Case {
    int diceNumber, rest, advancePoint, massPoint;
    int perStep, squarePoints;
    size_t assertions;
  };
  // Row 2 is 30 / (3 - 1) = 15. In row 1 the number equals the steps left, so no step was walked
  // and a step is worth 0, while the square's 6 still count. In the last two rows the answer is
  // refused, as there are 0 ranking points or -1 square points.
  const Case cases[] = {
    { 2, 2, 20, 6, 0, 6, 0 },
    { 3, 1, 30, 6, 15, 6, 0 },
    { 2, 0, 0, 6, -1, -1, 1 },
    { 2, 0, 10, -1, -1, -1, 1 },
  };
  for (const Case& c : cases) {
    storeBoard(2, 0);
    m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow),
                      LoopbackReply::json(throwReply(c.diceNumber, c.rest, c.advancePoint, c.massPoint, 2)));
    CCBSceneDiceGame* scene = openScene();
    ASSERT_NE(nullptr, scene);
    CCBPartsDiceBackground* board = scene->getBoard();
    // The -1 marks values the board has not been given. A valid answer overwrites both, a refused
    // one leaves them, and 0 would not do as a mark because row 1 expects it.
    board->setMassValue(-1, -1, 1);
    // The assertions counted below then come from this throw and not from opening the scene.
    engine::LogRecorder::getInstance()->clear();
    scene->startDiceAnimation(CCBPartsDiceItemBase::kDiceTypeNormal, 1);
    answerArrives();
    EXPECT_EQ(c.perStep, board->getRankingPtPerStep()) << c.diceNumber << " " << c.rest << " " << c.advancePoint;
    EXPECT_EQ(c.squarePoints, board->getMassRankingPt());
    EXPECT_EQ(c.assertions, logged("不正な値が含まれています。")) << c.advancePoint;
    // Takes the old board away before the next case stores and opens its own.
    scene->removeFromParentAndCleanup(true);
  }
}

TEST_F(DiceGameSceneTest, FeatureErrorsLeaveForTheTopOpenTheShopOrShowTheMessage) {
  storeBoard(2, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  const size_t before = popupCount();
  // A code without a route of its own: the server's text is shown in one more popup.
  scene->callbackDicegameError(26101, "もう一度お試しください");
  EXPECT_EQ(before + 1, popupCount()) << "the server's message";

  // No restore item is held: the item popup gives way to the shop popup.
  scene->callbackDicegameError(26105, "");
  EXPECT_NE(nullptr, popupTagged(CCBSceneDiceGame::kPopupShop));
  EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupItemUse));

  // Both codes lead out of the board: the scene that follows the error is set to the top page.
  for (int code : { 26103, 26106 }) {
    scene->callbackDicegameError(code, "イベントは終了しました");
    EXPECT_EQ(CCBSceneDiceGame::kSceneIdTop, SceneManager::getInstance()->getErrorNextSceneId()) << code;
  }
}

TEST_F(DiceGameSceneTest, TheSkipButtonPutsAWalkingPieceOnItsTarget) {
  storeBoard(2, 0);
  m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow), LoopbackReply::json(throwReply(3, 0, 30, 0, 5)));
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  scene->startDiceAnimation(CCBPartsDiceItemBase::kDiceTypeNormal, 1);
  answerArrives();
  ASSERT_EQ(State::kStateMoving, scene->getState());
  testsupport::advanceSeconds(Times::kRoll + 0.05f);  // the die rolls first
  // 0.1 s into the 0.5 s of the first square, so the piece still counts as standing on square 2.
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ(2, scene->getBoard()->getCurrentMassId());
  testsupport::TouchSimulator().tap(CCPoint(160, 240));
  // One tap finishes the square being walked to, not the whole walk: the piece is put on 3, and 4
  // becomes the next target on the way to 5.
  EXPECT_EQ(3, scene->getBoard()->getCurrentMassId()) << "the piece is put on the square it walked to";
  EXPECT_EQ(4, scene->getBoard()->getTargetMassId()) << "and goes on with the steps left";
}

TEST_F(DiceGameSceneTest, AfterAPinchTheZoomFallsByAThirdOfAPointAFrameToOne) {
  storeBoard(2, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  CCScrollView* view = scene->getScrollView();
  ASSERT_NE(nullptr, view);
  // Two touch ids stand for two fingers. The pinch begins once both are down.
  testsupport::TouchSimulator first(0), second(1);
  first.down(CCPoint(100, 200));
  second.down(CCPoint(200, 300));
  EXPECT_TRUE(scene->isPinching());
  // Set by hand, so the test doesn't depend on how finger distance turns into zoom.
  view->setZoomScale(1.5f);
  first.up(CCPoint(100, 200));
  EXPECT_FLOAT_EQ(1.5f, view->getZoomScale()) << "a finger is still down";
  second.up(CCPoint(200, 300));
  // With both fingers up the zoom falls by 0.3 in a frame, 1.5 to 1.2.
  testsupport::advanceFrames(1);
  EXPECT_NEAR(1.2f, view->getZoomScale(), 1e-4f);
  // 1.2 - 0.3 would be 0.9, so it is held at 1.0, where the further frames leave it.
  testsupport::advanceFrames(1);
  EXPECT_FLOAT_EQ(1.0f, view->getZoomScale());
  testsupport::advanceFrames(2);
  EXPECT_FLOAT_EQ(1.0f, view->getZoomScale());
}

// A walk that stops on a dice challenge square opens the challenge; a lost roll in retry status
// whose number is more than 6 from the target is cancelled without asking, one within 6 asks.
TEST_F(DiceGameSceneTest, ALostChallengeFarFromItsTargetIsCancelledAtOnceAndANearOneAsks) {
  struct Case {
    int diceNumber;
    bool cancelledAtOnce;
  };
  // The target is 10. A 3 is 7 away and is cancelled at once, a 5 is 5 away and the player is
  // asked.
  for (const Case& c : { Case { 3, true }, Case { 5, false } }) {
    storeBoard(2, 0);
    m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow), LoopbackReply::json(challengeThrowReply()));
    // Status 3 is the retry status: the roll was lost but the challenge is still open. This is
    // what makes the distance to the target matter.
    m_server.setReply(pathOf(DicegameWork::kApiDicegameChallengeExec), LoopbackReply::json(execReply(false, c.diceNumber, 3)));
    m_server.setReply(pathOf(DicegameWork::kApiDicegameChallengeCancel),
                      LoopbackReply::json(apitest::okReply("\"userChallenge\":{\"statusType\":2},"
                                                           "\"reward\":{\"rewardType\":70,\"count\":10}")));
    const std::string cancelPath = pathOf(DicegameWork::kApiDicegameChallengeCancel);
    // The server goes on counting across the two cases, so the checks below compare with these
    // starting values.
    const size_t cancels = m_server.sendCount(cancelPath);
    const size_t execs = m_server.sendCount(pathOf(DicegameWork::kApiDicegameChallengeExec));
    CCBSceneDiceGame* scene = openScene();
    ASSERT_NE(nullptr, scene);
    scene->startDiceAnimation(CCBPartsDiceItemBase::kDiceTypeNormal, 1);
    answerArrives();
    // The walk from 2 to 4 ends with currentEventMassType 4, which brings the screen into the
    // square's action.
    ASSERT_TRUE(reaches(scene, State::kStateMassAction, 5.0f));
    EXPECT_EQ(DiceGameRules::kChallengeDice, scene->getChallengeKind());
    EXPECT_FALSE(scene->getItemNormal()->isVisible()) << "the footer's dice give way to the challenge";
    // The panel plays its way in; the callback at its end brings the free die.
    auto* panel = dynamic_cast<CCBPartsDiceMojiChallenge*>(
        scene->getChallengeHolder()->getChildByTag(CCBSceneDiceGame::kChallengeTag));
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("challenge", running(panel->getAnimationManager()));
    EXPECT_FALSE(scene->getItemFree()->isVisible());
    testsupport::advanceSeconds(Times::kChallengeIn + 0.05f);
    EXPECT_TRUE(scene->getItemFree()->isVisible());

    // The free die is thrown inside a challenge, so the request goes to the challenge's path and
    // not to the throw's.
    scene->startDiceAnimation(CCBPartsDiceItemBase::kDiceTypeFree, 0);
    answerArrives();
    // The earlier count is the index of the first request this case sends.
    CCDictionary* body = bodyOf(pathOf(DicegameWork::kApiDicegameChallengeExec), execs);
    ASSERT_NE(nullptr, body);
    EXPECT_EQ(4.0, apitest::numberOf(body, "type"));
    // A dice challenge sends no subParam; a novel puts the chosen answer there.
    EXPECT_EQ(nullptr, body->objectForKey("subParam"));
    // Three dice roll; at their end the result banner shows the failure.
    ASSERT_NE(nullptr, dieOf(scene));
    EXPECT_EQ("03_in", running(dieOf(scene)->getAnimationManager()));
    testsupport::advanceSeconds(Times::kThreeDiceRoll + 0.05f);
    auto* result = dynamic_cast<CCBPartsDiceMojiChallengeResult*>(
        scene->getChallengeResultHolder()->getChildByTag(CCBSceneDiceGame::kChallengeResultTag));
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("fail_in", running(result->getAnimationManager()));
    EXPECT_EQ(DiceGameRules::kStatusRetry, scene->getChallengeStatus());
    // Together with the 0.05 s past the roll this is 1.95 s after the result, just before the 2.0
    // s are over. The next 0.2 s goes past them.
    testsupport::advanceSeconds(1.9f);
    EXPECT_EQ(cancels, m_server.sendCount(cancelPath));
    EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupChallengeFailed)) << "the result waits 2.0 s";
    testsupport::advanceSeconds(0.2f);
    pump(1);
    if (c.cancelledAtOnce) {
      EXPECT_EQ(cancels + 1, m_server.sendCount(cancelPath)) << c.diceNumber;
      // A cancel sent at once replaces the question, so no failure popup may be open as well.
      EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupChallengeFailed));
    } else {
      EXPECT_EQ(cancels, m_server.sendCount(cancelPath)) << c.diceNumber;
      ASSERT_NE(nullptr, popupTagged(CCBSceneDiceGame::kPopupChallengeFailed));
      // Giving up sends the same cancel request, now on the player's choice.
      answer(false);  // "諦める"
      pump(1);
      EXPECT_EQ(cancels + 1, m_server.sendCount(cancelPath));
    }
    answerArrives();
    // The cancel's answer carries status 2, so the status check passes and logs nothing.
    EXPECT_EQ(DiceGameRules::kStatusFinished, scene->getChallengeStatus());
    EXPECT_EQ(0u, logged("キャンセル後、チャレンジステータスが更新されていません。"));
    scene->removeFromParentAndCleanup(true);
    testsupport::advanceSeconds(1.0f);
  }
}

TEST_F(DiceGameSceneTest, ACancelAnswerWithoutTheFinishedStatusLogsItsAssertion) {
  storeBoard(2, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  Work::ApiDicegameChallengeCancel cancel;
  // Status 3 is still the retry status. The callback is called directly, so no request is needed
  // to reach the check.
  cancel.userChallenge.statusType = 3;
  scene->getDicegameChallengeCancelApiCallback(cancel);
  EXPECT_EQ(1u, logged("Assert failed: キャンセル後、チャレンジステータスが更新されていません。"));
}

// A won branch challenge draws the new road with "make", takes the answer's next square and
// throws on after the layout's delay.
TEST_F(DiceGameSceneTest, AWonBranchChallengeDrawsTheRoadAndGoesOnAfterTheDelay) {
  storeBoard(2, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  EXPECT_FLOAT_EQ(CCBSceneDiceGame::kDefaultMakeRoadDelay, scene->getMakeRoadDelay()) << "the layout gives none";
  // The won answer names square 4 as the next one and leaves 2 steps, which is what makes the
  // scene throw on after the road is drawn.
  m_server.setReply(pathOf(DicegameWork::kApiDicegameChallengeExec), LoopbackReply::json(apitest::okReply(
      "\"successFlg\":true,\"diceNumber\":4,\"userChallenge\":{\"statusType\":2},"
      "\"userDicegameMass\":{\"currentMassId\":2,\"nextMassId\":4,\"advanceNumberRest\":2}")));
  m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow), LoopbackReply::json(throwReply(2, 0, 20, 0, 5)));
  // Opens the challenge directly, without a walk to a branch square; the test map has none.
  scene->showBranchChallenge();
  EXPECT_EQ(DiceGameRules::kChallengeBranch, scene->getChallengeKind());
  scene->startDiceAnimation(CCBPartsDiceItemBase::kDiceTypeNormalFree, 0);
  answerArrives();
  EXPECT_EQ(5.0, apitest::numberOf(bodyOf(pathOf(DicegameWork::kApiDicegameChallengeExec)), "type"));
  CCDrawNode* roads = scene->getBoard()->getRoadLayer();
  // Counted before the road is drawn, because the layer may already hold the map's ordinary roads.
  const unsigned before = roads->getChildrenCount();
  // Called by hand in place of the end of the result banner. It draws the road and starts the
  // delay.
  scene->hideDiceChallengeCallback(false);
  ASSERT_EQ(before + 1, roads->getChildrenCount()) << "the special road";
  EXPECT_EQ(0u, m_server.sendCount(pathOf(DicegameWork::kApiDicegameDiceThrow)));
  // 0.9 s is before the delay's end and the next 0.2 s goes past it, so the throw is seen to wait.
  testsupport::advanceSeconds(0.9f);
  pump(1);
  EXPECT_EQ(0u, m_server.sendCount(pathOf(DicegameWork::kApiDicegameDiceThrow)));
  testsupport::advanceSeconds(0.2f);
  pump(1);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(DicegameWork::kApiDicegameDiceThrow)));
  // The throw after the branch is a continuation of the same walk, so it carries no die.
  EXPECT_EQ(nullptr, bodyOf(pathOf(DicegameWork::kApiDicegameDiceThrow))->objectForKey("diceId"));
}

// With a restore item held the item popup opens; "使用する" sends the item use of the chosen
// item, the answer's dice row reaches the stored record and the restored message shows.
TEST_F(DiceGameSceneTest, UsingARestoreItemSendsTheItemUseAndShowsTheRestoredDice) {
  storeBoard(2, 0);
  // Without this row the scene would open the shop popup instead, as the error test shows.
  IUserConsumeItem held {};
  held.userId = Data::UserDataManager::getMyUserId();
  held.itemId = 8;
  held.count = 2;
  Data::ItemDataWork().setIUserConsumeItem(held);
  m_server.setReply(pathOf(Work::ItemWork::kApiItemUse), LoopbackReply::json(apitest::okReply(
      "\"userConsumeItemList\":[],\"userDicegame\":{\"raiseLevel\":1,"
      "\"dicePointRecoveryDatetime\":\"2019-12-31T09:00:00\"}")));
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  scene->showItemUsePopup(false);
  ASSERT_NE(nullptr, popupTagged(CCBSceneDiceGame::kPopupItemUse));
  EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupShop));
  // The choice has to be made before the popup's answer, because the answer sends what is chosen
  // at that moment: one of item 8.
  scene->selectUseItemId(8, 1);
  answer(true);  // "使用する"
  answerArrives();
  ASSERT_EQ(1u, m_server.sendCount(pathOf(Work::ItemWork::kApiItemUse)));
  // Read back from the game data and not from the scene, so the new recovery time is seen to reach
  // the stored record that a later entry starts from.
  Data::DiceGameData stored;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getDiceGameData(&stored));
  EXPECT_EQ("2019-12-31T09:00:00", stored.mapGet.userDicegame.dicePointRecoveryDatetime);
  CCBPartsPopupMaster* restored = popupTagged(CCBSceneDiceGame::kPopupDiceRestored);
  ASSERT_NE(nullptr, restored);
}

// A finished purchase closes the shop panel's popup; with it gone the assertion is logged.
TEST_F(DiceGameSceneTest, AFinishedPurchaseClosesTheShopPopup) {
  storeBoard(2, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  scene->showShopPopup();
  ASSERT_NE(nullptr, popupTagged(CCBSceneDiceGame::kPopupShop));
  // A second of frames for the popup to open, and another after the purchase for it to close,
  // since it goes with an animation and not at once.
  testsupport::advanceSeconds(1.0f);
  scene->purchaseCompleted(true);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupShop));
  EXPECT_EQ(0u, logged("閉じる購入ポップアップビューがありません。"));
  // No popup is left by now, whatever the purchase's outcome, so the call closes nothing and logs
  // one assertion.
  scene->purchaseCompleted(false);
  EXPECT_EQ(1u, logged("Assert failed: 閉じる購入ポップアップビューがありません。"));
}

// Raise experience (type 70) is shown as a banner and opens no popup; an item opens the reward
// popup whose "受け取る" opens the present box.
TEST_F(DiceGameSceneTest, AnExperienceRewardOpensNoPopupAndAnItemRewardOffersThePresentBox) {
  storeBoard(2, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  Work::ApiDicegameChallengeExec won;
  won.successFlg = true;
  won.reward.rewardType = 70;
  won.reward.count = 40;
  // The callback hands the scene the reward that showDicegamePopup() then reads, so it has to come
  // first.
  scene->getDicegameChallengeExecApiCallback(won);
  scene->showDicegamePopup(CCBSceneDiceGame::kPopupReward);
  EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupReward));

  // The same answer with type 1, an item. The new callback replaces the experience reward of
  // before.
  won.reward.rewardType = 1;
  won.reward.rewardId = 8;
  won.reward.count = 2;
  scene->getDicegameChallengeExecApiCallback(won);
  scene->showDicegamePopup(CCBSceneDiceGame::kPopupReward);
  ASSERT_NE(nullptr, popupTagged(CCBSceneDiceGame::kPopupReward));
  // Accepting the reward leads on to the present box popup.
  answer(true);  // "受け取る"
  EXPECT_NE(nullptr, popupTagged(CCBSceneDiceGame::kPopupPresentBox));
}

// The goal: its banner, the goal message, the goal reward; "閉じる" opens the board again, and so
// does the present box's close after "受け取る".
TEST_F(DiceGameSceneTest, TheGoalsRewardLeadsToANewBoard) {
  storeBoard(2, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  // Plays the goal without a throw before it, so the scene has no reward list. That is why one
  // "invalid data" assertion is expected below.
  scene->showGoalAnim();
  auto* banner = dynamic_cast<CCBPartsDiceMoji*>(scene->getChildByTag(CCBSceneDiceGame::kMojiTag));
  ASSERT_NE(nullptr, banner);
  EXPECT_STREQ("mapGoal", banner->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupGoalReward));
  // Covers the goal banner and the message after it. The reward popup must not open before both
  // are over.
  testsupport::advanceSeconds(3.0f);
  ASSERT_NE(nullptr, popupTagged(CCBSceneDiceGame::kPopupGoalReward)) << "after the goal message";
  EXPECT_EQ(1u, logged("Assert failed: invalid data")) << "the throw listed no reward";
  answer(false);  // "閉じる"
  EXPECT_EQ(CCBSceneDiceGame::kSceneId, nextScene());

  // Stands for the present box's close, the other way out of the goal, which leads to the board
  // again too.
  scene->endRemoveGiftPopupAnimation(nullptr, PopupMasterTypes::kNeutral);
  EXPECT_EQ(CCBSceneDiceGame::kSceneId, nextScene());
}

// Entering with an open challenge shows it again and throws nothing: a dice or branch challenge
// in status 1 its panel, a dice challenge in status 3 its retry, whose three dice show the
// earlier number and, with no answer yet, neither a result nor a popup at the roll's end.
TEST_F(DiceGameSceneTest, EnteringWithAnOpenChallengeShowsItAgain) {
  struct Case {
    int status, type;
  };
  const Case cases[] = {
    { DiceGameRules::kStatusOpen, DiceGameRules::kChallengeDice },
    { DiceGameRules::kStatusOpen, DiceGameRules::kChallengeBranch },
    { DiceGameRules::kStatusRetry, DiceGameRules::kChallengeDice },
  };
  for (const Case& c : cases) {
    // The 2 steps left would be thrown on by themselves if no challenge were open, which is what
    // the count of throws below rules out.
    storeBoard(4, 2, c.status, c.type);
    // The server's count goes on from case to case, so it is compared and not expected to be 0.
    const size_t before = throws();
    CCBSceneDiceGame* scene = openScene();
    ASSERT_NE(nullptr, scene) << c.status << "/" << c.type;
    pump(1);
    EXPECT_EQ(c.type, scene->getChallengeKind()) << c.status << "/" << c.type;
    EXPECT_EQ(c.status, scene->getChallengeStatus()) << c.status << "/" << c.type;
    EXPECT_FALSE(scene->getItemNormal()->isVisible()) << "the footer's dice give way to the challenge";
    EXPECT_EQ(before, throws()) << "the steps left wait for the challenge";
    if (c.status == DiceGameRules::kStatusRetry) {
      // A retry starts with the roll, although nothing has been thrown since entering.
      ASSERT_NE(nullptr, dieOf(scene));
      EXPECT_EQ("03_in", running(dieOf(scene)->getAnimationManager()));
      // The roll, the 2.0 s wait for the popup and 0.1 s more: any result or failure popup would
      // be there by now.
      testsupport::advanceSeconds(Times::kThreeDiceRoll + CCBSceneDiceGame::kResultPopupDelay + 0.1f);
      EXPECT_EQ(DiceGameRules::kStatusRetry, scene->getChallengeStatus()) << "the retry stays open";
      EXPECT_EQ(nullptr, scene->getChallengeResultHolder()->getChildByTag(CCBSceneDiceGame::kChallengeResultTag));
      EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupChallengeFailed));
    }
    scene->removeFromParentAndCleanup(true);
    testsupport::advanceSeconds(1.0f);
  }
}

// After the walk a higher raise level shows its popup, a higher distributed card count then
// shows the card-gain popup, and the personal ranking reward comes last, each after the one
// before is closed.
TEST_F(DiceGameSceneTest, ALevelUpShowsItsPopupThenTheCardGainThenTheRankingReward) {
  // The card's distributed count is 1 at level 1 and 2 at level 2, so the raise from level 1 to 2
  // brings one more card and so the card-gain popup.
  for (int level : { 1, 2 }) {
    MRaiseLevelDistributionCount row {};
    row.eventId = kEvent;
    row.cardId = kCard;
    row.raiseLevel = level;
    row.count = level;
    testsupport::insertRow(row);
  }
  // SetUp has just level 1, and the level that is reached needs a row as well.
  MRaiseLevel second {};
  second.raiseLevel = 2;
  testsupport::insertRow(second);
  // The stored board is at level 1 and this answer says 2, which is what makes the level go up.
  std::string reply = throwReply(2, 0, 20, 0, 4);
  const std::string before = "\"raiseLevel\":1";
  reply.replace(reply.find(before), before.size(), "\"raiseLevel\":2");
  const std::string reward =
      ",\"personalRankPointCompReward\":{\"rewardTargetType\":1,\"rewardTargetPoint\":100,\"rewardType\":1,"
      "\"rewardId\":5,\"count\":3},\"guildRankPointCompReward\":{\"rewardTargetType\":2,"
      "\"rewardTargetPoint\":500,\"rewardType\":1,\"rewardId\":6,\"count\":4}";
  const std::string list = "\"rewardList\":[]";
  // Put in after the empty reward list. Both a personal and a guild reward are given, so the test
  // can see that one of them is chosen.
  reply.insert(reply.find(list) + list.size(), reward);
  storeBoard(2, 0);
  m_server.setReply(pathOf(DicegameWork::kApiDicegameDiceThrow), LoopbackReply::json(reply));
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  scene->startDiceAnimation(CCBPartsDiceItemBase::kDiceTypeNormal, 1);
  answerArrives();
  // Steps up to 600 frames, about 10 seconds, so the test needn't know the length of the walk and
  // banners. False means the popup didn't come in that time.
  auto waitFor = [this](int tag) {
    for (int frame = 0; frame < 600 && !popupTagged(tag); ++frame) testsupport::advanceFrames(1);
    return popupTagged(tag) != nullptr;
  };
  // Closes a popup with its one middle button. The second before the tap lets the popup finish
  // opening, and the second after it lets it leave.
  auto closeSingle = [] {
    using devlayouts::PopupPoints;
    testsupport::advanceSeconds(1.0f);
    testsupport::TouchSimulator().tap(CCPoint(PopupPoints::kNeutralX, PopupPoints::kButtonsY));
    testsupport::advanceSeconds(1.0f);
  };
  ASSERT_TRUE(waitFor(CCBSceneDiceGame::kPopupRaiseLevelUp)) << "after the walk";
  // The later popups must not be open yet, as they wait for this one to be closed.
  EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupCardGet));
  EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupRankingReward));
  closeSingle();
  ASSERT_TRUE(waitFor(CCBSceneDiceGame::kPopupCardGet)) << "the distributed count rose from 1 to 2";
  EXPECT_EQ(nullptr, popupTagged(CCBSceneDiceGame::kPopupRankingReward));
  closeSingle();
  ASSERT_TRUE(waitFor(CCBSceneDiceGame::kPopupRankingReward));
  // The personal reward is used and the guild's is dropped, not queued behind it.
  EXPECT_EQ(1u, popupCount()) << "one ranking reward popup of the two rewards";
}

// A novel square: the novel part opens under its holder, the chosen answer goes out as a
// challenge step of type 6, and the answer shows the verdict.
TEST_F(DiceGameSceneTest, ANovelSquareSendsTheChosenAnswerAndShowsTheVerdict) {
  novelChallenge();
  // The row for answer 2, the number sent below. It has to belong to the same event and challenge.
  MDicegameNovelChoiceAnimation choice {};
  choice.eventId = kEvent;
  choice.novelChallengeId = 40;
  choice.selectNo = 2;
  testsupport::insertRow(choice);
  storeBoard(2, 0);
  m_server.setReply(pathOf(DicegameWork::kApiDicegameChallengeExec), LoopbackReply::json(apitest::okReply(
      "\"successFlg\":true,\"diceNumber\":0,\"userChallenge\":{\"statusType\":2},\"novelId\":0,"
      "\"userCharacterNovel\":{\"eventId\":7,\"characterId\":3,\"successCount\":1}")));
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  // 40 is the novel challenge's id from novelChallenge(), not the id of a square.
  scene->showNovelEvent(40);
  auto* novel = dynamic_cast<CCBPartsDiceNovel*>(scene->getNovelHolder()->getChildByTag(CCBSceneDiceGame::kNovelTag));
  ASSERT_NE(nullptr, novel);
  EXPECT_EQ(DiceGameRules::kChallengeNovel, scene->getChallengeKind());
  // Sends the choice directly, in place of a tap on an answer button.
  scene->sendNovelChioce(2);
  answerArrives();
  CCDictionary* body = bodyOf(pathOf(DicegameWork::kApiDicegameChallengeExec));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(6.0, apitest::numberOf(body, "type"));
  // The chosen answer goes out as subParam.
  EXPECT_EQ(2.0, apitest::numberOf(body, "subParam"));
  EXPECT_EQ(CCBPartsDiceNovel::kStatusAnswer, novel->getStatus());
}

// The novel's character whose stand image is not on the device is fetched before the lines
// start; a fetch that brings no sheet logs one line and reads the lines without the picture.
// A character on the device is not fetched.
TEST_F(DiceGameSceneTest, ANovelCharacterMissingOnTheDeviceIsFetchedFirst) {
  // The number from which pathOf() makes the path of the character resource request.
  constexpr int kCharacterApi = 165;
  struct Case {
    const char* name;
    bool onDevice;
  };
  const Case cases[] = { { "missing, the fetch fails", false }, { "on the device", true } };
  for (const Case& c : cases) {
    // Called in each pass, because the SetUp() at the end of the pass before has rebuilt the
    // tables.
    novelChallenge();
    testsupport::createMasterTable<MCharacterStandImage>();
    // One line to read. Without it the novel would have nothing to go on to once the picture is
    // settled.
    MDicegameNovelChallengeAnimation line {};
    line.eventId = kEvent;
    line.novelChallengeId = 40;
    line.internalNumber = 1;
    std::snprintf(line.serif, sizeof line.serif, "%s", "こんにちは");
    testsupport::insertRow(line);
    MCharacterStandImage stand {};
    stand.characterId = 3;
    std::snprintf(stand.imagePath, sizeof stand.imagePath, "%s", "chara003_dice");
    testsupport::insertRow(stand);
    // The stand image counts as being on the device when its sheet is in the bundle. An empty list
    // is enough, as this case just checks that nothing is fetched.
    if (c.onDevice) std::ofstream(std::string(m_sandbox.bundlePath()) + "/chara003_dice.plist") << "<plist/>";
    const std::string resource = "{\"characterId\":3,\"costumeType\":0,\"poseType\":0,\"version\":1,"
                                 "\"signedUrl\":\"" + m_server.url("/files/c3.png") + "\"}";
    // The API itself answers well, but the picture it points to fails with status 500. So the
    // fetch gets as far as the file and brings no sheet.
    m_server.setReply("/files/c3.png", LoopbackReply::error(500));
    // The loopback server lives on across the cases: count from here.
    const size_t before = m_server.sendCount(pathOf(kCharacterApi));
    // Held back long enough to see the novel wait for it.
    if (!c.onDevice) m_server.queueReply(pathOf(kCharacterApi), LoopbackReply::slow(1.0, LoopbackReply::json(apitest::okReply(
        "\"characterResourceList\":[{\"resourceList\":[" + resource + "]}]"))));
    storeBoard(2, 0);
    CCBSceneDiceGame* scene = openScene();
    ASSERT_NE(nullptr, scene) << c.name;
    engine::LogRecorder::getInstance()->clear();
    scene->showNovelEvent(40);
    auto* novel = dynamic_cast<CCBPartsDiceNovel*>(scene->getNovelHolder()->getChildByTag(CCBSceneDiceGame::kNovelTag));
    ASSERT_NE(nullptr, novel) << c.name;
    ASSERT_NE(nullptr, novel->getCharacter()) << c.name;
    if (c.onDevice) {
      pump(2);
      EXPECT_EQ(before, m_server.sendCount(pathOf(kCharacterApi))) << c.name;
      EXPECT_EQ(0u, logged("could not be fetched")) << c.name;
    } else {
      // The answer is held back for a second, so here the novel must still be waiting and not
      // reading.
      EXPECT_EQ(CCBPartsDiceNovel::kStatusLoaded, novel->getStatus()) << c.name << ": not before the fetch ends";
      // The download runs in real time on its own thread while its result is handled in a frame.
      // So each round waits for the network, steps one frame and sleeps briefly; 400 rounds keep a
      // novel that hangs from blocking the test.
      for (int round = 0; round < 400 && novel->getStatus() == CCBPartsDiceNovel::kStatusLoaded; ++round) {
        ASSERT_TRUE(CCHttpClient::getInstance()->waitForIdle(std::chrono::seconds(20)));
        testsupport::advanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      ASSERT_EQ(before + 1, m_server.sendCount(pathOf(kCharacterApi))) << c.name;
      // The request sent in this case. Its ids are sent as strings, so 3 arrives as "3".
      auto* ids = dynamic_cast<CCArray*>(bodyOf(pathOf(kCharacterApi), before)->objectForKey("characterIdList"));
      ASSERT_NE(nullptr, ids) << c.name;
      ASSERT_EQ(1u, ids->count()) << c.name;
      EXPECT_STREQ("3", dynamic_cast<CCString*>(ids->objectAtIndex(0))->getCString()) << c.name;
      EXPECT_EQ(CCBPartsDiceNovel::kStatusReading, novel->getStatus()) << c.name << ": the lines go on";
      // One line for the whole fetch; the failed file is not reported again when the lines start.
      EXPECT_EQ(1u, logged("the stand image of character 3 could not be fetched")) << c.name;
    }
    // Renews the tables, the bundle with its files and the server's replies for the next case, and
    // ends in the state that the final TearDown() expects.
    TearDown();
    SetUp();
  }
}

TEST_F(DiceGameSceneTest, MultiTouchIsOnWhileTheBoardIsShownAndOffWhenItIsLeft) {
  std::vector<bool> switches;
  // Replaces the recorded stub with one that notes the value. It writes into the test's own vector
  // by reference, so the scene has to leave the board before the vector goes out of scope, as it
  // does below.
  m_java.recorder().onStaticCall(kJavaBridgeClass, "multipleTouchEnable", "(Z)V",
                                 [&switches](const std::vector<engine::JavaValue>& arguments) {
                                   switches.push_back(arguments.at(0).asBool());
                                   return engine::JavaValue();
                                 });
  storeBoard(2, 0);
  CCBSceneDiceGame* scene = openScene();
  ASSERT_NE(nullptr, scene);
  // Looks at the last call, so repeated switches to the same value do no harm. "none" tells a
  // missing call apart from an off.
  auto lastSwitch = [&switches] { return switches.empty() ? std::string("none") : switches.back() ? "on" : "off"; };
  EXPECT_EQ("on", lastSwitch());
  scene->removeFromParentAndCleanup(true);
  EXPECT_EQ("off", lastSwitch());
}

// Every part of the board screen's development layouts reads as its class with no binding error.
TEST_F(DiceGameSceneTest, EveryBoardLayoutReadsAsItsClassWithNoBindingError) {
  storeBoard(2, 0);
  struct Part {
    const char* className;
    const char* layout;  // null: the class's own name
    CCNodeLoader* loader;
  };
  // Each row is read through its class's own loader. Several layouts share one class, such as the
  // three cubes and the four plain animations, so those rows name the layout as well.
  const Part parts[] = {
    { "CCBSceneDiceGame", nullptr, CCBSceneDiceGameBuilderLoader::loader() },
    { "CCBPartsDiceNovel", nullptr, CCBPartsDiceNovelBuilderLoader::loader() },
    { "CCBPartsDiceMoji", nullptr, CCBPartsDiceMojiBuilderLoader::loader() },
    { "CCBPartsDiceComa", nullptr, CCBPartsDiceComaBuilderLoader::loader() },
    { "CCBPartsDiceItemNormal", nullptr, CCBPartsDiceItemNormalBuilderLoader::loader() },
    { "CCBPartsDiceItemAllScroll", nullptr, CCBPartsDiceItemAllScrollBuilderLoader::loader() },
    { "CCBPartsRotationView", nullptr, CCBPartsRotationViewBuilderLoader::loader() },
    { "CCBPartsDiceItem", nullptr, CCBPartsDiceItemBuilderLoader::loader() },
    { "CCBPartsDiceMotion", nullptr, CCBPartsDiceMotionBuilderLoader::loader() },
    { "CCBPartsDiceCube", "CCBPartsDiceCubeNormal", CCBPartsDiceCubeBuilderLoader::loader() },
    { "CCBPartsDiceCube", "CCBPartsDiceCubeGold", CCBPartsDiceCubeBuilderLoader::loader() },
    { "CCBPartsDiceCube", "CCBPartsDiceCubeRed", CCBPartsDiceCubeBuilderLoader::loader() },
    { "CCBPartsDiceEffect01", "CCBPartsDiceEffectNormal", CCBPartsDiceEffect01BuilderLoader::loader() },
    { "CCBPartsDiceEffect01", "CCBPartsDiceEffectSpecial", CCBPartsDiceEffect01BuilderLoader::loader() },
    { "CCBPartsDiceFeverTime", nullptr, CCBPartsDiceFeverTimeBuilderLoader::loader() },
    { "CCBPartsDiceMojiChallenge", nullptr, CCBPartsDiceMojiChallengeBuilderLoader::loader() },
    { "CCBPartsDiceMojiChallengeResult", nullptr, CCBPartsDiceMojiChallengeResultBuilderLoader::loader() },
    { "CCBPartsDiceMojiKakutoku", nullptr, CCBPartsDiceMojiKakutokuBuilderLoader::loader() },
    { "CCBPartsDiceMinicharaMoji", nullptr, CCBPartsDiceMinicharaMojiBuilderLoader::loader() },
    { "CCBPartsBasicAnim", "CCBPartsDiceMojiLevelUp", CCBPartsBasicAnimBuilderLoader::loader() },
    { "CCBPartsBasicAnim", "CCBPartsDiceMojiBoost", CCBPartsBasicAnimBuilderLoader::loader() },
    { "CCBPartsBasicAnim", "CCBPartsDiceMojiKaishingekiUI", CCBPartsBasicAnimBuilderLoader::loader() },
    { "CCBPartsBasicAnim", "CCBPartsDiceKaishingekiEF", CCBPartsBasicAnimBuilderLoader::loader() },
  };
  for (const Part& p : parts) {
    const char* layout = p.layout ? p.layout : p.className;
    // The log is emptied for each part, so a message found below belongs to the layout just read.
    engine::LogRecorder::getInstance()->clear();
    CCNode* part = Util::loadCustomParts(p.className, layout, p.loader);
    EXPECT_NE(nullptr, part) << layout;
    // The four texts stand for a member the class doesn't take, a layout or other item that isn't
    // found, a callback without a handler and a property the loader doesn't know. The part alone
    // is no proof, as it can load with any of these logged.
    EXPECT_EQ(0u, logged("function:onAssignCCBMemberVariable")) << layout;
    EXPECT_EQ(0u, logged("not found")) << layout;
    EXPECT_EQ(0u, logged("handler for")) << layout;
    EXPECT_EQ(0u, logged("unknown property")) << layout;
  }
}

}  // namespace
