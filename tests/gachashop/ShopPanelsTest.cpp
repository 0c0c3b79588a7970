// @file The shop panels on their development layouts, against the loopback server with the
// manual clock: the dice shop's popup content (its articles by scene, rest counts, purchases and
// their outcomes) and the casino shop menu's list (its stack and what its owner hears).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/container/CCBPartsContainerPopupShop.h"
#include "Classes/ccb/parts/container/CCBPartsContainerPopupShopDelegate.h"
#include "Classes/ccb/parts/container/CCBPartsShopArticleCell.h"
#include "Classes/ccb/parts/container/CCBPartsShopListContainer.h"
#include "Classes/ccb/parts/container/CCBPartsShopListContainerDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/shop/MShopSceneArticle.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/gachashop/GachaShopTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/GachaShopDevLayouts.h"

namespace gachashoptest {
namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;
using ZelvothCommon::eSHOP_TYPE;
using ZelvothCommon::eShopSceneType;

// The tests hand this number to pathOf for the purchase path, where replies are set, sends are
// counted and request bodies are read.
constexpr int kPurchase = 139;
constexpr int kPlayer = 501;
constexpr eSHOP_TYPE kDiceShop = ZelvothCommon::SHOP_TYPE_DICE;
constexpr eSHOP_TYPE kCasinoShop = ZelvothCommon::SHOP_TYPE_CASINO_EXCHANGE;
constexpr eShopSceneType kFromItemUse = ZelvothCommon::SHOP_SCENE_TYPE_DICE_ITEM_USE;
constexpr eShopSceneType kFromShopButton = ZelvothCommon::SHOP_SCENE_TYPE_DICE_SHOP_BUTTON;
// Shop 7: A (three at most, bought once), B (no limit), C (two at most, bought twice), D (its
// sale window has passed). Shop 6: E and F, without limits.
constexpr int kA = 71, kB = 72, kC = 73, kD = 74, kE = 61, kF = 62;

// A null label yields a readable text instead of a crash, so a comparison with the expected string
// fails and says why.
std::string textOf(CCLabelTTF* label) { return label ? label->getString() : "(no label)"; }

// Stores how often the player has already bought an article. The count is taken off the article's
// limit: for A, 3 - 1 leaves a rest of 2.
void bought(int articleId, int count) {
  IUserShopPurchaseCount row;
  row.userId = kPlayer;
  row.shopArticleId = articleId;
  row.count = count;
  testsupport::insertRow(row);
}

// One object hears both kinds of report: the panel calls purchaseCompleted, the casino list calls
// completeBuyItem. Holding both lets a test check that the expected callback came and that the
// other stayed silent.
struct Owner : CCBPartsContainerPopupShopDelegate, CCBPartsShopListContainerDelegate {
  void purchaseCompleted(bool bought) override { completed.push_back(bought); }
  void completeBuyItem() override { ++buyCompleted; }
  // Keeps one entry per call in order, so a comparison with a one-element vector also catches a
  // second report of the same purchase.
  std::vector<bool> completed;
  int buyCompleted { 0 };
};

class ShopPanelsTest : public ShopTest {
 protected:
  // The base SetUp runs first, and the rows are in place before a test opens a panel or list. In
  // addArticle the number after the title is the purchase limit, and 0 means no limit.
  void SetUp() override {
    ShopTest::SetUp();
    addArticle(kDiceShop, kA, "A", 3);
    // The title holds format specifiers on purpose. If it were ever passed on as a format string,
    // the shown text would differ from "%s%n" and the tests would notice.
    addArticle(kDiceShop, kB, "%s%n", 0);
    addArticle(kDiceShop, kC, "C", 2);
    addArticle(kDiceShop, kD, "D", 0, "2024-04-30T23:59:59");
    addArticle(kCasinoShop, kE, "E", 0);
    addArticle(kCasinoShop, kF, "F", 0);
    bought(kA, 1);
    // The limit of 2 is used up, 2 - 2 = 0, so C is the row that stays listed while its button is
    // disabled.
    bought(kC, 2);
  }

