// @file The casino hall over the loopback server: its dealer, game and table lists, the first-visit help, the jackpot and the footer's back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/casino/CCBPartsCasinoBetNode.h"
#include "Classes/ccb/parts/casino/CCBPartsCharaBalloon.h"
#include "Classes/ccb/parts/casino/CCBPartsItemBuyCell.h"
#include "Classes/ccb/parts/casino/CasinoDigitSprites.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/casino/CCBSceneCasinoTop.h"
#include "Classes/ccb/scene/casino/CasinoFeature.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupFeature.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"
#include "data/local/OResouceData.h"
#include "data/local/OUserPurchaseData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/master/shop/MShopSceneArticle.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "engine/base/CCArray.h"
#include "engine/layout/RetainPtr.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScrollView.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/casino/CasinoTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// kTop, kShopPurchase and kCharacterApi are api numbers that pathOf turns into the request paths
// on the loopback server; the tests use those paths both to set replies and to count requests.
constexpr int kTop = 259;
// The id of the game row, which differs from its gameType of 1. Code that mixes the two up finds
// the wrong jackpot.
constexpr int kGame = 2;
constexpr int kShopPurchase = 139;
constexpr int kCharacterApi = 165;
// The dealer row and the stand image row must agree on this costume for the image to be found. The
// resource answer in the fetch test spells the 2 out, so a change here needs one there too.
constexpr int kDealerCostume = 2;
namespace fs = std::filesystem;

