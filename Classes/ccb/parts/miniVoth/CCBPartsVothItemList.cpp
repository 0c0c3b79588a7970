// @file The paged grid of the owned mini items.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemList.h"

#include <algorithm>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemGimmickCharacterContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemRemoveConfirmContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumb.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopSellContainer.h"
#include "Classes/ccb/parts/miniVoth/VothItemListRules.h"
#include "Classes/ccb/parts/miniVoth/VothRoomHooks.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableViewCell.h"

using namespace Zorvik::CCB::Parts;

namespace {

const char* const kSource = "CCBPartsVothItemList";
// The pager is looked up in the same rows by kPagerTag, so that tag must stay outside this range.
constexpr int kThumbTagBase = 1;  // the five thumbnails of a row are tagged 1 to 5
const char* const kCharactersButton = "ミニアクション\n対象生徒";

// Accepts null, so that parts missing from a layout and slots not yet created need no test at the
// call.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Sort types count from 1, and 1 is also the default when nothing has been stored. The value is
// cast without a range check.
ScopedVothSort::eVothItemSortType storedSortType() {
  return static_cast<ScopedVothSort::eVothItemSortType>(
      CCUserDefault::sharedUserDefault()->getIntegerForKey(CCBPartsVothItemList::kSortKey, 1));
}

std::string filterTitle(MiniVothUtil::eVothItemFilter filter) { return MiniVothUtil::getFilterTypeStr(filter).first; }


}  // namespace

// The work object sends the sell and deck requests, and its answers come back to the callbackApi
// methods through this delegate.
CCBPartsVothItemList::CCBPartsVothItemList() : m_work(std::make_unique<Work::MiniVothWork>()) {
  m_work->setDelegate(this);
}

// The work object, the buttons and the table were all given a pointer to this list. The buttons
// and table are reference counted and may live on, so each pointer is cleared before the list
// goes.
CCBPartsVothItemList::~CCBPartsVothItemList() {
  m_work->setDelegate(nullptr);
  if (m_twoButtons) m_twoButtons->setDelegate(nullptr);
  if (!m_table) return;
  m_table->setDataSource(nullptr);
  m_table->setDelegate(nullptr);
}

CCBPartsVothItemList* CCBPartsVothItemList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothItemList>(parent, reader);
}

CCBPartsVothItemList* CCBPartsVothItemList::createFromCCB() {
  return dynamic_cast<CCBPartsVothItemList*>(Util::loadCustomParts(kLayout, CCBPartsVothItemListBuilderLoader::loader()));
}

// The two buttons are a part of their own inside the layout.
void CCBPartsVothItemList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsTwoButtons", CCBPartsTwoButtonsBuilderLoader::loader());
}

// Connects the three header buttons. The sort button's selector is the plain "pressed:", so that
// name must not be reused for another control in the layout.
SEL_CCControlHandler CCBPartsVothItemList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsVothItemList::pressedSort);
  if (isMemberName(name, "pressedFilter:")) return cccontrol_selector(&CCBPartsVothItemList::pressedFilter);
  if (isMemberName(name, "pressedDispChange:")) return cccontrol_selector(&CCBPartsVothItemList::pressedDispChange);
  return nullptr;
}

// Binds the layout's nodes by name. The same class may be read from a layout without some of them,
// so the methods here test a node before using it.
bool CCBPartsVothItemList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeUp_")) return bindMember(m_nodeUp, node, kSource);
  if (isMemberName(name, "ccbNodeAddTable_")) return bindMember(m_nodeAddTable, node, kSource);
  if (isMemberName(name, "ccbLabelSort_")) return bindMember(m_labelSort, node, kSource);
  if (isMemberName(name, "ccbLabelFilter_")) return bindMember(m_labelFilter, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_labelCount, node, kSource);
  if (isMemberName(name, "ccbBtnTapGuard_")) return bindMember(m_tapGuard, node, kSource);
  if (isMemberName(name, "ccbBtnHeaderTapGuard_")) return bindMember(m_headerTapGuard, node, kSource);
  if (isMemberName(name, "ccbBtnFilter_")) return bindMember(m_btnFilter, node, kSource);
  if (isMemberName(name, "ccbBtnSort_")) return bindMember(m_btnSort, node, kSource);
  if (isMemberName(name, "ccbBtnDispChange_")) return bindMember(m_btnDispChange, node, kSource);
  if (isMemberName(name, "ccbNodeInnerHeader_")) return bindMember(m_nodeInnerHeader, node, kSource);
  if (isMemberName(name, "ccbInnerHeaderTitleLabel_")) return bindMember(m_innerHeaderTitle, node, kSource);
  if (isMemberName(name, "ccbPartsTwoButtons_")) return bindMember(m_twoButtons, node, kSource);
  return false;
}