  // The panel as the dice game shows it: the content of a one-button popup on the running scene.
  CCBPartsContainerPopupShop* openPanel(eShopSceneType sceneType) {
    // Builds the panel, fills it and only then hands it to the popup. A null from either creation
    // is passed on, so each test asserts the result before it goes further.
    CCBPartsContainerPopupShop* panel = CCBPartsContainerPopupShop::createFromCCB();
    if (!panel) return nullptr;
    panel->setDelegate(&m_owner);
    panel->reloadList(kDiceShop, sceneType);
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup("閉じる", "ダイスを購入", "", PopupUtil::kSmallPopup, nullptr);
    if (!popup) return nullptr;
    popup->setContainer(panel);
    CCDirector::sharedDirector()->getRunningScene()->addChild(popup);
    // The opening zoom ends.
    testsupport::advanceSeconds(0.5f);
    return panel;
  }
  // The list as the casino shows it: in a scroll view of the running scene.
  CCBPartsShopListContainer* openList() {
    // Same idea as openPanel but without a popup: setStatus fills the rows, the scroll view takes
    // the list, and one frame is enough because no opening zoom has to end.
    CCBPartsShopListContainer* list = CCBPartsShopListContainer::createFromCCB();
    if (!list) return nullptr;
    list->setDelegate(&m_owner);
    list->setStatus(kCasinoShop);
    CCBPartsScrollTemplateView* view = CCBPartsScrollTemplateView::create(CCSize(270, 300), list);
    CCDirector::sharedDirector()->getRunningScene()->addChild(view);
    testsupport::advanceFrames(1);
    return list;
  }

  // Keeps the order of the rows, so comparing the result checks the sorting as well as the
  // selection.
  static std::vector<int> listedIds(const CCBPartsShopArticleList* list) {
    std::vector<int> ids;
    for (const ShopArticleRow& row : list->getRows()) ids.push_back(row.article.shopArticleId);
    return ids;
  }
  // The fatal assertions need a void function and leave only this helper when they fail. The
  // calling test goes on, so it still has to check whether a question opened.
  static void tapBuy(CCBPartsShopArticleList* list, size_t row) {
    ASSERT_NE(nullptr, list->cellAt(row));
    ASSERT_NE(nullptr, list->cellAt(row)->getBuyButton());
    testsupport::TouchSimulator().tap(list->cellAt(row)->getBuyButton());
  }
  // Tells the confirmation by its tag, since the popup on top may also be a result text or the
  // popup that holds the panel.
  static bool questionOpen() {
    CCBPartsPopupMaster* popup = topPopup();
    return popup && popup->getTag() == ShopPurchaseFlow::kConfirmTag;
  }
  // Taps the row's buy button and "はい"; the request is out afterwards.
  void askAndAccept(CCBPartsShopArticleList* list, size_t row) {
    // Stops once the request has been started. Tests that look at the time between sending and
    // answer use this instead of buy, which also pumps.
    tapBuy(list, row);
    ASSERT_TRUE(questionOpen());
    tapPopupButton(topPopup(), PopupMasterTypes::kPositive);
  }
  // Buys the row and lets the answer arrive.
  void buy(CCBPartsShopArticleList* list, size_t row) {
    askAndAccept(list, row);
    pump();
    // An answer may announce data versions the device lacks; the next request goes straight out.
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }

