// @file The interior sell list.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellList.h"

#include <algorithm>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsMultiButtons.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopSellContainer.h"
#include "Classes/ccb/parts/miniVoth/VothRoomHooks.h"
#include "Classes/ccb/parts/miniVoth/VothSelectNumbers.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorInfo.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellThumb.h"
#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCTableViewCell.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows the owned interior pieces as a sortable grid of thumbnails and sends two requests from it:
// selling the selected pieces and taking a placed piece back into stock. createInteriorList reads
// the pieces into m_rows, updateTableView sorts them and refreshes the table, and the table
// callbacks fill recycled cells from that vector. Taps write selection numbers into m_rows, from
// which the sale collects its ids. A long press on a placed piece notes it in m_stockIds and leads
// through two popups to requestStock; the answer passes the saved rows to the delegate, and
// endStockInterior closes the round.
const char* const kSource = "CCBPartsVothInteriorSellList";
constexpr int kThumbTagBase = 1;  // the five thumbnails of a row are tagged 1 to 5
// Value of m_pickerMode while the sort picker is open; 0 means no picker.
constexpr int kPickerSort = 1;

// The stored number is the enum value itself, counted from 1; 1 is also the answer when nothing
// has been stored yet.
ScopedVothSort::eVothSellInteriorSortType storedSortType() {
  return static_cast<ScopedVothSort::eVothSellInteriorSortType>(
      CCUserDefault::sharedUserDefault()->getIntegerForKey(CCBPartsVothInteriorSellList::kSortKey, 1));
}

// Only a wall or a floor piece can be taken back into stock.
bool canStock(const MMinivothInterior& master) {
  // The same test decides in longPressInteriorSellThumb whether the stock button of the popup can
  // be pressed.
  return master.interiorPositionType == TInteriorData::kPositionWall ||
         master.interiorPositionType == TInteriorData::kPositionFloor;
}

CCNode* interiorInfo(int minivothInteriorId) {
  CCBPartsVothInteriorInfo* info = CCBPartsVothInteriorInfo::createFromCCB();
  if (info) info->setInteriorData(minivothInteriorId);
  return info;
}

}  // namespace

// The list is the delegate of its own work object, so the answers to both requests arrive in the
// callbackApi methods below.
CCBPartsVothInteriorSellList::CCBPartsVothInteriorSellList() : m_work(std::make_unique<Work::MiniVothWork>()) {
  m_work->setDelegate(this);
}

// The table and the buttons are reference counted and outlive the list if something else still
// retains them, so their plain pointers back to it are cleared here. The table exists only after
// the first updateTableView, hence the early return.
CCBPartsVothInteriorSellList::~CCBPartsVothInteriorSellList() {
  m_work->setDelegate(nullptr);
  if (m_buttons) m_buttons->setDelegate(nullptr);
  if (!m_table) return;
  m_table->setDataSource(nullptr);
  m_table->setDelegate(nullptr);
}

CCBPartsVothInteriorSellList* CCBPartsVothInteriorSellList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorSellList>(parent, reader);
}

CCBPartsVothInteriorSellList* CCBPartsVothInteriorSellList::createFromCCB() {
  return dynamic_cast<CCBPartsVothInteriorSellList*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorSellListBuilderLoader::loader()));
}

// The buttons are a part of their own inside the layout.
void CCBPartsVothInteriorSellList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) {
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsMultiButtons",
                                                           CCBPartsMultiButtonsBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsVothInteriorSellList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedSort:")) return cccontrol_selector(&CCBPartsVothInteriorSellList::pressedSort);
  return nullptr;
}

bool CCBPartsVothInteriorSellList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCondition_")) return bindMember(m_nodeCondition, node, kSource);
  if (isMemberName(name, "ccbNodeTableView_")) return bindMember(m_nodeTableView, node, kSource);
  if (isMemberName(name, "ccbNodeHeader_")) return bindMember(m_nodeHeader, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_labelCount, node, kSource);
  if (isMemberName(name, "ccbPartsMultiButtons_")) return bindMember(m_buttons, node, kSource);
  if (isMemberName(name, "ccbLabelSort_")) return bindMember(m_labelSort, node, kSource);
  return false;
}

