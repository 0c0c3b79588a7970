// @file The list of a popup: one row per entry of a kind, an extra load-more row, a no-data panel.
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"

#include "Classes/ccb/parts/list/CCBPartsListTemplateTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupContainer.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"

namespace {

// Shows the entries of one kind as a scrolling table. setTableData copies the entries, makes the
// table on first use and reloads it; the table then asks back for the row count, sizes and cells.
// What a row contains comes from a registry keyed by kind, which all lists share and the features
// fill, so a feature must register its kind before such rows are built. A load-more row may follow
// the last entry, and an empty list gets a panel with a text. Taps go on to the delegate.
constexpr float kQuestItemLift = 2.0f;
constexpr float kSaleBannerBeginnerBase = 100.0f;
constexpr float kSaleBannerBeginnerMargin = 10.0f;
const ccColor3B kNoDataTextColor { 54, 50, 41 };

// Row heights of the kinds, all 270 points wide; kinds not listed have rows of 0 × 0.
float rowHeightOf(int kind) {
  switch (kind) {
    case 1: case 2: return 110;
    case 3: case 13: case 19: case 20: case 21: return 60;
    case 4: case 5: case 17: case 18: case 23: case 24: case 26: case 29: return 64;
    case 6: case 7: case 8: case 9: case 14: case 15: case 16: case 25: case 27: return 84;
    case 10: case 11: return 118;
    case 12: return 57;
    case 22: case 1002: return 50;
    case 28: return 75;
    // rowSize turns this 0 into an empty size, so a new kind needs a height here for its rows to
    // take up room.
    default: return 0;
  }
}

// The paid-currency product type of an entry, -1 without one.
int productTypeOf(CCObject* entry) {
  auto* data = dynamic_cast<CCDictionary*>(entry);
  // The key is looked up first so that a missing type stays apart from type 0, which
  // tableCellTouched lets through.
  if (!data || !data->objectForKey("productType")) return -1;
  return data->valueForKey("productType")->intValue();
}

}  // namespace

// ---- row contents ----

// The generic rows are built here. The other kinds get their parts from the features that own
// them: gift box rows 1-3 ("CCBPartsCellGiftTop", "CCBPartsCellGiftReceiveList") and notice rows
// 22 ("CCBPartsCellNoticeInfo") from the home screen, quest item rows 19 ("CCBPartsCellQuestItem")
// from the quests, paid-currency rows 23 from the store, raid rows 24-27
// ("CCBPartsCellRaidCampaigns", "CCBPartsCellRaidSubjugationHistory",
// "CCBPartsCellRaidReverseSubjugationHistory"; none for a raid battle id of 0) from the raids,
// guild battle support rows 28 ("CCBPartsCellGvgGuildSupport") from the guild battles and debug
// menu rows 1002 ("CCBPartsCellDebugMenu") from the debug tools.
static std::map<int, CCBPartsListPopupTableView::RowContent> defaultRowContents() {
  std::map<int, CCBPartsListPopupTableView::RowContent> contents;
  for (int kind : { CCBPartsListPopupTableView::kTableCellPopup, CCBPartsListPopupTableView::kTableCellPopupOther,
                    CCBPartsListPopupTableView::kTableCellPopupPlain }) {
    contents[kind] = CCBPartsListPopupTableView::dictionaryPartRow<CCBPartsPopupCell, CCBPartsPopupCellBuilderLoader>(
        "CCBPartsPopupCell");
  }
  return contents;
}

// One map for every list, built with the defaults on the first call, so it is ready even for code
// that registers a kind during static initialisation.
std::map<int, CCBPartsListPopupTableView::RowContent>& CCBPartsListPopupTableView::rowContents() {
  static std::map<int, RowContent> contents = defaultRowContents();
  return contents;
}

std::function<CCNode*()>& CCBPartsListPopupTableView::moreLoadContent() {
  // The "CCBPartsCellMoreLoad" part of the lists feature fills the load-more row.
  static std::function<CCNode*()> make;
  return make;
}