bool CCBPartsVothItemList::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value || !isMemberName(name, "ccbPropPageMaxCount_")) return false;
  // A page must hold at least one item, or the pages could not be counted.
  m_pageSize = std::max(1, value->getIntValue());
  return true;
}

// The first entry sizes the table to the part (less the two buttons of the sell list) and
// shows the list.
void CCBPartsVothItemList::onEnter() {
  CCNode::onEnter();
  // Entering again must not shift the nodes, enlarge the part or build a second table.
  if (m_entered) return;
  m_entered = true;
  if (ScreenConst::isTallScreen()) {
    // The part grows by twice the shift while its upper node moves up by one shift. This has to
    // come before the height is read for the table below.
    if (m_nodeUp) m_nodeUp->setPositionY(m_nodeUp->getPositionY() + kTallScreenShift);
    setContentSize(CCSize(getContentSize().width, getContentSize().height + 2 * kTallScreenShift));
  }
  float height = getContentSize().height;
  float bottom = 0;
  // In the sell list the table stands on top of the two buttons. With a part 600 high and buttons
  // 80 high, the table is 520 high and starts at y = 80.
  if (m_listType == kListSell && m_twoButtons) {
    bottom = m_twoButtons->getContentSize().height;
    height -= bottom;
  }
  // A part lower than its buttons gives a table of height 0, not a negative one.
  m_table.reset(CCTableView::create(this, CCSize(kRowWidth, std::max(0.0f, height))));
  if (m_table) {
    m_table->setDelegate(this);
    m_table->setDirection(kCCScrollViewDirectionVertical);
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setPositionY(bottom);
    m_table->setTouchPriority(Util::getTouchPriorityScene());
    if (m_nodeAddTable) {
      m_nodeAddTable->addChild(m_table.get());
    } else {
      addChild(m_table.get());
    }
  }
  if (m_headerTapGuard) m_headerTapGuard->setTouchPriority(Util::getPopupToucnPriority() + 2);
  if (m_tapGuard) m_tapGuard->setPreferredSize(getContentSize());
  // Comes last, as it fills the table made above. A list handed over through setVothItemInfoList()
  // before entering is used here.
  initItemList(true);
}

// Has to be called after the layout is read and before the part enters: onEnter() sizes the table
// by the type, and initItemList() picks the item source by it. In types other than the sell list
// the two buttons are hidden.
void CCBPartsVothItemList::setListType(int type) {
  m_listType = type;
  if (!m_twoButtons) return;
  if (type != kListSell) return show(m_twoButtons.get(), false);
  m_twoButtons->setButtonTitle("クリア", "売却する");
  m_twoButtons->setDelegate(this);
  show(m_twoButtons.get(), true);
}

// Makes the inner header visible even when `text` is null; the title then keeps its layout text.
void CCBPartsVothItemList::setInnerHeaderTitle(const char* text) {
  show(m_nodeInnerHeader.get(), true);
  if (m_innerHeaderTitle && text) m_innerHeaderTitle->setString(text);
}

// Rebuilds the view from the list: fetch if needed, sort and filter, move the tutorial item,
// count, reload. The selection is dropped first, since it might name items that are no longer
// listed.
void CCBPartsVothItemList::initItemList(bool resetPage) {
  m_selection.clear();
  // A list that is already there is kept, whether it was handed over or fetched. To get fresh
  // data, call clearItemList() first.
  if (m_list.empty()) {
    m_list = m_listType == kListSell ? MiniVothUtil::getTVothItemInfoListWithoutCanNotSell()
                                     : MiniVothUtil::getTVothItemInfoList();
  }
  m_sortType = storedSortType();
  applySortFilter();
  // Must follow the sorting, which would move the item away from the front again.
  if (!Work::VothTutorialWork::isVothTutorialComplete()) {
    VothItemListRules::moveTutorialItemFirst(&m_list, Work::VothTutorialWork().getTutorialItemId());
  }
  const int cap = Data::CommonDataWork::getMConfigValueInt(kItemCapKey);
  // A negative config value means that the default cap is used; 0 is taken as it is.
  m_itemCap = cap < 0 ? VothItemListRules::kDefaultItemCap : cap;
  if (m_labelCount) {
    m_labelCount->setString(VothItemListRules::countText(static_cast<int>(m_list.size()), m_itemCap).c_str());
  }
  reloadTable(resetPage);
  // The selection was emptied above, so there is nothing to clear or sell.
  setButtonsEnabled(false);
}