  Owner m_owner;
};

TEST_F(ShopPanelsTest, ThePanelListsTheArticlesOnSaleWithTheirRestCountsInAScrollViewOfItsSize) {
  CCBPartsContainerPopupShop* panel = openPanel(kFromShopButton);
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ((std::vector<int>{ kA, kB, kC }), listedIds(panel));
  // The rests follow from the fixture: A has 3 - 1 = 2, B has no limit and shows the no-limit
  // text, C has 2 - 2 = 0 and is the one row that cannot be bought. D is missing because its
  // window has passed.
  const struct {
    size_t row;
    const char* title;
    const char* price;
    const char* rest;
    bool buyable;
  } cases[] = { { 0, "A", "7100", "2", true },
                { 1, "%s%n", "7200", ShopArticleRow::kNoLimitText, true },
                { 2, "C", "7300", "0", false } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    CCBPartsShopArticleCell* cell = panel->cellAt(c.row);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(c.title, textOf(cell->getTitleLabel()));
    EXPECT_EQ(c.price, textOf(cell->getPriceLabel()));
    EXPECT_EQ(c.rest, textOf(cell->getRestLabel()));
    ASSERT_NE(nullptr, cell->getBuyButton());
    // The enabled state has to follow the rest count: a rest of 0 disables the button, while an
    // article without a limit stays buyable.
    EXPECT_EQ(c.buyable, cell->getBuyButton()->isEnabled());
  }
  // Stacked from the top, in a scroll view of the layout's size that shows the top.
  ASSERT_NE(nullptr, panel->getScrollView());
  EXPECT_EQ(CCSize(devlayouts::GachaShopPoints::kPanelWidth, devlayouts::GachaShopPoints::kPanelHeight),
            panel->getScrollView()->getViewSize());
  const float rowHeight = devlayouts::GachaShopPoints::kArticleRowHeight;
  EXPECT_FLOAT_EQ(3 * rowHeight, panel->getScrollView()->getContentSize().height);
  // Y grows upwards, so of three rows the first sits two row heights above the bottom of the
  // content and the last sits at 0.
  EXPECT_FLOAT_EQ(2 * rowHeight, panel->cellAt(0)->getPositionY());
  EXPECT_FLOAT_EQ(0, panel->cellAt(2)->getPositionY());
  // View height minus content height lines up the two top edges. An offset of 0 would line up the
  // bottom edges instead.
  EXPECT_FLOAT_EQ(devlayouts::GachaShopPoints::kPanelHeight - 3 * rowHeight,
                  panel->getScrollView()->getContentOffset().y);
  // The bought-up article's button takes no purchase.
  tapBuy(panel, 2);
  EXPECT_FALSE(questionOpen());
}

TEST_F(ShopPanelsTest, ADragThatEndsOnABuyButtonAsksNothing) {
  CCBPartsContainerPopupShop* panel = openPanel(kFromShopButton);
  ASSERT_NE(nullptr, panel);
  ASSERT_NE(nullptr, panel->cellAt(0));
  CCControlButton* button = panel->cellAt(0)->getBuyButton();
  ASSERT_NE(nullptr, button);
  // The button's position is given in its parent's space, so the parent does the conversion to the
  // world coordinates that the touch needs.
  const CCPoint centre = button->getParent()->convertToWorldSpace(button->getPosition());
  // One simulator is kept for the whole gesture, so that down, move and up belong to the same
  // touch.
  testsupport::TouchSimulator finger;
  finger.down(centre);
  // Sideways, so that the rows stay where they are.
  finger.move(CCPoint(centre.x - 20, centre.y));
  // The finger returns to the exact point where it went down. Judging by the end point alone would
  // take this for a tap; the movement in between has to count.
  finger.move(centre);
  finger.up(centre);
  EXPECT_FALSE(questionOpen());
  // A plain tap on the same button does open the question, which shows that the drag, and not a
  // dead button, kept it closed before.
  tapBuy(panel, 0);
  EXPECT_TRUE(questionOpen());
}

// Rows that match both scene type and shop type narrow the list to the articles they name. Without
// such a row the shop's whole range on sale is listed, as the first opening shows.
TEST_F(ShopPanelsTest, TheSceneTypeChoosesTheArticlesAndASecondCallReplacesTheRows) {
  MShopSceneArticle offer;
  offer.shopSceneType = kFromItemUse;
  offer.shopType = kDiceShop;
  offer.shopArticleId = kA;
  testsupport::insertRow(offer);
  // A row of another shop names nothing of this one.
  MShopSceneArticle elsewhere;
  // The scene type equals that of the first opening, so only the shop type keeps this row from
  // counting. If the shop type were ignored, the list would no longer be A, B and C.
  elsewhere.shopSceneType = kFromShopButton;
  elsewhere.shopType = kCasinoShop;
  elsewhere.shopArticleId = kE;
  testsupport::insertRow(elsewhere);

  CCBPartsContainerPopupShop* panel = openPanel(kFromShopButton);
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ((std::vector<int>{ kA, kB, kC }), listedIds(panel));
  // The container is remembered across the reload, so the later checks show that the old cells
  // left it and that the new cell was put into the same node.
  CCNode* rows = panel->getScrollView()->getContainer();
  EXPECT_EQ(3u, rows->getChildrenCount());

  panel->reloadList(kDiceShop, kFromItemUse);
  EXPECT_EQ(std::vector<int>{ kA }, listedIds(panel));
  // One child proves a replacement. Appending would leave 3 + 1 = 4 children even though the row
  // data were right.
  EXPECT_EQ(1u, rows->getChildrenCount());
  ASSERT_NE(nullptr, panel->cellAt(0));
  EXPECT_EQ(rows, panel->cellAt(0)->getParent());
  // An index past the last row gives null instead of a stale cell from the earlier, longer list.
  EXPECT_EQ(nullptr, panel->cellAt(1));
}

TEST_F(ShopPanelsTest, TheQuestionShowsTheTitleAsWrittenAndNoSendsNothing) {
  CCBPartsContainerPopupShop* panel = openPanel(kFromShopButton);
  ASSERT_NE(nullptr, panel);
  tapBuy(panel, 0);
  ASSERT_TRUE(questionOpen());
  EXPECT_EQ("「A」を購入しますか？", popupText(topPopup()));
  // The question must be answered before the next tap, because the purchase flow takes one
  // question at a time.
  tapPopupButton(topPopup(), PopupMasterTypes::kNegative);
  tapBuy(panel, 1);
  ASSERT_TRUE(questionOpen());
  EXPECT_EQ("「%s%n」を購入しますか？", popupText(topPopup()));
  tapPopupButton(topPopup(), PopupMasterTypes::kNegative);
  // Gives a request that was started by mistake the chance to go out before the sends are counted.
  // Without it a count of 0 would prove little.
  pump();
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kPurchase)));
  EXPECT_TRUE(m_owner.completed.empty());
  EXPECT_FALSE(panel->isPurchasing());
}

