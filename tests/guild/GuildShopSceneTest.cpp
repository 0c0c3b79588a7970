// @file The guild shop screen on fixture layouts against the loopback server: the sorted product pages, the touch guard, the chosen product and its confirmation, the purchase and the reload that keeps the page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/core/Util.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShop.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildBuyConfirm.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildShop.h"
#include "data/master/common/MMessage.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildFixtures.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

// The tests open the real shop screen through the guild scene fixture, answer its requests from a
// loopback server and drive it with simulated taps. products() stores the article and display rows
// and sets the list reply, so it has to run before the scene is opened. openShop() then opens the
// scene and pumps until the list has arrived, and shownTitles() and cell() read back what the list
// part displays. Purchases go from a cell's buy button through a confirmation popup to the
// request, then through a second popup to a reload.
constexpr int kGuildShop = 12009;
constexpr int kGuildTop = 12000;
constexpr int kProductList = 140;
constexpr int kPurchase = 139;

class GuildShopSceneTest : public guildtest::GuildSceneTest {
 protected:
  // The base fixture is set up first, since the layouts and tables below are written into what it
  // prepares. The layouts must be in place before a scene that loads them is opened.
  void SetUp() override {
    GuildSceneTest::SetUp();
    writeLayout("CCBPartsThumb", guildtest::partsThumbLayout());
    writeLayout(CCBPartsGuildShopCell::kLayout, guildtest::shopCellLayout());
    writeLayout(CCBPartsGuildShop::kLayout, guildtest::shopListLayout());
    // These tables start empty; products() fills the article and display tables, and the others
    // stay without rows.
    for (auto create : { &testsupport::createMasterTable<MShopArticle>, &testsupport::createMasterTable<MShopDisplay>,
                         &testsupport::createMasterTable<MMessage>,
                         &testsupport::createMasterTable<IUserShopPurchaseCount>,
                         &testsupport::createMasterTable<IUserConsumeItem> }) {
      create();
    }
    // The notice rule answers kNotLeader to anyone but the master, so the player is given the
    // master role before a buy button is tapped.
    addRole(guildtest::kMasterRoleId, 1001);
    guildtest::setPlayerRole(guildtest::kMasterRoleId);
  }
  // Articles 1 to `count` on sale; their display numbers run backwards, so the sorted list
  // starts at the last article.
  void products(int count) {
    std::string ids;
    for (int id = 1; id <= count; ++id) {
      MShopArticle row;
      row.shopArticleId = id;
      row.price = 100;
      std::snprintf(row.title, sizeof row.title, "品%d", id);
      // The sale period is wide enough to hold whatever date the test machine's clock shows.
      std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", "2000-01-01T00:00:00");
      std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", "2099-12-31T23:59:59");
      testsupport::insertRow(row);
      MShopDisplay display;
      display.shopType = 11;
      display.shopArticleId = id;
      // Article 1 gets 99 and article 13 gets 87, so the highest id sorts first.
      display.internalNo = 100 - id;
      testsupport::insertRow(display);
      ids += (ids.empty() ? "" : ",") + std::to_string(id);
    }
    // Level 5 and fund 5000 with no conditions leave the price of 100 affordable, so the cells can
    // be bought.
    m_server.setReply(pathOf(kProductList),
                      LoopbackReply::json(okReply("\"shopArticleIdList\":[" + ids +
                                                  "],\"guild\":{\"level\":5,\"fund\":5000},\"conditionList\":[]")));
  }
  CCBSceneGuildShop* openShop() {
    auto* shop = open<CCBSceneGuildShop>(kGuildShop, kGuildTop);
    pump(2);
    return shop;
  }
  // Children of other types are passed over, and a list node without children gives an empty
  // result.
  static std::vector<std::string> shownTitles(CCBSceneGuildShop* shop) {
    std::vector<std::string> titles;
    CCArray* children = shop->getListPart()->getListNode()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<CCBPartsGuildShopCell*>(children->objectAtIndex(i))) {
        titles.push_back(cell->getLabelName()->getString());
      }
    }
    return titles;
  }
  // The index counts all children of the list node, not just the cells. An index past the end, or
  // a child of another type, gives null.
  static CCBPartsGuildShopCell* cell(CCBSceneGuildShop* shop, unsigned index) {
    CCArray* children = shop->getListPart()->getListNode()->getChildren();
    return children && index < children->count() ? dynamic_cast<CCBPartsGuildShopCell*>(children->objectAtIndex(index))
                                                 : nullptr;
  }
};

TEST_F(GuildShopSceneTest, ElevenProductsSortedByDisplayNumberFillTwoPages) {
  products(11);
  CCBSceneGuildShop* shop = openShop();
  ASSERT_NE(nullptr, shop);
  ASSERT_NE(nullptr, shop->getListPart());
  EXPECT_STREQ("サークル購買部", shop->getInnerHeader()->getLabelHeader()->getString());
  EXPECT_EQ(2, shop->getPageCount());
  EXPECT_EQ(2, shop->getListPart()->getPager()->getMaxPage());
  const std::vector<std::string> first = shownTitles(shop);
  ASSERT_EQ(10u, first.size());
  EXPECT_EQ("品11", first.front());
  // Ten products fit the first page, from article 11 down to 2, which leaves article 1 alone on
  // page 2.
  EXPECT_EQ("品2", first.back());
  EXPECT_FALSE(shop->getTouchGuard()->isVisible());
  // The fund of 5000 from the list reply is shown with a thousands separator.
  EXPECT_STREQ("5,000", shop->getListPart()->getLabelGuildHoldings()->getString());

  m_finger.tap(shop->getListPart()->getPager()->getNextButton());
  EXPECT_EQ(2, shop->getPage());
  EXPECT_EQ((std::vector<std::string> { "品1" }), shownTitles(shop));
}