// Both lists have to go together. If m_fullList stayed, applySortFilter() would bring the old
// items back; if m_list stayed, initItemList() would not fetch.
void CCBPartsVothItemList::clearItemList() {
  m_fullList.clear();
  m_list.clear();
}

// Only stores the list; it shows once initItemList() runs. An empty list counts as none, and
// initItemList() then fetches the player's items.
void CCBPartsVothItemList::setVothItemInfoList(const std::vector<Data::TVothItemInfo>& list) {
  clearItemList();
  m_list = list;
}

// Derives the shown list from the whole one. Filtering starts from m_fullList and not from the
// shown list, so items hidden by one filter return when another is picked.
void CCBPartsVothItemList::applySortFilter() {
  // The first call after a clear takes the still unfiltered list as the whole one.
  if (m_fullList.empty()) m_fullList = m_list;
  m_list = MiniVothUtil::getFilterdItemList(&m_fullList, m_filter);
  ScopedVothSort::sortTVothItemInfo(m_list, m_sortType);
  if (m_labelFilter) m_labelFilter->setString(filterTitle(m_filter).c_str());
  if (m_labelSort) m_labelSort->setString(ScopedVothSort::getTileTextItemSort(m_sortType).c_str());
}

void CCBPartsVothItemList::reloadTable(bool resetPage) {
  // Used when the same items stay on the same page and only their look changes.
  if (!resetPage) return reloadKeepingOffset();
  m_currentPage = 1;
  if (m_table) m_table->reloadData();
}

void CCBPartsVothItemList::reloadKeepingOffset() {
  if (!m_table) return;
  // The offset is read before the reload and set back without animation, so a toggled thumbnail
  // does not make the player lose the place.
  const CCPoint offset = m_table->getContentOffset();
  m_table->reloadData();
  m_table->setContentOffset(offset, false);
}

int CCBPartsVothItemList::getPageCount() const {
  return VothItemListRules::pageCount(static_cast<int>(m_list.size()), m_pageSize);
}

// Rows of the current page, not of the whole list. The last of them is the pager's row, as
// tableCellAtIndex() decides: with a result of 4, rows 0 to 2 hold thumbnails and row 3 the pager.
int CCBPartsVothItemList::culcMaxRow() const {
  return VothItemListRules::rowCount(static_cast<int>(m_list.size()), m_pageSize, m_currentPage);
}

unsigned int CCBPartsVothItemList::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(culcMaxRow());
}

CCSize CCBPartsVothItemList::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(kRowWidth, kRowHeight);
}

CCTableViewCell* CCBPartsVothItemList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  // A reused row may have been either kind, which is why both fill methods first hide what the
  // other one added.
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (!row) row = CCTableViewCell::create();
  if (!row) return nullptr;
  if (static_cast<int>(idx) + 1 == culcMaxRow()) {
    fillPagerRow(row);
  } else {
    fillThumbRow(row, static_cast<int>(idx));
  }
  return row;
}

// Searches the shown list only, so an item removed by the filter gives null. The pointer refers
// into m_list and must not be kept across a refetch, sort or filter.
const Data::TVothItemInfo* CCBPartsVothItemList::findItem(const std::string& userMinivothItemId) const {
  for (const Data::TVothItemInfo& item : m_list) {
    if (userMinivothItemId == item.iUserMinivothItem.userMinivothItemId) return &item;
  }
  return nullptr;
}

// A sellable item is in no deck and not marked unsellable.
bool CCBPartsVothItemList::isThumbActive(const Data::TVothItemInfo& item) const {
  // Outside the sell list each thumbnail can be tapped, also for an item that is in a deck.
  if (m_listType != kListSell) return true;
  return item.deckStatus == 0 && item.mMinivothItem.canNotSellFlg == 0;
}

