// @file The round history scene over the development layouts: the blocks and rows laid out from
// the stored answer, its buttons through the dispatcher, the member list from the loopback server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/parts/wish/CCBPartsWishRoundHistory.h"
#include "Classes/ccb/parts/wish/CCBPartsWishRoundHistoryCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishRoundMemberCell.h"
#include "Classes/ccb/scene/wish/CCBSceneWishRoundHistory.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/event/MEvent.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishTestSupport.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using testsupport::LoopbackReply;

// Stored in the event table and expected again in the member request, so a request for another
// event would be noticed.
constexpr int kEventId = 71;

// A missing label reads as an empty string, so a comparison fails with a message where a null
// pointer would end the whole run.
std::string text(CCLabelTTF* label) { return label ? label->getString() : ""; }

// Runs the real scene over a small master database, with the rounds placed in the game data
// directly; just the member list comes from the server.
class WishRoundHistoryTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    CatalogSceneTest::SetUp();
    // The tables are created before the row goes in. The card tables stay empty here, but they
    // exist, so a lookup of a partner card meets an empty table and not a missing one.
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MCard>();
    testsupport::createMasterTable<MCardEvolution>();
    testsupport::insertRow(wishtest::wishEvent(kEventId, true, -3600, 3600, -3600, 7200));
  }
  void TearDown() override {
    // The game data manager is shared by the whole process, so rounds left in it would show up in
    // the next test. It is emptied before the base class takes down its part.
    Data::GameDataManager::sharedManager()->clearAll();
    CatalogSceneTest::TearDown();
  }

  // Stores rounds of (round id, rank, point), entry 0 the current round.
  static void storeRounds(const std::vector<Work::RoundResultHistory>& rounds) {
    // The partner card is filled in for the owner as well, so the page has an owner to show beside
    // the rounds.
    Data::WishGameData wish;
    wish.roundResultHistory.ownerDetail.partner.cardId = 1001;
    wish.roundResultHistory.roundResultHistoryList = rounds;
    Data::GameDataManager::sharedManager()->setWishGameData(&wish);
  }

  // Gives null both when no scene opens and when it is of another class; the tests assert on it
  // before using the page.
  CCBSceneWishRoundHistory* openScene() {
    return dynamic_cast<CCBSceneWishRoundHistory*>(
        open("CCBSceneWishRoundHistory", CCBSceneWishRoundHistoryBuilderLoader::loader()));
  }

  // Collects the cells in child order, which is the order they were added and not their order on
  // screen. A node without children may have no array at all, hence the check in the loop
  // condition.
  static std::vector<CCBPartsWishRoundHistoryCell*> oldCells(CCBPartsWishRoundHistory* page) {
    std::vector<CCBPartsWishRoundHistoryCell*> cells;
    CCArray* children = page->getOldNode()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<CCBPartsWishRoundHistoryCell*>(children->objectAtIndex(i))) cells.push_back(cell);
    }
    return cells;
  }
};

TEST_F(WishRoundHistoryTest, OneRoundShowsTheCurrentBlockAndTheButtonsOnly) {
  // Rank 0 stands for a round without a rank yet and shows as a dash; the points get a comma after
  // every third digit.
  storeRounds({ { 4, 0, 1234567 } });
  CCBSceneWishRoundHistory* scene = openScene();
  ASSERT_NE(nullptr, scene);
  CCBPartsWishRoundHistory* page = scene->getHistory();
  ASSERT_NE(nullptr, page);
  EXPECT_TRUE(page->getNowNode()->isVisible());
  // With no earlier round the old block is hidden and takes up no height: the buttons lie at 0 and
  // the current block begins right at their top edge.
  EXPECT_FALSE(page->getOldNode()->isVisible());
  EXPECT_TRUE(oldCells(page).empty());
  ASSERT_NE(nullptr, page->getNowCell());
  EXPECT_EQ("第4ラウンド", text(page->getNowCell()->getRoundLabel()));
  EXPECT_EQ("- 位", text(page->getNowCell()->getRankLabel()));
  EXPECT_EQ("1,234,567", text(page->getNowCell()->getPointLabel()));
  // The current block sits on the buttons, which sit at the bottom.
  EXPECT_FLOAT_EQ(0.0f, page->getButtonNode()->getPositionY());
  EXPECT_FLOAT_EQ(page->getButtonNode()->getContentSize().height, page->getNowNode()->getPositionY());
}

