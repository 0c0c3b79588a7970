// @file The season reward catalogue's rows on fixture layouts: the crown badge and its clear mark,
// a season rank's emblem, rewards and condition, the condition popup, and the notice row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCell.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCrown.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardNoticeCell.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonWinRewardConditionContainer.h"
#include "data/master/pvp/MSeasonPvpRank.h"
#include "engine/scene/CCScene.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;
using Cell = CCBPartsPvpSeasonRewardCell;

// Builds reward rows from small layouts written by the fixture and checks what their labels,
// sprites and child nodes show. SetUp stores the rank row and the layouts first, because the rows
// created later read their members and texts from them. The cell helper then creates a row, puts
// it in the scene and hands it its kind, id and rewards. Crown rows and season rows share one
// class, so the tests also check that the parts of the other kind stay absent or hidden. The
// notice row is tested apart, with a layout of its own for each text.
LayoutNode scale9(const std::string& member, float width, float height) {
  LayoutNode made("CCScale9Sprite");
  made.member(member, kCCBTargetTypeDocumentRoot).anchorPoint(0, 0).propSize("preferedSize", width, height,
                                                                              kCCBSizeTypeAbsolute);
  return made;
}

class PvpSeasonRewardCellsTest : public PvpTopPartsTest {
 protected:
  // The base SetUp has to run first, since the table, row and layouts added here go into what it
  // prepares. Rank 5 is the one rank this fixture stores, and its comment is the text that both
  // the condition label and the popup must show.
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    createTable(Data::MasterRowLayout<MSeasonPvpRank>::get());
    insertRow("MSeasonPvpRank", { { "seasonPvpRank", "5" }, { "name", "ゴールド3" }, { "comment", "上位10%に入る" } });
    LayoutNode emblem(Zorvik::CCBPartsPvpTitleName::kLayout);
    emblem.child(sprite("ccbSpriteRank_"));
    writeLayout(Zorvik::CCBPartsPvpTitleName::kLayout, emblem);
    writeLayout(CCBPartsPvpSeasonRewardCrown::kLayout, LayoutNode(CCBPartsPvpSeasonRewardCrown::kLayout)
                                                           .child(label("ccbLabelCrownCount_"))
                                                           .child(sprite("ccbSpriteClear_")));
    LayoutNode conditionButton("CCBPartsButtonSoundTap");
    // The popup test taps this same point in scene coordinates, which works because the row is
    // added to the scene without being moved. Change the position here and the tap has to change
    // with it.
    conditionButton.position(280, 40)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "conditionBtnClicked:", kCCBTargetTypeDocumentRoot,
                            CCControlEventTouchUpInside);
    LayoutNode cell(Cell::kLayout);
    cell.contentSize(320, 75)
        .child(memberNode("CCNode", "ccbNodeBg_").child(scale9("ccbScaleSpriteBgCenter_", 320, 70)))
        .child(sprite("ccbSpriteBgTop_", 160, 70))
        .child(scale9("ccbScaleSpriteContentBg_", 200, 40))
        .child(sizedLabel("ccbLabelContent_", 12, 100, 40))
        .child(memberNode("CCNode", "ccbNodeItemList_", 100, 10))
        .child(memberNode("CCNode", "ccbNodeRank_", 30, 40))
        .child(memberNode("CCNode", "ccbNodeBtn_").child(conditionButton))
        .child(label("ccbLabelCondition_", 100, 60));
    writeLayout(Cell::kLayout, cell);
    writeLayout(CCBPartsPvpSeasonWinRewardConditionContainer::kLayout,
                LayoutNode(CCBPartsPvpSeasonWinRewardConditionContainer::kLayout).child(label("ccbLabelCondition_")));
  }

  // The meaning of rankId depends on the crown flag: it is a crown count when crown is true and a
  // season rank otherwise. The rewards come last, when the row already knows its kind and id. The
  // result is null if the layout gives no cell, so callers assert it before use.
  Cell* cell(bool crown, int rankId, const std::vector<Work::Reward>& rewards) {
    Cell* made = Cell::createFromCCB();
    if (!made) return nullptr;
    scene()->addChild(made);
    made->setIsCrownReward(crown);
    made->setRankId(rankId);
    made->setRewardList(rewards);
    return made;
  }

  // Type 10 with id 0 is the reward that the expected texts name ゴールド; only the count differs
  // between rewards.
  static Work::Reward gold(int count) {
    Work::Reward reward;
    reward.rewardType = 10;
    reward.rewardId = 0;
    reward.count = count;
    return reward;
  }

  // Finds the badge by its tag under the rank node and gives null when there is none or the child
  // has another type.
  static CCBPartsPvpSeasonRewardCrown* crownOf(Cell* row) {
    return dynamic_cast<CCBPartsPvpSeasonRewardCrown*>(row->getRankNode()->getChildByTag(Cell::kCrownTag));
  }
};