TEST_F(ShopPanelsTest, YesBuysOneArticleOnceShowsTheNewRestAndTellsTheOwner) {
  CCBPartsContainerPopupShop* panel = openPanel(kFromShopButton);
  ASSERT_NE(nullptr, panel);
  // The half-second delay keeps the request open long enough for the second tap to fall between
  // sending and answer.
  m_server.setReply(pathOf(kPurchase),
                    LoopbackReply::slow(0.5, LoopbackReply::json(okReply("\"userGiftList\":[]"))));
  askAndAccept(panel, 0);
  // A second tap while the request is out asks nothing and sends nothing.
  tapBuy(panel, 1);
  EXPECT_FALSE(questionOpen());
  pump();
  // Counted after the pump, so a send that was merely postponed by the second tap would show up as
  // well.
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kPurchase)));
  CCDictionary* body = bodyOf(pathOf(kPurchase));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(7.0, apitest::numberOf(body, "shopType"));
  EXPECT_EQ(static_cast<double>(kA), apitest::numberOf(body, "shopArticleId"));
  EXPECT_EQ(1.0, apitest::numberOf(body, "count"));
  // Three allowed, one bought before and one now: 3 - 1 - 1 = 1. The row data and the label are
  // checked separately, since the cell has to be refreshed too.
  EXPECT_EQ(1, panel->getRows()[0].rest);
  EXPECT_EQ("1", textOf(panel->cellAt(0)->getRestLabel()));
  EXPECT_EQ(ShopPurchaseFlow::kBoughtText, popupText(topPopup()));
  EXPECT_EQ(std::vector<bool>{ true }, m_owner.completed);
  // The panel reports through purchaseCompleted; the casino list's callback must not fire.
  EXPECT_EQ(0, m_owner.buyCompleted);
}

// Drives the purchase flow directly, without a panel, to check its two busy states one after the
// other: first the open question, then the request under way. Both must turn a new article down,
// and the flow is free again once the answer has come.
TEST_F(ShopPanelsTest, ThePurchaseTakesOneArticleAtATime) {
  // Declared before the flow that is built on it, so it is destroyed after the flow.
  Work::ShopWork work;
  ShopPurchaseFlow flow(work);
  MShopArticle article;
  article.shopArticleId = kA;
  ASSERT_TRUE(flow.ask(kDiceShop, article));
  EXPECT_FALSE(flow.ask(kDiceShop, article)) << "a question is open";
  m_server.setReply(pathOf(kPurchase), LoopbackReply::slow(0.5, LoopbackReply::json(okReply())));
  tapPopupButton(topPopup(), PopupMasterTypes::kPositive);
  // Fatal on purpose: the refusal expected next means something only if the request really is
  // under way.
  ASSERT_TRUE(flow.isSending());
  EXPECT_FALSE(flow.ask(kDiceShop, article)) << "the request is out";
  pump();
  EXPECT_FALSE(flow.isBusy());
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kPurchase)));
}

