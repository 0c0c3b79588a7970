// @file The facility cells on fixture layouts: another guild's facility and the own list's, filled from an article, and the paged facility list of another guild's page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentCell.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentListCell.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentListCellDelegate.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListCell.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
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


// Builds the facility cells from shop articles and checks their texts, pictures and positions,
// both singly and inside the paged list. SetUp writes the layouts and the picture, so the cells
// can be created from them. For the list, enterList passes the delegate and the articles before
// adding it to the scene, then steps one frame, after which the cells and the pager can be
// examined. The delegate writes its calls to a log, which lets a test compare both the calls and
// their order.
constexpr float kCellHeight = guildtest::kArticleCellHeight;
constexpr float kMiddleY = guildtest::kEquipmentMiddleY;

// Records every delegate call as text in one vector, so a missing, extra or swapped call makes the
// comparison fail.
struct Page : CCBPartsGuildEquipmentListCellDelegate {
  std::vector<std::string> told;
  void equipmentPageChanged(int page) override { told.push_back("page " + std::to_string(page)); }
  void equipmentLaidOut() override { told.push_back("laid out"); }
  void pressedEquipmentInfoButton(CCObject*) override { told.push_back("info"); }
};

class GuildEquipmentCellsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    std::string failed;
    // A fatal failure in SetUp keeps the test body from running, so no cell is created from
    // layouts that were not written.
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    // The name must match the image path set in article(), because the cells are asked for this
    // picture.
    writeImage("guild_room.png", 24, 24);
    writeLayout("CCBPartsThumb", guildtest::partsThumbLayout());
    for (const char* name : { CCBPartsGuildEquipmentCell::kLayout, CCBPartsGuildOwnEquipmentListCell::kLayout }) {
      writeLayout(name, guildtest::articleCellLayout(name));
    }
    writeLayout(CCBPartsGuildEquipmentListCell::kLayout, guildtest::equipmentListLayout());
  }
  static std::vector<MShopArticle> articles(int count) {
    std::vector<MShopArticle> made;
    for (int i = 0; i < count; ++i) {
      // Titles count from 0, so the eleventh article is "施設10". The id given by article() is
      // replaced to make each one distinct.
      made.push_back(article(("施設" + std::to_string(i)).c_str()));
      made.back().shopArticleId = 100 + i;
    }
    return made;
  }
  static std::vector<CCBPartsGuildEquipmentCell*> cells(CCBPartsGuildEquipmentListCell* list) {
    std::vector<CCBPartsGuildEquipmentCell*> found;
    CCArray* children = list->getListNode()->getChildren();
    // The child array may be null when the node has no children, and the cast passes over children
    // that are not facility cells.
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<CCBPartsGuildEquipmentCell*>(children->objectAtIndex(i))) found.push_back(cell);
    }
    return found;
  }
  CCBPartsGuildEquipmentListCell* enterList(const std::vector<MShopArticle>& given) {
    CCBPartsGuildEquipmentListCell* list = CCBPartsGuildEquipmentListCell::createFromCCB();
    if (!list) return nullptr;
    // The delegate is connected before the list enters the scene, so calls made while it enters
    // would be logged too.
    list->setDelegate(&m_page);
    list->setEquipmentData(given);
    scene()->addChild(list);
    testsupport::advanceFrames(1);
    return list;
  }

  Page m_page;
  testsupport::TouchSimulator m_finger;
  static MShopArticle article(const char* title) {
    MShopArticle a;
    a.shopArticleId = 8;
    std::snprintf(a.title, sizeof a.title, "%s", title);
    std::snprintf(a.description, sizeof a.description, "%s", "部員が増えます");
    std::snprintf(a.articleImagePath, sizeof a.articleImagePath, "%s", "guild_room.png");
    return a;
  }
};