// Prepares a hall with one running poker game, two tables and 100 chips, but no dealer. A test
// calls addDealer first and openTop afterwards, since the hall looks for its dealer when it opens.
class CasinoTopSceneTest : public apitest::DownloadTest {
 protected:
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    // The device holds the versions every answer announces, so no answer starts an update.
    for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                      Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
      Work::DownLoadWork::saveVersion(kind, 0);
    }
    testsupport::createMasterTable<MCharacterStandImage>();
    std::string failed;
    // The development layouts go in first; writeLayouts below then puts the small test layouts
    // over those of the same name. In the other order the test's members and short sequences would
    // be lost.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    PopupFeature::registerFeature();
    SceneConst::createInstance()->create();
    CasinoFeature::registerFeature();
    casinotest::createCasinoTables();
    // Against the 100 chips set below, table 7 with a bet of 10 is open to the player and table 8
    // with 500 is too expensive.
    casinotest::addTable(kGame, 7, 10);
    casinotest::addTable(kGame, 8, 500);
    casinotest::setChips(100);
    MCasinoGame game {};
    game.casinoGameId = kGame;
    game.gameType = 1;
    // The game runs from an hour before now to an hour after, so it is on offer whenever the test
    // runs.
    std::snprintf(game.startDatetime, sizeof game.startDatetime, "%s", ZelvothTime::getAPIFormat(now() - 3600).c_str());
    std::snprintf(game.endDatetime, sizeof game.endDatetime, "%s", ZelvothTime::getAPIFormat(now() + 3600).c_str());
    testsupport::insertRow(game);
    // Marks the help page as seen; otherwise its popup would appear in the popup lists of the
    // other tests. The first-visit test takes the mark back.
    CCUserDefault::sharedUserDefault()->setBoolForKey(CCBSceneCasinoTop::kHelpShownKey, true);
    writeLayouts();
    // The poker entry (type 1) stands second, and the entry with type 2 has the number of kGame.
    // Picking by position or by game id would show 11 instead of 4321.
    m_server.setReply(pathOf(kTop), LoopbackReply::json(okReply(
        "\"chipCount\":100,\"jackpotList\":[{\"gameType\":2,\"jackpotNum\":11},{\"gameType\":1,\"jackpotNum\":4321}]")));
  }
  void TearDown() override {
    // The empty scene takes the hall's place, and the frame lets the change happen while the
    // managers and the bundle used by the hall still exist.
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    // The handler from openTop captures this fixture, so it must be gone before the fixture is.
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    // The chosen game and table live in a shared manager. Left there, they would make the next
    // test's hall open at the table list.
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::DownloadTest::TearDown();
    SceneConst::destroyInstance();
  }
  void write(const std::string& name, LayoutBuilder builder) { builder.writeTo(m_sandbox.bundle(), name + ".ccbi"); }
  // Six digit sprites, ten units apart from left to right. A shorter number such as 4321 leaves
  // the surplus sprites hidden, and goldDigits skips those.
  static LayoutNode digits(const std::string& member) {
    LayoutNode display = node(member, 100, 400);
    for (int index = 0; index < 6; ++index) display.child(LayoutNode("CCSprite").position(10.0f * index, 0));
    return display;
  }
  void writeLayouts() {
    // One sheet with ten frames of 16 by 20 side by side, so digit 7 starts at x 112. The names
    // come from CasinoDigitSprites itself, so that the sheet and the display look for the same
    // frames.
    std::vector<testsupport::SheetFrame> frames;
    for (char digit = '0'; digit <= '9'; ++digit) {
      testsupport::SheetFrame frame;
      frame.x = 16 * (digit - '0');
      frame.w = 16;
      frame.h = 20;
      frame.name = CasinoDigitSprites::frameName(digit, true);
      frames.push_back(frame);
    }
    ASSERT_TRUE(testsupport::writeSpriteSheet(m_sandbox.bundle(), "ui_casino_number_gold", frames));
    LayoutNode scroll("CCScrollView");
    // The scene finds its members by these names as strings, so the spelling has to match the
    // scene's letter for letter. The width of 240 is what the button position in the hall test is
    // derived from.
    scroll.member("ccbGameScroolView_", kCCBTargetTypeDocumentRoot).position(40, 100).contentSize(240, 120);
    LayoutNode screen("CCBSceneCasinoTop");
    screen.contentSize(320, 480)
        .child(testsupport::documentSubFile("ccbCharaBalloon_", "CCBPartsCharaBalloon"))
        .child(testsupport::documentSubFile("ccbPartsSchoolMapFooter_", "CCBPartsSchoolMapFooter"))
        .child(node("ccbCharaNode_", 60, 200))
        .child(node("ccbContainerNode_", 160, 200))
        .child(node("ccbShopScrollNode_", 160, 200))
        .child(digits("ccbChipNode_"))
        .child(digits("ccbJackPotNode_"))
        .child(label("ccbHighScoreLabel_", 100, 380))
        .child(label("ccbTotalChipLabel_", 100, 360))
        .child(scroll);
    // Each sequence lasts 0.1 seconds, so the 0.3 seconds the tests step after a press are enough
    // for an out sequence followed by an in sequence.
    write("CCBSceneCasinoTop", LayoutBuilder().sequence("gameIn", 0.1f).sequence("gameOut", 0.1f)
                                   .sequence("betIn", 0.1f).sequence("betOut", 0.1f).sequence("shopMenuIn", 0.1f)
                                   .sequence("shopMenuOut", 0.1f).root(screen));
    LayoutNode balloon("CCBPartsCharaBalloon");
    write("CCBPartsCharaBalloon", LayoutBuilder().sequence("IN", 0.1f).sequence("OUT", 0.1f).root(balloon));
    write("CCBPartsSchoolMapFooter", LayoutBuilder().root(LayoutNode("CCBPartsSchoolMapFooter")));
    LayoutNode button("CCBPartsCasinoGameButton");
    button.contentSize(100, 60).child(popupstest::layouts::controlButton("ccbGameButton_", 0, 50, 30));
    write("CCBPartsCasinoGameButton", LayoutBuilder().root(button));
    write("CCBPartsCasinoBetNode", LayoutBuilder().sequence("in", 0.1f).root(LayoutNode("CCBPartsCasinoBetNode")));
  }
  // A dealer of casino 1 with one line; `onDevice` puts its stand-image sheet among the downloaded files.
  void addDealer(int characterId, bool onDevice = true) {
    MCasino dealer {};
    dealer.casinoId = 1;
    // The three rows are tied together by characterId: the costume links the dealer to the stand
    // image, and the casino id links the dealer to the spoken line.
    dealer.characterId = characterId;
    dealer.costumeType = kDealerCostume;
    testsupport::insertRow(dealer);
    MCharacterStandImage stand {};
    stand.characterId = characterId;
    stand.costumeType = kDealerCostume;
    stand.poseType = 1;
    // The number is padded to three digits: character 5 gives chara005_casino.
    std::snprintf(stand.imagePath, sizeof stand.imagePath, "chara%03d_casino", characterId);
    testsupport::insertRow(stand);
    // Here the presence of the sheet file is what matters, not its content, so a bare tag will do.
    // Without the file the hall has to fetch the image.
    if (onDevice) std::ofstream(fs::path(m_sandbox.bundlePath()) / (std::string(stand.imagePath) + ".plist")) << "<plist/>";
    MCasinoSerif line {};
    line.casinoId = 1;
    line.characterId = characterId;
    line.casinoDispType = 1;
    std::snprintf(line.serif, sizeof line.serif, "%s", "いらっしゃい");
    testsupport::insertRow(line);
  }
  // Brings up the hall in the order the game would: a running scene 5000, the change to the hall,
  // the server's answer, then time for the hall to show it. Returns null if the running scene is
  // not the hall, for instance when the root has another type.
  CCBSceneCasinoTop* openTop() {
    m_asked.clear();
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(5000));
    testsupport::advanceFrames(1);
    // A test may open the hall twice, so the handler of the previous call is dropped before the
    // new change is asked for.
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    SceneManager::getInstance()->setCurrentSceneId(5000);
    SceneManager::getInstance()->changeScene(CCBSceneCasinoTop::kSceneId, true);
    // Scene changes from the hall on are recorded, not made.
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      if (id == CCBSceneCasinoTop::kSceneId) return false;
      m_asked.push_back(id);
      return true;
    });
    // The first wait lets the hall open and send its request, pump brings in the answer, and the
    // last half second covers the sequences that follow it.
    testsupport::advanceSeconds(1.0f);
    pump();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    testsupport::advanceSeconds(0.5f);
    auto* scene = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    return scene ? dynamic_cast<CCBSceneCasinoTop*>(scene->getLayoutRoot()) : nullptr;
  }
  // Gives one entry for each popup directly under the running scene, with an empty text for one
  // without a label. The size therefore counts the popups, which the help page test relies on.
  static std::vector<std::string> popupTexts() {
    std::vector<std::string> texts;
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      CCLabelTTF* text = popup ? popup->getContainerStringLabel() : nullptr;
      if (popup) texts.emplace_back(text ? text->getString() : "");
    }
    return texts;
  }
  // Reads the number back from the sprites by comparing their frames with the gold ones. The
  // digits arrive lowest first and are put in front: 1, 21, 321, 4321. A visible sprite with some
  // other frame adds nothing, so a number that is not in gold comes out short or empty.
  static std::string goldDigits(CCNode* display) {
    std::string text;
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (CCSprite* digit : CasinoDigitSprites::digitsOf(display)) {
      if (!digit->isVisible()) continue;
      for (char shown = '0'; shown <= '9'; ++shown) {
        CCSpriteFrame* frame = cache->spriteFrameByName(CasinoDigitSprites::frameName(shown, true).c_str());
        if (frame && digit->isFrameDisplayed(frame)) text.insert(text.begin(), shown);
      }
    }
    return text;
  }
  // Looks at the first child of the container; null means that no table list has been put there.
  static CCBPartsCasinoBetNode* betNodeOf(CCBSceneCasinoTop* top) {
    CCArray* children = top->getContainerNode()->getChildren();
    return children && children->count() ? dynamic_cast<CCBPartsCasinoBetNode*>(children->objectAtIndex(0)) : nullptr;
  }

  // Scene ids the hall asked for since openTop or the last clear, in order; the handler set in
  // openTop fills it.
  std::vector<int> m_asked;
};

