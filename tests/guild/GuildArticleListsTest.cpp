// @file The guild shop's list and the own facility list on fixture layouts: the stacked cells and the part's growth, laying out again, the fund, the buy press through the touch dispatcher, the pager and the empty notice.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentList.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListCell.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListDelegate.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShop.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopCell.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopDelegate.h"
#include "data/master/common/MMessage.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildFixtures.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using popupstest::layouts::label;
using popupstest::layouts::node;
using testsupport::LayoutNode;

using guildtest::kInfoHeight;
using guildtest::kInfoY;
using guildtest::kNaviY;
using guildtest::kPartHeight;

// Runs both list parts through one fixture: the layouts are written and the manager filled first,
// then a part is created, given a delegate, added to the scene and stepped one frame before a test
// hands it articles. Expected positions come from the shared fixture constants, so the checks hold
// for whatever geometry those set. Simulated touches go through the real controls and end in this
// one recorder, which fits either part's delegate and keeps the calls as strings in order of
// arrival.
struct Shopper : CCBPartsGuildShopDelegate, CCBPartsGuildOwnEquipmentListDelegate {
  std::vector<std::string> told;
  void pressedBuyButton(int index) override { told.push_back("buy " + std::to_string(index)); }
  void pressedPager(int page) override { told.push_back("page " + std::to_string(page)); }
};


class GuildArticleListsTest : public popupstest::PopupsTest {
 protected:
  // The layouts must be on disk before a part is created from them. A failed write ends the set-up
  // at the assertion, and the test body is then not run.
  void SetUp() override {
    PopupsTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    writeLayout("CCBPartsThumb", guildtest::partsThumbLayout());
    writeLayout(CCBPartsGuildShopCell::kLayout, guildtest::shopCellLayout());
    writeLayout(CCBPartsGuildOwnEquipmentListCell::kLayout,
                guildtest::articleCellLayout(CCBPartsGuildOwnEquipmentListCell::kLayout));
    writeLayout(CCBPartsGuildShop::kLayout, guildtest::shopListLayout());
    LayoutNode own(CCBPartsGuildOwnEquipmentList::kLayout);
    own.contentSize(320, kPartHeight)
        .child(label("ccbLabelCharaNavi_", 160, 180))
        .child(node("ccbCharaNaviNode_", 0, kNaviY))
        .child(node("ccbOwnEquipmentListNode_", 0, 100))
        .child(label("ccbLabelHaveNot_", 160, 100))
        .child(devlayouts::subFile("ccbFooterPager_", "CCBPartsPager.ccb", 0, 0));
    writeLayout(CCBPartsGuildOwnEquipmentList::kLayout, own);
    // Each text contains its own key, so reading "navi of guild_shop_uno" on the shop also proves
    // that the part did not look up the other list's message.
    for (const char* key : { CCBPartsGuildShop::kNaviMessageKey, CCBPartsGuildOwnEquipmentList::kNaviMessageKey }) {
      MMessage message;
      std::snprintf(message.messageKeyType, sizeof message.messageKeyType, "%s", key);
      std::snprintf(message.message, sizeof message.message, "navi of %s", key);
      Data::CommonDataWork::setMMessage(message);
    }
    GuildManager::releaseManager();
    guildtest::addMasterRole();
    guildtest::setPlayerRole(guildtest::kMasterRoleId);
    Work::ShopProductList list;
    list.guild.level = 5;
    // Seven digits need two separators, so the label has to read "1,234,567"; a fund below a
    // million would test only one of them.
    list.guild.fund = 1234567;
    GuildManager::sharedManager()->setApiShopProductListParam(list);
  }
  void TearDown() override {
    GuildManager::releaseManager();
    PopupsTest::TearDown();
  }

  // Index, id and title number start apart: the third article has index 2, id 102 and title "品2".
  // A buy press that reports 2 has therefore passed on the index, not the article id.
  static std::vector<MShopArticle> articles(int count) {
    std::vector<MShopArticle> made;
    for (int i = 0; i < count; ++i) {
      MShopArticle a;
      a.shopArticleId = 100 + i;
      a.price = 10;
      std::snprintf(a.title, sizeof a.title, "品%d", i);
      made.push_back(a);
    }
    return made;
  }
  // Picks the cells out of the list node's children by type, so other children are skipped and a
  // missing child array gives an empty result. The order is that of the children, and tests that
  // index the result expect it to match the order of the articles.
  template <typename Cell>
  static std::vector<Cell*> cells(CCNode* list) {
    std::vector<Cell*> found;
    CCArray* children = list->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<Cell*>(children->objectAtIndex(i))) found.push_back(cell);
    }
    return found;
  }
  // Sets the delegate before the part enters the scene and leaves the data to the caller. A failed
  // creation returns null, which is why each test asserts the pointer first.
  template <typename Part>
  Part* entered() {
    Part* part = Part::createFromCCB();
    if (!part) return nullptr;
    part->setDelegate(&m_shopper);
    scene()->addChild(part);
    testsupport::advanceFrames(1);
    return part;
  }

  // The part is given this object's address. As a fixture member it lasts through the test body
  // and TearDown, which a local in the helper would not.
  Shopper m_shopper;
  testsupport::TouchSimulator m_finger;
};

