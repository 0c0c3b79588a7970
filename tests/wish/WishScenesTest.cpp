// @file The wish top page and the event story list over the development layouts, fixture rows and the loopback server.
#include <gtest/gtest.h>

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/wish/CCBPartsWishEventStory.h"
#include "Classes/ccb/scene/wish/CCBSceneWishEventStory.h"
#include "Classes/ccb/scene/wish/CCBSceneWishTop.h"
#include "Classes/ccb/scene/wish/WishFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/event/MEvent.h"
#include "data/master/wish/MWishOpeningNovel.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebViewScene.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/wish/WishTestSupport.h"

namespace {

using testsupport::createMasterTable;
using testsupport::insertRow;
using testsupport::LoopbackReply;

// Opens the wish top page and the event story list as scenes and checks what they show, which
// scene they lead to and what they leave in the shared game data. A scene looks up its event and
// its stored page while it opens, so a test inserts its rows or sets the server's reply before
// calling an open helper. The page text, the queued story and the wish record live in the
// GameDataManager singleton. TearDown empties it, since a page or record left behind would change
// what the next test sees.
class WishScenesTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    CatalogSceneTest::SetUp();
    createMasterTable<MEvent>();
    createMasterTable<MWishOpeningNovel>();
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    CatalogSceneTest::TearDown();
  }

  // The cast gives null when the opened node is of another class, so callers assert on the result
  // before they use it.
  CCBSceneWishTop* openTop() {
    return dynamic_cast<CCBSceneWishTop*>(open("CCBSceneWishTop", CCBSceneWishTopBuilderLoader::loader()));
  }
  CCBSceneWishEventStory* openStories() {
    return dynamic_cast<CCBSceneWishEventStory*>(
        open("CCBSceneWishEventStory", CCBSceneWishEventStoryBuilderLoader::loader()));
  }
};

// Visits the page twice. The text of the first answer stays in GameDataManager after the scene is
// gone, and the second visit shows it until its own answer arrives.
TEST_F(WishScenesTest, TheTopShowsTheLastPageAtOnceAndTheAnswerReplacesIt) {
  m_server.setReply(pathOf(Work::WishWork::kApiWishTop), LoopbackReply::html("<html>first</html>"));
  CCBSceneWishTop* top = openTop();
  ASSERT_NE(nullptr, top);
  ASSERT_NE(nullptr, top->getWebViewScene());
  EXPECT_EQ(top, top->getWebViewScene()->getDelegate());
  // The request is answered while the loop is pumped. Until then the stored text is the old one,
  // which the second visit relies on.
  pump(2);
  EXPECT_EQ("<html>first</html>", Data::GameDataManager::sharedManager()->getHtmlString());
  EXPECT_EQ(1u, m_server.sendCount(pathOf(Work::WishWork::kApiWishTop)));
  // The game's own text has command rights; a page it moves to on another host has none.
  EXPECT_TRUE(top->getWebViewScene()->hasCommandRights());
  // Command rights follow the page that is loaded, so the move has to be requested and finished
  // before the rights are checked.
  top->getWebViewScene()->navigationRequested("https://elsewhere.example/page");
  top->getWebViewScene()->loadFinished();
  EXPECT_FALSE(top->getWebViewScene()->hasCommandRights());
  top->removeFromParent();

  m_server.setReply(pathOf(Work::WishWork::kApiWishTop), LoopbackReply::html("<html>second</html>"));
  CCBSceneWishTop* again = openTop();
  ASSERT_NE(nullptr, again);
  // Checked before pumping: the server already holds the second reply, but the scene has not
  // received it yet.
  EXPECT_EQ("<html>first</html>", Data::GameDataManager::sharedManager()->getHtmlString()) << "shown before the answer";
  EXPECT_TRUE(again->getWebViewScene()->hasCommandRights());
  pump(2);
  EXPECT_EQ("<html>second</html>", Data::GameDataManager::sharedManager()->getHtmlString());
}

TEST_F(WishScenesTest, TheEndingIsLockedUntilAnEventIsPastItsPlayPeriod) {
  // Play runs from an hour ago to an hour ahead and the public period lasts an hour longer, so now
  // lies inside both and the ending must stay locked.
  insertRow(wishtest::wishEvent(70, true, -3600, 3600, -3600, 7200));  // playing
  CCBSceneWishEventStory* stories = openStories();
  ASSERT_NE(nullptr, stories);
  EXPECT_EQ(70, stories->getEventId());
  CCBPartsWishEventStory* page = stories->getPage();
  ASSERT_NE(nullptr, page);
  ASSERT_NE(nullptr, page->getEndingButton());
  EXPECT_FALSE(page->getEndingButton()->isEnabled());
  CCSprite* banner = page->getEventBanner();
  ASSERT_NE(nullptr, banner);
  // Kept as a pointer, so the later comparison proves that the same texture object is still set
  // and not just a similar picture.
  CCTexture2D* layoutBanner = banner->getTexture();
  page->setEventId(70);
  EXPECT_EQ(layoutBanner, banner->getTexture()) << "without its banner file the layout's stays";
}