TEST_F(PvpSeasonRewardCellsTest, CrownRowsShowTheirCountAndClearUpToTheBest) {
  const struct {
    int pt;
    // The best count is set to 30 below, and reaching it is enough: 30 is cleared, 31 is not.
    bool cleared;
  } cases[] = { { 10, true }, { 30, true }, { 31, false } };
  for (const auto& c : cases) {
    Cell* row = cell(true, c.pt, { gold(100) });
    ASSERT_NE(nullptr, row);
    // The best count arrives after the row has its id and rewards, so the clear mark has to follow
    // this call on a row that is already filled.
    row->setPvpMaxRatingCount(30);
    CCBPartsPvpSeasonRewardCrown* crown = crownOf(row);
    ASSERT_NE(nullptr, crown) << c.pt;
    EXPECT_EQ(std::to_string(c.pt) + "個", crown->getCountLabel()->getString());
    EXPECT_EQ(c.cleared, crown->getClearSprite()->isVisible()) << c.pt;
    // The rank node carries either a crown or an emblem, told apart by tag; a crown row must not
    // have the emblem as well.
    EXPECT_EQ(nullptr, row->getRankNode()->getChildByTag(Cell::kTitleNameTag));
    EXPECT_FALSE(row->getButtonNode()->isVisible()) << "crown rows have no condition button";
    EXPECT_FALSE(row->getConditionLabel()->isVisible());
  }
}

TEST_F(PvpSeasonRewardCellsTest, ASeasonRowListsItsRewardsAndGrowsByALinePerExtraReward) {
  Cell* none = cell(false, 5, {});
  ASSERT_NE(nullptr, none);
  // With no rewards the label holds a centred message instead of a list, the item list stays empty
  // and the background keeps its base height. The rank's button and condition are still shown.
  EXPECT_STREQ("階級報酬なし", none->getContentLabel()->getString());
  EXPECT_EQ(kCCTextAlignmentCenter, none->getContentLabel()->getHorizontalAlignment());
  EXPECT_FLOAT_EQ(70, none->getBgCenter()->getPreferredSize().height);
  EXPECT_EQ(0u, none->getItemListNode()->getChildrenCount());
  EXPECT_TRUE(none->getButtonNode()->isVisible());
  EXPECT_STREQ("上位10%に入る", none->getConditionLabel()->getString());
  auto* emblem = dynamic_cast<Zorvik::CCBPartsPvpTitleName*>(none->getRankNode()->getChildByTag(Cell::kTitleNameTag));
  ASSERT_NE(nullptr, emblem);
  EXPECT_EQ("ui_pvp_season_rank_005.png", emblem->getImageName());

  Cell* three = cell(false, 5, { gold(300), gold(20), gold(1) });
  ASSERT_NE(nullptr, three);
  EXPECT_STREQ("・ゴールド x 300\n・ゴールド x 20\n・ゴールド x 1", three->getContentLabel()->getString());
  EXPECT_EQ(3u, three->getItemListNode()->getChildrenCount());
  Cell* one = cell(false, 5, { gold(300) });
  ASSERT_NE(nullptr, one);
  // The label holds three lines, so a third of its height is one line. The first reward fits in
  // the base height and the other two add a line each: a label 36 high would give 70 + 2 x 12 =
  // 94. The tolerance of 1 leaves room for rounding.
  const float line = three->getContentLabel()->getContentSize().height / 3;
  EXPECT_FLOAT_EQ(70, one->getBgCenter()->getPreferredSize().height);
  EXPECT_NEAR(70 + 2 * line, three->getBgCenter()->getPreferredSize().height, 1.0f);

  // A reused row gets its layout placing back once it has rewards again.
  const CCPoint placed = one->getContentLabel()->getPosition();
  none->setRewardList({ gold(5) });
  EXPECT_EQ(kCCTextAlignmentLeft, none->getContentLabel()->getHorizontalAlignment());
  EXPECT_FLOAT_EQ(placed.x, none->getContentLabel()->getPositionX());
}

