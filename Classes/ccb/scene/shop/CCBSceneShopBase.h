// @file The shop screens' common body: the layout with its header, footer and inner header, and a
// list of rows over the layout's list node.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

class CCBPartsShopListCell;

// The list fills the list node ("ccbListNode_") from the top, one row part ("CCBPartsShopListCell")
// per row, as tall as the row layout; a tapped row goes to `rowTouched`. Back goes, through the
// scene manager, to the scene left last (the layout-only scene's inner header).
class CCBSceneShopBase : public CCBSceneLayoutOnly, public CCTableViewDataSource, public CCTableViewDelegate {
 public:
  static constexpr int kRowTag = 1;

  ~CCBSceneShopBase() override;

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  CCNode* getListNode() const { return m_listNode.get(); }
  CCTableView* getTableView() const { return m_table.get(); }
  // The row part shown for a row, or null when the row is out of view.
  CCBPartsShopListCell* rowAt(unsigned int idx) const;

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

 protected:
  // Asks the rows again (the table is made on first use).
  void reloadRows();
  virtual unsigned int rowCount() const = 0;
  virtual void fillRow(CCBPartsShopListCell* row, unsigned int idx) = 0;
  virtual void rowTouched(unsigned int idx) = 0;

 private:
  engine::RetainPtr<CCNode> m_listNode;
  engine::RetainPtr<CCTableView> m_table;
  CCSize m_rowSize;
};
