// @file A guild shop cell on a fixture layout: the title's pieces, the notice by role, level and fund, the moved touch that buys nothing, and an unsafe image name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopCell.h"
#include "Classes/ccb/parts/guild/Shop/CCBPartsGuildShopCellDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/guild/MGuildRole.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/render/CCTextureCache.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildFixtures.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

// Builds single shop cells on small fixture layouts and checks what they show and when a touch
// counts as a purchase. The notice depends on the player's role and on the guild's level and fund
// in GuildManager, so guild() runs before shownCell() creates and fills a cell. Presses reach the
// fixture's delegate, which records them by button tag. The role ids are kept different from the
// role types they stand for, so that mixing up the two would fail.
constexpr int kMasterRole = 11;
constexpr int kSubMasterRole = 12;
constexpr const char* kGuildId = "g-1";
// The buy button's centre in the fixture layout (the cell sits at the origin).
const CCPoint kBuy(guildtest::kShopBuyX, guildtest::kShopBuyY);

// Keeps the sender's tag, which is the index the cell was given, so a test can see both how often
// and for which cell a press came through.
struct Presses : CCBPartsGuildShopCellDelegate {
  std::vector<int> tags;
  void pressedButton(CCObject* sender) override { tags.push_back(static_cast<CCNode*>(sender)->getTag()); }
};

// Works without a server: the guild and the shop list are put straight into the manager.
class GuildShopCellTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    // Images and layouts are written before any cell is created, because createFromCCB() loads
    // them by name.
    writeImage(Data::ResourceManager::kPlaceholderImage);
    writeImage("guild_item_1.png");
    writeLayout("CCBPartsThumb", guildtest::partsThumbLayout());
    writeLayout(CCBPartsGuildShopCell::kLayout, guildtest::shopCellLayout());

    testsupport::createMasterTable<MGuildRole>();
    // Links each id to its type; the cell can judge a role only through these rows.
    for (const auto& [id, type] : { std::pair<int, int> { kMasterRole, 1001 }, { kSubMasterRole, 1002 } }) {
      MGuildRole role;
      role.guildRoleId = id;
      role.guildRoleType = type;
      testsupport::insertRow(role);
    }
    // Released before and after each test, so no guild or shop list carries over into the next
    // one.
    GuildManager::releaseManager();
  }
  void TearDown() override {
    GuildManager::releaseManager();
    PopupsTest::TearDown();
  }

  // The player's guild with the role, and the shop list's guild level and fund.
  static void guild(int roleId, int level, int fund) {
    Work::ApiGuildTopParam top;
    top.hasGuild = true;
    top.guildRoleId = roleId;
    std::snprintf(top.ownGuildId, sizeof top.ownGuildId, "%s", kGuildId);
    std::snprintf(top.guild.guildId, sizeof top.guild.guildId, "%s", kGuildId);
    GuildManager::sharedManager()->setApiMyGuildParam(top);
    Work::ShopProductList list;
    list.guild.level = level;
    list.guild.fund = fund;
    // The first value matches the article id set in article(), and the last is the guild level it
    // requires: level 3 is enough, level 2 is not.
    list.conditionList = { { 5, 1, 3 } };
    GuildManager::sharedManager()->setApiShopProductListParam(list);
  }

  // The price of 1000 and the id 5 go with the fund values and the condition in guild(). The
  // default image is one that SetUp has written.
  static MShopArticle article(const char* title, const char* image = "guild_item_1.png") {
    MShopArticle a;
    a.shopArticleId = 5;
    a.price = 1000;
    std::snprintf(a.title, sizeof a.title, "%s", title);
    std::snprintf(a.description, sizeof a.description, "%s", "部員の上限が増えます");
    std::snprintf(a.articleImagePath, sizeof a.articleImagePath, "%s", image);
    return a;
  }

  // The index ends up as the tag of the buy button, so the default of 2 is what a recorded press
  // contains.
  CCBPartsGuildShopCell* shownCell(const MShopArticle& a, int index = 2) {
    CCBPartsGuildShopCell* cell = CCBPartsGuildShopCell::createFromCCB();
    // ASSERT_NE would need a function returning void, so the failure is recorded here and null is
    // returned for the caller to stop on.
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    cell->setDataShop(a, index);
    cell->setDelegate(&m_presses);
    scene()->addChild(cell);
    return cell;
  }

  // Handed to each cell as its delegate by address, so it is a member and not a local of
  // shownCell().
  Presses m_presses;
};

