// @file The raise card screen over the development layouts with loopback answers: the list built from "/raise/card/top", the pinned belt, the confirmation and the enhance request, and a stored list without cards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseConfirm.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCell.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseHeader.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseParameters.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaisePointBelt.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseVuduzirHelp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/dice/CCBSceneDiceRaiseCard.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/master/event/MEvent.h"
#include "engine/base/CCDictionary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/base/CCJSONConverter.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/dicegame/RaiseRows.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/EventRows.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LoopbackReply;
using Work::DicegameWork;

// Takes the raise card scene from its opening request to the enhance answer, with a loopback
// server giving the answers and master rows giving the card's steps. Each test sets the top reply
// before openScene(), because opening the scene sends that request, and the list exists only once
// pumping has let the answer in. Taps, scrolling and the confirmation then work on the same scene,
// and the bodies kept by m_server show what was sent. The answers are stored in the shared
// GameDataManager, which TearDown() clears for the next test.
constexpr int kEvent = 7;
constexpr int kCard = 900;

// Adds one step of the card's raise table: from raisePoint points on, the type is worth raiseValue
// more. For example step(1, 10, 50) makes 10 points in type 1 add 50.
void step(int raiseType, int raisePoint, int raiseValue) {
  dicetest::insertRaiseStep(kEvent, kCard, raiseType, raisePoint, raiseValue);
}

// Builds a top answer with one card, whose spent offense points and the player's unspent points
// can be chosen. The buffer holds 255 characters, against roughly 145 for the values used here; a
// longer answer would be cut into broken JSON.
std::string raiseTopReply(int offensePoint, int raisePoint) {
  char text[256];
  std::snprintf(text, sizeof text,
                "\"iuserDicegame\":{\"eventId\":%d,\"raiseLevel\":4,\"raisePoint\":%d},"
                "\"iuserRaiseCardList\":[{\"eventId\":%d,\"cardId\":%d,\"offensePoint\":%d,\"defensePoint\":0}]",
                kEvent, raisePoint, kEvent, kCard, offensePoint);
  return apitest::okReply(text);
}

class DiceRaiseCardSceneTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    CatalogSceneTest::SetUp();
    // The tables come before their rows, and all rows are in place before a test opens the scene
    // that looks them up.
    testsupport::createMasterTable<MRaiseCardPoint>();
    testsupport::createMasterTable<MRaiseLevelDistributionCount>();
    testsupport::createMasterTable<MCard>();
    testsupport::createMasterTable<MEvent>();
    // Answers move the game clock to their own time: the period spans it.
    constexpr long kYears = 20L * 365 * 24 * 3600;
    // Kind 9 is the dice event; both its playing and its public period reach twenty years to
    // either side of now.
    testsupport::insertRow(testsupport::eventRow(kEvent, 9, true, -kYears, kYears, -kYears, kYears));
    MCard card;
    card.cardId = kCard;
    // The base that the raised value is added to: with 10 offense points the row shows 1000 + 50 =
    // 1050.
    card.maxOffense = 1000;
    testsupport::insertRow(card);
    // Only types 1 and 2 get steps, so the card can raise offense and defense and nothing else.
    step(1, 0, 0);
    step(1, 10, 50);
    step(1, 30, 120);
    step(2, 0, 0);
    step(2, 10, 40);
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    CatalogSceneTest::TearDown();
  }
  CCBSceneDiceRaiseCard* openScene() {
    return dynamic_cast<CCBSceneDiceRaiseCard*>(open("CCBSceneDiceRaiseCard", CCBSceneDiceRaiseCardBuilderLoader::loader()));
  }
  // Lets the answer in; the versions it announces are forgotten so that the next request's gate
  // finds nothing to download.
  void answerArrives() {
    pump(2);
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  // Gives the parsed body of the enhance request at that index, or null when fewer were sent, so a
  // test asserts the pointer before it reads a field.
  CCDictionary* enhanceBody(size_t index = 0) {
    const auto requests = m_server.requestsTo(pathOf(DicegameWork::kApiDicegameRaiseCardEnhance));
    if (requests.size() <= index) return nullptr;
    return CCJSONConverter::sharedConverter()->dictionaryFrom(requests[index].body.c_str());
  }
};

