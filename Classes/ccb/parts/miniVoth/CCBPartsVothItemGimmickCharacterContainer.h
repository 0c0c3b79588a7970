// @file The mini characters that react to a room item: a header with their number and rows of four thumbnails, the player's own first.
#pragma once

#include <vector>

#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCTableView.h"

class CCBPartsPopupMaster;
class CCBPartsPopupMasterDelegate;
class CCBPartsVothCharaThumb;

// Placed in an item detail popup with the size the table takes; the table is built on entering.
// Own characters show their own thumbnail, the others the disabled one.
class CCBPartsVothItemGimmickCharacterContainer : public CCNode,
                                                  public CCTableViewDataSource,
                                                  public CCTableViewDelegate {
 public:
  static constexpr float kHeaderHeight = 68;
  static constexpr float kRowHeight = 88;
  static constexpr int kHeaderTag = 100;

  static CCBPartsVothItemGimmickCharacterContainer* create();
  // The medium "閉じる" popup titled "ミニアクション対象生徒" holding the item's characters,
  // reporting to `delegate`; null when the popup cannot be made.
  static CCBPartsPopupMaster* createPopup(int minivothItemId, CCBPartsPopupMasterDelegate* delegate);
  bool init() override { return CCNode::init(); }
  void onEnter() override;

  // The item's characters that have a master row: the player's own first, both in list order.
  void createCharacterList(int minivothItemId);

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}

  const std::vector<int>& getCharacterIds() const { return m_characterIds; }
  int getOwnedCount() const { return m_ownedCount; }
  CCTableView* getTable() const { return m_table.get(); }

 private:
  CCTableViewCell* headerCell(CCTableView* table);
  CCTableViewCell* thumbRow(CCTableView* table, int row);

  std::vector<int> m_characterIds;
  int m_ownedCount { 0 };
  engine::RetainPtr<CCTableView> m_table;
};
