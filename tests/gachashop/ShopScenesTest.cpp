// @file The shop menu and the shop list on their development layouts, against the loopback
// server with the manual clock: the shops listed, the articles with their rest counts and held
// amounts, purchases and their answers, the home log time, the way back and unsafe image names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/shop/CCBPartsShopListCell.h"
#include "Classes/ccb/scene/shop/CCBSceneShopList.h"
#include "Classes/ccb/scene/shop/CCBSceneShopMenu.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/gachashop/GachaShopTestKit.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace gachashoptest {
namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

constexpr int kShopMenu = 10100;
constexpr int kShopList = 10110;
constexpr int kPurchase = 139;
constexpr int kPlayer = 501;
constexpr int kArticleA = 11;
constexpr int kArticleB = 12;
constexpr int kArticleOutOfWindow = 13;
constexpr int kItemOfA = 300;

// Only builds the row and leaves storing it to the caller, so the menu test can insert several in
// a loop.
MShop shop(int shopType, const char* title) {
  MShop row;
  row.shopType = shopType;
  std::strcpy(row.title, title);
  return row;
}

std::string textOf(CCLabelTTF* label) { return label ? label->getString() : "(no label)"; }

class ShopScenesTest : public ShopTest {
 protected:
  // Shop 1 holds A (three at most, bought once, its item held seven times), B (no limit, no
  // item) and an article whose window has closed.
  static void fillShopOne(const char* imageOfA = "") {
    // The rows hang together by their ids: the article belongs to shop 1, the shop item ties
    // article 11 to item 300, and the two user rows give the held amount and the purchase count.
    testsupport::insertRow(shop(1, "道具屋"));
    addArticle(1, kArticleA, "%s回復薬%n", 3, "2099-12-31T23:59:59", imageOfA);
    addArticle(1, kArticleB, "B", 0);
    addArticle(1, kArticleOutOfWindow, "C", 0, "2024-04-30T23:59:59");
    MShopItem item;
    // This link is what lets A show a held amount. B has no such row and therefore shows 0.
    item.shopArticleId = kArticleA;
    item.shopItemId = kItemOfA;
    testsupport::insertRow(item);
    IUserConsumeItem held;
    held.userId = kPlayer;
    held.itemId = kItemOfA;
    held.count = 7;
    testsupport::insertRow(held);
    IUserShopPurchaseCount once;
    once.userId = kPlayer;
    once.shopArticleId = kArticleA;
    // With A's limit of 3, this one purchase leaves a rest of 2.
    once.count = 1;
    testsupport::insertRow(once);
  }

  // From `from` to the scene, as its caller does; the intercept record starts afresh.
  CCNode* changeTo(int id, int from = 1000) {
    // The starting scene has to run first, because the way back leads to it. The intercept record
    // is cleared only after the change has settled, so tests see just the steps they cause
    // themselves.
    runBasicScene(from);
    SceneManager::getInstance()->changeScene(id, true);
    settle();
    m_interceptAsked.clear();
    return runningLayoutRoot();
  }
  CCBSceneShopList* openList(int shopType, int from = 1000) {
    // The shop is chosen through shared game data before the change, since the scene change itself
    // carries only the scene id. The cast gives null if another layout is running.
    Data::GameDataManager::sharedManager()->setShopGameDataWithId(shopType);
    return dynamic_cast<CCBSceneShopList*>(changeTo(kShopList, from));
  }
  // Keeps the listed order, so a comparison covers both the selection and the sorting.
  static std::vector<int> listedIds(CCBSceneShopList* list) {
    std::vector<int> ids;
    for (const auto& row : list->getRows()) ids.push_back(row.article.shopArticleId);
    return ids;
  }
  // Taps the row and buys it through the confirmation; the answer has arrived afterwards.
  void buy(CCBSceneShopList* list, unsigned int row) {
    // In this scene the whole row takes the tap, not a button inside it. A failed assertion leaves
    // only this helper, so the calling test still runs on to its own checks.
    ASSERT_NE(nullptr, list->rowAt(row));
    testsupport::TouchSimulator().tap(list->rowAt(row));
    CCBPartsPopupMaster* confirm = topPopup();
    ASSERT_NE(nullptr, confirm);
    EXPECT_EQ(ShopPurchaseFlow::kConfirmTag, confirm->getTag());
    tapPopupButton(confirm, PopupMasterTypes::kPositive);
    pump();
  }
};