TEST_F(DiceRaiseCardSceneTest, TheAnswerBuildsTheListAndDecisionSendsTheTotalsAfterAConfirmation) {
  // The card starts with 0 offense points and the player with 25 unspent ones, which the numbers
  // below count down from.
  m_server.setReply(pathOf(DicegameWork::kApiDicegameRaiseCardTop), LoopbackReply::json(raiseTopReply(0, 25)));
  CCBSceneDiceRaiseCard* scene = openScene();
  ASSERT_NE(nullptr, scene);
  ASSERT_NE(nullptr, scene->getInnerHeader());
  EXPECT_STREQ("育成", scene->getInnerHeader()->getLabelHeader()->getString());
  EXPECT_EQ(nullptr, scene->getParameters()) << "nothing before the answer";
  answerArrives();
  ASSERT_NE(nullptr, scene->getParameters());
  ASSERT_NE(nullptr, scene->getHelp());
  ASSERT_NE(nullptr, scene->getCardHeader());
  ASSERT_NE(nullptr, scene->getListBelt());
  // Stacked from the top of the list: help, header, belt, parameters.
  EXPECT_GT(scene->getHelp()->getPositionY(), scene->getCardHeader()->getPositionY());
  EXPECT_GT(scene->getCardHeader()->getPositionY(), scene->getListBelt()->getPositionY());
  EXPECT_GT(scene->getListBelt()->getPositionY(), scene->getParameters()->getPositionY());
  // The parameters are the lowest block and rest on the bottom edge of the scrolled container.
  EXPECT_FLOAT_EQ(0.0f, scene->getParameters()->getPositionY());
  EXPECT_EQ(25, scene->totals().unspentPoints);
  EXPECT_STREQ("25", scene->getListBelt()->getLabelRemain()->getString());
  EXPECT_FALSE(scene->getPinnedBelt()->isVisible());
  EXPECT_TRUE(scene->getParameters()->getMapButton()->isEnabled());

  // One plus on the offense row goes from 0 points to the next step at 10, so 10 are allocated and
  // 25 - 10 = 15 remain.
  testsupport::TouchSimulator().tap(scene->getParameters()->rowOf(1)->getPlusButton());
  EXPECT_EQ(10, scene->totals().allocated);
  EXPECT_STREQ("15", scene->getListBelt()->getLabelRemain()->getString()) << "every plus updates the belts";
  EXPECT_STREQ("10", scene->getPinnedBelt()->getLabelAllocating()->getString());

  // Scrolled until the list's belt is above the view: the pinned one shows instead.
  CCScrollView* view = scene->getScrollView();
  // The smallest offset shows the top of the list. Adding the heights of the two blocks above the
  // belt, header and help, gives the offset at which the belt reaches the top edge of the view;
  // one unit to either side tests the switch.
  const float limit = view->minContainerOffset().y + scene->getCardHeader()->getContentSize().height +
                      scene->getHelp()->getContentSize().height;
  // Passing false moves the list without animation, so the belts can be read straight away.
  view->setContentOffset(CCPoint(0, limit + 1), false);
  EXPECT_TRUE(scene->getPinnedBelt()->isVisible());
  EXPECT_FALSE(scene->getListBelt()->isVisible());
  view->setContentOffset(CCPoint(0, limit - 1), false);
  EXPECT_FALSE(scene->getPinnedBelt()->isVisible());

  // The decision first opens the confirmation; the enhance request follows from the answer given
  // to it.
  scene->pressedDecision();
  CCBPartsPopupMaster* confirm = popupTagged(CCBSceneDiceRaiseCard::kConfirmPopupTag);
  ASSERT_NE(nullptr, confirm);
  auto* content = dynamic_cast<CCBPartsDiceContainerRaiseConfirm*>(confirm->getContainer());
  ASSERT_NE(nullptr, content);
  // Defense has a line although nothing was allocated to it, so the lines do not follow the
  // allocation alone.
  EXPECT_EQ(2, content->lineCount()) << "offense and defense";

  // The reply has to be set before the confirmation is answered, since that sends the request. It
  // agrees with the taps: 10 points in offense and 15 left.
  m_server.setReply(pathOf(DicegameWork::kApiDicegameRaiseCardEnhance), LoopbackReply::json(apitest::okReply(
      "\"iuserDicegame\":{\"eventId\":7,\"raiseLevel\":4,\"raisePoint\":15},"
      "\"iuserRaiseCard\":{\"eventId\":7,\"cardId\":900,\"offensePoint\":10,\"defensePoint\":0}")));
  answer(true);
  answerArrives();
  CCDictionary* body = enhanceBody();
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(900.0, apitest::numberOf(body, "cardId"));
  EXPECT_EQ(10.0, apitest::numberOf(body, "offensePoint"));
  EXPECT_EQ(0.0, apitest::numberOf(body, "defensePoint"));
  EXPECT_EQ(0.0, apitest::numberOf(body, "supportSkill2EffectPoint")) << "a type the card lacks";

  // The answer rebuilds the list from the stored record with nothing allocated.
  CCBPartsPopupMaster* done = popupTagged(CCBSceneDiceRaiseCard::kEnhancedPopupTag);
  ASSERT_NE(nullptr, done);
  ASSERT_NE(nullptr, done->getContainerStringLabel());
  EXPECT_STREQ("振り分けしました！", done->getContainerStringLabel()->getString());
  EXPECT_EQ(0, scene->totals().allocated);
  EXPECT_EQ(15, scene->totals().unspentPoints);
  // The stored card now has 10 offense points, so the value before any new allocation is already
  // 1000 + 50.
  EXPECT_STREQ("1050", scene->getParameters()->rowOf(1)->getLabelNumberBefore()->getString());
  // The scroll view has outlived the rebuild and still reports its scrolling to the scene.
  EXPECT_EQ(scene, view->getDelegate());
}

