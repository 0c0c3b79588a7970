// @file The list of the player's consumable items.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/user/IUserConsumeItem.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

class CCBPartsListItemDelegate;

// Laid out by the layout "CCBNodeItemList"'s node: one row per held item (its name and count),
// from the top. Each entry reads the held items again and tells the screen.
class CCBPartsListItem : public CCNode {
 public:
  static constexpr float kRowHeight = 44;
  static constexpr float kFontSize = 14;

  static CCBPartsListItem* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;

  // Not owned.
  void setDelegate(CCBPartsListItemDelegate* delegate) { m_delegate = delegate; }
  // Reads the held items again, lays the rows out and tells the screen.
  void reloadItems();
  int getItemListNum() const { return static_cast<int>(m_items.size()); }
  const std::vector<IUserConsumeItem>& getItems() const { return m_items; }

 private:
  void layoutRows();

  std::vector<IUserConsumeItem> m_items;
  CCBPartsListItemDelegate* m_delegate { nullptr };
};

class CCBPartsListItemBuilderLoader
    : public PartBuilderLoader<CCBPartsListItemBuilderLoader, CCBPartsListItem, CCNodeLoader> {};

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