TEST_F(ShopScenesTest, TheMenuListsTheShopsWithoutScreensOfTheirOwnAndOpensTheTappedOne) {
  for (const MShop& row : { shop(1, "道具屋"), shop(3, "素材屋"), shop(4, "衣装屋"), shop(8, "招待状") }) {
    testsupport::insertRow(row);
  }
  auto* menu = dynamic_cast<CCBSceneShopMenu*>(changeTo(kShopMenu));
  ASSERT_NE(nullptr, menu);
  std::vector<int> types;
  for (const MShop& row : menu->getShops()) types.push_back(row.shopType);
  // Shop 8 is stored like the others but must be left out. The tapped row 1 is therefore shop type
  // 3, not type 1.
  EXPECT_EQ((std::vector<int>{ 1, 3, 4 }), types);
  ASSERT_NE(nullptr, menu->rowAt(1));
  EXPECT_EQ("素材屋", textOf(menu->rowAt(1)->getTitleLabel()));
  testsupport::TouchSimulator().tap(menu->rowAt(1));
  // Checked before the change settles: the choice has to be stored by the tap itself, because the
  // list scene reads it when it opens.
  EXPECT_EQ(3, Data::GameDataManager::sharedManager()->getShopGameData());
  settle();
  // A vector with one element shows that the intercept step was asked once, and for the shop list
  // only.
  EXPECT_EQ(std::vector<int>{ kShopList }, m_interceptAsked);
  ASSERT_NE(nullptr, runningBasicScene());
  EXPECT_EQ(kShopList, runningBasicScene()->getSceneId());
}

TEST_F(ShopScenesTest, TheListShowsTheArticlesOnSaleWithRestCountsAndHeldAmounts) {
  fillShopOne();
  CCBSceneShopList* list = openList(1);
  ASSERT_NE(nullptr, list);
  // Article 13 is missing because its sale window ended in April 2024.
  EXPECT_EQ((std::vector<int>{ kArticleA, kArticleB }), listedIds(list));
  EXPECT_EQ(2, list->getRows()[0].rest);
  EXPECT_EQ(ShopArticleRow::kNoLimit, list->getRows()[1].rest);
  // A shows 3 - 1 = 2 left and 7 held. B has neither a limit nor a linked item, so it shows the
  // no-limit text and a held amount of 0.
  const struct {
    unsigned int row;
    const char* title;
    const char* price;
    const char* held;
    const char* rest;
  } cases[] = { { 0, "%s回復薬%n", "1100", "7", "2" }, { 1, "B", "1200", "0", ShopArticleRow::kNoLimitText } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    CCBPartsShopListCell* row = list->rowAt(c.row);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(c.title, textOf(row->getTitleLabel()));
    EXPECT_EQ(c.price, textOf(row->getPriceLabel()));
    EXPECT_EQ(c.held, textOf(row->getHeldLabel()));
    EXPECT_EQ(c.rest, textOf(row->getRestLabel()));
  }
}

TEST_F(ShopScenesTest, BuyingSendsTheArticleAndTheRefreshedListCountsIt) {
  fillShopOne();
  CCBSceneShopList* list = openList(1);
  ASSERT_NE(nullptr, list);
  m_server.setReply(pathOf(kPurchase), LoopbackReply::json(okReply("\"userGiftList\":[]")));
  ASSERT_NE(nullptr, list->rowAt(0));
  testsupport::TouchSimulator().tap(list->rowAt(0));
  // The title goes into the question as it is, never as a format.
  EXPECT_EQ("「%s回復薬%n」を購入しますか？", popupText(topPopup()));
  tapPopupButton(topPopup(), PopupMasterTypes::kPositive);
  pump();
  CCDictionary* body = bodyOf(pathOf(kPurchase));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(1.0, apitest::numberOf(body, "shopType"));
  EXPECT_EQ(static_cast<double>(kArticleA), apitest::numberOf(body, "shopArticleId"));
  EXPECT_EQ(1.0, apitest::numberOf(body, "count"));
  // The new purchase counts at once: 3 - 1 - 1 = 1.
  EXPECT_EQ(1, list->getRows()[0].rest);
  // The row is asked for again instead of being kept from before the purchase, as the refresh may
  // have built new cells.
  ASSERT_NE(nullptr, list->rowAt(0));
  EXPECT_EQ("1", textOf(list->rowAt(0)->getRestLabel()));
  EXPECT_EQ(ShopPurchaseFlow::kBoughtText, popupText(topPopup()));
}

