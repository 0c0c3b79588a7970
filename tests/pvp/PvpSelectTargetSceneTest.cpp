// @file The opponent choice scene on fixture layouts: the rows built from the stored matching
// answer (computer opponents first, the empty list, the promotion bar), the computer plates, a
// pick with its touch guard and stored opponent, the thumbnails' taps and the deck button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCommonNoticeItem.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnGoToTop.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCellTarget.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPromotionBar.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpRewardHintMessage.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpUserStatus.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpSelectTarget.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/PvpDeckEditEntry.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "engine/scene/CCLabelBMFont.h"
#include "data/master/common/MMessage.h"
#include "data/work/CommonDataWork.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/PvpDevLayouts.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// The numbers derive from the user id, so a row's texts tell whose it is: opponent 1 has level 31,
// one win and card 101. npcType selects the plate and matters for computer opponents.
Work::PvpTargetUser opponent(int userId, bool npc, int npcType = 0) {
  Work::PvpTargetUser made;
  made.userId = userId;
  made.npc = npc;
  made.npcType = npcType;
  made.level = 30 + userId;
  made.defenseWinRankCount = userId;
  made.defenseLoseRankCount = 1;
  std::snprintf(made.name, sizeof made.name, "相手%d", userId);
  Work::PvpCard card;
  std::snprintf(card.userCardId, sizeof card.userCardId, "uc%d", userId);
  card.cardId = 100 + userId;
  made.mainPvpCardList.push_back(card);
  return made;
}

// Replaces the real layouts with small ones that hold just the members the rows need. A test
// passes its opponents to open() and then reads the table row by row through partOfRow().
class PvpSelectTargetSceneTest : public PvpTopPartsTest {
 protected:
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    // Two plates under different names let the test tell npcType 1, which shows the first, from
    // npcType 2, which shows the second.
    writeImage("ui_pvp_list_001.png", 6, 6);
    writeImage("ui_pvp_list_002.png", 7, 7);
    LayoutNode root("CCBScenePvpSelectTarget");
    // The container is tall so that the last rows are built too; cellAtIndex() of a CCTableView
    // gives null for a row that is not on display.
    root.child(memberNode("CCNode", "ccbNodeContainer_", 0, 0).contentSize(320, 1200));
    writeLayout("CCBScenePvpSelectTarget", root);
    // The computer plate starts hidden, so a visible plate in a test proves that the row switched
    // it on. The names of the members have to match those the cell class binds.
    LayoutNode cell(CCBPartsPvpCellTarget::kLayout);
    cell.contentSize(300, 100)
        .child(sprite("ccbSpriteTargetBackground_"))
        .child(label("ccbLabelTargetName_"))
        .child(label("ccbLabelTargetLevel_"))
        .child(label("ccbTargetDefenseWinCount_"))
        .child(label("ccbTargetDefenseLoseCount_"))
        .child(memberNode("CCBPartsThumb", "ccbPartsThumb_", 40, 40))
        .child(label("ccbLabelDefenseBaseText_"))
        .child(sprite("ccbSpriteRank_"))
        .child(sprite("ccbSpriteNpc_").visible(false))
        .child(button("", "pressedBattle:", 250, 50));
    writeLayout(CCBPartsPvpCellTarget::kLayout, cell);
    writeLayout(CCBPartsPvpRewardHintMessage::kLayout,
                LayoutNode(CCBPartsPvpRewardHintMessage::kLayout).child(label("ccbLabelHint_")));
    // The bar has no children in its layout, so any child found later was added by the code that
    // builds the row.
    writeLayout(CCBPartsPvpPromotionBar::kLayout, LayoutNode(CCBPartsPvpPromotionBar::kLayout).contentSize(300, 25));
    writeLayout(CCBPartsPvpUserStatus::kLayout,
                LayoutNode(CCBPartsPvpUserStatus::kLayout).child(label("ccbLabelName_")).child(label("ccbLabelPower_")));
    writeLayout(CCBPartsPvpBtnGoToTop::kLayout,
                LayoutNode(CCBPartsPvpBtnGoToTop::kLayout).child(label("ccbLabelTitle_")));
    LayoutNode notice("CCBPartsCommonNoticeItem");
    notice.contentSize(300, 40).child(label("ccbLabelContent_"));
    writeLayout("CCBPartsCommonNoticeItem", notice);
    // Each text repeats its key, so a test can read from the screen which message was picked: the
    // keys ending in 0 belong to the empty list, and pvp_target_uno_1 to a list with opponents.
    for (const char* key : { "pvp_target_uno_0", "pvp_target_uno_1", "pvp_target_notice_0", "pvp_target_notice_1" }) {
      MMessage message;
      std::snprintf(message.messageKeyType, sizeof message.messageKeyType, "%s", key);
      std::snprintf(message.message, sizeof message.message, "text of %s", key);
      Data::CommonDataWork::setMMessage(message);
    }
  }

  // The record is stored before the scene is loaded, since the rows are built from it. Battle type
  // 2 adds the promotion bar; type 1 has none.
  CCBScenePvpSelectTarget* open(const std::vector<Work::PvpTargetUser>& opponents, int battleType = 1) {
    Data::PvpGameData record;
    record.matchingData.pvpBattleType = battleType;
    record.matchingData.matchingPvpTargetUserList = opponents;
    store(record);
    auto* scene6004 = dynamic_cast<CCBScenePvpSelectTarget*>(
        Util::loadCustomParts("CCBScenePvpSelectTarget", CCBScenePvpSelectTargetBuilderLoader::loader()));
    if (scene6004) scene()->addChild(scene6004);
    testsupport::advanceFrames(1);
    return scene6004;
  }

  // The part is the first child of the table cell. A missing table, a row that is not built, an
  // empty cell and a part of another type all give null, so one assertion in the test covers them.
  template <class Part>
  static Part* partOfRow(CCBScenePvpSelectTarget* target, unsigned row) {
    CCTableViewCell* cell = target->getTable() ? target->getTable()->cellAtIndex(row) : nullptr;
    if (!cell || cell->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<Part*>(cell->getChildren()->objectAtIndex(0));
  }
};

