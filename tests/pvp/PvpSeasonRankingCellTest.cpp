// @file The season ranking row on fixture layouts: rank, cup and no-rank, the own row, the like
// button, and the two buttons pressed through the real dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCell.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCellDelegate.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCScene.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;
using Cell = CCBPartsPvpSeasonRankingCell;

// Writes both kinds of call into one list, so a single comparison checks the order, the number and
// the arguments of the calls.
class Answers : public CCBPartsPvpSeasonRankingCellDelegate {
 public:
  void onClickGoMinivothBtn(int userId) override { heard.push_back("visit:" + std::to_string(userId)); }
  // A like reports the row index and a visit the user id, which is why the test gives the row an
  // index of 4 and a user id of 7001: swapped arguments would show.
  void onClickLikeBtn(int index, CCBPartsPvpSeasonRankingCell*) override {
    heard.push_back("like:" + std::to_string(index));
  }
  std::vector<std::string> heard;
};

class PvpSeasonRankingCellTest : public PvpTopPartsTest {
 protected:
  // Writes the row and the crown part nested in it. Passing false leaves out just ccbRank_, which
  // gives a row with exactly one member missing.
  void writeCell(bool withRankLabel = true) const {
    LayoutNode crown(CCBPartsPvpSeasonUserBelongCrown::kLayout);
    crown.child(label("ccbLabelCrownCount_"));
    writeLayout(CCBPartsPvpSeasonUserBelongCrown::kLayout, crown);
    LayoutNode root(Cell::kLayout);
    root.contentSize(320, 100)
        .child(memberNode("CCNode", "ccbNormalLine_"))
        .child(memberNode("CCBPartsCardThumbnail", "ccbThumbnail_"))
        .child(memberNode("CCNode", "ccbTopNode_").child(sprite("ccbTopRankCup_")))
        .child(memberNode("CCNode", "ccbMySelfNode_"))
        .child(button("ccbBtnGoMinivoth_", "pressedGoMinivoth:", 200, 50))
        .child(button("ccbBtnSend_", "pressedSendBtn:", 280, 50))
        .child(label("ccbName_"))
        .child(label("ccbLevel_"))
        .child(memberNode("CCNode", "ccbNormalRankNode_"))
        .child(memberNode("CCNode", "ccbNodeNoRank_"))
        .child(memberNode("CCNode", "ccbNodeGoldAnim_"))
        .child(testsupport::documentSubFile("ccbPartsCrownNum_", "CCBPartsPvpSeasonUserBelongCrown.ccb"));
    if (withRankLabel) root.child(label("ccbRank_"));
    writeLayout(Cell::kLayout, root);
  }

  // The row is added to the scene so that touches reach it. It stays at the origin, so layout
  // positions are also touch positions. Null is returned if the layout can't be loaded.
  Cell* cell() {
    Cell* made = Cell::createFromCCB();
    if (made) scene()->addChild(made);
    return made;
  }
};

TEST_F(PvpSeasonRankingCellTest, TheTopThreeShowACupAndNoRankShowsItsNode) {
  writeCell();
  Cell* row = cell();
  ASSERT_NE(nullptr, row);
  EXPECT_EQ(0u, logLinesContaining("Assert failed"));
  // One row goes through all the cases in turn, so each case also checks that the one before was
  // undone: rank 4 has to take away the cup of rank 3. Rank 0 keeps the normal node visible but
  // swaps the number for the no-rank node.
  const struct {
    int rank;
    const char* cup;
    bool noRank;
  } cases[] = {
    { 1, "ui_common_ranking_cup_001.png", false }, { 2, "ui_common_ranking_cup_002.png", false },
    { 3, "ui_common_ranking_cup_003.png", false }, { 4, "", false }, { 0, "", true },
  };
  for (const auto& c : cases) {
    row->setRanking(c.rank);
    const bool cup = c.cup[0] != '\0';
    EXPECT_EQ(c.cup, row->getCupImage()) << c.rank;
    EXPECT_EQ(cup, row->getTopNode()->isVisible()) << c.rank;
    EXPECT_EQ(!cup, row->getNormalRankNode()->isVisible()) << c.rank;
    EXPECT_EQ(c.noRank, row->getNoRankNode()->isVisible()) << c.rank;
    EXPECT_EQ(!c.noRank, row->getRankLabel()->isVisible()) << c.rank;
  }
  row->setRanking(57);
  EXPECT_STREQ("57", row->getRankLabel()->getString());
  row->setLevel(88);
  EXPECT_STREQ("Lv.88", row->getLevelLabel()->getString());
}

