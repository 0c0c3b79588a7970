// @file The raid result's reward block: rows from the stored boss fight, their kinds and heights,
// the rescue raid's texts and types, and the reward rows they fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsPvpRewardItem.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidRewardList.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/RaidCellDevLayouts.h"

namespace raidtest {
namespace {

// Builds the reward block on its own from a reward list put into the shared game data, with no
// battle or scene change behind it.
class RaidRewardListTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    // The layouts must be in the bundle before a block is created, since the block and its reward
    // rows are loaded from them.
    for (const auto& layout : devlayouts::raidCellLayouts()) layout.second.writeTo(m_files.bundle(), layout.first);
  }

  // Replaces the whole stored list, so call it before block(). The four numbers of a reward are
  // count, type, reason and id: { 3, 1, 5, 101 } is three of reward 101, type 1, given for reason
  // 5.
  static void storeRewards(const std::vector<Work::RaidBossBattleReward>& rewards) {
    Data::GameDataManager::sharedManager()->raidGameData().bossExecute.raidBossBattleRewardList = rewards;
  }

  // The count n is passed apart from the stored list, so a test can make the two disagree. The
  // mode is set before initializeData because the rows are built there and their types depend on
  // it. The frame afterwards lets the table make its cells. Returns null when the layout does not
  // load.
  CCBPartsRaidRewardList* block(int n, bool reverse = false) {
    CCBPartsRaidRewardList* list = CCBPartsRaidRewardList::createFromCCB();
    if (!list) return nullptr;
    list->setReverseMode(reverse);
    scene()->addChild(list);
    list->initializeData(n);
    testsupport::advanceFrames(1);
    return list;
  }

  // The reward item is the first child of the table's cell. Null means that the table has no cell
  // for the row, that the cell is empty, or that its child is of another type.
  static CCBPartsPvpRewardItem* item(CCBPartsRaidRewardList* list, unsigned int row) {
    CCTableViewCell* cell = list->getTableView()->cellAtIndex(row);
    if (!cell || !cell->getChildren() || cell->getChildren()->count() == 0) return nullptr;
    return dynamic_cast<CCBPartsPvpRewardItem*>(cell->getChildren()->objectAtIndex(0));
  }

  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
};

TEST_F(RaidRewardListTest, NoRewardsMakeAnEmptyTableOfHeightZero) {
  storeRewards({});
  CCBPartsRaidRewardList* list = block(0);
  ASSERT_NE(nullptr, list);
  EXPECT_TRUE(list->getRows().empty());
  ASSERT_NE(nullptr, list->getTableView());
  EXPECT_FLOAT_EQ(0, list->getTableView()->getViewSize().height);
  EXPECT_FLOAT_EQ(0, list->getContentSize().height);
}

// The row is 4 higher than the view, 90 against 86. Bouncing is off, so a lone reward does not
// move like a list.
TEST_F(RaidRewardListTest, OneRewardIsASingleRow90HighInABlockOf86ThatDoesNotBounce) {
  storeRewards({ { 3, 1, 2, 101 } });
  CCBPartsRaidRewardList* list = block(1);
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1u, list->getRows().size());
  EXPECT_EQ(0, list->getRows()[0].kind);
  EXPECT_FLOAT_EQ(90, list->getRows()[0].height);
  EXPECT_FLOAT_EQ(86, list->getContentSize().height);
  EXPECT_FLOAT_EQ(86, list->getTableView()->getViewSize().height);
  EXPECT_FALSE(list->getTableView()->isBounceable());
  EXPECT_FLOAT_EQ(90, list->tableCellSizeForIndex(list->getTableView(), 0).height);
  EXPECT_FLOAT_EQ(list->getContentSize().width, list->tableCellSizeForIndex(list->getTableView(), 0).width);
}

