// @file The scroll content of the archive's top.
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTop.h"

#include <cstdio>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTopCell.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/scene/alleventstory/AllEventStoryRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/event/MEvent.h"
#include "data/work/EventDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lists one page of archived events and opens the one that is pressed. setData builds the cells
// for a page, and setPagerParam separately sets up the pager. A page change is only forwarded to
// the delegate, so the list stays as it is until setData is called again. A pressed cell passes
// its event id to the next scene through the shared selection record.
const char* const kSource = "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTop";

}  // namespace

CCBPartsAllEventStoryTop::~CCBPartsAllEventStoryTop() {
  // The pager holds a pointer to this object from setPagerParam; clearing it prevents a call into
  // a destroyed object if the pager is still held elsewhere.
  if (m_pager) m_pager->setDelegate(nullptr);
}

CCBPartsAllEventStoryTop* CCBPartsAllEventStoryTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAllEventStoryTop>(parent, reader);
}

CCBPartsAllEventStoryTop* CCBPartsAllEventStoryTop::createFromCCB() {
  return dynamic_cast<CCBPartsAllEventStoryTop*>(
      Util::loadCustomParts("CCBPartsAllEventStoryTop", CCBPartsAllEventStoryTopBuilderLoader::loader()));
}

bool CCBPartsAllEventStoryTop::init() { return CCNode::init(); }

void CCBPartsAllEventStoryTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Has to be registered for the layout to build its nested pager by class name.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsPager", CCBPartsPagerBuilderLoader::loader());
}

bool CCBPartsAllEventStoryTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeEventStoryTopList_")) return bindMember(m_listNode, node, kSource);
  if (isMemberName(name, "ccbPartsPager_")) return bindMember(m_pager, node, kSource);
  return false;
}

void CCBPartsAllEventStoryTop::setPagerParam(int page, int pages) {
  if (!m_pager) return;
  // Set here and not at binding, so this object hears of page changes only once setPagerParam has
  // run.
  m_pager->setDelegate(this);
  m_pager->setMaxPage(pages);
  m_pager->setPage(page);
}

void CCBPartsAllEventStoryTop::setData(const std::vector<MEventStory>& list, int page) {
  if (!m_listNode) return;
  m_listNode->removeAllChildren();
  const size_t first = AllEventStoryRules::pageFirstIndex(page);
  // The index range must stay inside the list, because list[i] below is not checked; the rules
  // take the list size into account for this.
  const size_t count = AllEventStoryRules::pageLength(list.size(), page);
  Data::EventDataWork events;
  // Cells hang down from the node's existing height, which is not adjusted to them. At height 500
  // with cells of 100, the first sits at 400 and the second at 300 less kCellGap.
  float top = m_listNode->getContentSize().height;
  for (size_t i = first; i < first + count; ++i) {
    CCBPartsAllEventStoryTopCell* cell = CCBPartsAllEventStoryTopCell::createFromCCB();
    if (!cell) continue;
    // The tag carries the event id to pressedEventStory, which has only the cell to go by.
    cell->setTag(list[i].eventId);
    cell->setDelegate(this);
    cell->setBannerSprite(list[i].bannerImagePath);
    MEvent event;
    std::string period;
    // An event without master data still gets its cell and banner, but with an empty period.
    if (events.getMEvent(list[i].eventId, &event)) {
      period = ZelvothTime::getYearTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(event.startDatetime)) + "〜" +
               ZelvothTime::getYearTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(event.endDatetime));
    }
    cell->setLabel("開催期間", period.c_str());
    top -= cell->getContentSize().height;
    cell->setAnchorPoint(CCPoint(0, 0));
    cell->setPosition(CCPoint(0, top));
    top -= kCellGap;
    m_listNode->addChild(cell);
  }
}

void CCBPartsAllEventStoryTop::pressedEventStory(CCBPartsAllEventStoryTopCell* cell) {
  if (!cell) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::EventStorySelectGameData record;
  data->getEventStorySelectGameData(&record);
  // Only this field is replaced; the rest of the record, including the scroll position a story
  // cell saves, is written back as read.
  record.value = cell->getTag();
  data->setEventStorySelectGameData(&record);
  // The record is stored before the scene changes, so the new scene can already read the chosen
  // event.
  SceneManager::getInstance()->changeScene(kSceneIdEventStory, true);
}

void CCBPartsAllEventStoryTop::pagerPageChanged(CCNode* /*pager*/, int page) {
  if (m_delegate) m_delegate->pressedPager(page);
}
