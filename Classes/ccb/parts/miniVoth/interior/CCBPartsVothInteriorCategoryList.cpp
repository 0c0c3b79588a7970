// @file The interior lists' category bar.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryList.h"

#include "Classes/ccb/parts/miniVoth/VothInteriorRules.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryIcon.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/Util.h"

namespace {
// Keeps a list of category ids, shows them as icons in a horizontal table and tracks which one is
// chosen. setCategoryList stores the ids and the selection before reloading, since the table asks
// this object for its count and cells. A press on an icon comes back through the icon delegate,
// updates the selection and the visible icons, and is then passed on as changeCategory. Presses
// that were part of a drag are dropped.
const char* const kSelectSe = "se_1000.mp3";
}  // namespace

CCBPartsVothInteriorCategoryList* CCBPartsVothInteriorCategoryList::create() {
  auto* made = new CCBPartsVothInteriorCategoryList();
  if (!made->init()) {
    // Not yet autoreleased at this point, so a failed object is deleted directly.
    delete made;
    return nullptr;
  }
  made->autorelease();
  return made;
}

CCBPartsVothInteriorCategoryList::~CCBPartsVothInteriorCategoryList() {
  if (!m_table) return;
  // As a child, the table is still held by the base node while this body runs and may be held
  // elsewhere. Clearing both pointers keeps it from calling back into a destroyed object.
  m_table->setDelegate(nullptr);
  m_table->setDataSource(nullptr);
}

void CCBPartsVothInteriorCategoryList::setCategoryList(const std::vector<int>& ids, int selectedId) {
  m_ids = ids;
  m_selectedIndex = VothInteriorRules::selectedIndexOf(ids, selectedId);
  // The id is taken from the list and not from selectedId, so id and index agree even when the
  // requested id is not in the list. An empty list gives 0.
  m_selectedId = ids.empty() ? 0 : ids[m_selectedIndex];
  // The table is built once; later calls reuse it and only reload.
  if (!m_table) {
    m_table.reset(CCTableView::create(this, CCSize(VothInteriorRules::kBarWidth, VothInteriorRules::kCategoryIconSize)));
    if (!m_table) return;
    m_table->setDirection(kCCScrollViewDirectionHorizontal);
    m_table->setDelegate(this);
    m_table->setTouchPriority(Util::getTouchPriorityScene());
    addChild(m_table.get());
  }
  const VothInteriorRules::CategoryScroll scroll =
      VothInteriorRules::categoryScrollOf(static_cast<int>(ids.size()), m_selectedIndex, selectedId);
  // Dragging is switched on only when the rules say the icons need to scroll.
  m_table->setTouchEnabled(scroll.scrolls);
  m_table->reloadData();
  // The offset is set after the reload, so it applies to the new row of cells, and without
  // animation. A row that does not scroll goes back to 0, which clears an offset left by a longer
  // list.
  if (scroll.scrolls) {
    m_table->setContentOffset(CCPoint(scroll.offset, 0), false);
  } else {
    m_table->setContentOffset(CCPoint(0, 0), false);
  }
}

CCSize CCBPartsVothInteriorCategoryList::cellSizeForTable(CCTableView* /*table*/) {
  return CCSize(VothInteriorRules::kCategoryCellWidth, VothInteriorRules::kCategoryIconSize);
}

unsigned int CCBPartsVothInteriorCategoryList::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_ids.size());
}

CCTableViewCell* CCBPartsVothInteriorCategoryList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  // An index past the end gets the cell as it is, without reading m_ids out of range.
  if (!cell || idx >= m_ids.size()) return cell;
  // A reused cell already carries its icon under the tag; a new one gets an icon once, below, and
  // both then go through setData.
  auto* icon = dynamic_cast<CCBPartsVothInteriorCategoryIcon*>(cell->getChildByTag(kIconTag));
  if (!icon) {
    icon = CCBPartsVothInteriorCategoryIcon::createFromCCB();
    if (!icon) return cell;
    icon->setTag(kIconTag);
    icon->setAnchorPoint(CCPoint(0, 0));
    icon->setPosition(CCPoint(kIconX, 0));
    icon->setDelegate(this);
    cell->addChild(icon);
  }
  icon->setData(m_ids[idx], static_cast<int>(idx) == m_selectedIndex);
  return cell;
}

void CCBPartsVothInteriorCategoryList::tableCellHighlight(CCTableView* table, CCTableViewCell* /*cell*/) {
  // Records the offset at the start of a touch, against which later scrolling is measured.
  m_drag.begin(table ? table->getContentOffset().x : 0);
}

void CCBPartsVothInteriorCategoryList::scrollViewDidScroll(CCScrollView* view) {
  // The base handler is called first so its own work is kept; the new offset then goes to the drag
  // flag.
  CCTableViewDelegate::scrollViewDidScroll(view);
  if (view) m_drag.scrolled(view->getContentOffset().x);
}

void CCBPartsVothInteriorCategoryList::pressInteriorCategoryIcon(CCBPartsVothInteriorCategoryIcon* icon) {
  // A touch that moved the bar can still end on an icon's button; the flag makes it choose nothing
  // and play no sound.
  if (!icon || m_drag.dragged) return;
  SoundManager::sharedSoundManager()->playSe(kSelectSe, false);
  m_selectedId = icon->getCategoryId();
  m_selectedIndex = VothInteriorRules::selectedIndexOf(m_ids, m_selectedId);
  if (m_table) {
    for (unsigned int idx = 0; idx < m_ids.size(); ++idx) {
      CCTableViewCell* cell = m_table->cellAtIndex(idx);
      // Cells that are not on show may be null here and are skipped. They take the right look
      // later, when tableCellAtIndex compares their index with m_selectedIndex.
      auto* shown = cell ? dynamic_cast<CCBPartsVothInteriorCategoryIcon*>(cell->getChildByTag(kIconTag)) : nullptr;
      if (shown) shown->setSelect(static_cast<int>(idx) == m_selectedIndex);
    }
  }
  // Comes last, so the delegate already reads the new id and index.
  if (m_delegate) m_delegate->changeCategory();
}