// Fills one row of the current page. Thumbnails are created when a slot is first needed and then
// stay with the row; each property is set anew on every fill, because the row may have shown other
// items.
void CCBPartsVothItemList::fillThumbRow(CCTableViewCell* row, int rowIndex) {
  if (CCNode* pager = row->getChildByTag(kPagerTag)) pager->setVisible(false);
  const int count = static_cast<int>(m_list.size());
  for (int column = 0; column < VothItemListRules::kThumbsPerRow; ++column) {
    auto* thumb = dynamic_cast<CCBPartsVothItemThumb*>(row->getChildByTag(kThumbTagBase + column));
    const int index = VothItemListRules::itemIndexAt(count, m_pageSize, m_currentPage, rowIndex, column);
    // Past the end of the page or list the slot stays empty. A thumbnail left from earlier use is
    // hidden, not removed, so it can serve again.
    if (index < 0) {
      show(thumb, false);
      continue;
    }
    if (!thumb) {
      thumb = CCBPartsVothItemThumb::createFromCCB();
      if (!thumb) return engine::errorLine("CCBPartsVothItemList: the item thumbnail cannot be read");
      const CCSize size = thumb->getContentSize();
      // Centres the thumbnail in its slot: with a slot 100 wide and a thumbnail 80 wide, column 2
      // gets x = 200 + 10 = 210.
      thumb->setPosition(CCPoint(kSlotWidth * column + (kSlotWidth - size.width) / 2, (kRowHeight - size.height) / 2));
      row->addChild(thumb, 0, kThumbTagBase + column);
    }
    const Data::TVothItemInfo& item = m_list[static_cast<size_t>(index)];
    const std::string id = item.iUserMinivothItem.userMinivothItemId;
    thumb->setDelegate(this);
    thumb->setVisible(true);
    thumb->setVothItemId(id);
    thumb->setViewType(m_viewType);
    thumb->setVisibleItem(true, false);
    thumb->setDeckStatus(item.deckStatus);
    thumb->setLongTapEnable(m_listType != kListItem);
    thumb->setActive(isThumbActive(item));
    // The number is worked out from m_selection while filling, so a change to the selection shows
    // only after a reload. In the other lists 0 is passed.
    thumb->setSelectedNumber(m_listType == kListSell ? VothItemListRules::selectionNumberOf(m_selection, id) : 0);
  }
}

// The pager row holds the pager only when there is more than one page.
void CCBPartsVothItemList::fillPagerRow(CCTableViewCell* row) {
  for (int column = 0; column < VothItemListRules::kThumbsPerRow; ++column) {
    show(row->getChildByTag(kThumbTagBase + column), false);
  }
  auto* pager = dynamic_cast<CCBPartsPager*>(row->getChildByTag(kPagerTag));
  // Also runs for an unneeded pager: with one page or none, a pager left in a reused row is hidden
  // and a missing one is not created.
  const int pages = getPageCount();
  if (pages <= 1) return show(pager, false);
  if (!pager) {
    pager = dynamic_cast<CCBPartsPager*>(Util::loadCustomParts("CCBPartsPager", CCBPartsPagerBuilderLoader::loader()));
    if (!pager) return engine::errorLine("CCBPartsVothItemList: the pager cannot be read");
    row->addChild(pager, 0, kPagerTag);
  }
  pager->setVisible(true);
  pager->setPosition(CCPoint((kRowWidth - pager->getContentSize().width) / 2, kPagerLift));
  pager->setVisibleType(CCBPartsPager::kVisibleTypePageButton);
  pager->setMaxPage(pages);
  // The current page is given again on each fill, since a reused pager may still show an earlier
  // one.
  pager->setPage(m_currentPage);
  pager->setTouchPriority(Util::getTouchPriorityScene());
  pager->setDelegate(this);
}

void CCBPartsVothItemList::pagerPageChanged(CCNode* /*pager*/, int page) {
  // Keeps the page within 1 and the page count: with 3 pages, 5 becomes 3 and 0 becomes 1. The
  // inner maximum keeps the upper bound at 1 even if there are no pages.
  m_currentPage = std::max(1, std::min(page, std::max(1, getPageCount())));
  if (m_table) m_table->reloadData();
}

// Start of a touch: the guard notes the offset here, scrollViewDidScroll() reports later offsets,
// and pressedVothItemThumb() asks whether the table has moved. A drag ending on a thumbnail is
// thus not taken as a tap.
void CCBPartsVothItemList::tableCellHighlight(CCTableView* table, CCTableViewCell* /*cell*/) {
  if (table) m_guard.begin(table->getContentOffset().y);
}