TEST_F(CasinoTopSceneTest, ACasinoWithoutDealersLeavesForHome) {
  // No dealer row exists here, so the hall asks for scene 1000 while opening. It must do so before
  // requesting its top data, hence the count of zero. The returned pointer is of no interest.
  openTop();
  EXPECT_EQ(std::vector<int> { 1000 }, m_asked);
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kTop)));
}

TEST_F(CasinoTopSceneTest, TheHallShowsTheJackpotTheDealerAndLeadsFromAGameToATable) {
  addDealer(5);
  CCBSceneCasinoTop* top = openTop();
  ASSERT_NE(nullptr, top);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kTop)));
  EXPECT_EQ(5, top->getDealer().characterId);
  EXPECT_EQ("4321", goldDigits(top->getJackPotNode())) << "the jackpot of poker, in gold";
  ASSERT_NE(nullptr, top->getDealerChara());
  EXPECT_TRUE(top->getBalloon()->isVisible());
  EXPECT_TRUE(popupTexts().empty()) << "the help page was seen before";

  CCNode* button = top->getGameScrollView()->getContainer()->getChildByTag(CCBSceneCasinoTop::kGameButtonTag);
  ASSERT_NE(nullptr, button);
  // A single button sits in the middle of the 240 wide scroll view.
  EXPECT_FLOAT_EQ(120, button->getPositionX());
  top->pressedGameSelectButton(kGame, ZelvothCommon::CasinoGameTypePoker);
  // Time for the game list to leave and the tables to come in; the view type is checked after
  // that.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(CCBSceneCasinoTop::kViewTableList, top->getViewType());
  ASSERT_NE(nullptr, betNodeOf(top));

  // The table that costs too much comes first: it must answer with a popup and ask for no scene.
  // Its popup stays open, and the affordable table can still be entered.
  top->pressedBetNode(8);
  EXPECT_EQ(std::vector<std::string> { "チップが足りません。" }, popupTexts());
  EXPECT_TRUE(m_asked.empty());
  top->pressedBetNode(7);
  EXPECT_EQ(std::vector<int> { 24001 }, m_asked);
  // The poker scene learns about the choice through this shared data, so the game, the table and
  // the hall's top answer all have to be in it when the change is asked for.
  Data::CasinoGameData chosen;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getCasinoGameData(&chosen));
  EXPECT_EQ(kGame, chosen.casinoGameId);
  EXPECT_EQ(7, chosen.casinoGameTableId);
  EXPECT_EQ(4321, chosen.top.jackpotList.at(1).jackpotNum) << "the top answer is kept";
}