TEST_F(DiceRaiseCardSceneTest, WithNoStoredCardOnlyTheInnerHeaderStaysAndItsBackButtonWorks) {
  // The player has points to spend here, so it is the empty card list alone that keeps the screen
  // bare.
  m_server.setReply(pathOf(DicegameWork::kApiDicegameRaiseCardTop), LoopbackReply::json(apitest::okReply(
      "\"iuserDicegame\":{\"eventId\":7,\"raiseLevel\":4,\"raisePoint\":25},\"iuserRaiseCardList\":[]")));
  CCBSceneDiceRaiseCard* scene = openScene();
  ASSERT_NE(nullptr, scene);
  pump(2);
  EXPECT_EQ(1u, m_server.requestsTo(pathOf(DicegameWork::kApiDicegameRaiseCardTop)).size());
  EXPECT_EQ(nullptr, scene->getParameters());
  // An empty container shows that help, header and belt were left out too, not just the
  // parameters.
  EXPECT_EQ(0u, scene->getScrollView()->getContainer()->getChildrenCount());
  ASSERT_NE(nullptr, scene->getInnerHeader()->getBackButton());
  // No scene left before this one: back goes home, asked of the scene pre-call.
  std::vector<int> asked;
  // The handler notes each scene id it is asked about, so the test can compare the whole list of
  // requests.
  SceneManager::getInstance()->setInterceptHandler([&asked](int id) {
    asked.push_back(id);
    return true;
  });
  testsupport::TouchSimulator().tap(scene->getInnerHeader()->getBackButton());
  // The handler above refers to the local vector, so it has to be replaced before the test
  // returns.
  SceneManager::getInstance()->setInterceptHandler(&SceneInterceptRows::interceptShared);
  // Exactly one request, for the home scene 1000; a second one would fail the comparison as well.
  EXPECT_EQ(std::vector<int> { 1000 }, asked);
}

}  // namespace
