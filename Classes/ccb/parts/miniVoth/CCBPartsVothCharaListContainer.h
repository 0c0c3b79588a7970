// @file The grid of owned mini characters: rows of four thumbnails in a vertical table, sorted by one of the thirteen sorts, each thumbnail showing one of six figures.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaListContainerDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaThumbDelegate.h"
#include "Classes/ccb/parts/miniVoth/common/ScopedVothSort.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

// Read from the character list's layout; the table is built on entering, of the node's size
// (on tall screens 64 taller and 32 lower). Every sort starts again from the loaded list.
class CCBPartsVothCharaListContainer : public CCNode,
                                       public CCTableViewDataSource,
                                       public CCTableViewDelegate,
                                       public CCBPartsVothCharaThumbDelegate {
 public:
  static constexpr float kRowWidth = 320;
  static constexpr float kRowHeight = 93;
  static constexpr float kThumbFirstX = 50.5f;
  static constexpr float kThumbStepX = 73;
  static constexpr float kThumbY = 47;
  static constexpr float kTallShift = 32;
  static constexpr float kTallExtra = 64;

  static CCBPartsVothCharaListContainer* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsVothCharaListContainer() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;

  // Not owned.
  void setDelegate(CCBPartsVothCharaListContainerDelegate* delegate) { m_delegate = delegate; }
  // Sorts the loaded list by the type and reloads the table.
  void changeCharacterSort(int type);
  // The next of the six display types, the table reloaded at the same scroll offset.
  void displayTypeIncrement();
  // Sorts by the current type and reloads.
  void reloadTable();
  // The characters loaded again and sorted by the type.
  void sortTableData(int type);

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void pressedVothCharaThumb(int minivothCharacterId) override;

  int getSortType() const { return m_sortType; }
  int getDisplayType() const { return m_displayType; }
  const std::vector<Data::TVothCharaInfo>& getCharacters() const { return m_characters; }
  CCTableView* getTable() const { return m_table.get(); }

 private:
  void reloadKeepingOffset();

  std::vector<Data::TVothCharaInfo> m_characters;
  int m_sortType { ScopedVothSort::kCharaNumber };
  int m_displayType { 0 };
  CCBPartsVothCharaListContainerDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCTableView> m_table;
};

class CCBPartsVothCharaListContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaListContainerBuilderLoader,
                                                   CCBPartsVothCharaListContainer, CCNodeLoader> {};