TEST_F(PvpSelectTargetSceneTest, ComputerOpponentsAreListedFirstInRowsOfTheirHeights) {
  CCBScenePvpSelectTarget* target =
      open({ opponent(1, false), opponent(2, true, 1), opponent(3, false), opponent(4, true, 2) });
  ASSERT_NE(nullptr, target);
  ASSERT_NE(nullptr, target->getTable());
  // Five rows surround the four opponents: the hint in row 0, the user's status in row 1, row 2,
  // and after the opponents the way to the top and the notice. The opponents therefore start at
  // row 3.
  EXPECT_EQ(9u, target->numberOfCellsInTableView(target->getTable()));
  // Given as 1, 2, 3, 4 with 2 and 4 as computers. Both groups keep their given order, so the
  // result is 2, 4, 1, 3.
  const unsigned expectedUsers[] = { 2, 4, 1, 3 };
  const float heights[] = { 88, 88, 110, 110 };
  for (unsigned i = 0; i < 4; ++i) {
    auto* row = partOfRow<CCBPartsPvpCellTarget>(target, 3 + i);
    ASSERT_NE(nullptr, row) << i;
    EXPECT_EQ("相手" + std::to_string(expectedUsers[i]), row->getNameLabel()->getString());
    // The index of a cell counts opponents from 0 and not table rows: row 3 holds index 0.
    EXPECT_EQ(static_cast<int>(i), row->getIndex());
    EXPECT_FLOAT_EQ(heights[i], target->tableCellSizeForIndex(target->getTable(), 3 + i).height);
    EXPECT_FLOAT_EQ(17, row->getPositionX());
  }
  auto* first = partOfRow<CCBPartsPvpCellTarget>(target, 3);
  auto* second = partOfRow<CCBPartsPvpCellTarget>(target, 4);
  auto* player = partOfRow<CCBPartsPvpCellTarget>(target, 5);
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  EXPECT_EQ(cache->textureForKey("ui_pvp_list_001.png"), first->getNpcSprite()->getTexture());
  EXPECT_EQ(cache->textureForKey("ui_pvp_list_002.png"), second->getNpcSprite()->getTexture());
  EXPECT_TRUE(first->getNpcSprite()->isVisible());
  // A computer's row shows its plate in place of the level and the normal background.
  EXPECT_FALSE(first->getLevelLabel()->isVisible());
  EXPECT_FALSE(first->getBackground()->isVisible());
  EXPECT_FALSE(player->getNpcSprite()->isVisible());
  EXPECT_STREQ("Lv.31", player->getLevelLabel()->getString());
  EXPECT_STREQ("1", player->getWinLabel()->getString());

  auto* hint = partOfRow<CCBPartsPvpRewardHintMessage>(target, 0);
  ASSERT_NE(nullptr, hint);
  EXPECT_STREQ("text of pvp_target_uno_1", hint->getLabel()->getString());
  auto* toTop = partOfRow<CCBPartsPvpBtnGoToTop>(target, 7);
  ASSERT_NE(nullptr, toTop);
  EXPECT_STREQ("対抗戦トップへ", toTop->getTitleLabel()->getString());
  EXPECT_NE(nullptr, partOfRow<CCBPartsCommonNoticeItem>(target, 8));
  EXPECT_NE(nullptr, partOfRow<CCBPartsPvpUserStatus>(target, 1));
}