TEST_F(PvpSeasonRankingCellTest, TheButtonsTellTheDelegateAndTheOwnRowHasNone) {
  writeCell();
  Cell* row = cell();
  ASSERT_NE(nullptr, row);
  Answers answers;
  row->setDelegate(&answers);
  row->setIndex(4);
  row->setUserId(7001);
  row->setOwnFlag(false);
  row->setEnableLikeBtn(true);
  // The buttons stand at (200, 50) and (280, 50) in writeCell(). The frames between the taps let
  // each press finish before the next begins.
  testsupport::advanceFrames(2);
  testsupport::TouchSimulator finger;
  finger.tap(CCPoint(200, 50));
  testsupport::advanceFrames(2);
  finger.tap(CCPoint(280, 50));
  testsupport::advanceFrames(2);
  EXPECT_EQ((std::vector<std::string> { "visit:7001", "like:4" }), answers.heard);

  row->setEnableLikeBtn(false);
  EXPECT_FALSE(row->getSendButton()->isEnabled());
  row->setOwnFlag(true);
  EXPECT_FALSE(row->getGoMinivothButton()->isVisible());
  EXPECT_FALSE(row->getSendButton()->isVisible());
  EXPECT_TRUE(row->getMySelfNode()->isVisible());
  // The button was disabled a few lines earlier. If the own-row rule were dropped, this call would
  // enable it and the check would fail.
  row->setEnableLikeBtn(true);
  EXPECT_FALSE(row->getSendButton()->isEnabled()) << "ignored on the own row";
}

// Another player's partner image name reaches the resource manager, which refuses a name that
// climbs out of its folder: the row shows the placeholder.
TEST_F(PvpSeasonRankingCellTest, APartnerImageOutsideTheFolderShowsThePlaceholder) {
  // All the images exist, x.png included, so the placeholder below can't be explained by a file
  // that was never written.
  writeImage("ui_dummy.png", 8, 8);
  writeImage("x.png", 12, 12);
  writeImage("card_partner.png", 16, 16);
  writeCell();
  Cell* row = cell();
  ASSERT_NE(nullptr, row);
  ASSERT_NE(nullptr, row->getThumbnail());
  // An accepted name is shown first. A refused name then has to replace that art with the
  // placeholder, and a row that just kept its old picture would fail.
  row->setThumbnail(1, 1, 0, "card_partner.png");
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  ASSERT_NE(nullptr, cache->textureForKey("card_partner.png"));
  EXPECT_EQ(cache->textureForKey("card_partner.png"), row->getThumbnail()->getArt()->getTexture());
  for (const char* refused : { "../x.png", "/tmp/x.png" }) {
    row->setThumbnail(1, 1, 0, refused);
    EXPECT_EQ(cache->textureForKey("ui_dummy.png"), row->getThumbnail()->getArt()->getTexture()) << refused;
  }
}

// The frame follows the partner's attribute and rarity grade; a broken limit gives the second
// (awakened) frame whatever step the rarity type carries.
TEST_F(PvpSeasonRankingCellTest, ThePartnerFrameFollowsAttributeRarityAndLimitBreak) {
  writeCell();
  Cell* row = cell();
  ASSERT_NE(nullptr, row);
  // In these rows the tens digit of the rarity goes with the grade: 11 is r, 22 is sr, 31 is ssr
  // and 41 is lg. The 22 without a limit break still ends in 1, so the units digit isn't the step.
  // Attribute 0 and rarity 90 have no frame and give an empty name.
  const struct {
    int attribute;
    int rarity;
    int limitBreak;
    const char* frame;
  } cases[] = {
    { 1, 11, 0, "card_thumb_flame_rose_r1.png" },  { 2, 31, 1, "card_thumb_flame_lily_ssr2.png" },
    { 3, 22, 0, "card_thumb_flame_sun_sr1.png" },  { 3, 41, 3, "card_thumb_flame_sun_lg2.png" },
    { 0, 11, 0, "" },                              { 1, 90, 0, "" },
  };
  for (const auto& c : cases) {
    row->setThumbnail(c.attribute, c.rarity, c.limitBreak, "card_partner.png");
    EXPECT_EQ(c.frame, row->getThumbnail()->getFrameImageName()) << c.attribute << " " << c.rarity;
    // Checked for the frameless cases too: an unknown attribute or rarity drops the frame but
    // keeps the picture.
    EXPECT_EQ("card_partner.png", row->getThumbnail()->getCharacterImagePath());
  }
}

// A member missing from the layout is logged, but the row is still created. The log must hold one
// such line, and it has to name the row's own source path.
TEST_F(PvpSeasonRankingCellTest, AMissingMemberGivesOneAssertionLine) {
  writeCell(false);
  ASSERT_NE(nullptr, cell());
  EXPECT_EQ(1u, logLinesContaining("Assert failed"));
  EXPECT_EQ(1u, logLinesContaining("Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCell"));
}

}  // namespace
}  // namespace pvptest