std::function<float()>& CCBPartsListPopupTableView::saleBannerBonusHeight() {
  // The paid-currency store's work object (its description's extra height) fills this.
  static std::function<float()> height;
  return height;
}

void CCBPartsListPopupTableView::setRowContent(int kind, RowContent content) {
  // Content without a build function unregisters the kind, because newEntryRow calls build without
  // testing it.
  if (!content.build) {
    rowContents().erase(kind);
    return;
  }
  rowContents()[kind] = std::move(content);
}

void CCBPartsListPopupTableView::setMoreLoadContent(std::function<CCNode*()> make) { moreLoadContent() = std::move(make); }

void CCBPartsListPopupTableView::setSaleBannerBonusHeight(std::function<float()> height) {
  saleBannerBonusHeight() = std::move(height);
}

// Drops what the features registered along with both hooks; they have to register again, or their
// rows are built blank.
void CCBPartsListPopupTableView::resetRowContents() {
  rowContents() = defaultRowContents();
  moreLoadContent() = nullptr;
  saleBannerBonusHeight() = nullptr;
}

CCSize CCBPartsListPopupTableView::rowSize(int kind, CCObject* entry) {
  // Outside the paid-currency kind the height depends on the kind alone, and the entry is not
  // looked at.
  if (kind != kTableCellBuyGold) {
    const float height = rowHeightOf(kind);
    return height > 0 ? CCSize(kRowWidth, height) : CCSizeZero;
  }
  switch (productTypeOf(entry)) {
    case 2: return CCSize(kRowWidth, 85);
    case 4: {
      auto* data = dynamic_cast<CCDictionary*>(entry);
      if (!data || !data->valueForKey("beginnerFlg")->boolValue()) return CCSize(kRowWidth, 85);
      // The hook is tested first because calling an empty std::function throws.
      const float bonus = saleBannerBonusHeight() ? saleBannerBonusHeight()() : 0.0f;
      // With a bonus of 30 the row is 100 + 30 + 10 = 140 high; without the hook it is 110.
      return CCSize(kRowWidth, kSaleBannerBeginnerBase + bonus + kSaleBannerBeginnerMargin);
    }
    default: return CCSize(kRowWidth, 64);
  }
}

// ---- life ----

CCBPartsListPopupTableView::~CCBPartsListPopupTableView() {
  // The table can outlive this body, as a child that CCNode lets go later, so its ways back to
  // this object are cut first.
  if (m_tableView) {
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
  }
  m_delegate = nullptr;
  if (m_entries) m_entries->release();
}

CCBPartsListPopupTableView* CCBPartsListPopupTableView::create() {
  return engine::createAutoreleased<CCBPartsListPopupTableView>([](CCBPartsListPopupTableView* made) {
    return made->init();
  });
}

bool CCBPartsListPopupTableView::init() {
  if (!CCNode::init()) return false;
  // The reference that new gives belongs to this object and is released in the destructor.
  m_entries = new CCArray();
  return true;
}

// ---- data ----

void CCBPartsListPopupTableView::setTableData(CCArray* entries, TableCellType kind) {
  m_kind = kind;
  // The entries are copied, so later changes to the caller's array do not show. Null keeps the old
  // entries under the new kind, while an empty array clears them. The list's own array must not be
  // copied onto itself: it would be emptied before it was read.
  if (entries && entries != m_entries) {
    m_entries->removeAllObjects();
    m_entries->addObjectsFromArray(entries);
  }
  // The table takes the content size of this moment, so the list's size must be set before the
  // first call.
  if (!m_tableView) createTableView();
  reloadTable();
}