void CCBPartsVothInteriorSellList::onEnter() {
  CCNode::onEnter();
  // A node enters again whenever it is put back into a running scene. Without the flag the header
  // and the condition node would move by a further 64 each time, standing 128 off after the second
  // entry.
  if (m_entered) return;
  m_entered = true;
  if (m_buttons) {
    m_buttons->setTwoButton("クリア", "売却する");
    m_buttons->setButtonPriority(kButtonPriority);
    m_buttons->setDelegate(this);
  }
  // Clear and sell stay off until a tap has selected a piece.
  setButtonsEnabled(false);
  if (!ScreenConst::isTallScreen()) return;
  for (CCNode* node : { m_nodeHeader.get(), m_nodeCondition.get() }) {
    if (node) node->setPositionY(node->getPositionY() + kTallScreenShift);
  }
}

void CCBPartsVothInteriorSellList::createInteriorList() {
  m_rows.clear();
  const int userId = Work::MyUserWork::getUserId();
  Data::MiniVothDataWork rooms;
  for (const IUserMinivothInterior& owned : rooms.getIUserMinivothInteriorList(userId)) {
    Data::TVothInteriorSellInfo row;
    if (!rooms.getMMinivothInterior(owned.minivothInteriorId, &row.mMinivothInterior)) continue;
    row.iUserMinivothInterior = owned;
    // The amount is looked up by user and interior id, not by piece, so two owned pieces of the
    // same interior show the same amount.
    row.possessionCount = rooms.getTVothInteriorSellAmount(userId, owned.minivothInteriorId);
    m_rows.push_back(row);
  }
  // The label counts pieces, not table rows: 37 listed pieces read "37 / 1000". Pieces skipped
  // above for want of a master row are not counted.
  if (m_labelCount) m_labelCount->setString(engine::formatLine(kCountFormat, static_cast<int>(m_rows.size())).c_str());
  updateTableView();
}

// Sorting reorders m_rows itself, so the row indexes held by the thumbnails are out of date until
// the table is reloaded, which updateTableView does right after. The selection numbers are part of
// the rows and move with them.
void CCBPartsVothInteriorSellList::applySortFilter() {
  m_sortType = storedSortType();
  ScopedVothSort::sortTVothSellInteriorInfo(m_rows, m_sortType);
  if (m_labelSort) m_labelSort->setString(ScopedVothSort::getTileTextSellInteriorSort(m_sortType).c_str());
}

void CCBPartsVothInteriorSellList::updateTableView() {
  applySortFilter();
  // Rounds up: 11 pieces give (11 + 4) / 5 = 3 rows, 10 give 2 and none gives 0. It has to be set
  // before the table is created or reloaded, because numberOfCellsInTableView answers from it.
  m_rowCount = static_cast<int>((m_rows.size() + kThumbsPerRow - 1) / kThumbsPerRow);
  if (!m_table) return createTable();
  // The table bounces only when its rows overflow the view: 7 rows take 406, so a view 400 high
  // bounces and one 410 high does not. Checked on each update because a sale can shorten the list.
  m_table->setBounceable(m_rowCount * kRowHeight > m_table->getViewSize().height);
  reloadKeepingOffset();
}

// A table the size of the table node, taller on a tall screen.
void CCBPartsVothInteriorSellList::createTable() {
  // Without the table node the list's own content size is used, and the table becomes a direct
  // child of the list further down.
  CCSize size = m_nodeTableView ? m_nodeTableView->getContentSize() : getContentSize();
  if (ScreenConst::isTallScreen()) size.height += kTallScreenShift;
  m_table.reset(CCTableView::create(this, size));
  if (!m_table) return;
  m_table->setDelegate(this);
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_table->setTouchPriority(Util::getTouchPriorityScene());
  m_table->setBounceable(m_rowCount * kRowHeight > size.height);
  if (m_nodeTableView) {
    m_nodeTableView->addChild(m_table.get());
  } else {
    addChild(m_table.get());
  }
  m_table->reloadData();
}

void CCBPartsVothInteriorSellList::reloadKeepingOffset() {
  if (!m_table) return;
  // The offset is read before the reload and put back without animation, so the player stays at
  // the same place after a tap, a sort or a stocking.
  const CCPoint offset = m_table->getContentOffset();
  m_table->reloadData();
  m_table->setContentOffset(offset, false);
}

