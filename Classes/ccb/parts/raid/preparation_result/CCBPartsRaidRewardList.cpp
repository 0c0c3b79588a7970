// @file The raid result's reward block.
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidRewardList.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpRewardItem.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/Autoreleased.h"
#include "engine/ui/CCTableViewCell.h"

namespace R = RaidCellRules;

// Builds the reward block of a raid result from the rewards stored for the last boss fight.
// initializeData copies them into m_rows, with the kind and height RaidCellRules gives each
// position, then makes a table of the block's height with this node as its data source. The
// table's callbacks work from m_rows and m_reverse. setReverseMode has to come before
// initializeData, because the shown type is fixed when a row is copied, while titles and reasons
// are looked up when a cell is built.
CCBPartsRaidRewardList* CCBPartsRaidRewardList::create() {
  return engine::createAutoreleased<CCBPartsRaidRewardList>([](CCBPartsRaidRewardList* made) { return made->init(); });
}

CCBPartsRaidRewardList* CCBPartsRaidRewardList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidRewardList>(parent, reader);
}

CCBPartsRaidRewardList* CCBPartsRaidRewardList::createFromCCB() {
  return dynamic_cast<CCBPartsRaidRewardList*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaidRewardListBuilderLoader::loader()));
}

float CCBPartsRaidRewardList::getContentHeight(int n) { return R::rewardListHeight(n); }

const char* CCBPartsRaidRewardList::getRaidRewardTypeString(kRaidRewardType type) const {
  return R::rewardReason(type, m_reverse);
}

// May be called again: the rows are rebuilt and the old table is replaced. The block's height and
// the row kinds follow n, while the loop also stops at the stored count. With n = 3 and three
// rewards the rows are 85, 60 and 70 high, which fills the 215 of getContentHeight.
void CCBPartsRaidRewardList::initializeData(int n) {
  const auto& rewards = Data::GameDataManager::sharedManager()->raidGameData().bossExecute.raidBossBattleRewardList;
  m_rows.clear();
  for (size_t i = 0; i < rewards.size() && static_cast<int>(i) < n; ++i) {
    const R::RewardRowShape shape = R::rewardRowShape(static_cast<int>(i), n);
    TRewardItem row;
    row.count = rewards[i].count;
    row.rewardId = rewards[i].rewardId;
    row.rewardType = R::shownRewardType(rewards[i].rewardType, m_reverse);
    row.raidRewardType = rewards[i].raidRewardType;
    row.kind = shape.kind;
    row.height = shape.height;
    m_rows.push_back(row);
  }
  // The old table must leave the node tree before reset drops it, or this node would go on holding
  // and showing it beside the new one.
  if (m_table) m_table->removeFromParent();
  const CCSize size(getContentSize().width, getContentHeight(n));
  m_table.reset(CCTableView::create(this, size));
  if (!m_table) return;
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setBounceable(false);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  addChild(m_table.get());
  setContentSize(size);
  m_table->reloadData();
}

unsigned int CCBPartsRaidRewardList::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_rows.size());
}

CCSize CCBPartsRaidRewardList::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  if (idx >= m_rows.size()) return CCSizeZero;
  return CCSize(getContentSize().width, m_rows[idx].height);
}

CCTableViewCell* CCBPartsRaidRewardList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (cell) {
    // A reused cell still holds the item of its former row, whose layout may be of another kind,
    // so it is emptied and filled afresh.
    cell->removeAllChildrenWithCleanup(true);
  } else {
    cell = CCTableViewCell::create();
  }
  if (!cell || idx >= m_rows.size()) return cell;
  const TRewardItem& row = m_rows[idx];
  CCBPartsPvpRewardItem* item =
      CCBPartsPvpRewardItem::createFromCCB(R::rewardRowLayout(static_cast<R::RewardRowKind>(row.kind)));
  // A row whose layout fails to load stays as an empty cell, so the table keeps its row count and
  // positions.
  if (!item) return cell;
  cell->addChild(item);
  item->setTitle(R::rewardTitle(m_reverse));
  item->setItemInfo(row.rewardType, row.rewardId, row.count);
  item->setForPvpResult(true);
  item->setRaidMode();
  item->setRewardComment(getRaidRewardTypeString(static_cast<kRaidRewardType>(row.raidRewardType)));
  return cell;
}