void CCBPartsListPopupTableView::createTableView() {
  CCBPartsListTemplateTableView* table = CCBPartsListTemplateTableView::create(this, getContentSize());
  if (!table) return;
  table->setDirection(kCCScrollViewDirectionVertical);
  table->setVerticalFillOrder(kCCTableViewFillTopDown);
  table->setDelegate(this);
  table->setTouchMode(kCCTouchesAllAtOnce);
  table->setTouchPriority(Util::getPopupScrollViewToucnPriority());
  table->setTouchEnabled(true);
  addChild(table, 0, kTableViewTag);
  m_tableView = table;
}

void CCBPartsListPopupTableView::reloadTable() {
  if (!m_tableView) return;
  if (entryCount() == 0) {
    // Reloaded here too, so that the rows of former entries go.
    m_tableView->reloadData();
    showNoDataPanel();
    return;
  }
  // Size and offset are read before reloadData, which lays the content out anew.
  const CCSize oldSize = m_tableView->getContentSize();
  const CCPoint oldOffset = m_tableView->getContentOffset();
  m_tableView->reloadData();
  const CCSize newSize = m_tableView->getContentSize();
  if (newSize.height >= oldSize.height) {
    const CCPoint newOffset = m_tableView->getContentOffset();
    // Offsets count from the bottom, so the growth is subtracted to keep the same rows in view.
    // When the content grows from 600 to 1000 at an offset of -100, the new offset is -100 - 400 =
    // -500, and the distance from the top is unchanged. A list that got shorter keeps the offset
    // reloadData gave it.
    m_tableView->setContentOffset(CCPoint(newOffset.x, oldOffset.y - (newSize.height - oldSize.height)), false);
  }
  // An earlier empty load may have left the panel above the table.
  removeChildByTag(kNoDataTag);
}

void CCBPartsListPopupTableView::showNoDataPanel() {
  // A panel already there is reused and only its text is set again; its size and place stay as
  // they were when it was made.
  auto* panel = dynamic_cast<CCBPartsPopupContainer*>(getChildByTag(kNoDataTag));
  if (!panel) {
    panel = dynamic_cast<CCBPartsPopupContainer*>(
        Util::loadCustomParts("CCBPartsPopupContainer", CCBPartsPopupContainerBuilderLoader::loader()));
    if (!panel) return;
    const CCSize& size = getContentSize();
    panel->setContentSize(size);
    panel->setFontColor(kNoDataTextColor);
    panel->setLabelAlignment(kCCTextAlignmentCenter, kCCVerticalTextAlignmentCenter);
    panel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    panel->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(panel, 1, kNoDataTag);
  }
  panel->setString(m_noDataText.c_str());
}

unsigned int CCBPartsListPopupTableView::entryCount() const { return m_entries ? m_entries->count() : 0; }

bool CCBPartsListPopupTableView::hasMoreLoadRow() const {
  const unsigned int count = entryCount();
  // The count is cast rather than the total, so a negative total compares as less instead of
  // wrapping to a huge unsigned number.
  if (m_totalCount > static_cast<int>(count)) return true;
  const unsigned int pageSize = m_kind == kTableCellPaged5 ? kPageSizeOfKind11 : kPageSize;
  // Without a larger total, a full last page hints at more: with pages of 20, 40 entries give the
  // row and 45 do not. If the data ends exactly on a page, the row still shows. The test for 0 is
  // needed because 0 % 20 is 0 as well.
  return m_pagedMore && count > 0 && count % pageSize == 0;
}

CCObject* CCBPartsListPopupTableView::entryAt(unsigned int idx) const {
  return idx < entryCount() ? m_entries->objectAtIndex(idx) : nullptr;
}

// ---- data source ----

unsigned int CCBPartsListPopupTableView::numberOfCellsInTableView(CCTableView* /*table*/) {
  // The load-more row comes last, so its index equals entryCount; the other methods recognise it
  // by that.
  return entryCount() + (hasMoreLoadRow() ? 1 : 0);
}

