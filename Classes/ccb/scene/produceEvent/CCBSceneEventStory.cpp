// @file The produce event's story list (scene 13002).
#include "Classes/ccb/scene/produceEvent/CCBSceneEventStory.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ProduceEventWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStory.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows an event's novels in a scrolling list and leads from there into the story scene and back.
// onEnter reads the event id, the tab flag and the scroll offset from the stored selection record,
// builds the list inside a scroll view and restores that offset. The three press callbacks end in
// jumpNovelButton, which writes the offset back to the record before it changes scene, so the next
// visit can open at the same place. The list and the header report to this scene as their
// delegate, and the destructor takes that link back.
const char* const kSource = "Classes/ccb/scene/produceEvent/CCBSceneEventStory";

}  // namespace

CCBSceneEventStory::~CCBSceneEventStory() {
  // The header may have been given another delegate meanwhile, so it is cleared only while it
  // still points here.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_container) m_container->setDelegate(nullptr);
}

CCBSceneEventStory* CCBSceneEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneEventStory>(parent, reader);
}

void CCBSceneEventStory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
}

bool CCBSceneEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_layoutScrollView, node, kSource);
  return false;
}

// Going back to the story scene would replay the novel just read. So 150 gives 13000, 0 gives
// 13000, and 13001 gives 13001.
int CCBSceneEventStory::backSceneOf(int previousSceneId) {
  // Without a scene before (a fresh start), the event top.
  return previousSceneId == kSceneIdNovel || previousSceneId <= 0 ? kSceneIdTop : previousSceneId;
}

// With a minimum of -600, a stored -900 starts at -600 and a stored -200 stays as it is.
float CCBSceneEventStory::startOffsetY(float storedY, float minimumY) { return storedY < minimumY ? minimumY : storedY; }

void CCBSceneEventStory::onEnter() {
  CCLayer::onEnter();
  if (m_container) return;  // built once; a scene is entered once
  CCSize viewSize(ScreenConst::kDesignWidth, 0);
  CCPoint viewTopLeft(0, 0);
  if (m_layoutScrollView) {
    // The layout's node is a placeholder: it is hidden, and just its size and position are used
    // for the real scroll view.
    m_layoutScrollView->setVisible(false);
    viewSize = m_layoutScrollView->getContentSize();
    viewTopLeft = CCPoint(m_layoutScrollView->getPositionX(), m_layoutScrollView->getPositionY() + viewSize.height);
  }
  viewTopLeft.y -= kViewDrop;
  Data::EventStorySelectGameData record;
  Data::GameDataManager::sharedManager()->getEventStorySelectGameData(&record);
  m_eventId = record.value;
  const bool tall = ScreenConst::isTallScreen();
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    if (tall) m_innerHeader->setPositionY(m_innerHeader->getPositionY() - ScreenConst::kTallScreenShift);
    m_innerHeader->setHeaderTitle(kTitle);
  }
  // The view hangs from its top: shorter by the cut and raised by as much.
  const float cut = tall ? kTallScreenCut : kShortScreenCut;
  // With a cut of 64, a height of 800 becomes 736 and the top rises by 64, so the lower edge rises
  // by 128.
  viewSize.height -= cut;
  viewTopLeft.y += cut;
  m_container.reset(CCBPartsEventStory::createFromCCB());
  if (!m_container) {
    CCLog("CCBSceneEventStory: the story list's layout could not be read");
    return;
  }
  m_scrollView.reset(CCBPartsScrollTemplateView::create(viewSize, m_container.get()));
  if (!m_scrollView) return;
  m_scrollView->setDirection(kCCScrollViewDirectionVertical);
  m_scrollView->setPosition(CCPoint(viewTopLeft.x, viewTopLeft.y - viewSize.height));
  addChild(m_scrollView.get());
  m_scrollView->updateRangePoint();
  m_container->setEventInfo(m_eventId, record.flag);
  m_container->setDelegate(this);
  // The size is read after setEventInfo has told the list its event, and the smallest offset is
  // asked for after the scroll view knows that size.
  m_scrollView->setContentSize(m_container->getContentSize());
  m_scrollView->setContentOffset(
      CCPoint(0, startOffsetY(record.position, m_scrollView->minContainerOffset().y)), false);
}

void CCBSceneEventStory::jumpNovelButton(int novelId, bool fromList) {
  if (novelId <= 0) return;
  // A touch that has moved the list is a scroll, not a press on the novel beneath it.
  if (m_scrollView && m_scrollView->isDragging() && m_scrollView->isTouchMoved()) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::EventStorySelectGameData record;
  data->getEventStorySelectGameData(&record);
  if (m_scrollView) record.position = m_scrollView->getContentOffset().y;
  data->setEventStorySelectGameData(&record);
  // The opening and ending novels pass false and are not marked as read here.
  if (fromList) Data::OtherDataManager::sharedManager()->getONovelReadData()->insertAlreadyNovel(novelId);
  data->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), kSceneId, kSceneId);
  SceneManager::getInstance()->changeScene(kSceneIdNovel, true);
}

void CCBSceneEventStory::pressedNovel(int novelId) { jumpNovelButton(novelId, true); }

void CCBSceneEventStory::pressedOpening() { jumpNovelButton(Work::ProduceEventWork::getEventOpeningNovel(m_eventId), false); }

void CCBSceneEventStory::pressedEnding() { jumpNovelButton(Work::ProduceEventWork::getEventEndingNovel(m_eventId), false); }

void CCBSceneEventStory::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(backSceneOf(SceneManager::getInstance()->getPreviousSceneId()), true);
}
