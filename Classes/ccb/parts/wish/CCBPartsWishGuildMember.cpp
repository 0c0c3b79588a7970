// @file The circle's activity log of the current wish event.
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMember.h"

#include "Classes/ccb/parts/wish/CCBPartsWishGuildMemberCell.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lists the circle's activity and loads older entries when the list is pulled. The first entry
// builds the table and schedules the first request a little later. Answers go to the pager, which
// holds the rows and knows whether a further page is awaited; the table reads its rows from there
// through the data source methods. A released touch is offered to the pager, which decides whether
// to load more.
const char* const kSource = "Classes/ccb/parts/wish/CCBPartsWishGuildMember";
// The tall screen's extra height for the list.
constexpr float kTallGrowth = 64.0f;

}  // namespace

CCBPartsWishGuildMember::~CCBPartsWishGuildMember() {
  m_work->setDelegate(nullptr);
  if (m_table) {
    // The root node may still hold the table after this object is gone, so the table must not keep
    // pointers to it.
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
}

CCBPartsWishGuildMember* CCBPartsWishGuildMember::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishGuildMember>(parent, reader);
}

CCBPartsWishGuildMember* CCBPartsWishGuildMember::createFromCCB() {
  return dynamic_cast<CCBPartsWishGuildMember*>(Util::loadCustomParts(kLayout, CCBPartsWishGuildMemberBuilderLoader::loader()));
}

void CCBPartsWishGuildMember::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_CCControlHandler CCBPartsWishGuildMember::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "tapEnded:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishGuildMember::tapEnded);
}

bool CCBPartsWishGuildMember::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeRoot_")) return bindMember(m_root, node, kSource);
  if (isMemberName(name, "ccbCtlBtnTapListener_")) return bindMember(m_tapListener, node, kSource);
  return false;
}

bool CCBPartsWishGuildMember::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value) return false;
  if (isMemberName(name, "ccbPropMoreLoadThresholdY_")) {
    m_moreLoadThresholdY = value->getFloatValue();
    return true;
  }
  if (isMemberName(name, "ccbPropOffsetValue_")) {
    m_pageSize = value->getIntValue();
    // A new pager starts with no rows and no page in progress, so the page size has to arrive
    // before the first request; the layout supplies it while loading.
    m_pager = WishGuildLogPager(m_pageSize);
    return true;
  }
  return false;
}

void CCBPartsWishGuildMember::onEnter() {
  CCNode::onEnter();
  m_work->setDelegate(this);
  if (m_laidOut) return;
  // The root's shift and the list's growth are both relative: a height of 400 becomes 464 and
  // would become 528 on a second run.
  m_laidOut = true;
  // Read before the request is scheduled, since the first page and later ones all send this id.
  m_eventId = Work::WishWork::getWishEventId();
  if (ScreenConst::isTallScreen() && m_root) m_root->setPositionY(m_root->getPositionY() - ScreenConst::kTallScreenShift);
  createTable();
  scheduleOnce(schedule_selector(&CCBPartsWishGuildMember::firstRequest), kFirstRequestDelay);
}

void CCBPartsWishGuildMember::createTable() {
  CCSize size = getContentSize();
  if (ScreenConst::isTallScreen()) {
    size.height += kTallGrowth;
    // The grown size is stored on the node as well, because tapEnded passes the node's height to
    // the pager.
    setContentSize(size);
  }
  // This object becomes the data source here, so the table can ask for rows as soon as it exists;
  // the pager answers with zero until the first page arrives.
  m_table.reset(CCTableView::create(this, size));
  if (!m_table) return;
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_table->setDelegate(this);
  if (m_root) m_root->addChild(m_table.get());
  // The tap listener gets the same size as the table, including the extra height on a tall screen.
  if (m_tapListener) m_tapListener->setContentSize(size);
}

void CCBPartsWishGuildMember::firstRequest(float /*dt*/) { requestApiLog(); }

void CCBPartsWishGuildMember::requestApiLog() { m_work->ApiRequestWishGuildHistory(m_eventId, m_pager.firstPage()); }

void CCBPartsWishGuildMember::requestApiMoreLog(int offset) { m_work->ApiRequestWishGuildHistory(m_eventId, offset); }

void CCBPartsWishGuildMember::callbackApiWishGuildHistory(Work::ApiWishGuildHistoryParam param) {
  // Both requests answer here, and the pager's state tells them apart; it must be read before the
  // rows are handed over.
  if (!m_pager.loadingMore()) {
    m_pager.firstPageAnswered(std::move(param.wishGuildMemberHistoryList));
    if (m_table) m_table->reloadData();
    return;
  }
  float scrollY = 0.0f;
  // When the pager returns false the table is left as it is, without a reload or a scroll.
  if (!m_pager.nextPageAnswered(std::move(param.wishGuildMemberHistoryList), &scrollY) || !m_table) return;
  m_table->reloadData();
  // Set after the reload, which lays the rows out anew, and without animation, so the list does
  // not visibly travel.
  m_table->setContentOffset(CCPoint(0.0f, scrollY), false);
}

void CCBPartsWishGuildMember::tapEnded(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_table) return;
  // The offset is captured while the list is still pulled; stopBounce comes later, and nextPage
  // gets this captured value.
  const WishGuildLogPager::Pull pull { isVisible(), getContentSize().height, m_table->getContentOffset().y,
                                       m_moreLoadThresholdY };
  if (!m_pager.wantsNextPage(pull)) return;
  const int offset = m_pager.nextPage(pull.offsetY);
  // The pulled list stays where it was released while the older page loads.
  m_table->stopBounce();
  requestApiMoreLog(offset);
}

unsigned int CCBPartsWishGuildMember::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_pager.rows().size());
}

CCSize CCBPartsWishGuildMember::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(kRowWidth, WishGuildLogPager::kRowHeight);
}

CCTableViewCell* CCBPartsWishGuildMember::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (!row) row = CCTableViewCell::create();
  // An index past the rows gets a row without new data, which keeps the access below in range.
  if (!row || idx >= m_pager.rows().size()) return row;
  // A recycled row usually carries its cell already; finding it by tag avoids stacking a second
  // one on top.
  auto* cell = dynamic_cast<CCBPartsWishGuildMemberCell*>(row->getChildByTag(CCBPartsWishGuildMemberCell::kTag));
  if (!cell) {
    cell = CCBPartsWishGuildMemberCell::createFromCCB();
    if (!cell) return row;
    cell->setTag(CCBPartsWishGuildMemberCell::kTag);
    row->addChild(cell);
  }
  // Done for recycled cells too, as they still show the entry they were last used for.
  cell->setData(m_pager.rows()[idx]);
  return row;
}