TEST_F(PvpSeasonRewardCellsTest, TheConditionButtonOpensAPopupTellingTheRanksCondition) {
  Cell* row = cell(false, 5, { gold(300) });
  ASSERT_NE(nullptr, row);
  testsupport::advanceFrames(2);
  testsupport::TouchSimulator finger;
  finger.tap(CCPoint(280, 40));
  testsupport::advanceFrames(2);
  CCBPartsPopupMaster* popup = nullptr;
  // The popup is looked for among the scene's direct children, as the row keeps no pointer to it
  // that the test could ask for.
  for (unsigned int i = 0; i < scene()->getChildrenCount(); ++i) {
    if (auto* found = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildren()->objectAtIndex(i))) popup = found;
  }
  ASSERT_NE(nullptr, popup) << "one tap opens the popup";
  auto* body = dynamic_cast<CCBPartsPvpSeasonWinRewardConditionContainer*>(popup->getContainer());
  ASSERT_NE(nullptr, body);
  // The rank id must travel from the tapped row into the popup's body, which looks up the same
  // comment by it.
  EXPECT_EQ(5, body->getRankId());
  EXPECT_STREQ("上位10%に入る", body->getConditionLabel()->getString());
}

TEST_F(PvpSeasonRewardCellsTest, TheNoticeRowFillsTheBattleCountIntoItsOwnText) {
  // The count has to be in the table before a notice row is created, because the row takes it from
  // there and no setter passes it in.
  insertRow("MConfig", { { "configKeyType", CCBPartsPvpSeasonRewardNoticeCell::kBattleCountKey }, { "value", "10" } });
  // The layout's own text is the template. The first case has %d replaced by 10; the second has no
  // %d and must come through unchanged, which a printf-style call would not do, since it would
  // expect arguments for %s and %n.
  const struct {
    const char* layout;
    const char* shown;
  } cases[] = {
    { "シーズン中に%d戦以上した方が対象です", "シーズン中に10戦以上した方が対象です" },
    { "%s%n", "%s%n" },
  };
  for (const auto& c : cases) {
    LayoutNode notice(CCBPartsPvpSeasonRewardNoticeCell::kLayout);
    LayoutNode second("CCLabelTTF");
    second.member("ccbLabelNotice2_", kCCBTargetTypeDocumentRoot).propText("string", c.layout);
    notice.child(label("ccbLabelNotice_")).child(second);
    // The layout is written again for each case before the cell is created, so that the cell picks
    // up this case's text.
    writeLayout(CCBPartsPvpSeasonRewardNoticeCell::kLayout, notice);
    CCBPartsPvpSeasonRewardNoticeCell* cellNode = CCBPartsPvpSeasonRewardNoticeCell::createFromCCB();
    ASSERT_NE(nullptr, cellNode);
    cellNode->setNoticeText("1月04日 18:07");
    scene()->addChild(cellNode);
    EXPECT_STREQ(c.shown, cellNode->getNoticeLabel2()->getString()) << c.layout;
    EXPECT_STREQ("1月04日 18:07のシーズン終了時に報酬が配布されます", cellNode->getNoticeLabel()->getString());
    // After the first entry the label already reads 10戦 and has no %d left. Entering the scene a
    // second time must leave that text as it is.
    cellNode->removeFromParent();
    scene()->addChild(cellNode);
    EXPECT_STREQ(c.shown, cellNode->getNoticeLabel2()->getString()) << "entering again shows the same";
  }
}

}  // namespace
}  // namespace pvptest
