// @file The list of a popup: one row per entry of a kind, an extra load-more row, a no-data panel.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Classes/ccb/parts/popup/CCBPartsPopupMasterTableViewDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/CCDictionary.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCTableView.h"

class CCArray;

// The data source and delegate of its table view child (tag 100). Each row holds the content
// part of the list's row kind (tag 101, 102 for the two gold-limit rows), built by the kind's
// row content; the load-more row is tagged 103; the no-data panel (tag 1000) shows while there
// are no entries.
class CCBPartsListPopupTableView : public CCNode, public CCTableViewDataSource, public CCTableViewDelegate {
 public:
  // The row kind: which part each row holds and how tall it is. Any integer may be passed;
  // kinds without a size make rows of 0 × 0.
  enum TableCellType : int {
    kTableCellNone = 0,
    kTableCellGiftTop = 1,
    kTableCellGiftTopNoButton = 2,
    kTableCellGiftReceive = 3,
    kTableCellPopup = 4,
    kTableCellPopupOther = 5,
    kTableCellPaged5 = 11,
    kTableCellQuestItem = 19,
    kTableCellNotice = 22,
    kTableCellBuyGold = 23,
    kTableCellRaidCampaigns = 24,
    kTableCellRaidHistory = 25,
    kTableCellRaidReverseCampaigns = 26,
    kTableCellRaidReverseHistory = 27,
    kTableCellGvgGuildSupport = 28,
    kTableCellPopupPlain = 29,
    kTableCellDebugMenu = 1002,
  };

  static constexpr int kTableViewTag = 100;
  static constexpr int kContentTag = 101;
  static constexpr int kGoldLimitContentTag = 102;
  static constexpr int kMoreLoadTag = 103;
  static constexpr int kNoDataTag = 1000;
  static constexpr int kPageSize = 10;
  static constexpr int kPageSizeOfKind11 = 5;
  static constexpr float kRowWidth = 270.0f;

  // How the rows of one kind get their content part. `build` makes it for an entry (null: the
  // row stays empty); `refill` puts another entry into the content of a reused row and answers
  // false when that content is not its part (a new row is built then).
  struct RowContent {
    std::function<CCNode*(CCBPartsListPopupTableView* table, CCObject* entry)> build;
    std::function<bool(CCNode* content, CCObject* entry)> refill;
  };
  // The row content of a part read from the layout named after it and filled with its
  // setData(CCDictionary*): the dictionary rows of the generic cell and of the features.
  template <class Part, class Loader>
  static RowContent dictionaryPartRow(const char* layoutName);
  // Replaces the row content of a kind (an empty RowContent removes it).
  static void setRowContent(int kind, RowContent content);
  // The content of the load-more row (by default none).
  static void setMoreLoadContent(std::function<CCNode*()> make);
  // The extra height of the sale banner row with the beginner flag (by default 0).
  static void setSaleBannerBonusHeight(std::function<float()> height);
  // Back to the row contents this list builds itself.
  static void resetRowContents();

  ~CCBPartsListPopupTableView() override;
  static CCBPartsListPopupTableView* create();
  bool init() override;

  void setDelegate(CCBPartsPopupMasterTableViewDelegate* delegate) { m_delegate = delegate; }
  CCBPartsPopupMasterTableViewDelegate* getDelegate() const { return m_delegate; }
  void setNoDataText(const char* text) { m_noDataText = text ? text : ""; }
  const std::string& getNoDataText() const { return m_noDataText; }
  // How many entries the source could deliver; more than there are adds the load-more row.
  void setTotalCount(int count) { m_totalCount = count; }
  int getTotalCount() const { return m_totalCount; }
  // With it set, a full page of entries adds the load-more row.
  void setPagedMore(bool pagedMore) { m_pagedMore = pagedMore; }
  bool isPagedMore() const { return m_pagedMore; }
  TableCellType getTableCellType() const { return m_kind; }
  CCArray* getEntries() const { return m_entries; }
  CCTableView* getTableView() const { return m_tableView; }

  // Stores the kind, takes the entries' objects when given, makes the table view on first
  // use and reloads it.
  void setTableData(CCArray* entries, TableCellType kind);
  // Reloads the rows; rows appended at the end leave the visible rows where they were.
  void reloadTable();
  void moreLoadCellSetting(CCTableViewCell* row);

  // The size of a row of the kind for an entry (the entry matters to the paid-currency rows).
  static CCSize rowSize(int kind, CCObject* entry);

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;

 private:
  static std::map<int, RowContent>& rowContents();
  static std::function<CCNode*()>& moreLoadContent();
  static std::function<float()>& saleBannerBonusHeight();

  unsigned int entryCount() const;
  bool hasMoreLoadRow() const;
  CCObject* entryAt(unsigned int idx) const;
  CCTableViewCell* moreLoadRow(CCTableView* table);
  CCTableViewCell* newEntryRow(CCObject* entry);
  void createTableView();
  void showNoDataPanel();

  CCBPartsPopupMasterTableViewDelegate* m_delegate { nullptr };
  CCArray* m_entries { nullptr };
  TableCellType m_kind { kTableCellNone };
  int m_totalCount { 0 };
  bool m_pagedMore { false };
  std::string m_noDataText;
  CCTableView* m_tableView { nullptr };
};

template <class Part, class Loader>
CCBPartsListPopupTableView::RowContent CCBPartsListPopupTableView::dictionaryPartRow(const char* layoutName) {
  RowContent content;
  content.build = [layoutName](CCBPartsListPopupTableView*, CCObject* entry) -> CCNode* {
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(layoutName, Loader::loader()));
    if (part) part->setData(dynamic_cast<CCDictionary*>(entry));
    return part;
  };
  content.refill = [](CCNode* node, CCObject* entry) {
    auto* part = dynamic_cast<Part*>(node);
    if (!part) return false;
    part->setData(dynamic_cast<CCDictionary*>(entry));
    return true;
  };
  return content;
}