void CCBPartsVothItemList::scrollViewDidScroll(CCScrollView* view) {
  if (view) m_guard.scrolled(view->getContentOffset().y);
}

void CCBPartsVothItemList::pressedDispChange(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Steps through the thumbnail's view types and wraps to 0 after the last. Rows read m_viewType
  // when filled, hence the reload.
  m_viewType = (m_viewType + 1) % CCBPartsVothItemThumb::kViewTypeCount;
  reloadKeepingOffset();
}

void CCBPartsVothItemList::pressedSort(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCArray* titles = CCArray::create();
  // Titles are added in type order from 1, so picker index 0 is type 1. pickerClose() depends on
  // this order.
  for (int type = 1; type <= kSortCount; ++type) {
    titles->addObject(CCString::create(
        ScopedVothSort::getTileTextItemSort(static_cast<ScopedVothSort::eVothItemSortType>(type))));
  }
  m_sortType = storedSortType();
  // The picker counts from 0, so stored type 3 is preselected as index 2.
  openPicker(kPickerSort, titles, static_cast<int>(m_sortType) - 1);
}

void CCBPartsVothItemList::pressedFilter(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Kept as a member because the picker returns just an index, which pickerClose() looks up in
  // this same list.
  m_offeredFilters = VothItemListRules::offeredFilters();
  CCArray* titles = CCArray::create();
  for (MiniVothUtil::eVothItemFilter filter : m_offeredFilters) titles->addObject(CCString::create(filterTitle(filter)));
  openPicker(kPickerFilter, titles, VothItemListRules::offerIndexOf(m_offeredFilters, m_filter));
}

// Only the room scene has a picker node; elsewhere the buttons do nothing.
void CCBPartsVothItemList::openPicker(int mode, CCArray* titles, int index) {
  // The mode is noted only when a picker really opened; it tells pickerClose() whether the index
  // means a sort type or a filter.
  if (VothRoomHooks::openPicker(titles, index, this)) m_pickerMode = mode;
}

// Takes over the chosen sort or filter and shows page 1. The shown entries are copied back first,
// because applySortFilter() rebuilds m_list from m_fullList and would lose whatever had changed
// only in m_list.
void CCBPartsVothItemList::pickerClose(CCString* /*value*/, int index) {
  // The shown entries carry the latest deck states into the whole list.
  for (Data::TVothItemInfo& entry : m_fullList) {
    if (const Data::TVothItemInfo* shown = findItem(entry.iUserMinivothItem.userMinivothItemId)) entry = *shown;
  }
  // An index outside the offered range changes neither sort nor filter; the list is still rebuilt
  // with the present ones.
  if (m_pickerMode == kPickerSort && index >= 0 && index < kSortCount) {
    m_sortType = static_cast<ScopedVothSort::eVothItemSortType>(index + 1);
    // The sort type is saved on the device, index 2 as type 3, and read back by storedSortType().
    // The filter lives only in this object.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(kSortKey, index + 1);
    CCUserDefault::sharedUserDefault()->flush();
  } else if (m_pickerMode == kPickerFilter && index >= 0 && index < static_cast<int>(m_offeredFilters.size())) {
    m_filter = m_offeredFilters[static_cast<size_t>(index)];
  }
  applySortFilter();
  m_pickerMode = kPickerNone;
  reloadTable(true);
}

// What a tap does depends on the list type and the item's deck status. In the item and choice
// lists it opens a popup; in the sell list it adds the item to the selection or takes it out.
void CCBPartsVothItemList::pressedVothItemThumb(CCBPartsVothItemThumb* thumb) {
  if (!thumb || m_guard.isMoved() || !thumb->isActive()) return;
  // Must be set before a popup opens: the popup is built for this id, and the button handlers go
  // on using it afterwards.
  m_currentItem = thumb->getUserMinivothItemId();
  const Data::TVothItemInfo* item = findItem(m_currentItem);
  if (!item) return;
  switch (m_listType) {
    case kListItem: return openItemPopup(item->deckStatus == 0 ? kPopupDetail : kPopupInDeck);
    case kListChoice:
      // Only an item in no deck can be chosen. Status 1 leads to the popup with the remove button,
      // status 2 just to the details, and another status does nothing.
      if (item->deckStatus == 0) return openItemPopup(kPopupChoose);
      if (item->deckStatus == 1) return openItemPopup(kPopupInDeck);
      if (item->deckStatus == 2) return openItemPopup(kPopupDetail);
      return;
    case kListSell:
      VothItemListRules::toggleSelection(&m_selection, m_currentItem);
      // The whole table is refilled, not just the tapped thumbnail, because the selection numbers
      // of others may change too.
      reloadKeepingOffset();
      return setButtonsEnabled(!m_selection.empty());
    default: return;
  }
}

