// @file The paged grid of the owned mini items, five a row: the plain list, the choice list of the item setting and the sell list, with their filter, sort, item popups and the deck-item edit and sale requests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtonsDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemListDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumbDelegate.h"
#include "Classes/ccb/parts/miniVoth/VothScrollGuard.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/common/ScopedVothSort.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

class CCBPartsPopupMaster;
class CCLabelTTF;
class CCControlButton;

namespace Work {
class MiniVothWork;
}  // namespace Work

// Read from "CCBPartsVothItemList" (custom property "ccbPropPageMaxCount_", the page size,
// default 100). List type 0 shows the owned items, 1 lets the item setting choose one, 2 sells
// a selection. The sort type is kept in "minivothItemListSortType"; the filter is not kept.
// Popups 100 to 106 go on the running scene; the requests go through the list's own work.
// GL thread.
class CCBPartsVothItemList : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCTableViewDataSource,
                             public CCTableViewDelegate,
                             public CCBPartsVothItemThumbDelegate,
                             public CCBPartsPopupMasterDelegate,
                             public CCBPartsTwoButtonsDelegate,
                             public CCBPartsPagerDelegate,
                             public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                             public Work::MiniVothWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothItemList";
  enum eListType { kListItem = 0, kListChoice = 1, kListSell = 2 };
  enum ePickerMode { kPickerNone = 0, kPickerSort = 1, kPickerFilter = 2 };
  enum ePopupTag {
    kPopupMessage = 100,
    kPopupChoose = 101,
    kPopupDetail = 102,
    kPopupInDeck = 103,
    kPopupRemove = 104,
    kPopupCharacters = 105,
    kPopupSell = 106,
  };
  static constexpr const char* kSortKey = "minivothItemListSortType";
  static constexpr const char* kItemCapKey = "MINIVOTH_ITEM_MAX_COUNT";
  static constexpr int kSortCount = 10;
  static constexpr float kRowWidth = 300.0f;
  static constexpr float kRowHeight = 64.0f;
  static constexpr float kSlotWidth = 60.0f;
  static constexpr float kPagerLift = 30.0f;
  static constexpr float kTallScreenShift = 32.0f;
  static constexpr int kPagerTag = 20;
  static constexpr const char* kRemovedText = "外しました。";
  static constexpr const char* kSoldText = "現在の所持ミニコイン：%d\n売却後の所持ミニコイン：%d";

  CCBPartsVothItemList();
  ~CCBPartsVothItemList() override;
  static CCBPartsVothItemList* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothItemList* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* memberVariableName, CCBValue* value) override;

  // Not owned.
  void setDelegate(CCBPartsVothItemListDelegate* delegate) { m_delegate = delegate; }
  // 0 and 1 hide the two buttons; 2 titles them "クリア" and "売却する" and shows them.
  void setListType(int type);
  void setInnerHeaderTitle(const char* text);
  // Loads the list unless one was given, sorts and filters it, and shows the count.
  void initItemList(bool resetPage);
  void clearItemList();
  void applySortFilter();
  void reloadTable(bool resetPage);
  // The table rows of the current page: its thumbnail rows and the pager row.
  int culcMaxRow() const;
  // The next initItemList shows this list instead of the owned items.
  void setVothItemInfoList(const std::vector<Data::TVothItemInfo>& list);

  // Layout controls: "pressed:" the sort picker, "pressedFilter:" the filter picker,
  // "pressedDispChange:" the next view type.
  void pressedSort(CCObject* sender, CCControlEvent event);
  void pressedFilter(CCObject* sender, CCControlEvent event);
  void pressedDispChange(CCObject* sender, CCControlEvent event);

  // CCBPartsVothItemThumbDelegate
  void pressedVothItemThumb(CCBPartsVothItemThumb* thumb) override;
  void longPressedVothTitemThumb(CCBPartsVothItemThumb* thumb) override;
  // CCBPartsPopupMasterDelegate: first, second and third buttons.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  // CCBPartsTwoButtonsDelegate
  void buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) override;
  // CCBPartsPagerDelegate
  void pagerPageChanged(CCNode* pager, int page) override;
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
  void callbackApiDeckItemEdit(int deckNo) override;
  void callbackApiItemSell(Work::ApiMinivothItemSell answer) override;
  void callbackApiError(int code, std::string message) override;

  int getListType() const { return m_listType; }
  int getCurrentPage() const { return m_currentPage; }
  int getPageSize() const { return m_pageSize; }
  int getPageCount() const;
  int getItemCap() const { return m_itemCap; }
  int getViewType() const { return m_viewType; }
  int getPickerMode() const { return m_pickerMode; }
  ScopedVothSort::eVothItemSortType getSortType() const { return m_sortType; }
  MiniVothUtil::eVothItemFilter getFilter() const { return m_filter; }
  const std::vector<Data::TVothItemInfo>& getDisplayList() const { return m_list; }
  const std::vector<std::string>& getSelection() const { return m_selection; }
  const std::string& getCurrentItem() const { return m_currentItem; }
  bool isScrollMoved() const { return m_guard.isMoved(); }
  CCTableView* getTable() const { return m_table.get(); }
  CCLabelTTF* getCountLabel() const { return m_labelCount.get(); }
  CCLabelTTF* getSortLabel() const { return m_labelSort.get(); }
  CCLabelTTF* getFilterLabel() const { return m_labelFilter.get(); }
  CCBPartsTwoButtons* getTwoButtons() const { return m_twoButtons.get(); }
  Work::MiniVothWork& getWork() { return *m_work; }

 private:
  const Data::TVothItemInfo* findItem(const std::string& userMinivothItemId) const;
  bool isThumbActive(const Data::TVothItemInfo& item) const;
  void fillThumbRow(CCTableViewCell* row, int rowIndex);
  void fillPagerRow(CCTableViewCell* row);
  void setButtonsEnabled(bool enabled);
  void openPicker(int mode, CCArray* titles, int index);
  void openItemPopup(int tag);
  CCBPartsPopupMaster* createMinivothItemPopup(int tag, const std::string& message);
  void requestRemoveFromDeck(CCBPartsPopupMaster* popup);
  void reloadKeepingOffset();

  int m_listType { kListItem };
  std::vector<Data::TVothItemInfo> m_fullList;
  std::vector<Data::TVothItemInfo> m_list;
  ScopedVothSort::eVothItemSortType m_sortType { static_cast<ScopedVothSort::eVothItemSortType>(1) };
  MiniVothUtil::eVothItemFilter m_filter { static_cast<MiniVothUtil::eVothItemFilter>(0) };
  int m_pickerMode { kPickerNone };
  std::vector<MiniVothUtil::eVothItemFilter> m_offeredFilters;
  int m_viewType { 0 };
  int m_currentPage { 1 };
  int m_pageSize { 100 };
  int m_itemCap { 999 };
  std::vector<std::string> m_selection;
  std::string m_currentItem;
  VothScrollGuard m_guard;
  bool m_entered { false };
  std::unique_ptr<Work::MiniVothWork> m_work;
  CCBPartsVothItemListDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCNode> m_nodeUp;
  engine::RetainPtr<CCNode> m_nodeAddTable;
  engine::RetainPtr<CCLabelTTF> m_labelSort;
  engine::RetainPtr<CCLabelTTF> m_labelFilter;
  engine::RetainPtr<CCLabelTTF> m_labelCount;
  engine::RetainPtr<CCControlButton> m_tapGuard;
  engine::RetainPtr<CCControlButton> m_headerTapGuard;
  engine::RetainPtr<CCControlButton> m_btnFilter;
  engine::RetainPtr<CCControlButton> m_btnSort;
  engine::RetainPtr<CCControlButton> m_btnDispChange;
  engine::RetainPtr<CCNode> m_nodeInnerHeader;
  engine::RetainPtr<CCLabelTTF> m_innerHeaderTitle;
  engine::RetainPtr<CCBPartsTwoButtons> m_twoButtons;
};

class CCBPartsVothItemListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothItemListBuilderLoader, CCBPartsVothItemList,
                                                   CCNodeLoader> {};
