// @file The back picker's card table: every card of the player five to a row, with its position
// label, grey-out, partner mark and status; a tap adds the card to the back group or takes it out.
#pragma once

#include <vector>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpdeck/PvpDeckCardSelectRows.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

class CCBPartsContainerPvpDeckCardSelectDelegate;

// The table fills the part's content size; rows are 320 × 60.
class CCBPartsContainerPvpDeckCardSelect : public CCNode,
                                           public CCTableViewDataSource,
                                           public CCTableViewDelegate,
                                           public CCBPartsThumbDelegate {
 public:
  static constexpr float kRowWidth = 320, kRowHeight = 60;
  static constexpr float kFirstThumbX = 44, kThumbStep = 58, kThumbY = 32;

  static CCBPartsContainerPvpDeckCardSelect* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsContainerPvpDeckCardSelect() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

  // The deck edited (the screen's, not owned) and its deck-edit card list.
  void setEditDeckCardList(const std::vector<Work::EditDeckCard>& list) { m_list = list; }
  // The cards' flags recomputed for the deck as it is now, in the table's order.
  void updateEditDeckCardList();
  void createTable(const Work::PvpDeck* deck, int filter, int sort, int statusType);
  void setDelegate(CCBPartsContainerPvpDeckCardSelectDelegate* delegate) { m_delegate = delegate; }
  // 8 steps to the next status of the common cycle; another value becomes the status.
  void changeStatusType(int type);
  void clearAllSelection();
  void changeCardSort(int sort);
  void changeCardDisplay(int filter);

  const PvpDeckCardSelectRows& getRows() const { return m_rows; }
  CCTableView* getTable() const { return m_table.get(); }
  int getStatusType() const { return m_statusType; }

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* /*sender*/) override {}

 private:
  void rebuild();
  void reloadKeepingOffset();
  void fillRow(CCTableViewCell* cell, int row);

  const Work::PvpDeck* m_deck { nullptr };
  std::vector<Work::EditDeckCard> m_list;
  PvpDeckCardSelectRows m_rows;
  engine::RetainPtr<CCTableView> m_table;
  int m_filter { PvpDeckCardSelectRows::kFilterAll };
  int m_sort { 0 };
  int m_statusType { 0 };
  CCBPartsContainerPvpDeckCardSelectDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsContainerPvpDeckCardSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerPvpDeckCardSelectBuilderLoader,
                                                   CCBPartsContainerPvpDeckCardSelect, CCNodeLoader> {};
