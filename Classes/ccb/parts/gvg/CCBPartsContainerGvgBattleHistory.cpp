// @file The guild-battle history as popup content.
#include "Classes/ccb/parts/gvg/CCBPartsContainerGvgBattleHistory.h"

#include "Classes/Work/GvgManager.h"
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgBattleHistory.h"
#include "Classes/ccb/parts/gvg/GvgHistoryLines.h"
#include "engine/base/Autoreleased.h"
#include "engine/ui/CCTableViewCell.h"

// Builds a scrolling table from the manager's history and serves its rows on request.
// setHistoryList copies the entries and works out their heights before the table asks for counts,
// sizes and cells, so the two vectors must stay matched by index.
CCBPartsContainerGvgBattleHistory* CCBPartsContainerGvgBattleHistory::create(const CCSize& size) {
  auto* content = engine::createAutoreleased<CCBPartsContainerGvgBattleHistory>(
      [](CCBPartsContainerGvgBattleHistory* made) { return made->init(); });
  if (!content) return nullptr;
  // The size has to be set first, because setHistoryList creates the table with the content size.
  content->setContentSize(size);
  content->setHistoryList(GvgManager::sharedManager()->getGvgBattleHistoryList());
  return content;
}

void CCBPartsContainerGvgBattleHistory::setHistoryList(const std::vector<Work::GvgBattleHistory>& entries) {
  m_entries = entries;
  m_heights.clear();
  for (const Work::GvgBattleHistory& entry : m_entries) {
    m_heights.push_back(GvgHistoryLines::heightFor(GvgHistoryLines::linesFor(entry).size()));
  }
  // The table is rebuilt for each list, so the old one leaves the node tree before its reference
  // is dropped.
  if (m_table) m_table->removeFromParent();
  m_table.reset(CCTableView::create(this, getContentSize()));
  if (!m_table) return;
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  addChild(m_table.get());
  m_table->reloadData();
}

unsigned int CCBPartsContainerGvgBattleHistory::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_entries.size());
}

CCSize CCBPartsContainerGvgBattleHistory::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  if (idx >= m_heights.size()) return CCSizeZero;
  return CCSize(kRowWidth, m_heights[idx]);
}

CCTableViewCell* CCBPartsContainerGvgBattleHistory::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (row) {
    // A recycled row still carries its previous history cell, which would otherwise show beneath
    // the new one.
    row->removeAllChildrenWithCleanup(true);
  } else {
    row = CCTableViewCell::create();
  }
  if (!row || idx >= m_entries.size()) return row;
  if (CCBPartsCellGvgBattleHistory* cell = CCBPartsCellGvgBattleHistory::createFromCCB()) {
    // The pointer leads into m_entries, so it may stop being valid once setHistoryList replaces
    // the list.
    cell->setText(&m_entries[idx]);
    row->addChild(cell);
  }
  return row;
}
