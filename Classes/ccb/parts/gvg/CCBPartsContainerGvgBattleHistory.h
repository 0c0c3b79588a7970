// @file The guild-battle history as popup content: a table of history cells, each row as high as its cell.
#pragma once

#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCTableView.h"

// The entries are those the last battle status kept in the guild-battle manager, newest first as
// the server sends them, unless a list is handed in.
class CCBPartsContainerGvgBattleHistory : public CCNode, public CCTableViewDataSource {
 public:
  static constexpr float kRowWidth = 270.0f;

  // A content of that size showing the manager's history; null when it cannot be made.
  static CCBPartsContainerGvgBattleHistory* create(const CCSize& size);

  bool init() override { return CCNode::init(); }
  void setHistoryList(const std::vector<Work::GvgBattleHistory>& entries);

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;

  CCTableView* getTableView() const { return m_table.get(); }
  const std::vector<Work::GvgBattleHistory>& getEntries() const { return m_entries; }

 private:
  std::vector<Work::GvgBattleHistory> m_entries;
  std::vector<float> m_heights;
  engine::RetainPtr<CCTableView> m_table;
};