TEST_F(CasinoTopSceneTest, ComingBackFromPokerOpensTheTablesAndBackClosesShopThenTablesThenTheHall) {
  addDealer(5);
  // Stands for a player returning from table 7. It must be stored before openTop, because the hall
  // decides on its first view while opening.
  Data::CasinoGameData played;
  played.casinoGameId = kGame;
  played.casinoGameTableId = 7;
  Data::GameDataManager::sharedManager()->setCasinoGameData(&played);
  CCBSceneCasinoTop* top = openTop();
  ASSERT_NE(nullptr, top);
  EXPECT_EQ(CCBSceneCasinoTop::kViewTableList, top->getViewType());
  EXPECT_NE(nullptr, betNodeOf(top));

  // The button is told apart by its tag, 100 for the shop here. The RetainPtr keeps the node alive
  // while frames are stepped, since nothing else holds it.
  engine::RetainPtr<CCNode> shopButton(CCNode::create());
  shopButton->setTag(100);
  top->pressed(shopButton.get(), CCControlEventTouchUpInside);
  testsupport::advanceSeconds(0.3f);
  EXPECT_TRUE(top->isShopMenuOpen());
  EXPECT_EQ(1u, top->getShopScrollNode()->getChildrenCount()) << "the shop list";
  // What must be true after each press of back. The first closes the shop and leaves the table
  // list beneath it, the second turns the tables into the game list, and neither leaves the hall.
  const std::vector<std::pair<bool, int>> backs { { false, CCBSceneCasinoTop::kViewTableList },
                                                  { false, CCBSceneCasinoTop::kViewGameList } };
  for (const auto& back : backs) {
    top->footerBtnClicked(CCBPartsSchoolMapFooter::kActionBack);
    testsupport::advanceSeconds(0.3f);
    EXPECT_EQ(back.first, top->isShopMenuOpen());
    EXPECT_EQ(back.second, top->getViewType());
    EXPECT_TRUE(m_asked.empty());
  }
  top->footerBtnClicked(CCBPartsSchoolMapFooter::kActionBack);
  EXPECT_EQ(std::vector<int> { 5000 }, m_asked) << "the hall leaves for the school map";
  // Scene changes are recorded and not made, so the hall is still there for the next button.
  // Clearing keeps the earlier 5000 out of the comparison.
  m_asked.clear();
  top->footerBtnClicked(CCBPartsSchoolMapFooter::kActionMypage);
  EXPECT_EQ(std::vector<int> { 1000 }, m_asked);
}