// The number of rows comes from the stored list, but their kinds come from the count. With count 4
// the second row counts as a middle one (kind 2) even though no third follows; with count 3 and
// three entries the kinds run 1, 2, 3.
TEST_F(RaidRewardListTest, AListShorterThanTheCountKeepsTheKindsOfTheCount) {
  storeRewards({ { 1, 1, 1, 101 }, { 2, 1, 3, 102 } });
  CCBPartsRaidRewardList* list = block(4);
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(2u, list->getRows().size());
  EXPECT_EQ(1, list->getRows()[0].kind);
  EXPECT_EQ(2, list->getRows()[1].kind) << "the last entry is a centre row";
  // The height goes by the count too: two rows at count 4 make a block of 275, higher than the 215
  // of three rows at count 3.
  EXPECT_FLOAT_EQ(275, list->getContentSize().height);

  storeRewards({ { 1, 1, 1, 101 }, { 2, 1, 3, 102 }, { 3, 1, 4, 103 } });
  CCBPartsRaidRewardList* three = block(3);
  ASSERT_NE(nullptr, three);
  std::vector<int> kinds;
  for (const auto& row : three->getRows()) kinds.push_back(row.kind);
  EXPECT_EQ((std::vector<int> { 1, 2, 3 }), kinds);
  EXPECT_FLOAT_EQ(215, three->getContentSize().height);
}

TEST_F(RaidRewardListTest, EachRowIsARaidRewardItemWithTitleRewardAndReason) {
  // Reason 5 has a text in the plain raid and reason 9 has none, so the two rows cover a known and
  // an unknown reason.
  storeRewards({ { 3, 1, 5, 101 }, { 1, 20, 9, 7 } });
  CCBPartsRaidRewardList* list = block(2);
  ASSERT_NE(nullptr, list);
  CCBPartsPvpRewardItem* first = item(list, 0);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ("討伐成功報酬", text(first->getTitleLabel()));
  EXPECT_EQ(1, first->getRewardType());
  EXPECT_EQ(101, first->getRewardId());
  EXPECT_EQ(3, first->getCount());
  EXPECT_EQ("×3", text(first->getCountLabel()));
  EXPECT_FALSE(first->getCardNode()->isVisible()) << "result look";
  EXPECT_TRUE(first->getCommentNode()->isVisible());
  EXPECT_TRUE(first->isRaidMode());
  EXPECT_FALSE(first->getPvpOnlyNode()->isVisible());
  // The comment takes the horizontal place of the hidden PvP node, so the row shows no gap where
  // that node would be.
  EXPECT_FLOAT_EQ(first->getPvpOnlyNode()->getPositionX(), first->getCommentNode()->getPositionX());
  EXPECT_EQ("討伐ボスLv報酬です", text(first->getCommentLabel()));

  CCBPartsPvpRewardItem* second = item(list, 1);
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(20, second->getRewardType()) << "the plain raid keeps type 20";
  EXPECT_EQ("", text(second->getCommentLabel())) << "an unknown reason";
}

// Uses reason 5 and type 20 like the plain raid's case, so the differences in text and type come
// from the mode alone. The second row has type 1 and keeps it: only type 20 is replaced.
TEST_F(RaidRewardListTest, TheRescueRaidShowsItsOwnTitleReasonsAndType20As999) {
  storeRewards({ { 2, 20, 5, 7 }, { 1, 1, 1, 101 } });
  CCBPartsRaidRewardList* list = block(2, true);
  ASSERT_NE(nullptr, list);
  // The type is already replaced in the row data, and the item further down just receives 999.
  EXPECT_EQ(999, list->getRows()[0].rewardType);
  EXPECT_EQ(1, list->getRows()[1].rewardType);
  CCBPartsPvpRewardItem* first = item(list, 0);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ("お助け成功報酬", text(first->getTitleLabel()));
  EXPECT_EQ(999, first->getRewardType());
  EXPECT_EQ("アクシデントLv報酬報酬です", text(first->getCommentLabel()));
  EXPECT_STREQ("初お助け報酬です", list->getRaidRewardTypeString(CCBPartsRaidRewardList::kRaidRewardTypeDiscoverer));
}

}  // namespace
}  // namespace raidtest