unsigned int CCBPartsVothInteriorSellList::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_rowCount);
}

CCSize CCBPartsVothInteriorSellList::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(kRowWidth, kRowHeight);
}

CCTableViewCell* CCBPartsVothInteriorSellList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  // A dequeued cell still carries the thumbnails of the row it showed before; fillRow reuses them
  // and makes only those that are absent.
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (!row) row = CCTableViewCell::create();
  if (row) fillRow(row, static_cast<int>(idx));
  return row;
}

void CCBPartsVothInteriorSellList::fillRow(CCTableViewCell* row, int rowIndex) {
  for (int column = 0; column < kThumbsPerRow; ++column) {
    auto* thumb = dynamic_cast<CCBPartsVothInteriorSellThumb*>(row->getChildByTag(kThumbTagBase + column));
    // Cells run left to right, then down: row 2, column 3 is piece 2 * 5 + 3 = 13.
    const size_t index = static_cast<size_t>(rowIndex * kThumbsPerRow + column);
    // The last row may be partly filled: with 11 pieces, row 2 uses column 0 alone. Thumbnails
    // from the cell's earlier use are hidden here, not removed, and shown again when the cell next
    // needs them.
    if (index >= m_rows.size()) {
      if (thumb) thumb->setVisible(false);
      continue;
    }
    if (!thumb) {
      thumb = CCBPartsVothInteriorSellThumb::createFromCCB();
      if (!thumb) return engine::errorLine("CCBPartsVothInteriorSellList: the thumbnail cannot be read");
      // Set once per thumbnail, since a column has the same place in whichever row the cell is
      // used for. The position is the thumbnail's centre, so y is half the row height, 29.
      thumb->setPosition(CCPoint(kFirstThumbX + column * (CCBPartsVothInteriorSellThumb::kSize + kThumbGap), kRowHeight / 2));
      row->addChild(thumb, 0, kThumbTagBase + column);
    }
    const Data::TVothInteriorSellInfo& info = m_rows[index];
    thumb->setVisible(true);
    thumb->setDelegate(this);
    // The index given here is what pressInteriorSellThumb later reads back to find the row, so the
    // cells must be refilled whenever m_rows changes order.
    thumb->setInteriorData(info.iUserMinivothInterior, static_cast<int>(index));
    thumb->setNumber(info.selectNo > 0, info.selectNo);
  }
}

// One tap can renumber several pieces, so the table is reloaded as a whole instead of changing the
// tapped thumbnail alone.
void CCBPartsVothInteriorSellList::updateThumbSelectNo() { reloadKeepingOffset(); }

int CCBPartsVothInteriorSellList::getSelectCount() const {
  return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(),
                                        [](const Data::TVothInteriorSellInfo& row) { return row.selectNo > 0; }));
}

// The ids come in list order, not in the order of selection: rows numbered 2, 0, 1 give the first
// and the third piece, in that order.
std::vector<std::string> CCBPartsVothInteriorSellList::selectedIds() const {
  std::vector<std::string> ids;
  for (const Data::TVothInteriorSellInfo& row : m_rows) {
    if (row.selectNo > 0) ids.push_back(row.iUserMinivothInterior.userMinivothInteriorId);
  }
  return ids;
}

void CCBPartsVothInteriorSellList::setButtonsEnabled(bool enabled) {
  if (!m_buttons) return;
  m_buttons->setEnableButton(kButtonClear, enabled);
  m_buttons->setEnableButton(kButtonSell, enabled);
}

void CCBPartsVothInteriorSellList::tableCellHighlight(CCTableView* table, CCTableViewCell* /*cell*/) {
  // Takes the offset at the start of a touch; scrollViewDidScroll reports the later ones, and a
  // tap is dropped once the guard says the list has moved.
  if (table) m_guard.begin(table->getContentOffset().y);
}

void CCBPartsVothInteriorSellList::scrollViewDidScroll(CCScrollView* view) {
  if (view) m_guard.scrolled(view->getContentOffset().y);
}

