// @file The interior sell list: one thumbnail per owned interior piece, five a row, to sell a selection for mini coins or to take a placed piece back into stock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsMultiButtonsDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/VothScrollGuard.h"
#include "Classes/ccb/parts/miniVoth/common/ScopedVothSort.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellListDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellThumbDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

// Declares a node that serves its own table, thumbnails, buttons, popups, sort picker and server
// requests as their delegate. The owner creates it with createFromCCB, sets itself as delegate and
// calls createInteriorList, which fills m_rows and builds or refreshes the table. m_rows is the
// state the parts share: the table reads it, taps number it and the sale collects its ids from it.
// Stocking runs over several callbacks, so the piece concerned is kept in members from the long
// press until the owner calls endStockInterior.
class CCBPartsMultiButtons;
class CCLabelTTF;

namespace Work {
class MiniVothWork;
}  // namespace Work

// Read from "CCBPartsVothInteriorSellList". The sort type is kept in
// "minivothInteriorListSellSortType". Popups: 100 the sale question, 101 a placed piece's
// information with "片付ける", 102 the stock question. GL thread.
class CCBPartsVothInteriorSellList : public CCNode,
                                     public CCBSelectorResolver,
                                     public CCBMemberVariableAssigner,
                                     public CCTableViewDataSource,
                                     public CCTableViewDelegate,
                                     public CCBPartsVothInteriorSellThumbDelegate,
                                     public CCBPartsPopupMasterDelegate,
                                     public CCBPartsMultiButtonsDelegate,
                                     public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                                     public Work::MiniVothWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorSellList";
  static constexpr const char* kSortKey = "minivothInteriorListSellSortType";
  enum ePopupTag { kPopupSell = 100, kPopupInfo = 101, kPopupStock = 102 };
  // Compared with the tag of the node that buttonClicked receives; a sender with another tag does
  // nothing.
  enum eButtonTag { kButtonClear = 301, kButtonSell = 303 };
  // Sort types run from 1 to this number, picker positions from 0 to one less.
  static constexpr int kSortCount = 7;
  static constexpr int kThumbsPerRow = 5;
  static constexpr int kButtonPriority = -2;
  static constexpr float kRowWidth = 320.0f;
  // Also used to place the thumbnails, centred at half of it, and to decide whether the rows
  // overflow the view.
  static constexpr float kRowHeight = 58.0f;
  static constexpr float kFirstThumbX = 43.0f;
  static constexpr float kThumbGap = 8.0f;
  // Used twice on a tall screen: the header and condition nodes move by it, and the table grows by
  // the same height.
  static constexpr float kTallScreenShift = 64.0f;
  static constexpr const char* kCountFormat = "%d / 1000";
  // Takes the balance before the sale first, then the balance after it.
  static constexpr const char* kSoldText = "現在の所持ミニコイン：%d\n売却後の所持ミニコイン：%d";

  CCBPartsVothInteriorSellList();
  // Defined in the source file, where Work::MiniVothWork is complete; the unique_ptr to the
  // forward declared class could not be destroyed from here.
  ~CCBPartsVothInteriorSellList() override;
  static CCBPartsVothInteriorSellList* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorSellList* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothInteriorSellListDelegate* delegate) { m_delegate = delegate; }
  // Rebuilds the rows from the owned pieces whose master row exists, then the table.
  void createInteriorList();
  // Sorts by the stored sort type and reloads the table keeping its offset.
  void updateTableView();
  // Changes the order of the rows and the sort label but not the table, which needs a reload
  // afterwards.
  void applySortFilter();
  void updateThumbSelectNo();
  int getSelectCount() const;
  // After the room showed the stocking: the candidates' rows are read again.
  void endStockInterior();
  // Opens the picker only; the choice arrives later in pickerClose.
  void pressedSort(CCObject* sender, CCControlEvent event);

  // CCBPartsVothInteriorSellThumbDelegate
  void pressInteriorSellThumb(CCBPartsVothInteriorSellThumb* thumb) override;
  void longPressInteriorSellThumb(CCBPartsVothInteriorSellThumb* thumb) override;
  // CCBPartsMultiButtonsDelegate
  void buttonClicked(CCObject* sender) override;
  // CCBPartsPopupMasterDelegate: the first button.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  // CCBPartsScrollPickerDelegate
  void pickerClose(CCString* value, int index) override;
  // CCTableViewDataSource
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  // CCTableViewDelegate: the scroll guard.
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void tableCellHighlight(CCTableView* table, CCTableViewCell* cell) override;
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  // Work::MiniVothWorkDelegate
  void callbackApiInteriorSell(Work::ApiMinivothInteriorSell answer) override;
  void callbackApiRoomEdit() override;
  void callbackApiError(int code, std::string message) override;

  const std::vector<Data::TVothInteriorSellInfo>& getRows() const { return m_rows; }
  // Table rows, not pieces: 11 pieces make 3. Use getRows for the pieces.
  int getRowCount() const { return m_rowCount; }
  int getPickerMode() const { return m_pickerMode; }
  ScopedVothSort::eVothSellInteriorSortType getSortType() const { return m_sortType; }
  const std::vector<std::string>& getStockCandidates() const { return m_stockIds; }
  int getLongPressedInteriorId() const { return m_longPressedId; }
  CCTableView* getTable() const { return m_table.get(); }
  CCLabelTTF* getCountLabel() const { return m_labelCount.get(); }
  CCLabelTTF* getSortLabel() const { return m_labelSort.get(); }
  CCBPartsMultiButtons* getButtons() const { return m_buttons.get(); }
  // The reference is valid as long as the list, which owns the work object.
  Work::MiniVothWork& getWork() { return *m_work; }

 private:
  void createTable();
  void fillRow(CCTableViewCell* row, int rowIndex);
  void setButtonsEnabled(bool enabled);
  // Does nothing before the table exists.
  void reloadKeepingOffset();
  std::vector<std::string> selectedIds() const;
  void openSell();
  void openStockQuestion();
  void requestStock();

  // One entry per listed piece, in display order. A selectNo above 0 marks a selected piece and is
  // the number shown on its thumbnail.
  std::vector<Data::TVothInteriorSellInfo> m_rows;
  // Copy of the stored sort type as last read; the value in the user defaults is the one that
  // counts.
  ScopedVothSort::eVothSellInteriorSortType m_sortType { ScopedVothSort::kSellNew };
  // 1 while the sort picker is open, back to 0 in pickerClose even when nothing valid was chosen.
  int m_pickerMode { 0 };
  int m_rowCount { 0 };
  // Ids of the pieces to stock, set by a long press on a placed piece. They must last through both
  // popups and the request, as endStockInterior looks up the rows by them before clearing them.
  std::vector<std::string> m_stockIds;
  // The pieces as they stood when the request was built, kept until the room edit answer hands
  // them to the delegate.
  std::vector<IUserMinivothInterior> m_stockRows;
  // An interior id, shared by pieces of the same kind, and not the id of one owned piece. Both
  // kinds of long press popup set it.
  int m_longPressedId { 0 };
  // Tells a tap from a scroll: a press is ignored after the table has moved.
  VothScrollGuard m_guard;
  // Guards the one-time setup in onEnter.
  bool m_entered { false };
  std::unique_ptr<Work::MiniVothWork> m_work;
  CCBPartsVothInteriorSellListDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCNode> m_nodeCondition;
  engine::RetainPtr<CCNode> m_nodeTableView;
  engine::RetainPtr<CCNode> m_nodeHeader;
  engine::RetainPtr<CCLabelTTF> m_labelCount;
  engine::RetainPtr<CCLabelTTF> m_labelSort;
  engine::RetainPtr<CCBPartsMultiButtons> m_buttons;
};

class CCBPartsVothInteriorSellListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorSellListBuilderLoader,
                                                   CCBPartsVothInteriorSellList, CCNodeLoader> {};
