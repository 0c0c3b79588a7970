// @file The raid card picker's list: the whole card box five to a row, with the party marks; a tap puts a card into the party or takes it out.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/RaidDeckRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckCardSelectRows.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

class CCBPartsRaidContainerDeckCardSelectDelegate;
class CCTableViewCell;

namespace Work {
class RaidWork;
}

// The table fills the part (grown on a tall screen); rows are 320 × 60 with up to five
// thumbnails at (44 + 58 i, 32), tagged 50000 + 10 × row + column. The work and its list record
// belong to the screen.
class CCBPartsRaidContainerDeckCardSelect : public CCNode,
                                            public CCBSelectorResolver,
                                            public CCBMemberVariableAssigner,
                                            public CCBAnimationManagerDelegate,
                                            public CCTableViewDataSource,
                                            public CCTableViewDelegate,
                                            public CCBPartsPopupMasterDelegate,
                                            public CCBPartsThumbDelegate {
 public:
  using ThumbnailInfo = RaidDeckCardSelectRows::ThumbnailInfo;
  enum TableContentOffsetType { kOffsetKeep = 0, kOffsetTop = 1 };
  static constexpr float kRowWidth = 320, kRowHeight = 60;
  static constexpr float kFirstThumbX = 44, kThumbStep = 58, kThumbY = 32;
  static constexpr float kTallGrowth = 64;

  static CCBPartsRaidContainerDeckCardSelect* create(CCNode* parent, CCBReader* reader);
  CCBPartsRaidContainerDeckCardSelect();
  ~CCBPartsRaidContainerDeckCardSelect() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override { return false; }
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;

  void setDelegate(CCBPartsRaidContainerDeckCardSelectDelegate* delegate) { m_delegate = delegate; }
  // Not owned.
  void setRaidWork(Work::RaidWork* work) { m_work = work; }
  void setCardList(Work::RaidCardListData* list) { m_list = list; }
  // The party attribute the list is fetched for again on a new sort or filter.
  void setAttribute(int attribute) { m_attribute = attribute; }

  void createTableView(int filter, int sort, int statusType);
  void makeThumbnailInfoList(int filter, int sort);
  void reloadTable(TableContentOffsetType offsetType);
  void changeCardSort(int sort);
  void changeCardDisplay(int filter);
  // The next thumbnail status, stored in the game-data manager.
  void changeStatusType();
  void clearAllSelection();
  // The party to save: every card of the party in the list's order, then empty slots to 10.
  std::vector<IUserCard> setDeck();

  const std::map<int, ThumbnailInfo>& getThumbnailInfos() const { return m_rows.getInfos(); }
  CCTableView* getTableView() const { return m_table.get(); }
  int getStatusType() const { return m_statusType; }
  int getFilter() const { return m_filter; }
  int getSort() const { return m_sort; }
  int getRowCount() const { return m_rows.getRowCount(); }

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* sender) override;

 private:
  void refetch();
  void fillRow(CCTableViewCell* cell, int row);

  RaidDeckCardSelectRows m_rows;
  engine::RetainPtr<CCTableView> m_table;
  Work::RaidWork* m_work { nullptr };            // not owned
  Work::RaidCardListData* m_list { nullptr };    // not owned
  int m_filter { RaidDeckCardSelectRows::kFilterAll };
  int m_sort { 0 };
  int m_statusType { 0 };
  int m_attribute { 0 };
  bool m_grown { false };
  CCBPartsRaidContainerDeckCardSelectDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsRaidContainerDeckCardSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidContainerDeckCardSelectBuilderLoader,
                                                   CCBPartsRaidContainerDeckCardSelect, CCNodeLoader> {};