// A placed piece or one that cannot be sold is not selected; the others toggle and the
// higher numbers close the gap.
void CCBPartsVothInteriorSellList::pressInteriorSellThumb(CCBPartsVothInteriorSellThumb* thumb) {
  if (!thumb || m_guard.isMoved() || thumb->isPlaced() || thumb->isCannotSell()) return;
  const int index = thumb->getRowIndex();
  if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return;
  // The numbers are copied out because the tap helper works on plain integers by position, then
  // written back row by row. With three pieces numbered 1, 2, 3, a tap on the second leaves 1, 0,
  // 2.
  std::vector<int> numbers;
  for (const Data::TVothInteriorSellInfo& row : m_rows) numbers.push_back(row.selectNo);
  const int selected = VothSelectNumbers::tap(&numbers, static_cast<size_t>(index));
  for (size_t i = 0; i < m_rows.size(); ++i) m_rows[i].selectNo = numbers[i];
  updateThumbSelectNo();
  setButtonsEnabled(selected > 0);
}

void CCBPartsVothInteriorSellList::longPressInteriorSellThumb(CCBPartsVothInteriorSellThumb* thumb) {
  if (!thumb) return;
  const MMinivothInterior& master = thumb->getMaster();
  m_longPressedId = thumb->getOwned().minivothInteriorId;
  // A piece that is not placed has nothing to stock: its popup has one button and the tag 0, which
  // pressedPopupPositiveButton ignores.
  if (!thumb->isPlaced()) {
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, this);
    if (popup) popup->setContainer(interiorInfo(m_longPressedId));
    return MiniVothPopup::show(popup, 0);
  }
  // Replaces a candidate left by an earlier popup that was closed without going on, so the request
  // covers just the piece pressed now.
  m_stockIds = { thumb->getOwned().userMinivothInteriorId };
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("片付ける", "閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setContainer(interiorInfo(m_longPressedId));
  // The popup still shows the information of other pieces, but with its first button off, so the
  // stock question cannot be reached for them.
  if (!canStock(master)) {
    popup->setButtonEnable(PopupMasterTypes::kPositive, false);
    popup->setButtonColorDisable(PopupMasterTypes::kPositive);
  }
  MiniVothPopup::show(popup, kPopupInfo);
}

void CCBPartsVothInteriorSellList::buttonClicked(CCObject* sender) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  if (button->getTag() == kButtonClear) {
    for (Data::TVothInteriorSellInfo& row : m_rows) row.selectNo = 0;
    updateThumbSelectNo();
    return setButtonsEnabled(false);
  }
  if (button->getTag() == kButtonSell) openSell();
}

void CCBPartsVothInteriorSellList::openSell() {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("売却する", "キャンセル", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (auto* sale = CCBPartsVothShopSellContainer::createFromCCB()) {
    sale->createMinivothInteriorContainer(selectedIds());
    popup->setContainer(sale);
  }
  MiniVothPopup::show(popup, kPopupSell);
}

void CCBPartsVothInteriorSellList::pressedSort(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCArray* titles = CCArray::create();
  // Titles are added in type order from 1 to 7, so a title's place in the picker is its type minus
  // one.
  for (int type = 1; type <= kSortCount; ++type) {
    titles->addObject(CCString::create(ScopedVothSort::getTileTextSellInteriorSort(
        static_cast<ScopedVothSort::eVothSellInteriorSortType>(type))));
  }
  m_sortType = storedSortType();
  // Type 3 opens the picker at position 2. The mode changes only when the picker did open.
  if (VothRoomHooks::openPicker(titles, static_cast<int>(m_sortType) - 1, this)) m_pickerMode = kPickerSort;
}

void CCBPartsVothInteriorSellList::pickerClose(CCString* /*value*/, int index) {
  m_pickerMode = 0;
  // An index outside 0 to 6 changes neither the stored sort nor the table.
  if (index < 0 || index >= kSortCount) return;
  // Turns the position back into a type: position 2 is stored as 3. It must be stored before
  // updateTableView, which reads the sort type from the user defaults and not from an argument.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(kSortKey, index + 1);
  CCUserDefault::sharedUserDefault()->flush();
  updateTableView();
}

void CCBPartsVothInteriorSellList::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // The tag tells which question was answered. The sale is sent straight away, while stocking
  // takes two steps: the information popup opens the question, and only that one sends the
  // request.
  switch (popup->getTag()) {
    case kPopupSell: m_work->ApiRequestInteriorSell(selectedIds()); return;
    case kPopupInfo: return openStockQuestion();
    case kPopupStock: return requestStock();
    default: return;
  }
}