// The empty list still has a row of its own for the line of text, so there are 6 rows and not 5.
TEST_F(PvpSelectTargetSceneTest, AnEmptyListShowsTheNoOpponentLineAndItsMessages) {
  for (int battleType : { 1, 2 }) {
    CCBScenePvpSelectTarget* target = open({}, battleType);
    ASSERT_NE(nullptr, target);
    // The promotion bar of battle type 2 takes one row above the list, which moves the line from
    // row 3 to 4 and the notice from row 5 to 6.
    const unsigned p = battleType == 2 ? 1 : 0;
    EXPECT_EQ(6u + p, target->numberOfCellsInTableView(target->getTable()));
    auto* hint = partOfRow<CCBPartsPvpRewardHintMessage>(target, 0);
    ASSERT_NE(nullptr, hint);
    EXPECT_STREQ("text of pvp_target_uno_0", hint->getLabel()->getString());
    auto* line = partOfRow<CCLabelTTF>(target, 3 + p);
    ASSERT_NE(nullptr, line);
    EXPECT_STREQ("対戦相手が見つかりません。", line->getString());
    auto* notice = partOfRow<CCBPartsCommonNoticeItem>(target, 5 + p);
    ASSERT_NE(nullptr, notice);
    EXPECT_STREQ("text of pvp_target_notice_0", notice->getContentLabel()->getString());
    // Removed so that the next battle type opens in a scene without the old table.
    target->removeFromParent();
  }
}

TEST_F(PvpSelectTargetSceneTest, ThePromotionBarRisesWithComputerOpponentsAndDropsWithout) {
  struct Case {
    std::vector<Work::PvpTargetUser> opponents;
    float height;
    float y;
    unsigned labels;
  };
  // With a computer opponent the bar's row is 40 high, the bar stands at 15 and one label is
  // added. Without one the row is 25 high, the bar stands at -5 and there is no label.
  const std::vector<Case> cases = { { { opponent(1, false), opponent(2, true, 1) }, 40, 15, 1 },
                                    { { opponent(1, false) }, 25, -5, 0 } };
  for (const Case& c : cases) {
    CCBScenePvpSelectTarget* target = open(c.opponents, 2);
    ASSERT_NE(nullptr, target);
    // Six rows besides the opponents: the usual five and the promotion bar. Two opponents give 8
    // rows, one gives 7.
    EXPECT_EQ(static_cast<unsigned>(c.opponents.size()) + 6, target->numberOfCellsInTableView(target->getTable()));
    auto* bar = partOfRow<CCBPartsPvpPromotionBar>(target, 1);
    ASSERT_NE(nullptr, bar);
    EXPECT_FLOAT_EQ(c.height, target->tableCellSizeForIndex(target->getTable(), 1).height);
    EXPECT_FLOAT_EQ(c.y, bar->getPositionY());
    EXPECT_EQ(c.labels, bar->getChildrenCount());
    target->removeFromParent();
  }
}

TEST_F(PvpSelectTargetSceneTest, APickGuardsTouchesStoresTheOpponentAndLaterPicksDoNothing) {
  CCBScenePvpSelectTarget* target = open({ opponent(1, false), opponent(2, true, 1) });
  ASSERT_NE(nullptr, target);
  target->pressedBattleTarget(1);
  EXPECT_NE(nullptr, scene()->getChildByTag(SceneManager::kTagTouchGuard));
  EXPECT_EQ(1, storedRecord().targetUser.userId) << "index 1 of the sorted list is the player";
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(6001, askedScenes().back());
  // The second pick aims at index 0, the computer opponent. If it were taken, both the number of
  // asked scenes and the stored user would change.
  const size_t asked = askedScenes().size();
  target->pressedBattleTarget(0);
  EXPECT_EQ(asked, askedScenes().size());
  EXPECT_EQ(1, storedRecord().targetUser.userId);
}

