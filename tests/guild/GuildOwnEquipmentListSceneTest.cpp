// @file The own facility list screen on fixture layouts: the guild's facilities among the guild shop's articles on sale, their pages, the title and back to the guild top.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentList.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListCell.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildOwnEquipmentList.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MMessage.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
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


// Follows the facility list from its data to the names on screen. Each test inserts shop articles,
// hands the guild's facility ids to GuildManager and only then opens the screen from the guild
// top. The clock is fixed in SetUp, so whether an article is on sale depends on its dates alone.
// What appears is the overlap of the two sources: a facility needs both an id in the guild's list
// and a current article.
constexpr int kOwnEquipment = 12010;
constexpr int kGuildTop = 12000;

class GuildOwnEquipmentListSceneTest : public guildtest::GuildSceneTest {
 protected:
  // The base class goes first, as it prepares the sandbox that the layouts are written to. The
  // master tables start without rows, and the tests add the articles they need.
  void SetUp() override {
    GuildSceneTest::SetUp();
    writeLayout("CCBPartsThumb", guildtest::partsThumbLayout());
    writeLayout(CCBPartsGuildOwnEquipmentListCell::kLayout,
                guildtest::articleCellLayout(CCBPartsGuildOwnEquipmentListCell::kLayout));
    testsupport::createMasterTable<MShopArticle>();
    testsupport::createMasterTable<MShopDisplay>();
    testsupport::createMasterTable<MMessage>();
    // Noon on 15 April lies after the March end date and before the April one used by article(),
    // so its flag alone decides whether the article is still on sale.
    ZelvothTime::sharedTime()->setNowTimeServer("2024-04-15T12:00:00");
  }
  // An article of the guild shop, listed in display order, on sale in April 2024 or ended in March.
  static void article(int id, bool ended = false) {
    // Two rows make one listed article: this one holds the title and the sale period, the display
    // row places it in shop type 11. No sort value is set, and the first test expects the names in
    // the order of the calls.
    MShopArticle row;
    row.shopArticleId = id;
    std::snprintf(row.title, sizeof row.title, "施設%d", id);
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", "2024-01-01T00:00:00");
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", ended ? "2024-03-31T23:59:59" : "2024-04-30T23:59:59");
    testsupport::insertRow(row);
    MShopDisplay display;
    display.shopType = 11;
    display.shopArticleId = id;
    testsupport::insertRow(display);
  }
  // Sets the whole guild parameter, so a later call in the same test gives the next case its own
  // id list. The two guild ids are equal, which makes the guild shown the player's own.
  static void facilities(const std::vector<int>& ids) {
    Work::ApiGuildTopParam mine;
    mine.hasGuild = true;
    mine.guildRoleId = 1;
    std::snprintf(mine.ownGuildId, sizeof mine.ownGuildId, "%s", "mine");
    std::snprintf(mine.guild.guildId, sizeof mine.guild.guildId, "%s", "mine");
    mine.facilityIdList = ids;
    GuildManager::sharedManager()->setApiMyGuildParam(mine);
  }
  // Reads the names in child order, so the result also proves the order of the cells. Children of
  // other types are skipped, and a list node without a children array gives an empty result.
  static std::vector<std::string> shownNames(CCBSceneGuildOwnEquipmentList* screen) {
    std::vector<std::string> names;
    CCArray* children = screen->getListPart()->getListNode()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<CCBPartsGuildOwnEquipmentListCell*>(children->objectAtIndex(i))) {
        names.push_back(cell->getLabelName()->getString());
      }
    }
    return names;
  }
};

TEST_F(GuildOwnEquipmentListSceneTest, OnlyListedFacilitiesOnSaleAreShownInDisplayOrder) {
  article(3);
  article(1);
  article(2, true);
  // Of these four, 2 has ended and 9 has no article, which leaves 3 and 1. They keep the order in
  // which the articles were listed, not the order of the ids here.
  facilities({ 1, 2, 3, 9 });
  auto* screen = open<CCBSceneGuildOwnEquipmentList>(kOwnEquipment, kGuildTop);
  ASSERT_NE(nullptr, screen);
  ASSERT_NE(nullptr, screen->getListPart());
  EXPECT_EQ((std::vector<std::string> { "施設3", "施設1" }), shownNames(screen));
  EXPECT_EQ(1, screen->getPageCount());
  EXPECT_FALSE(screen->getListPart()->getLabelHaveNot()->isVisible());
  CCBPartsInnerHeader* header = screen->getInnerHeader();
  ASSERT_NE(nullptr, header);
  EXPECT_STREQ("サークル施設一覧", header->getLabelHeader()->getString());

  m_finger.tap(header->getBackButton());
  testsupport::advanceSeconds(1.0f);
  // The whole list is compared, so a second scene request from the same tap would fail the test.
  EXPECT_EQ((std::vector<int> { kGuildTop }), m_asked);
}

TEST_F(GuildOwnEquipmentListSceneTest, PagesOfTenAndTheNoticeWithoutFacilities) {
  // The cases sit on the page limit: no facilities still count as one page, ten fill it exactly,
  // and the eleventh opens a second.
  const struct {
    int count;
    int pages;
  } cases[] = { { 0, 1 }, { 10, 1 }, { 11, 2 } };
  // All eleven articles stay on sale for every case, so only the facility ids change what is
  // listed.
  for (int id = 1; id <= 11; ++id) article(id);
  for (const auto& c : cases) {
    std::vector<int> ids;
    for (int id = 1; id <= c.count; ++id) ids.push_back(id);
    facilities(ids);
    auto* screen = open<CCBSceneGuildOwnEquipmentList>(kOwnEquipment, kGuildTop);
    ASSERT_NE(nullptr, screen) << c.count;
    EXPECT_EQ(c.pages, screen->getPageCount()) << c.count;
    EXPECT_EQ(c.pages, screen->getListPart()->getPager()->getMaxPage()) << c.count;
    // The first page shows at most ten cells, so 11 facilities give 10 here and leave one for the
    // next page.
    EXPECT_EQ(static_cast<size_t>(c.count > 10 ? 10 : c.count), shownNames(screen).size()) << c.count;
    EXPECT_EQ(c.count == 0, screen->getListPart()->getLabelHaveNot()->isVisible()) << c.count;
    // Only the case with 11 facilities goes on to turn the page, where "施設11" is left alone.
    if (c.pages < 2) continue;
    m_finger.tap(screen->getListPart()->getPager()->getNextButton());
    EXPECT_EQ(2, screen->getPage());
    EXPECT_EQ((std::vector<std::string> { "施設11" }), shownNames(screen));
  }
}

}  // namespace