void CCBPartsVothInteriorSellList::openStockQuestion() {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("はい", "いいえ", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCBPartsVothInteriorStockConfirm* confirm = CCBPartsVothInteriorStockConfirm::createFromCCB()) {
    // The popup callback names no piece, so the interior remembered by the long press is used.
    confirm->setInteriorData(m_longPressedId);
    popup->setContainer(confirm);
  }
  MiniVothPopup::show(popup, kPopupStock);
}

// The candidates go back to the warehouse: no position, not mirrored. The rows as they stood
// are kept for the room, which takes them out of its grid.
void CCBPartsVothInteriorSellList::requestStock() {
  Data::MiniVothDataWork rooms;
  std::vector<Work::MinivothInterior> request;
  m_stockRows.clear();
  for (const std::string& id : m_stockIds) {
    IUserMinivothInterior owned {};
    // Each piece is read afresh by its id. One whose own row or master row is not found is
    // reported and left out, and the others still go.
    if (!rooms.getIUserMinivothInterior(id.c_str(), &owned)) {
      engine::assertFailed(engine::formatLine("getIUserMinivothInterior fail, userMinivothInteriorId = %s", id.c_str()));
      continue;
    }
    MMinivothInterior master {};
    if (!rooms.getMMinivothInterior(owned.minivothInteriorId, &master)) {
      engine::assertFailed(
          engine::formatLine("getMMinivothInterior fail, minivothInteriorId = %d", owned.minivothInteriorId));
      continue;
    }
    // Saved only after both reads succeeded, so m_stockRows holds exactly the pieces that are in
    // the request.
    m_stockRows.push_back(owned);
    Work::MinivothInterior entry;
    entry.userMinivothInteriorId = id;
    entry.minivothInteriorId = owned.minivothInteriorId;
    entry.positionType = master.interiorPositionType;
    request.push_back(entry);
  }
  // With no piece left there is no request, and so no room edit answer to wait for.
  if (request.empty()) return;
  m_work->ApiRequestRoomEdit(request);
}

void CCBPartsVothInteriorSellList::callbackApiInteriorSell(Work::ApiMinivothInteriorSell answer) {
  // The answer holds the new balance and the gain, so the old balance is worked out: 1500 after a
  // gain of 300 shows 1200, then 1500.
  MiniVothPopup::showClosing(
      engine::formatLine(kSoldText, answer.afterMiniCoin - answer.addMiniCoin, answer.afterMiniCoin).c_str());
  // The rows are read again from the data, and the buttons go off as the sold selection is gone.
  createInteriorList();
  setButtonsEnabled(false);
  if (m_delegate) m_delegate->sellMinivothInterior();
}

void CCBPartsVothInteriorSellList::callbackApiRoomEdit() {
  // Copied and cleared before the delegate is called, so the member is already empty if the
  // delegate calls back into the list.
  const std::vector<IUserMinivothInterior> stocked = m_stockRows;
  m_stockRows.clear();
  if (m_delegate) m_delegate->stockMinivothInterior(this, stocked);
}

void CCBPartsVothInteriorSellList::endStockInterior() {
  Data::MiniVothDataWork rooms;
  for (const std::string& id : m_stockIds) {
    for (Data::TVothInteriorSellInfo& row : m_rows) {
      if (id != row.iUserMinivothInterior.userMinivothInteriorId) continue;
      // Only the owned record is renewed, in place. The row keeps its position and its selection
      // number, so there is no new sort and a reload is enough to show the piece as it now stands.
      rooms.getIUserMinivothInterior(id.c_str(), &row.iUserMinivothInterior);
    }
  }
  m_stockIds.clear();
  reloadKeepingOffset();
}

// The server refused: its message is shown and the list stays as it was.
void CCBPartsVothInteriorSellList::callbackApiError(int /*code*/, std::string message) {
  MiniVothPopup::showClosing(message.c_str());
}
