// @file The guild-battle area choice.
#include "Classes/ccb/parts/gvg/CCBPartsGvgSelectAreaContainer.h"

#include <algorithm>
#include <utility>

#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgAreaCell.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgSelectAreaContainerDelegate.h"
#include "Classes/ccb/parts/gvg/GvgGradeRows.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/event/MEventGrade.h"
#include "data/work/EventDataWork.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"

// Lists the areas of one grade in a table and reports the chosen one to the delegate. create
// stores the ids; the first onEnter reads the areas from the master data, shows them at once and
// asks the server for the entry counts, which a second reload adds. m_areas and m_answer are both
// sorted by area id, because a row takes its area and its count from the same index. A press
// travels from the cell through entryBtnClickCallback to the delegate, with the grade added.
CCBPartsGvgSelectAreaContainer* CCBPartsGvgSelectAreaContainer::create(
    const CCSize& size, int eventId, int gradeId, int disabledAreaId, CCBPartsGvgSelectAreaContainerDelegate* delegate) {
  auto* content = engine::createAutoreleased<CCBPartsGvgSelectAreaContainer>(
      [](CCBPartsGvgSelectAreaContainer* made) { return made->init(); });
  if (!content) return nullptr;
  // Has to be set before the node enters, because onEnter creates the table at this size and the
  // rows take their width from it.
  content->setContentSize(size);
  content->m_eventId = eventId;
  content->m_gradeId = gradeId;
  content->m_disabledAreaId = disabledAreaId;
  content->m_delegate = delegate;
  return content;
}

CCBPartsGvgSelectAreaContainer::CCBPartsGvgSelectAreaContainer() : m_work(std::make_unique<Work::GvgWork>()) {}

// The request object keeps a pointer to this content, so it is cleared before the members are
// destroyed.
CCBPartsGvgSelectAreaContainer::~CCBPartsGvgSelectAreaContainer() { m_work->setDelegate(nullptr); }

void CCBPartsGvgSelectAreaContainer::onEnter() {
  CCNode::onEnter();
  // onEnter runs again if the node is put back on stage; the flag prevents a second table and a
  // second request.
  if (m_entered) return;
  m_entered = true;
  if (m_gradeId < 1) CCLog("Assert failed: gradeId_が設定されていません。 gradeId_ = %d", m_gradeId);
  m_areas = Data::EventDataWork().getMEventAreaDetailListWithGradeId(m_eventId, m_gradeId);
  std::sort(m_areas.begin(), m_areas.end(),
            [](const MEventAreaDetail& a, const MEventAreaDetail& b) { return a.areaId < b.areaId; });
  // The check only logs. An empty list goes on to give a table with no rows.
  if (m_areas.empty()) CCLog("Assert failed: eventAreaDetailList_ size is zero gradeId_ = %d", m_gradeId);
  m_table.reset(CCTableView::create(this, getContentSize()));
  if (m_table) {
    m_table->setDirection(kCCScrollViewDirectionVertical);
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
    addChild(m_table.get());
    // The rows appear before the server has answered, for now without counts.
    m_table->reloadData();
  }
  m_work->setDelegate(this);
  m_work->ApiRequestEventAreaList(m_eventId, m_gradeId);
}

void CCBPartsGvgSelectAreaContainer::callbackApiEventAreaList(Work::ApiEventAreaListParam param) {
  // Replaces the previous answer whole. It must be sorted like m_areas before the reload, as the
  // rows pair the two lists by index.
  m_answer = std::move(param.eventAreaDetailList);
  std::sort(m_answer.begin(), m_answer.end(),
            [](const Work::EventAreaDetail& a, const Work::EventAreaDetail& b) { return a.areaId < b.areaId; });
  if (m_table) m_table->reloadData();
}

unsigned int CCBPartsGvgSelectAreaContainer::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_areas.size());
}

CCSize CCBPartsGvgSelectAreaContainer::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(getContentSize().width, kRowHeight);
}

CCTableViewCell* CCBPartsGvgSelectAreaContainer::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (row) {
    // A reused row still carries the cell of another index; without this the new cell would lie on
    // top of the old one.
    row->removeAllChildrenWithCleanup(true);
  } else {
    row = CCTableViewCell::create();
  }
  // An index past the list gets an empty row instead of reading beyond m_areas.
  if (!row || idx >= m_areas.size()) return row;
  const MEventAreaDetail& area = m_areas[idx];
  CCBPartsGvgAreaCell* cell = CCBPartsGvgAreaCell::createFromCCB();
  if (!cell) return row;
  MEventGrade grade {};
  if (!Data::EventDataWork().getMEventGrade(area.eventId, area.gradeId, &grade)) {
    CCLog("Assert failed: getMEventGrade fail mEventAreaDetail->eventId = %d, mEventAreaDetail->gradeId = %d",
          area.eventId, area.gradeId);
  }
  cell->setTag(CCBPartsGvgAreaCell::kTag);
  cell->setDelegate(this);
  // The last argument says whether the area may be chosen: with m_disabledAreaId 2, area 2 gets
  // false while 1 and 3 get true.
  cell->setArea(area.areaId, GvgGradeRows::areaName(grade.name, area.areaId), area.areaId != m_disabledAreaId);
  cell->setTouchPriority(Util::getPopupContainerButton2ToucnPriority());
  // Also guards the reads of m_answer[idx] below. With three master areas and two answered, index
  // 2 would be past the end, so no row reads a count.
  const bool known = GvgGradeRows::showsEntryCounts(m_areas.size(), m_answer.size());
  if (known && m_answer[idx].areaId != area.areaId) CCLog("Assert failed: areaId is diffrent between api and mData");
  cell->setEntryCount(known, known ? m_answer[idx].entryCount : 0);
  row->addChild(cell);
  return row;
}

void CCBPartsGvgSelectAreaContainer::entryBtnClickCallback(int areaId) {
  // The cell knows just its area; the grade comes from this container.
  if (m_delegate) m_delegate->areaDetailClickCallback(m_gradeId, areaId);
}

// No delegate is given to the popup, as closing it needs no further step here.
void CCBPartsGvgSelectAreaContainer::callbackGvgError(int /*resultCode*/, std::string message) {
  // The area choice stays open behind the message.
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonPopup(kCloseText, message.c_str(), PopupUtil::kSmallPopup, nullptr);
  if (popup && running) running->addChild(popup);
}