TEST_F(CasinoTopSceneTest, TheHelpPageOpensByItselfOnlyOnTheFirstVisit) {
  addDealer(5);
  // Takes back the mark set in SetUp, which makes this a first visit.
  CCUserDefault::sharedUserDefault()->setBoolForKey(CCBSceneCasinoTop::kHelpShownKey, false);
  openTop();
  EXPECT_EQ(1u, popupTexts().size());
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey(CCBSceneCasinoTop::kHelpShownKey, false));
  // Between the two openings just the stored mark has changed, so an empty popup list shows that
  // the hall reads it.
  openTop();
  EXPECT_TRUE(popupTexts().empty());
}

// A dealer whose stand image is not on the device is fetched first and shown once the fetch
// ends, also when it fails; a dealer on the device is shown without asking.
TEST_F(CasinoTopSceneTest, ADealerMissingOnTheDeviceIsFetchedBeforeItIsShown) {
  struct Case {
    const char* name;
    bool onDevice;
    bool fetchFails;
  };
  const Case cases[] = {
    { "missing", false, false },
    { "missing, the fetch fails", false, true },
    { "on the device", true, false },
  };
  for (const Case& c : cases) {
    // The number of character requests this case may add: one if the image is missing, even if the
    // download then fails, none if it is on the device.
    const size_t fetches = c.onDevice ? 0 : 1;
    addDealer(6, c.onDevice);
    // Character, costume and pose repeat the stand image row from addDealer, and the address
    // points back to the loopback server, where the next line decides whether the download
    // succeeds.
    const std::string resource = "{\"characterId\":6,\"costumeType\":2,\"poseType\":1,\"version\":1,\"signedUrl\":\"" +
                                 m_server.url("/files/c6.png") + "\"}";
    m_server.setReply("/files/c6.png", c.fetchFails ? LoopbackReply::error(500) : LoopbackReply::file("png"));
    // The loopback server lives on across the cases: count from here.
    const size_t before = m_server.sendCount(pathOf(kCharacterApi));
    // The answer is held back long enough to see the hall wait for it.
    if (!c.onDevice) m_server.queueReply(pathOf(kCharacterApi), LoopbackReply::slow(2.0, LoopbackReply::json(okReply(
        "\"characterResourceList\":[{\"resourceList\":[" + resource + "]}]"))));
    CCBSceneCasinoTop* top = openTop();
    ASSERT_NE(nullptr, top) << c.name;
    // openTop has returned while the answer is still held back, so neither the dealer nor the
    // speech balloon may be visible yet.
    if (fetches) {
      EXPECT_EQ(nullptr, top->getDealerChara()) << c.name << ": not before the fetch ends";
      EXPECT_FALSE(top->getBalloon()->isVisible()) << c.name;
    }
    ASSERT_TRUE(runUntil([&] { return top->getDealerChara() != nullptr; })) << c.name;
    EXPECT_TRUE(top->getBalloon()->isVisible()) << c.name;
    EXPECT_EQ(before + fetches, m_server.sendCount(pathOf(kCharacterApi))) << c.name;
    if (fetches) {
      // Requests are numbered from 0, so the count taken before the case is the index of its first
      // request: with 1 request sent earlier, index 1 is the new one. The id travels as text in a
      // list.
      auto* ids = dynamic_cast<CCArray*>(bodyOf(pathOf(kCharacterApi), before)->objectForKey("characterIdList"));
      ASSERT_NE(nullptr, ids) << c.name;
      ASSERT_EQ(1u, ids->count()) << c.name;
      EXPECT_STREQ("6", dynamic_cast<CCString*>(ids->objectAtIndex(0))->getCString()) << c.name;
    }
    // The next case needs a bundle without the image and tables without the dealer row. After the
    // last case SetUp runs once more, so that the closing TearDown by gtest again finds something
    // to take down.
    TearDown();
    SetUp();
  }
}