TEST_F(PvpSelectTargetSceneTest, ThumbnailsOpenTheProfileOrTheComputerOpponentsCard) {
  CCBScenePvpSelectTarget* target = open({ opponent(5, false), opponent(2, true, 1) });
  ASSERT_NE(nullptr, target);
  // The computer, user 2, was given second but is sorted into row 3, so the player stands in row
  // 4.
  auto* npc = partOfRow<CCBPartsPvpCellTarget>(target, 3);
  auto* player = partOfRow<CCBPartsPvpCellTarget>(target, 4);
  ASSERT_TRUE(npc && player);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();

  const size_t asked = askedScenes().size();
  // The taps are handed straight to the row with its own thumbnail as sender, so no touch position
  // is involved.
  npc->singleTapFromThumb(npc->getThumb());
  EXPECT_EQ(asked, askedScenes().size()) << "a computer opponent's single tap does nothing";
  EXPECT_EQ(0, data->getPvpGameDataKeepCount());

  npc->longTapFromThumb(npc->getThumb());
  // The keep count is raised on the way out, when the card's scene is asked for; the single tap
  // before left it at 0.
  EXPECT_EQ(1, data->getPvpGameDataKeepCount());
  EXPECT_EQ(2300, askedScenes().back());
  Data::CardDetailData detail;
  ASSERT_TRUE(data->getCardDetailData(&detail));
  EXPECT_EQ(npc->getThumb()->getCardId(), detail.cardId);

  // Back to 0, so that the 1 expected below comes from the player's tap and not from the long tap
  // above.
  data->setPvpGameDataKeepCount(0);
  player->singleTapFromThumb(player->getThumb());
  EXPECT_EQ(1, data->getPvpGameDataKeepCount());
  EXPECT_EQ(5, data->getMyDataUserId());
  EXPECT_EQ(1003, askedScenes().back());
}

// Leaving for the deck raises the keep count and notes 6004 as the scene to return to.
TEST_F(PvpSelectTargetSceneTest, TheDeckButtonKeepsTheRecordAndComesBackHere) {
  CCBScenePvpSelectTarget* target = open({ opponent(1, false) });
  ASSERT_NE(nullptr, target);
  target->pressedPvpDeckSetting(nullptr, CCControlEventTouchUpInside);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  EXPECT_EQ(1, data->getPvpGameDataKeepCount());
  EXPECT_TRUE(PvpDeckEditEntry::isFromPvp());
  EXPECT_EQ(6004, PvpDeckEditEntry::returnSceneId());
  // The entry is held statically and would otherwise reach the tests that follow, so it is cleared
  // as soon as it has been checked.
  PvpDeckEditEntry::clear();
  EXPECT_EQ(2200, askedScenes().back());
  target->backButtonClicked(nullptr);
  EXPECT_EQ(6000, askedScenes().back());
}

// The development layouts of the opponent choice and the stand-in's matching answer: the three
// opponents are listed, the computer opponent first.
TEST_F(PvpSelectTargetSceneTest, TheDevelopmentLayoutsListTheStandInsThreeOpponents) {
  // Every development layout, as the road reads them (the card tile's among them).
  for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_files.bundle(), name);
  CCBScenePvpSelectTarget* target =
      open({ opponent(2002, false), opponent(2001, true, 1), opponent(2003, false) });
  ASSERT_NE(nullptr, target);
  ASSERT_NE(nullptr, target->getContainer());
  // Three opponents and the five fixed rows.
  EXPECT_EQ(8u, target->numberOfCellsInTableView(target->getTable()));
  std::vector<int> users;
  for (unsigned row = 3; row < 6; ++row) {
    auto* cell = partOfRow<CCBPartsPvpCellTarget>(target, row);
    if (!cell) continue;
    // The cell knows only its index, which points into the sorted rows, so the user id is looked
    // up there.
    users.push_back(target->getRows()->sorted()[static_cast<size_t>(cell->getIndex())].userId);
    EXPECT_NE(nullptr, cell->getNameLabel());
    EXPECT_NE(nullptr, cell->getThumb());
  }
  // Rows without a cell were skipped above, so a missing one makes the list shorter and fails
  // here.
  EXPECT_EQ((std::vector<int> { 2001, 2002, 2003 }), users);

  // On the tall test screen the header rises 32 points, the container drops 32 and grows 64.
  ASSERT_TRUE(ScreenConst::isTallScreen());
  EXPECT_FLOAT_EQ(devlayouts::PvpTopPoints::kContainerY - 32, target->getContainer()->getPositionY());
  EXPECT_FLOAT_EQ(devlayouts::PvpTopPoints::kContainerHeight + 64, target->getContainer()->getContentSize().height);
  CCBPartsInnerHeader* header = target->getInnerHeader();
  ASSERT_NE(nullptr, header);
  // 390 is the header's height before the tall screen raises it by 32.
  EXPECT_FLOAT_EQ(390 + 32, header->getPositionY());
  ASSERT_NE(nullptr, header->getLabelHeader());
  EXPECT_STREQ("対戦相手選択", header->getLabelHeader()->getString());
}

}  // namespace
}  // namespace pvptest