TEST_F(WishRoundHistoryTest, EarlierRoundsGoIntoTheOldBlockTheLastEntryLowest) {
  // Entry 0, round 3, is the current one. Rounds 2 and 1 go into the old block, so three entries
  // give two cells.
  storeRounds({ { 3, 2, 10 }, { 2, 5, 20 }, { 1, 7, 30 } });
  CCBSceneWishRoundHistory* scene = openScene();
  ASSERT_NE(nullptr, scene);
  CCBPartsWishRoundHistory* page = scene->getHistory();
  ASSERT_NE(nullptr, page);
  EXPECT_TRUE(page->getOldNode()->isVisible());
  const std::vector<CCBPartsWishRoundHistoryCell*> cells = oldCells(page);
  ASSERT_EQ(2u, cells.size());
  // The cells are built from the end of the list: the last entry, round 1, sits at 0 and round 2
  // one cell height of 107 above it.
  EXPECT_EQ("第1ラウンド", text(cells[0]->getRoundLabel()));
  EXPECT_FLOAT_EQ(0.0f, cells[0]->getPositionY());
  EXPECT_EQ("第2ラウンド", text(cells[1]->getRoundLabel()));
  EXPECT_FLOAT_EQ(107.0f, cells[1]->getPositionY());
  // The layout puts title and belt 15 points above the one-cell block; one more cell lifts them 107.
  EXPECT_FLOAT_EQ(107.0f + 15.0f + 107.0f, page->getOldTitle()->getPositionY());
  EXPECT_FLOAT_EQ(107.0f + 15.0f + 107.0f, page->getOldBelt()->getPositionY());
  // The old block has grown to two cells, 214 points, and pushes the buttons up by that amount;
  // with one round they were at 0.
  EXPECT_FLOAT_EQ(2 * 107.0f, page->getButtonNode()->getPositionY());
  EXPECT_EQ("第3ラウンド", text(page->getNowCell()->getRoundLabel()));
  EXPECT_EQ("2位", text(page->getNowCell()->getRankLabel()));
}

TEST_F(WishRoundHistoryTest, TheMemberButtonOpensTheMemberListAndTheOthersChangeScene) {
  storeRounds({ { 1, 1, 5 } });
  // The reply stands ready before the button is tapped. The second member has 0 current points,
  // and the first has different values in the two point fields, so labels that were mixed up would
  // show.
  m_server.setReply(pathOf(Work::WishWork::kApiRoundMember),
                    LoopbackReply::json(apitest::okReply(
                        "\"roundMemberHistoryList\":["
                        "{\"userDetail\":{\"userId\":5,\"name\":\"ミナ\",\"partner\":{\"cardId\":1001}},"
                        "\"currentPoint\":1500,\"point\":1234567},"
                        "{\"userDetail\":{\"userId\":6,\"name\":\"ソラ\",\"partner\":{\"cardId\":1002}},"
                        "\"currentPoint\":0,\"point\":3}]")));
  CCBSceneWishRoundHistory* scene = openScene();
  ASSERT_NE(nullptr, scene);
  CCBPartsWishRoundHistory* page = scene->getHistory();
  ASSERT_NE(nullptr, page);
  testsupport::TouchSimulator finger;
  // The tap goes through the dispatcher to the button's place on screen, so a button covered or
  // moved away by the layout would fail here.
  finger.tap(page->getMemberButton());
  // Lets the request reach the server and its answer come back; the popup is built from that
  // answer.
  pump(2);
  CCDictionary* body = bodyOf(pathOf(Work::WishWork::kApiRoundMember));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(kEventId, static_cast<int>(apitest::numberOf(body, "eventId")));
  CCBPartsPopupMaster* popup = popupTagged(CCBSceneWishRoundHistory::kTagMemberPopup);
  ASSERT_NE(nullptr, popup);
  CCNode* list = popup->getContainer();
  ASSERT_NE(nullptr, list);
  EXPECT_FLOAT_EQ(270.0f, list->getContentSize().width);
  // The list is as high as its cells together: two members of 77 points make 154.
  EXPECT_FLOAT_EQ(2 * 77.0f, list->getContentSize().height);
  std::vector<CCBPartsWishRoundMemberCell*> members;
  CCArray* children = list->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    // The container is searched by class, so other children in it would not disturb the count of
    // two.
    if (auto* cell = dynamic_cast<CCBPartsWishRoundMemberCell*>(children->objectAtIndex(i))) members.push_back(cell);
  }
  ASSERT_EQ(2u, members.size());
  EXPECT_EQ("ミナ", text(members[0]->getNameLabel()));
  // Positions run upwards from the bottom, so the first of two members has to sit at 77 to be on
  // top, and the second at 0.
  EXPECT_FLOAT_EQ(77.0f, members[0]->getPositionY()) << "the first member on top";
  EXPECT_EQ("1,500", text(members[0]->getNowPointLabel()));
  EXPECT_EQ("1,234,567", text(members[0]->getAllPointLabel()));
  EXPECT_EQ("ソラ", text(members[1]->getNameLabel()));
  EXPECT_FLOAT_EQ(0.0f, members[1]->getPositionY());
  // A second on each side of the tap lets the popup finish opening before it is pressed and finish
  // closing before it is looked for.
  testsupport::advanceSeconds(1.0f);
  // The point comes from the constants shared with the development layouts, so the tap follows the
  // neutral button when those change.
  finger.tap(CCPoint(devlayouts::PopupPoints::kNeutralX, devlayouts::PopupPoints::kButtonsY));
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(nullptr, popupTagged(CCBSceneWishRoundHistory::kTagMemberPopup)) << "閉じる closes the list";

  // Works just because the popup is gone; an open one would lie above the page's buttons.
  finger.tap(page->getBbsButton());
  EXPECT_EQ(12005, nextScene());
  // The back handler is called directly and not through a touch, and it has to manage without a
  // sender.
  scene->backButtonClicked(nullptr);
  EXPECT_EQ(15000, nextScene());
}

}  // namespace