// Adds a chip shop with three articles to the hall. The base SetUp has to run first, since it
// provides the bundle, the tables and the casino that the rest builds on.
class CasinoChipShopTest : public CasinoTopSceneTest {
 protected:
  void SetUp() override {
    CasinoTopSceneTest::SetUp();
    // The shop holder reads its tables together.
    testsupport::createMasterTable<MShop>();
    testsupport::createMasterTable<MShopArticle>();
    testsupport::createMasterTable<MShopDisplay>();
    testsupport::createMasterTable<MShopItem>();
    testsupport::createMasterTable<MShopSceneArticle>();
    testsupport::createMasterTable<IUserShopPurchaseCount>();
    // Without a dealer the hall would leave for home before a shop could be opened.
    addDealer(5);
    // Three limits for three outcomes: 0 means no limit and no badge, 2 can be used up by earlier
    // purchases, and 3 leaves some over.
    addArticle(31, "チップ100枚", 0);
    addArticle(32, "チップ限定", 2);
    addArticle(33, "チップ3回", 3);
    LayoutNode cell("CCBPartsItemBuyCell");
    cell.contentSize(200, 60)
        .child(label("ccbDetailLabel_", 100, 20))
        .child(label("ccbNameLabel_", 100, 40))
        .child(popupstest::layouts::controlButton("ccbControlButton_", 0, 170, 30))
        .child(node("ccbRestBadge_", 190, 50).child(label("ccbRestCountLabel_")));
    write("CCBPartsItemBuyCell", LayoutBuilder().root(cell));
    LayoutNode head("CCNode");
    // These two labels have no member name and carry the tags 600 and 800 instead.
    head.contentSize(200, 40).child(label("", 100, 30).tag(600)).child(label("", 100, 10).tag(800));
    write("CCBPartsCasinoChipCell", LayoutBuilder().root(head));
  }
  void addArticle(int articleId, const char* title, int maxCount) {
    MShopArticle row {};
    row.shopArticleId = articleId;
    std::snprintf(row.title, sizeof row.title, "%s", title);
    row.maxPurchaseCount = maxCount;
    // On sale whatever time the answers bring.
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", "2000-01-01T00:00:00");
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", "2099-12-31T23:59:59");
    testsupport::insertRow(row);
    // The article row holds the title, the limit and the period of sale; this row puts the article
    // into a shop by its id.
    MShopDisplay display {};
    display.shopType = 5;
    display.shopArticleId = articleId;
    testsupport::insertRow(display);
  }
  // The cells of the open purchase popup, bottom up: article id and rest count ("" without a badge).
  static std::vector<std::pair<int, std::string>> listedCells() {
    std::vector<std::pair<int, std::string>> cells;
    CCNode* popup = CCDirector::sharedDirector()->getRunningScene()->getChildByTag(CCBSceneCasinoTop::kBuyPopupTag);
    // Walks the tree with a stack of its own and does not look inside a cell once it is found. If
    // the purchase popup is not open, the single entry is null and the list stays empty.
    std::vector<CCNode*> pending { popup };
    while (!pending.empty()) {
      CCNode* at = pending.back();
      pending.pop_back();
      if (auto* cell = dynamic_cast<CCBPartsItemBuyCell*>(at)) {
        cells.emplace_back(cell->getArticleId(),
                           cell->getRestBadge()->isVisible() ? cell->getRestCountLabel()->getString() : "");
        continue;
      }
      CCArray* children = at ? at->getChildren() : nullptr;
      for (unsigned i = 0; children && i < children->count(); ++i) {
        pending.push_back(dynamic_cast<CCNode*>(children->objectAtIndex(i)));
      }
    }
    // Sorted by article id, so the expected list does not depend on the order of the walk.
    std::sort(cells.begin(), cells.end());
    return cells;
  }
  // Goes the player's way: press the cell, answer yes in the question, then let the request run.
  // The popup is removed by hand because the answer is called directly and not touched on screen.
  // If the question is missing, the ASSERT leaves this helper, but the calling test carries on.
  void buy(CCBSceneCasinoTop* top, int articleId) {
    top->pressedBuyCell(articleId, nullptr);
    auto* confirm = dynamic_cast<CCBPartsPopupMaster*>(
        CCDirector::sharedDirector()->getRunningScene()->getChildByTag(CCBSceneCasinoTop::kConfirmPopupTag));
    ASSERT_NE(nullptr, confirm);
    top->pressedPopupPositiveButton(confirm);
    confirm->removeFromParent();
    // Several rounds, since the answer has to arrive and the popups that follow it have to be
    // built.
    for (int round = 0; round < 8; ++round) pump();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  // The texts of the popups over the purchase popup.
  static std::vector<std::string> questionTexts() {
    // Empty texts are dropped, which leaves out the purchase popup and makes the size the number
    // of open questions.
    std::vector<std::string> texts;
    for (const std::string& text : popupTexts()) {
      if (!text.empty()) texts.push_back(text);
    }
    return texts;
  }
  static void closePopups() {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    // Runs from the end because a removal moves the later children down. Counting i down to 1 and
    // using i - 1 keeps the unsigned index from wrapping, and a missing child list counts as 0.
    // The purchase popup stays open.
    for (unsigned i = children ? children->count() : 0; i > 0; --i) {
      auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i - 1));
      if (popup && popup->getTag() != CCBSceneCasinoTop::kBuyPopupTag) popup->removeFromParent();
    }
  }
};