TEST_F(GuildArticleListsTest, TheShopStacksItsCellsGrowsAndLaysOutAgainWithoutAddingUp) {
  CCBPartsGuildShop* shop = entered<CCBPartsGuildShop>();
  ASSERT_NE(nullptr, shop);
  EXPECT_STREQ("navi of guild_shop_uno", shop->getLabelCharaNavi()->getString());
  // The gap is counted once per cell, the last included: the third cell starts two steps down, yet
  // three cells add three steps to the height.
  const float step = guildtest::kShopCellHeight + CCBPartsGuildShop::kCellGap;
  for (int round = 0; round < 2; ++round) {
    const int count = round == 0 ? 10 : 3;
    // The second round passes fewer articles to the same part. Three cells must be found, not
    // thirteen, and every size must come from the base height again, not from the height the first
    // round left.
    shop->setData(articles(count));
    const std::vector<CCBPartsGuildShopCell*> shown = cells<CCBPartsGuildShopCell>(shop->getListNode());
    ASSERT_EQ(static_cast<size_t>(count), shown.size()) << round;
    for (int i = 0; i < count; ++i) {
      // Cells hang downwards from the list node's origin, so the first sits at 0 and later ones at
      // negative heights.
      EXPECT_FLOAT_EQ(-step * static_cast<float>(i), shown[i]->getPositionY()) << i;
      EXPECT_EQ(i, shown[i]->getButtonBuy()->getTag()) << i;
    }
    const float stacked = step * static_cast<float>(count);
    EXPECT_FLOAT_EQ(kPartHeight + stacked, shop->getContentSize().height) << round;
    EXPECT_FLOAT_EQ(kNaviY + stacked, shop->getCharaNaviNode()->getPositionY()) << round;
    EXPECT_FLOAT_EQ(kInfoY + stacked, shop->getNodeInfo()->getPositionY()) << round;
    // The list hangs under the info block, so its origin is that block's shifted position less the
    // block's height and a fixed margin.
    EXPECT_FLOAT_EQ(kInfoY + stacked - kInfoHeight - CCBPartsGuildShop::kListBelowInfo,
                    shop->getListNode()->getPositionY())
        << round;
    EXPECT_FLOAT_EQ(stacked, shop->getListNode()->getContentSize().height) << round;
  }
  EXPECT_STREQ("1,234,567", shop->getLabelGuildHoldings()->getString());
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GuildArticleListsTest, AShopCellsBuyButtonAndThePagerReachTheScreen) {
  CCBPartsGuildShop* shop = entered<CCBPartsGuildShop>();
  ASSERT_NE(nullptr, shop);
  shop->setData(articles(3));
  shop->setPagerParam(1, 2);
  testsupport::advanceFrames(1);
  const std::vector<CCBPartsGuildShopCell*> shown = cells<CCBPartsGuildShopCell>(shop->getListNode());
  ASSERT_EQ(3u, shown.size());
  m_finger.tap(shown[2]->getButtonBuy());
  m_finger.tap(shop->getPager()->getNextButton());
  // Comparing the whole record checks the order as well, and that no other cell answered the same
  // tap.
  EXPECT_EQ((std::vector<std::string> { "buy 2", "page 2" }), m_shopper.told);
}

TEST_F(GuildArticleListsTest, TheOwnFacilitiesStackWithoutGapsAndShowTheNoticeWhenThereAreNone) {
  CCBPartsGuildOwnEquipmentList* own = entered<CCBPartsGuildOwnEquipmentList>();
  ASSERT_NE(nullptr, own);
  EXPECT_STREQ("navi of guild_equipment_uno", own->getLabelCharaNavi()->getString());
  // The empty case runs first on the same part, so the later call with two articles must switch
  // the notice and the pager back instead of relying on their initial state.
  own->setData({});
  EXPECT_TRUE(own->getLabelHaveNot()->isVisible());
  EXPECT_FALSE(own->getPager()->isVisible());
  EXPECT_FLOAT_EQ(kPartHeight, own->getContentSize().height);

  own->setData(articles(2));
  const std::vector<CCBPartsGuildOwnEquipmentListCell*> shown =
      cells<CCBPartsGuildOwnEquipmentListCell>(own->getListNode());
  ASSERT_EQ(2u, shown.size());
  // Exactly one cell height down; in the shop's list the gap would come on top of this.
  EXPECT_FLOAT_EQ(-guildtest::kArticleCellHeight, shown[1]->getPositionY());
  EXPECT_STREQ("品1", shown[1]->getLabelName()->getString());
  EXPECT_FALSE(own->getLabelHaveNot()->isVisible());
  EXPECT_TRUE(own->getPager()->isVisible());
  EXPECT_FLOAT_EQ(kPartHeight + 2 * guildtest::kArticleCellHeight, own->getContentSize().height);
  EXPECT_FLOAT_EQ(kNaviY + 2 * guildtest::kArticleCellHeight, own->getCharaNaviNode()->getPositionY());
  EXPECT_EQ(0u, bindingErrors());
}

}  // namespace