// In the sell list a tap selects, so a long press is the way to the details. Unlike the tap it
// does not ask isActive(), so items that cannot be sold can be looked at too.
void CCBPartsVothItemList::longPressedVothTitemThumb(CCBPartsVothItemThumb* thumb) {
  if (!thumb || m_listType != kListSell) return;
  m_currentItem = thumb->getUserMinivothItemId();
  const Data::TVothItemInfo* item = findItem(m_currentItem);
  if (!item) return;
  openItemPopup(item->deckStatus != 0 ? kPopupInDeck : kPopupDetail);
}

void CCBPartsVothItemList::buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) {
  if (type == CCBPartsTwoButtons::kLeftButton) {
    // The left button only empties the selection; the page and the scroll position stay.
    m_selection.clear();
    reloadKeepingOffset();
    return setButtonsEnabled(false);
  }
  if (type == CCBPartsTwoButtons::kRightButton) openItemPopup(kPopupSell);
}

// Clearing and selling both need a selection, so the two buttons are switched together.
void CCBPartsVothItemList::setButtonsEnabled(bool enabled) {
  if (!m_twoButtons) return;
  m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kLeftButton, enabled);
  m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kRightButton, enabled);
}

// The tag picks the content and is also passed on with the popup; the button handlers switch on
// the popup's tag to know which question was answered.
void CCBPartsVothItemList::openItemPopup(int tag) { MiniVothPopup::show(createMinivothItemPopup(tag, ""), tag); }

// Builds the popup for a tag, or returns null for an unknown tag or when the popup cannot be made.
// Message, remove, characters and sell return from inside the switch with their own content.
// Choose, detail and in-deck break out of it and share the item panel added at the end.
CCBPartsPopupMaster* CCBPartsVothItemList::createMinivothItemPopup(int tag, const std::string& message) {
  using Type = PopupMasterTypes::PopupButtonType;
  const PopupUtil::PopUpSize size = PopupUtil::kSmallPopup;
  IUserMinivothItem owned {};
  Data::MiniVothDataWork().getIUserMinivothItem(m_currentItem.c_str(), &owned);
  CCBPartsPopupMaster* popup = nullptr;
  switch (tag) {
    case kPopupMessage: return PopupUtil::singleButtonPopup("閉じる", message.c_str(), size, this);
    case kPopupChoose:
      popup = PopupUtil::tripleButtonPopup("選択する", "閉じる", kCharactersButton, "", size, this);
      if (!popup) return nullptr;
      // With three buttons the characters button is the neutral one, so
      // pressedPopupNeutralButton() handles it for this tag and for the in-deck popup.
      MiniVothPopup::setCharactersButton(popup, Type::kNeutral, owned.minivothItemId, true);
      break;
    case kPopupDetail:
      popup = PopupUtil::doubleButtonPopup(kCharactersButton, "閉じる", "", size, this);
      if (!popup) return nullptr;
      // With two buttons the characters button is the positive one. The positive handler therefore
      // opens the character list for this tag.
      MiniVothPopup::setCharactersButton(popup, Type::kPositive, owned.minivothItemId, false);
      break;
    case kPopupInDeck:
      popup = PopupUtil::tripleButtonPopup("外す", "閉じる", kCharactersButton, "", size, this);
      if (!popup) return nullptr;
      MiniVothPopup::setCharactersButton(popup, Type::kNeutral, owned.minivothItemId, true);
      break;
    case kPopupRemove: {
      popup = PopupUtil::doubleButtonPopup("はい", "いいえ", "", size, this);
      if (!popup) return nullptr;
      if (auto* confirm = CCBPartsVothItemRemoveConfirmContainer::createFromCCB()) {
        confirm->createRemoveItemContainer(m_currentItem);
        popup->setContainer(confirm);
      }
      return popup;
    }
    case kPopupCharacters: return CCBPartsVothItemGimmickCharacterContainer::createPopup(owned.minivothItemId, this);
    case kPopupSell: {
      popup = PopupUtil::doubleButtonPopup("売却する", "キャンセル", "", size, this);
      if (!popup) return nullptr;
      if (auto* sale = CCBPartsVothShopSellContainer::createFromCCB()) {
        // The sale covers the whole selection, not m_currentItem.
        sale->createMinivothItemContainer(m_selection);
        popup->setContainer(sale);
      }
      return popup;
    }
    default: return nullptr;
  }
  if (auto* cell = CCBPartsVothItemCell::createFromCCB(CCBPartsVothItemCell::kContainerLayout)) {
    // Shows the skill name on one line and the item's plain master figures, without the skill
    // effect.
    cell->setVothItem(m_currentItem, true, false);
    popup->setContainer(cell);
  }
  return popup;
}