TEST_F(ShopScenesTest, ABoughtUpArticleStaysListedAndAsksNothing) {
  fillShopOne();
  addArticle(1, 14, "D", 1);
  IUserShopPurchaseCount once;
  once.userId = kPlayer;
  once.shopArticleId = 14;
  once.count = 1;
  testsupport::insertRow(once);
  CCBSceneShopList* list = openList(1);
  ASSERT_NE(nullptr, list);
  // Article 13 is not listed, so articles 11, 12 and 14 take rows 0, 1 and 2.
  ASSERT_NE(nullptr, list->rowAt(2));
  EXPECT_EQ("0", textOf(list->rowAt(2)->getRestLabel()));
  testsupport::TouchSimulator().tap(list->rowAt(2));
  CCBPartsPopupMaster* popup = topPopup();
  // Having no popup and having a different popup are both accepted; what must not appear is the
  // purchase question.
  EXPECT_TRUE(popup == nullptr || popup->getTag() != ShopPurchaseFlow::kConfirmTag);
}

TEST_F(ShopScenesTest, TheAnswerTellsOfThePresentBoxAnErrorShowsItsMessageAsWrittenAndAFailureSaysSo) {
  fillShopOne();
  CCBSceneShopList* list = openList(1);
  ASSERT_NE(nullptr, list);
  // The two replies are queued in the order of the purchases below: first the gift that goes to
  // the present box, then the refusal whose message holds format specifiers.
  m_server.queueReply(pathOf(kPurchase), LoopbackReply::json(okReply("\"userGiftList\":[{\"userGiftId\":\"g1\"}]")));
  m_server.queueReply(pathOf(kPurchase), LoopbackReply::json(codeReply(20001, "\"errorMessage\":\"%s%n\"")));
  // Row 1 is B, which has no limit, so it can be bought again and again in this test.
  buy(list, 1);
  EXPECT_EQ(ShopPurchaseFlow::kBoughtToPresentBoxText, popupText(topPopup()));
  tapPopupButton(topPopup(), PopupMasterTypes::kNeutral);
  // The answer announced data versions the device lacks; the next request is to go straight out.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  buy(list, 1);
  EXPECT_EQ("%s%n", popupText(topPopup()));
  tapPopupButton(topPopup(), PopupMasterTypes::kNeutral);
  // A request that does not reach the server says so.
  m_server.queueReply(pathOf(kPurchase), LoopbackReply::dropped());
  buy(list, 1);
  EXPECT_EQ(ShopPurchaseFlow::kFailedText, popupText(topPopup()));
}

TEST_F(ShopScenesTest, ShowingAShopWritesItsHomeLogTime) {
  fillShopOne();
  // Taken before the list opens, since showing the shop writes the time that turns this answer to
  // false.
  EXPECT_TRUE(Work::ShopWork::isAriicleNewAllShop()) << "shop 1 was never shown";
  const long before = ZelvothTime::sharedTime()->getNowTimeJST();
  ASSERT_NE(nullptr, openList(1));
  const OMyPageLogTime* logged = Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogTime(101);
  ASSERT_NE(nullptr, logged);
  // Opening the scene takes time on the clock, so the logged time is checked against a lower bound
  // taken before and an upper bound read afterwards, not against one exact value.
  EXPECT_LE(before, logged->logDatetime);
  EXPECT_GE(ZelvothTime::sharedTime()->getNowTimeJST(), logged->logDatetime);
  EXPECT_FALSE(Work::ShopWork::isAriicleNewAllShop());
}

TEST_F(ShopScenesTest, BackGoesThroughTheInterceptStepToTheSceneItCameFrom) {
  fillShopOne();
  // Starts from a scene other than the default 1000, so a fixed way back to the default would be
  // noticed.
  CCBSceneShopList* list = openList(1, 6000);
  ASSERT_NE(nullptr, list);
  ASSERT_NE(nullptr, list->getInnerHeader());
  testsupport::TouchSimulator().tap(list->getInnerHeader()->getBackButton());
  settle();
  // The record was cleared after the list opened, so the single entry comes from the back button.
  EXPECT_EQ(std::vector<int>{ 6000 }, m_interceptAsked);
}

TEST_F(ShopScenesTest, AnArticleImageOutsideTheResourcesShowsThePlaceholder) {
  fillShopOne("../x.png");
  CCBSceneShopList* list = openList(1);
  ASSERT_NE(nullptr, list);
  // Exactly one log entry is expected: the name is turned down, and building the list does not ask
  // for it a second time.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("refused resource name \"../x.png\""));
  ASSERT_NE(nullptr, list->rowAt(0));
  ASSERT_NE(nullptr, list->rowAt(0)->getImage());
  // Compares texture objects, not names: the sprite must carry the very texture the manager hands
  // out for the placeholder.
  EXPECT_EQ(Data::ResourceManager::sharedResourceManager()->getDBTexture(Data::ResourceManager::kPlaceholderImage, false),
            list->rowAt(0)->getImage()->getTexture());
}

}  // namespace
}  // namespace gachashoptest