TEST_F(GuildShopCellTest, TheTitleFillsNameAndLevelAndThePriceIsInCoins) {
  guild(kMasterRole, 3, 1000);
  // The comma separates name and level. Without one, as in the second cell, the whole title is the
  // name and the level label is empty.
  CCBPartsGuildShopCell* split = shownCell(article("部室拡張,Lv.3"));
  ASSERT_NE(nullptr, split);
  EXPECT_STREQ("部室拡張", split->getLabelName()->getString());
  EXPECT_STREQ("Lv.3", split->getLabelLevel()->getString());
  EXPECT_STREQ("部員の上限が増えます", split->getLabelExplanation()->getString());
  EXPECT_STREQ("1000コイン", split->getLabelPrice()->getString());
  EXPECT_EQ(2, split->getButtonBuy()->getTag());
  CCBPartsGuildShopCell* nameOnly = shownCell(article("部室拡張"));
  ASSERT_NE(nullptr, nameOnly);
  EXPECT_STREQ("部室拡張", nameOnly->getLabelName()->getString());
  EXPECT_STREQ("", nameOnly->getLabelLevel()->getString());
  // Every member the cell expects was found in the fixture layout.
  EXPECT_EQ(0u, bindingErrors());
}

// The first three cases sit on the limits: level 3 and fund 1000 are just enough, while 2 and 999
// each miss by one. The sub-master has more than enough of both, yet only the role notice shows,
// so the role outranks the other two conditions.
TEST_F(GuildShopCellTest, OneNoticeOrTheBuyNode) {
  const struct {
    const char* name;
    int role;
    int level;
    int fund;
    bool buy, notLeader, level_, capital;
  } cases[] = {
    { "master at the required level with the price", kMasterRole, 3, 1000, true, false, false, false },
    { "master one level short", kMasterRole, 2, 1000, false, false, true, false },
    { "master one coin short", kMasterRole, 3, 999, false, false, false, true },
    { "sub-master with all he needs", kSubMasterRole, 9, 9999, false, true, false, false },
  };
  for (const auto& c : cases) {
    guild(c.role, c.level, c.fund);
    CCBPartsGuildShopCell* cell = shownCell(article("a,b"));
    ASSERT_NE(nullptr, cell) << c.name;
    EXPECT_EQ(c.buy, cell->getNodeBuy()->isVisible()) << c.name;
    EXPECT_EQ(c.notLeader, cell->getLabelNotLeader()->isVisible()) << c.name;
    EXPECT_EQ(c.level_, cell->getLabelLevelInsufficiency()->isVisible()) << c.name;
    EXPECT_EQ(c.capital, cell->getLabelCapitalInsufficiency()->isVisible()) << c.name;
    // Takes the cell away before the next one is placed at the same position.
    cell->removeFromParentAndCleanup(true);
  }
}

// The limit applies to each axis by itself. 11 points to the right cancel the press, while 10
// right and 10 down still buy, although that is about 14 points in a straight line.
TEST_F(GuildShopCellTest, ATapBuysAndATouchThatMovedElevenPointsDoesNot) {
  guild(kMasterRole, 3, 1000);
  ASSERT_NE(nullptr, shownCell(article("a")));
  testsupport::TouchSimulator touches;
  touches.down(kBuy);
  touches.up(CCPoint(kBuy.x + 11, kBuy.y));
  EXPECT_TRUE(m_presses.tags.empty());
  touches.down(kBuy);
  touches.up(CCPoint(kBuy.x + 10, kBuy.y - 10));
  EXPECT_EQ(m_presses.tags, (std::vector<int> { 2 }));
}

TEST_F(GuildShopCellTest, AnImageNameLeavingTheResourceFolderShowsThePlaceholderWithOneLine) {
  guild(kMasterRole, 3, 1000);
  CCBPartsGuildShopCell* safe = shownCell(article("a"));
  ASSERT_NE(nullptr, safe);
  // The texture cache hands out the same object for the same file, so comparing pointers tells
  // whether the placeholder is shown.
  CCTexture2D* placeholder = CCTextureCache::sharedTextureCache()->addImage(Data::ResourceManager::kPlaceholderImage);
  ASSERT_NE(nullptr, placeholder);
  // The ordinary image must differ from the placeholder, or the final comparison would prove
  // nothing.
  EXPECT_NE(placeholder, safe->getThumb()->getCardThumbnail()->getArt()->getTexture());
  // Counted before the second cell is made, so the check covers exactly the one line that cell
  // adds to the log.
  const size_t before = logLinesContaining("refused resource name");
  CCBPartsGuildShopCell* unsafe = shownCell(article("a", "../../secret.png"));
  ASSERT_NE(nullptr, unsafe);
  EXPECT_EQ(before + 1, logLinesContaining("refused resource name"));
  EXPECT_EQ(placeholder, unsafe->getThumb()->getCardThumbnail()->getArt()->getTexture());
}

}  // namespace