TEST_F(GuildShopSceneTest, TheTouchGuardStaysUntilTheFirstListAnswer) {
  products(3);
  // This replaces the immediate reply that products() has just set; the stored rows for articles 1
  // to 3 are still needed to fill the cells.
  m_server.setReply(pathOf(kProductList),
                    LoopbackReply::slow(1.5, LoopbackReply::json(okReply("\"shopArticleIdList\":[1,2,3]"))));
  // The scene is opened directly because openShop() pumps, and the guard could then no longer be
  // seen while the answer is pending.
  auto* shop = open<CCBSceneGuildShop>(kGuildShop, kGuildTop);
  ASSERT_NE(nullptr, shop);
  EXPECT_TRUE(shop->getTouchGuard()->isVisible());
  EXPECT_EQ(Util::getPopupToucnPriority() + 1, shop->getTouchGuard()->getTouchPriority());
  pump(2);
  EXPECT_FALSE(shop->getTouchGuard()->isVisible());
  EXPECT_EQ(3u, shownTitles(shop).size());
}

TEST_F(GuildShopSceneTest, TheThirdCellOfPageTwoBuysProductTwelveAndTheReloadKeepsThePage) {
  products(13);
  CCBSceneGuildShop* shop = openShop();
  ASSERT_NE(nullptr, shop);
  m_finger.tap(shop->getListPart()->getPager()->getNextButton());
  ASSERT_EQ(3u, shownTitles(shop).size());
  CCBPartsGuildShopCell* third = cell(shop, 2);
  ASSERT_NE(nullptr, third);
  m_finger.tap(third->getButtonBuy());
  // The popup needs some frames to open before it can be looked up and answered.
  testsupport::advanceSeconds(0.5f);
  // Page 2 and cell index 2 give (2 - 1) * 10 + 2 = 12, the last of 13 products. With the ids
  // sorted backwards that is article 1.
  EXPECT_EQ(12, shop->getChosenProduct());
  EXPECT_EQ(1, shop->getProducts()[12].article.shopArticleId);
  CCBPartsPopupMaster* confirm = topPopup();
  ASSERT_NE(nullptr, confirm);
  EXPECT_EQ(CCBSceneGuildShop::kTagConfirm, confirm->getTag());

  m_server.setReply(pathOf(kPurchase), LoopbackReply::json(okReply()));
  // The gate has to be opened before the answer, because the positive answer is what sends the
  // purchase.
  nextRequest();
  answerPopup(confirm, PopupMasterTypes::kPositive);
  pump(2);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kPurchase)));
  // The request carries the article's id, 1, and not its place in the list, 12.
  EXPECT_EQ(1.0, apitest::numberOf(bodyOf(pathOf(kPurchase)), "shopArticleId"));
  EXPECT_EQ(11.0, apitest::numberOf(bodyOf(pathOf(kPurchase)), "shopType"));
  EXPECT_EQ(1.0, apitest::numberOf(bodyOf(pathOf(kPurchase)), "count"));
  CCBPartsPopupMaster* bought = topPopup();
  ASSERT_NE(nullptr, bought);
  EXPECT_EQ("購入しました。", popupText(bought));
  EXPECT_EQ(CCBSceneGuildShop::kTagBought, bought->getTag());

  // Opening the shop has already sent a list request, so the reload is measured as one more than
  // this count.
  const size_t listsBefore = m_server.sendCount(pathOf(kProductList));
  nextRequest();
  answerPopup(bought, PopupMasterTypes::kNeutral);
  // This is checked before pumping, while the reload is still unanswered; once the answer is in,
  // the guard is hidden again.
  EXPECT_TRUE(shop->getTouchGuard()->isVisible());
  pump(2);
  EXPECT_EQ(listsBefore + 1, m_server.sendCount(pathOf(kProductList)));
  EXPECT_EQ(2, shop->getPage());
  // The scene and its pager each report a page, and both must still be on 2 after the list is
  // rebuilt.
  EXPECT_EQ(2, shop->getListPart()->getPager()->getCurrentPage());
  EXPECT_EQ(3u, shownTitles(shop).size());
  EXPECT_FALSE(shop->getTouchGuard()->isVisible());
}

TEST_F(GuildShopSceneTest, CancelBuysNothingAndBackOpensTheGuildTop) {
  products(2);
  CCBSceneGuildShop* shop = openShop();
  ASSERT_NE(nullptr, shop);
  m_finger.tap(cell(shop, 0)->getButtonBuy());
  testsupport::advanceSeconds(0.5f);
  // With the gate open, the count of zero below comes from the cancel itself and not from a
  // held-back request.
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kNegative);
  pump();
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kPurchase)));
  m_finger.tap(shop->getInnerHeader()->getBackButton());
  testsupport::advanceSeconds(1.0f);
  // The scene change is recorded in m_asked, and the guild top must be the one scene asked for.
  EXPECT_EQ((std::vector<int> { kGuildTop }), m_asked);
}

}  // namespace
