// @file The casino's screens on the development layouts alone: the hall leads to a table, and the table deals a hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoBetNode.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoCharaNavi.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoPanel.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoPokerGame.h"
#include "Classes/ccb/scene/casino/CCBSceneCasinoPoker.h"
#include "Classes/ccb/scene/casino/CCBSceneCasinoTop.h"
#include "Classes/ccb/scene/casino/CasinoFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupFeature.h"
#include "data/master/character/MCharacterStandImage.h"
#include "engine/base/CCArray.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/casino/CasinoTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

// Plays the way from the casino hall to a dealt poker hand on the development layouts, with a
// loopback server giving the replies. The set-up writes the layouts, registers the features, fills
// the master tables and stores the replies, all before a scene is opened. The test then presses a
// game, presses its one table, takes the poker screen from the new running scene and starts a
// deal. Requests move on through pump() and animations through stepped frames, so each press is
// followed by enough of both.
constexpr int kGame = 1;
constexpr int kTable = 1;

// The reply to a deal: ten cards numbered 1 to 10, so a card's number gives away its place in the
// list. Suits go round from 1 to 4; card 3 gets 3 % 4 + 1 = 4 and card 4 gets 1. The 990 chips are
// the 1000 held less the table's bet of 10.
std::string dealReply() {
  std::string cards;
  for (int no = 1; no <= 10; ++no) {
    if (!cards.empty()) cards += ",";
    cards += "{\"suit\":" + std::to_string(no % 4 + 1) + ",\"no\":" + std::to_string(no) + "}";
  }
  return okReply("\"chipCount\":990,\"cardList\":[" + cards + "]");
}

class CasinoDevLayoutsTest : public apitest::ApiTest {
 protected:
  // The order matters: layouts and scene constants come before any scene, and the tables are
  // created before their rows. A failed assertion in here keeps the test body from running.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    PopupFeature::registerFeature();
    SceneConst::createInstance()->create();
    CasinoFeature::registerFeature();
    casinotest::createCasinoTables();
    casinotest::addTable(kGame, kTable, 10);
    casinotest::setChips(1000);
    // The braces set all fields to zero, so those not assigned below have a known value in the
    // inserted row.
    MCasino dealer {};
    dealer.casinoId = 1;
    dealer.characterId = 3;
    testsupport::insertRow(dealer);
    // The dealer's stand image is on the device, so the hall shows it without fetching.
    testsupport::createMasterTable<MCharacterStandImage>();
    MCharacterStandImage stand {};
    stand.characterId = 3;
    stand.poseType = 1;
    std::snprintf(stand.imagePath, sizeof stand.imagePath, "%s", "chara003_casino");
    testsupport::insertRow(stand);
    // The file's name has to match the image path of the stand row above.
    std::ofstream(m_sandbox.bundlePath() + "/chara003_casino.plist") << "<plist/>";
    MCasinoGame game {};
    game.casinoGameId = kGame;
    game.gameType = 1;
    // The period spans a century, so that the game is open on whatever day the test runs.
    std::snprintf(game.startDatetime, sizeof game.startDatetime, "%s", "2000-01-01T00:00:00");
    std::snprintf(game.endDatetime, sizeof game.endDatetime, "%s", "2099-12-31T23:59:59");
    testsupport::insertRow(game);
    // Marks the help as already shown before the hall opens.
    CCUserDefault::sharedUserDefault()->setBoolForKey(CCBSceneCasinoTop::kHelpShownKey, true);
    // Both replies are in place before the first request. The hall's chips agree with those set
    // above.
    m_server.setReply(pathOf(259), LoopbackReply::json(okReply("\"chipCount\":1000")));
    m_server.setReply(pathOf(260), LoopbackReply::json(dealReply()));
  }
  // The scene is swapped and one frame stepped first, because the director changes scenes at a
  // frame's turn. The old screen is then gone before the game data, the sandbox and the scene
  // constants it uses.
  void TearDown() override {
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
    SceneConst::destroyInstance();
  }
  // Starts from scene 5000 as the current one and moves to the wanted scene through the scene
  // manager, as the game does. Stepping time starts the change, pumping serves the requests, and
  // more time lets the opening animations finish. Returns null if the running scene is not a
  // BasicScene.
  CCNode* open(int sceneId) {
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(5000));
    testsupport::advanceFrames(1);
    SceneManager::getInstance()->setCurrentSceneId(5000);
    SceneManager::getInstance()->changeScene(sceneId, true);
    testsupport::advanceSeconds(1.0f);
    for (int round = 0; round < 3; ++round) pump();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    testsupport::advanceSeconds(1.0f);
    auto* scene = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    return scene ? scene->getLayoutRoot() : nullptr;
  }
};

TEST_F(CasinoDevLayoutsTest, TheHallLeadsToATableAndTheTableDealsAHand) {
  auto* top = dynamic_cast<CCBSceneCasinoTop*>(open(CCBSceneCasinoTop::kSceneId));
  ASSERT_NE(nullptr, top);
  ASSERT_NE(nullptr, top->getGameScrollView());
  EXPECT_NE(nullptr, top->getGameScrollView()->getContainer()->getChildByTag(CCBSceneCasinoTop::kGameButtonTag));
  EXPECT_NE(nullptr, top->getDealerChara());
  top->pressedGameSelectButton(kGame, ZelvothCommon::CasinoGameTypePoker);
  testsupport::advanceSeconds(1.0f);
  CCArray* tables = top->getContainerNode()->getChildren();
  // One table was added for the game, so the container must hold one bet node and nothing left
  // from before.
  ASSERT_TRUE(tables && tables->count() == 1u);
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsCasinoBetNode*>(tables->objectAtIndex(0)));
  top->pressedBetNode(kTable);
  testsupport::advanceSeconds(1.0f);

  // The table press replaced the scene, so the running scene is fetched anew; the hall's pointer
  // must not be used from here on.
  auto* scene = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
  auto* poker = scene ? dynamic_cast<CCBSceneCasinoPoker*>(scene->getLayoutRoot()) : nullptr;
  ASSERT_NE(nullptr, poker) << "the table opens the poker screen";
  ASSERT_NE(nullptr, poker->getGame());
  ASSERT_NE(nullptr, poker->getPanel());
  ASSERT_NE(nullptr, poker->getNavi());
  // Index 4 is the last of the five cards in a hand.
  ASSERT_NE(nullptr, poker->getGame()->getCard(4));
  ASSERT_NE(nullptr, poker->getGame()->getDoubleUpCard(true));
  EXPECT_EQ(10, poker->getGame()->getBaseBet());
  // The press sends the deal request, which is counted below to be exactly one.
  poker->getGame()->pressedButton(300);
  for (int round = 0; round < 3; ++round) pump();
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // Three seconds leave time to deal and open the cards; the status turns to hold after that.
  testsupport::advanceSeconds(3.0f);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(260)));
  EXPECT_EQ(CasinoPokerRules::kStatusHold, poker->getGame()->getStatus()) << "five cards dealt and open";
  // Card 3 is the fourth of the reply and so carries number 4: the hand keeps the reply's order.
  EXPECT_EQ(4, poker->getGame()->getCard(3)->getCardNumber().no);
}

}  // namespace