TEST_F(GuildEquipmentCellsTest, BothCellsShowPictureNameLevelAndExplanation) {
  // The title is split at the comma: "部室,Lv.2" gives the name "部室" and the level "Lv.2". The own
  // cell gets a title without a comma, and its level label must then be empty.
  CCBPartsGuildEquipmentCell* other = CCBPartsGuildEquipmentCell::createFromCCB(article("部室,Lv.2"), 3);
  ASSERT_NE(nullptr, other);
  EXPECT_EQ(3, other->getTag());
  CCBPartsGuildOwnEquipmentListCell* own = CCBPartsGuildOwnEquipmentListCell::createFromCCB();
  ASSERT_NE(nullptr, own);
  own->setDataOwnEquipment(article("部室"));

  EXPECT_STREQ("部室", other->getLabelName()->getString());
  EXPECT_STREQ("Lv.2", other->getLabelLevel()->getString());
  EXPECT_STREQ("部員が増えます", other->getLabelExplanation()->getString());
  EXPECT_EQ("guild_room.png", other->getThumb()->getCardThumbnail()->getArtImageName());
  EXPECT_STREQ("部室", own->getLabelName()->getString());
  EXPECT_STREQ("", own->getLabelLevel()->getString());
  EXPECT_STREQ("部員が増えます", own->getLabelExplanation()->getString());
  EXPECT_EQ("guild_room.png", own->getThumb()->getCardThumbnail()->getArtImageName());
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GuildEquipmentCellsTest, AnotherGuildsFacilitiesComeTenAPageWithTheNoticeWhenThereAreNone) {
  // The counts sit at the edges of a page of ten: 0 still has one page, 10 fill it exactly, and 11
  // need a second page while the first goes on showing 10.
  const struct {
    int facilities;
    int pages;
    size_t shown;
  } cases[] = { { 0, 1, 0 }, { 10, 1, 10 }, { 11, 2, 10 } };
  for (const auto& c : cases) {
    CCBPartsGuildEquipmentListCell* list = enterList(articles(c.facilities));
    ASSERT_NE(nullptr, list) << c.facilities;
    EXPECT_EQ(CCBPartsGuildEquipmentListCell::kTag, list->getTag());
    ASSERT_NE(nullptr, list->getPager()) << c.facilities;
    EXPECT_EQ(c.pages, list->getPager()->getMaxPage()) << c.facilities;
    const std::vector<CCBPartsGuildEquipmentCell*> shown = cells(list);
    ASSERT_EQ(c.shown, shown.size()) << c.facilities;
    for (size_t n = 0; n < shown.size(); ++n) {
      // Each cell starts one cell height plus 5 below the one before. Cell 0 is at -5 and cell 1
      // at -10 minus one cell height.
      EXPECT_FLOAT_EQ(-(5.0f * n + 5) - n * kCellHeight, shown[n]->getPositionY()) << n;
    }
    EXPECT_EQ(c.facilities == 0, list->getLabelHaveNot()->isVisible()) << c.facilities;
    // An empty list keeps a middle of 30 for the notice; otherwise each shown cell adds its height
    // plus 5. Only the cells on the current page count, so 11 facilities give the same height as
    // 10.
    const float middle = c.facilities == 0 ? 30 : c.shown * (kCellHeight + 5);
    EXPECT_FLOAT_EQ(middle, list->getBgMiddle()->getContentSize().height) << c.facilities;
    // The bottom piece hangs from the middle's fixed top edge, so it moves down by as much as the
    // middle grows, and the info node follows 5 lower.
    EXPECT_FLOAT_EQ(kMiddleY - middle, list->getBgBottom()->getPositionY()) << c.facilities;
    EXPECT_FLOAT_EQ(kMiddleY - middle - 5, list->getNodeInfo()->getPositionY()) << c.facilities;
    // The full height adds 40, 20 and the pager's own height to the middle, so it has to follow
    // every change in the number of cells.
    EXPECT_FLOAT_EQ(middle + 40 + 20 + list->getPager()->getContentSize().height, list->getFullHeight());
    // The list leaves the scene before the next case adds its own, and the pointer must not be
    // used after this.
    list->removeFromParentAndCleanup(true);
  }
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GuildEquipmentCellsTest, ThePagerMovesTheFacilitiesAndTheInfoButtonIsPassedOn) {
  CCBPartsGuildEquipmentListCell* list = enterList(articles(11));
  ASSERT_NE(nullptr, list);
  m_finger.tap(list->getPager()->getNextButton());
  EXPECT_EQ(2, list->getCurrentPage());
  // The log was never cleared, so the exact match also proves that entering the scene reported
  // nothing. The page change has to be told before the new layout.
  EXPECT_EQ((std::vector<std::string> { "page 2", "laid out" }), m_page.told);
  const std::vector<CCBPartsGuildEquipmentCell*> shown = cells(list);
  // Of 11 facilities the first page takes 10, which leaves only the last one here.
  ASSERT_EQ(1u, shown.size());
  EXPECT_STREQ("施設10", shown[0]->getLabelName()->getString());
  EXPECT_FALSE(list->getLabelHaveNot()->isVisible());

  // Clearing drops the two paging entries, so the next comparison sees the info tap alone.
  m_page.told.clear();
  m_finger.tap(list->getButtonInfo());
  EXPECT_EQ((std::vector<std::string> { "info" }), m_page.told);
}

}  // namespace
