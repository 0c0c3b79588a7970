// @file The list of the player's consumable items.
#include "Classes/ccb/parts/list/CCBPartsListItem.h"

#include <string>

#include "Classes/Work/ItemWork.h"
#include "Classes/ccb/parts/list/CCBPartsListItemDelegate.h"
#include "engine/scene/CCLabelTTF.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

namespace {

// Every item category.
constexpr int kAllCategories = 0x7FFFFFFF;
const char* const kFont = "Helvetica";

}  // namespace

CCBPartsListItem* CCBPartsListItem::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsListItem>(parent, reader);
}

bool CCBPartsListItem::init() { return CCNode::init(); }

// Entering the scene again repeats the whole reload, so the rows follow items used in the
// meantime.
void CCBPartsListItem::onEnter() {
  CCNode::onEnter();
  reloadItems();
}

void CCBPartsListItem::reloadItems() {
  Work::ItemWork items;
  items.initialize(kAllCategories, true);
  m_items = items.getIUserConsumeItemList();
  layoutRows();
  // Comes last, so the screen already sees the new count through getItemListNum when it decides on
  // its empty-list message.
  if (m_delegate) m_delegate->setItemMessage();
}

void CCBPartsListItem::layoutRows() {
  // Removes every child, not just the rows, so nothing else added to this node outlives a reload.
  removeAllChildrenWithCleanup(true);
  Work::ItemWork lookup;
  const float top = getContentSize().height;
  for (size_t i = 0; i < m_items.size(); ++i) {
    MConsumeItem item;
    // An item without master data keeps its row, showing a blank name and the count.
    const std::string name = lookup.getMConsumeItem(&item, m_items[i].itemId) ? item.name : "";
    const std::string text = name + " ×" + std::to_string(m_items[i].count);
    CCLabelTTF* row = CCLabelTTF::create(text.c_str(), kFont, kFontSize);
    if (!row) continue;
    row->setAnchorPoint(CCPoint(0, 0.5f));
    // The position comes from the index, so a label that could not be made leaves a gap. With a
    // height of 440 the first row is centred at 418 and the second at 374.
    row->setPosition(CCPoint(10, top - kRowHeight * (static_cast<float>(i) + 0.5f)));
    addChild(row);
  }
}

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