CCSize CCBPartsListPopupTableView::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  // For the load-more row the entry is null, so it gets the height of its kind, or 64 in a
  // paid-currency list.
  return rowSize(m_kind, entryAt(idx));
}

CCTableViewCell* CCBPartsListPopupTableView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  if (idx >= entryCount()) return moreLoadRow(table);
  CCObject* entry = entryAt(idx);
  CCTableViewCell* reused = table->dequeueCell();
  // A queued load-more row is not used for an entry; the two paid-currency and quest item kinds
  // never reuse their rows.
  if (!reused || reused->getTag() == kMoreLoadTag || m_kind == kTableCellQuestItem || m_kind == kTableCellBuyGold) {
    return newEntryRow(entry);
  }
  auto found = rowContents().find(m_kind);
  CCNode* content = reused->getChildByTag(kContentTag);
  // A kind without registered content has blank rows, so a blank one is reused as it is; one that
  // still holds a part from an earlier kind is replaced.
  if (found == rowContents().end()) return content ? newEntryRow(entry) : reused;
  // refill puts the new entry into the existing part. When it is not set or returns false, a new
  // row is built.
  if (content && found->second.refill && found->second.refill(content, entry)) return reused;
  return newEntryRow(entry);
}

CCTableViewCell* CCBPartsListPopupTableView::moreLoadRow(CCTableView* table) {
  CCTableViewCell* reused = table->dequeueCell();
  // The queue mixes both sorts of row, so only one with this tag will do.
  if (reused && reused->getTag() == kMoreLoadTag) return reused;
  CCTableViewCell* row = CCTableViewCell::create();
  row->setTag(kMoreLoadTag);
  moreLoadCellSetting(row);
  return row;
}

void CCBPartsListPopupTableView::moreLoadCellSetting(CCTableViewCell* row) {
  // Without the hook the row stays blank, but a tap on it still reaches moreLoadCellTouched.
  if (!row || !moreLoadContent()) return;
  if (CCNode* content = moreLoadContent()()) row->addChild(content);
}

CCTableViewCell* CCBPartsListPopupTableView::newEntryRow(CCObject* entry) {
  CCTableViewCell* row = CCTableViewCell::create();
  auto found = rowContents().find(m_kind);
  // A blank row is returned rather than null, as the table expects a cell for each index it
  // counts.
  if (found == rowContents().end() || !entry) return row;
  CCNode* content = found->second.build(this, entry);
  if (!content) return row;
  const int productType = productTypeOf(entry);
  const bool goldLimitRow = m_kind == kTableCellBuyGold && (productType == 5 || productType == 6);
  if (m_kind == kTableCellQuestItem) {
    const CCSize size = rowSize(m_kind, entry);
    content->setAnchorPoint(CCPoint(0, 0.5f));
    // The anchor sits 2 points below the row's middle: at 60 / 2 - 2 = 28 in a row 60 high.
    content->setPosition(CCPoint(getContentSize().width / 2, size.height / 2 - kQuestItemLift));
  }
  // Product types 5 and 6 get a tag of their own, so a search for kContentTag does not find them.
  row->addChild(content, 0, goldLimitRow ? kGoldLimitContentTag : kContentTag);
  return row;
}

// ---- touches ----

void CCBPartsListPopupTableView::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
  if (!m_delegate || !cell) return;
  const unsigned int idx = cell->getIdx();
  // Handled before the sound and the product type test, since this row has no entry to look at.
  if (idx >= entryCount()) {
    m_delegate->moreLoadCellTouched(table, cell);
    return;
  }
  if (m_kind == kTableCellBuyGold) {
    const int productType = productTypeOf(entryAt(idx));
    // Other product types, and entries without one (-1), ignore the tap: no sound is played and
    // the delegate hears nothing.
    if (productType != 0 && productType != 1 && productType != 3) return;
  }
  SoundManager::sharedSoundManager()->playSe("se_1000.mp3", false);
  m_delegate->tableCellTouched(table, cell);
}