TEST_F(CasinoChipShopTest, TheShopLeavesOutBoughtUpArticlesAndReportsEachPurchaseOutcome) {
  CCBSceneCasinoTop* top = openTop();
  ASSERT_NE(nullptr, top);
  // Today's purchases on this device (the day the answers bring).
  Data::OUserPurchaseData* bought = Data::OtherDataManager::sharedManager()->getOUserPurchaseData();
  // Article 32 has used 2 of 2 and drops out of the list. Article 33 has used 1 of 3, so its badge
  // shows 2. Article 31 has no limit and shows no badge.
  bought->addArticlePurchase(32, 2);
  bought->addArticlePurchase(33, 1);
  engine::RetainPtr<CCNode> purchase(CCNode::create());
  purchase->setTag(200);
  top->pressed(purchase.get(), CCControlEventTouchUpInside);
  EXPECT_EQ((std::vector<std::pair<int, std::string>> { { 31, "" }, { 33, "2" } }), listedCells());

  // The first press opens the question for article 33. The press for 31 comes while it is still
  // open and must not add a second one.
  top->pressedBuyCell(33, nullptr);
  EXPECT_EQ(std::vector<std::string> { "チップ3回を購入しますか？" }, questionTexts());
  top->pressedBuyCell(31, nullptr);
  EXPECT_EQ(1u, questionTexts().size()) << "one question at a time";
  closePopups();

  struct Case {
    const char* name;
    LoopbackReply reply;
    const char* shown;
  };
  // A refusal shows the server's own message if there is one and a fixed text if not. A request
  // that fails outright has a different text, so the player can tell the two apart.
  const Case cases[] = {
    { "bought", LoopbackReply::json(okReply()), "購入完了しました" },
    { "refused with a reason", LoopbackReply::json(codeReply(10002, "\"errorMessage\":\"在庫がありません\"")),
      "在庫がありません" },
    { "refused", LoopbackReply::json(codeReply(10002)), "購入に失敗しました。" },
    { "lost", LoopbackReply::error(500), "通信に失敗しました。" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_server.setReply(pathOf(kShopPurchase), c.reply);
    // Article 33 can be bought in all four cases: one purchase is on record and a single case
    // succeeds, which makes 2 of 3.
    buy(top, 33);
    const std::vector<std::string> texts = popupTexts();
    // Searches the whole list, because the purchase popup has an entry of its own beside the
    // message.
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), std::string(c.shown)));
    closePopups();
  }
  EXPECT_NE(nullptr, CCDirector::sharedDirector()->getRunningScene()->getChildByTag(CCBSceneCasinoTop::kBuyPopupTag))
      << "the purchase popup is rebuilt after a purchase";
}

}  // namespace