TEST_F(ShopPanelsTest, EachOutcomeShowsItsTextAndTellsTheOwnerWhetherItBought) {
  // Covers both kinds of success and both kinds of refusal. A refusal shows the server's message
  // unchanged if there is one and a fixed text otherwise; a dropped connection has a text of its
  // own.
  const struct {
    const char* name;
    LoopbackReply reply;
    const char* text;
    bool bought;
  } cases[] = {
    { "gift", LoopbackReply::json(okReply("\"userGiftList\":[{\"userGiftId\":\"g1\"}]")),
      ShopPurchaseFlow::kBoughtToPresentBoxText, true },
    { "refused", LoopbackReply::json(codeReply(20001, "\"errorMessage\":\"%s%n\"")), "%s%n", false },
    { "refused without a message", LoopbackReply::json(codeReply(20001)), ShopPurchaseFlow::kRefusedText, false },
    { "transport failure", LoopbackReply::dropped(), ShopPurchaseFlow::kFailedText, false },
  };
  CCBPartsContainerPopupShop* panel = openPanel(kFromShopButton);
  ASSERT_NE(nullptr, panel);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One panel and one owner serve all four cases, so the record is emptied to hold just this
    // round's report.
    m_owner.completed.clear();
    m_server.setReply(pathOf(kPurchase), c.reply);
    // Row 1 is B, which has no limit, so a successful round cannot use it up for the rounds after
    // it.
    buy(panel, 1);
    EXPECT_EQ(c.text, popupText(topPopup()));
    EXPECT_EQ(std::vector<bool>{ c.bought }, m_owner.completed);
    // Closes the result text, so that the next round's tap reaches the panel and topPopup finds
    // the new popup.
    tapPopupButton(topPopup(), PopupMasterTypes::kNeutral);
  }
}

TEST_F(ShopPanelsTest, TheListStacksItsShopAsTallAsItsRowsAndTellsOfAcceptedPurchasesOnly) {
  CCBPartsShopListContainer* list = openList();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ((std::vector<int>{ kE, kF }), listedIds(list));
  const float rowHeight = devlayouts::GachaShopPoints::kArticleRowHeight;
  // The list has no scroll view of its own, so its content height has to grow with its rows: two
  // articles, two row heights.
  EXPECT_FLOAT_EQ(2 * rowHeight, list->getContentSize().height);
  ASSERT_NE(nullptr, list->cellAt(1));
  EXPECT_FLOAT_EQ(rowHeight, list->cellAt(0)->getPositionY());
  EXPECT_FLOAT_EQ(0, list->cellAt(1)->getPositionY());

  // The refusal comes first and must leave the counter at 0. The accepted purchase after it then
  // brings the counter to exactly 1.
  m_server.queueReply(pathOf(kPurchase), LoopbackReply::json(codeReply(20001, "\"errorMessage\":\"no\"")));
  buy(list, 0);
  EXPECT_EQ("no", popupText(topPopup()));
  EXPECT_EQ(0, m_owner.buyCompleted);
  tapPopupButton(topPopup(), PopupMasterTypes::kNeutral);

  m_server.queueReply(pathOf(kPurchase), LoopbackReply::json(okReply("\"userGiftList\":[]")));
  buy(list, 0);
  EXPECT_EQ(ShopPurchaseFlow::kBoughtText, popupText(topPopup()));
  EXPECT_EQ(1, m_owner.buyCompleted);
  // The list never uses the dice panel's callback, neither for the refusal nor for the accepted
  // purchase.
  EXPECT_TRUE(m_owner.completed.empty());
  tapPopupButton(topPopup(), PopupMasterTypes::kNeutral);

  // The casino sets the list again after a purchase: one set of rows.
  list->setStatus(kCasinoShop);
  // Setting the same shop again has to drop the old cells first; appending would give four
  // children and twice the height.
  EXPECT_EQ(2u, list->getChildrenCount());
  EXPECT_FLOAT_EQ(2 * rowHeight, list->getContentSize().height);
}

TEST_F(ShopPanelsTest, TheListShowsTheNewRestCountAfterAPurchase) {
  // Added before the list is opened, since setStatus reads the articles at that point. Its id
  // follows 61 and 62, which makes it row 2.
  addArticle(kCasinoShop, 63, "G", 5);
  CCBPartsShopListContainer* list = openList();
  ASSERT_NE(nullptr, list);
  ASSERT_NE(nullptr, list->cellAt(2));
  EXPECT_EQ("5", textOf(list->cellAt(2)->getRestLabel()));
  m_server.setReply(pathOf(kPurchase), LoopbackReply::json(okReply("\"userGiftList\":[]")));
  buy(list, 2);
  // The limit of 5 has no earlier purchases, so one purchase leaves 5 - 1 = 4. The cell is fetched
  // anew in case the refresh replaced it.
  EXPECT_EQ("4", textOf(list->cellAt(2)->getRestLabel()));
  EXPECT_EQ(1, m_owner.buyCompleted);
}

}  // namespace
}  // namespace gachashoptest