// Carries out the step that the popup's tag stands for. Some answers lead to another popup:
// in-deck leads to the remove question, and only that one sends the request.
void CCBPartsVothItemList::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kPopupChoose:
      // The popup is detached before the choice is passed on, so nothing more from it reaches this
      // list once the delegate has acted on the choice.
      popup->setDelegate(nullptr);
      if (m_delegate) m_delegate->choicedItem(m_currentItem);
      return;
    case kPopupDetail: return openItemPopup(kPopupCharacters);
    case kPopupInDeck: return openItemPopup(kPopupRemove);
    case kPopupRemove: return requestRemoveFromDeck(popup);
    // Only sends the request; the list and the coins are updated in callbackApiItemSell().
    case kPopupSell: m_work->ApiRequestItemSell(m_selection); return;
    default: return;
  }
}

void CCBPartsVothItemList::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kPopupChoose || popup->getTag() == kPopupInDeck) openItemPopup(kPopupCharacters);
}

// The deck keeps its other items: the main frame its stored number, the rest numbered anew.
void CCBPartsVothItemList::requestRemoveFromDeck(CCBPartsPopupMaster* popup) {
  // The deck number and the item are taken from the question the player has just confirmed, so its
  // container must still be in the popup.
  auto* confirm = dynamic_cast<CCBPartsVothItemRemoveConfirmContainer*>(popup->getContainer());
  if (!confirm) return engine::errorLine("CCBPartsVothItemList: the remove question has no content");
  const int deckNo = confirm->getDeck().deckNo;
  // The edit sends the deck's remaining items as a whole, worked out from all stored deck items,
  // instead of naming the one to remove.
  m_work->ApiRequestDeckItemEdit(
      deckNo, VothItemListRules::deckItemsWithout(Data::MiniVothDataWork().getIUserMinivothDeckItemListAll(), deckNo,
                                                   confirm->getUserMinivothItemId()));
}

void CCBPartsVothItemList::callbackApiDeckItemEdit(int deckNo) {
  MiniVothPopup::show(createMinivothItemPopup(kPopupMessage, kRemovedText), kPopupMessage);
  // The lists still hold the old deck status. Emptying them makes initItemList() fetch the items
  // again.
  clearItemList();
  // An empty id tells the delegate that no item is chosen now.
  if (m_delegate) m_delegate->choicedItem("");
  initItemList(true);
  applySortFilter();
  VothRoomHooks::updateVothData(deckNo);
}

void CCBPartsVothItemList::callbackApiItemSell(Work::ApiMinivothItemSell answer) {
  // The text gets the balance before and after the sale. The answer has only the new balance and
  // the gain, so the old one is their difference: 1500 after a gain of 300 gives 1200 and 1500.
  const std::string text = engine::formatLine(kSoldText, answer.afterMiniCoin - answer.addMiniCoin, answer.afterMiniCoin);
  MiniVothPopup::show(createMinivothItemPopup(kPopupMessage, text), kPopupMessage);
  // Sold items must leave both lists, so they are fetched anew; initItemList() also drops the
  // selection and disables the buttons.
  clearItemList();
  initItemList(true);
  if (m_delegate) m_delegate->updateMiniCoin();
}

// The server refused: its message is shown and the list keeps its state and selection.
void CCBPartsVothItemList::callbackApiError(int /*code*/, std::string message) {
  MiniVothPopup::showClosing(message.c_str());
}
