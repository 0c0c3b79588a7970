// @file The facility cells on fixture layouts: another guild's facility and the own list's, filled from an article.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentCell.h"
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListCell.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/popups/PopupsTestKit.h"

namespace {

using popupstest::layouts::label;
using popupstest::layouts::node;
using testsupport::LayoutNode;

class GuildEquipmentCellsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    writeImage("guild_room.png", 24, 24);
    LayoutNode art("CCBPartsCardThumbnail");
    art.member("ccbPartsCardThumbnail_", kCCBTargetTypeDocumentRoot).contentSize(60, 60);
    LayoutNode thumbRoot("CCBPartsThumb");
    thumbRoot.contentSize(60, 60).child(art);
    writeLayout("CCBPartsThumb", thumbRoot);
    for (const char* name : { CCBPartsGuildEquipmentCell::kLayout, CCBPartsGuildOwnEquipmentListCell::kLayout }) {
      LayoutNode thumb("CCBFile");
      thumb.member("ccbThumb_", kCCBTargetTypeDocumentRoot).propCCBFile("ccbFile", "CCBPartsThumb.ccb");
      LayoutNode cell(name);
      cell.contentSize(300, 70)
          .child(thumb)
          .child(label("ccbLabelName_", 80, 50))
          .child(label("ccbLabelLevel_", 200, 50))
          .child(label("ccbLabelExplanation_", 80, 25));
      if (std::string(name) == CCBPartsGuildEquipmentCell::kLayout) cell.child(node("ccbNode_"));
      writeLayout(name, cell);
    }
  }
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

}  // namespace