TEST_F(WishScenesTest, TheEndingOpensOnceAnEventIsInItsAfterPeriod) {
  // Play ended a minute ago while the public period has another hour to run. That gap between the
  // two ends is the after-period that unlocks the ending.
  insertRow(wishtest::wishEvent(71, true, -7200, -60, -7200, 3600));  // in its after-period
  CCBSceneWishEventStory* later = openStories();
  ASSERT_NE(nullptr, later);
  ASSERT_NE(nullptr, later->getPage());
  EXPECT_TRUE(later->getPage()->getEndingButton()->isEnabled());
}

// The opening and ending ids differ, so finding 7002 in the queue shows that the ending was picked
// for event 70.
TEST_F(WishScenesTest, AStoryGoesToTheStorySceneAndBackAfterItLeadsToTheTop) {
  insertRow(wishtest::wishEvent(70, true, -3600, 3600, -3600, 7200));
  MWishOpeningNovel novel {};
  novel.eventId = 70;
  novel.openingNovelId = 7001;
  novel.endingNovelId = 7002;
  insertRow(novel);
  CCBSceneWishEventStory* stories = openStories();
  ASSERT_NE(nullptr, stories);
  // Calls the handler directly. Event 70 is still playing here, so a tap on the disabled button
  // would not reach it.
  stories->pressedEnding();
  Data::NovelGameData queued;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&queued));
  EXPECT_EQ(7002u, queued.novelId);
  EXPECT_EQ(150, nextScene());

  // Pretends the player has come back from scene 150. Returning to the previous scene would start
  // the story again, so back has to lead to 15000.
  SceneManager::getInstance()->setPreviousSceneId(150);
  stories->backButtonClicked(nullptr);
  EXPECT_EQ(15000, nextScene()) << "not the story again";
}

// Card 11 is in both decks. Own cards come first and a repeated id is dropped, so 11, 12 and 21,
// 11 become 11, 12, 21. The two equal lines likewise give a single stand image.
TEST_F(WishScenesTest, TheReplayCollectorsListBothDecksAndNothingWithoutARecord) {
  EXPECT_TRUE(WishFeature::collectCards().empty());
  EXPECT_TRUE(WishFeature::collectStandImages().empty());
  Data::WishGameData wish;
  wish.pvpResult.userPvpBattleDeck.mainPvpBattleCardList.resize(2);
  wish.pvpResult.userPvpBattleDeck.mainPvpBattleCardList[0].cardId = 11;
  wish.pvpResult.userPvpBattleDeck.mainPvpBattleCardList[1].cardId = 12;
  wish.pvpResult.targetUserPvpBattleDeck.mainPvpBattleCardList.resize(2);
  wish.pvpResult.targetUserPvpBattleDeck.mainPvpBattleCardList[0].cardId = 21;
  wish.pvpResult.targetUserPvpBattleDeck.mainPvpBattleCardList[1].cardId = 11;
  MSuperCooperationSkillSerif line {};
  line.characterId = 5;
  line.poseType = 2;
  wish.pvpResult.superCooperationSerifMap[1] = { line, line };
  Data::GameDataManager::sharedManager()->setWishGameData(&wish);
  EXPECT_EQ((std::vector<int> { 11, 12, 21 }), WishFeature::collectCards());
  ASSERT_EQ(1u, WishFeature::collectStandImages().size());
  EXPECT_EQ(5, WishFeature::collectStandImages()[0].characterId);
}

// The wish parts' picture helper: a sprite of the image under the parent, nothing for no name.
TEST_F(WishScenesTest, ASpriteOfAnImageJoinsItsParent) {
  CCNode* parent = CCNode::create();
  CCSprite* sprite = Util::createSpriteAddNode(parent, "ui_popup_btn_l_red.png");
  ASSERT_NE(nullptr, sprite);
  EXPECT_EQ(parent, sprite->getParent());
  EXPECT_FLOAT_EQ(120, sprite->getContentSize().width) << "the image's own size";
  EXPECT_EQ(nullptr, Util::createSpriteAddNode(parent, ""));
  EXPECT_EQ(1u, parent->getChildrenCount());
  // A null parent is allowed: the sprite is still made and the caller has to place it.
  CCSprite* alone = Util::createSpriteAddNode(nullptr, "ui_popup_btn_l_red.png");
  ASSERT_NE(nullptr, alone);
  EXPECT_EQ(nullptr, alone->getParent());
}

}  // namespace
