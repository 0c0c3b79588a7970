// @file One event's stories in the archive (scene 17001).
#include "Classes/ccb/scene/alleventstory/CCBSceneAllEventStory.h"

#include <algorithm>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/NovelWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStory.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/local/OtherDataManager.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "data/master/gvg/MGvgOpeningNovel.h"
#include "data/master/produceevent/MProduceEvent.h"
#include "data/master/pvp/MPvpOpeningNovel.h"
#include "data/master/raid/MRaidNovel.h"
#include "data/master/wish/MWishOpeningNovel.h"
#include "data/work/DicegameDataWork.h"
#include "data/work/GvgDataWork.h"
#include "data/work/ProduceEventDataWork.h"
#include "data/work/PvPDataWork.h"
#include "data/work/RaidDataWork.h"
#include "data/work/WishDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the stories of the event chosen earlier and starts the novel that is pressed. While the
// layout loads, the header and scroll view are bound; onEnter then reads the event id, puts a
// container into the scroll view and requests the stories. The answer arrives in
// novelWorkCallbackEventStory, which fills the container and places the scroll position. Button
// presses resolve to a novel id, mostly through m_eventId and master data, and end in play, which
// changes the scene.
const char* const kSource = "Classes/ccb/scene/alleventstory/CCBSceneAllEventStory";
constexpr float kTallGrowth = 64;

// The first MRaidNovel of the event with that story type (1 opening, 3 ending); 0 when none.
int raidNovel(int eventId, int storyType) {
  for (const MRaidNovel& novel : Data::RaidDataWork().getMRaidNovelListWithEventId(eventId)) {
    if (novel.storyType == storyType) return novel.novelId;
  }
  return 0;
}

// The callers pass kind 1 for the opening and 3 for the ending. A missing row gives 0, which play
// ignores.
int dicegameNovel(int eventId, int kind) {
  MDicegameNovel novel;
  return Data::DicegameDataWork().getMDicegameNovel(static_cast<unsigned>(eventId), static_cast<unsigned>(kind), 1, &novel)
             ? novel.novelId
             : 0;
}

}  // namespace

CCBSceneAllEventStory::~CCBSceneAllEventStory() {
  // Cleared only while it still points here, so a delegate set by someone else survives.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_container) m_container->setDelegate(nullptr);
  // Withdraws the callback, so that an answer arriving late does not call into a destroyed scene.
  if (m_novelWork) m_novelWork->clearCallBack();
}

CCBSceneAllEventStory* CCBSceneAllEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneAllEventStory>(parent, reader);
}

bool CCBSceneAllEventStory::init() { return CCLayer::init(); }

void CCBSceneAllEventStory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The loaders go into the reader's own library, where it looks up the classes that a layout
  // names.
  Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsScrollTemplateView",
                                                         CCBPartsScrollTemplateViewBuilderLoader::loader());
}

bool CCBSceneAllEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only names meant for this scene are bound; false tells the reader that the name was not taken
  // here.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBSceneAllEventStory::onEnter() {
  CCLayer::onEnter();
  Data::EventStorySelectGameData record;
  Data::GameDataManager::sharedManager()->getEventStorySelectGameData(&record);
  // Read again on each entry, because the opening and ending buttons all look up their novel by
  // this id.
  m_eventId = record.value;
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle("イベントストーリー一覧");
    m_innerHeader->setDelegate(this);
  }
  if (m_scrollView) {
    if (ScreenConst::isTallScreen()) {
      if (m_innerHeader) m_innerHeader->setPositionY(m_innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
      const CCSize view = m_scrollView->getViewSize();
      // The view grows before the container is created below, since the container takes its first
      // size from the view.
      m_scrollView->setViewSize(CCSize(view.width, view.height + kTallGrowth));
      m_scrollView->setPositionY(m_scrollView->getPositionY() - ScreenConst::kTallScreenShift);
    }
    m_scrollView->setDirection(kCCScrollViewDirectionVertical);
    // The container is built once and kept when the scene is entered again; only the request is
    // repeated.
    if (!m_container) {
      m_container.reset(CCBPartsAllEventStory::create());
      m_container->setContentSize(m_scrollView->getViewSize());
      m_container->setDelegate(this);
      m_scrollView->setContainer(m_container.get());
      m_scrollView->setContentSize(m_container->getContentSize());
    }
  }
  // Cuts off the request of an earlier entry before its work object is replaced, so an old answer
  // cannot arrive.
  if (m_novelWork) m_novelWork->clearCallBack();
  m_novelWork = std::make_unique<Work::NovelWork>();
  // The callback is in place before the request goes out, so that the answer has somewhere to go.
  m_novelWork->setCallback(this, Work::novelwork_eventstory_selector(&CCBSceneAllEventStory::novelWorkCallbackEventStory));
  m_novelWork->ApiRequestEventStoryGet(m_eventId, false);
}

void CCBSceneAllEventStory::novelWorkCallbackEventStory(Work::APIEventStoryGetParam answer) {
  // The container exists only if the scroll view was bound; without it the answer is dropped.
  if (!m_container) return;
  m_container->setResponseData(answer);
  if (!m_scrollView) return;
  // The order matters: the container is filled first, then its size is passed on, because
  // minContainerOffset below depends on the content size.
  m_scrollView->setContentSize(m_container->getContentSize());
  const float remembered = m_container->getBeforePositionY();
  // With no remembered position the list opens at its top, which in a vertical scroll view is the
  // minimum offset.
  if (remembered <= CCBPartsAllEventStory::kUnsetPosition) {
    m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
    return;
  }
  // Never past the top of the list.
  const float y = std::max(remembered, m_scrollView->minContainerOffset().y);
  // With a view of 400 and a content of 1000 the offset runs from -600 (top) to 0 (bottom): a
  // remembered -700 becomes -600, and 50 becomes 0.
  m_scrollView->setContentOffset(CCPoint(0, std::min(y, 0.0f)), false);
}

// All novel starts end here. An id of 0 or less does nothing, so callers can pass on a failed
// lookup without testing it.
void CCBSceneAllEventStory::play(int novelId, bool markRead) {
  if (novelId <= 0) return;
  if (markRead) Data::OtherDataManager::sharedManager()->getONovelReadData()->insertAlreadyNovel(novelId);
  // Stored before the scene change, since changeScene itself is given the scene id but no novel
  // id.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), kSceneId, kSceneId);
  SceneManager::getInstance()->changeScene(kSceneIdNovel, true);
}

// Both this and readNovel mark the novel as read; the opening and ending buttons below pass false
// and leave the read data alone.
void CCBSceneAllEventStory::pressedNovel(int novelId) { play(novelId, true); }

void CCBSceneAllEventStory::readNovel(int novelId) { play(novelId, true); }

// Story type 1 is the opening and 3 the ending; an event without such a row gives 0 and the press
// has no effect.
void CCBSceneAllEventStory::pressedOpeningRaid() { play(raidNovel(m_eventId, 1), false); }

void CCBSceneAllEventStory::pressedEndingRaid() { play(raidNovel(m_eventId, 3), false); }

void CCBSceneAllEventStory::pressedOpeningProduce() {
  MProduceEvent event;
  // The row is used only when the lookup succeeds, so an event without one ignores the press.
  if (Data::ProduceEventDataWork().getMProduceEvent(m_eventId, &event)) play(event.openingNovelId, false);
}

void CCBSceneAllEventStory::pressedEndingProduce() {
  MProduceEvent event;
  if (Data::ProduceEventDataWork().getMProduceEvent(m_eventId, &event)) play(event.endingNovelId, false);
}

void CCBSceneAllEventStory::pressedOpeningGvG() {
  MGvgOpeningNovel row;
  // One row carries both the opening and the ending novel, so this and pressedEndingGvG differ
  // only in the field they read.
  if (Data::GvgDataWork().getMGvgOpeningNovel(m_eventId, &row)) play(row.openingNovelId, false);
}

void CCBSceneAllEventStory::pressedEndingGvG() {
  MGvgOpeningNovel row;
  if (Data::GvgDataWork().getMGvgOpeningNovel(m_eventId, &row)) play(row.endingNovelId, false);
}

// Kinds 1 and 3 match the raid's story types, but the lookup goes through dicegameNovel and its
// own table.
void CCBSceneAllEventStory::pressedOpeningDicegame() { play(dicegameNovel(m_eventId, 1), false); }

void CCBSceneAllEventStory::pressedEndingDicegame() { play(dicegameNovel(m_eventId, 3), false); }

void CCBSceneAllEventStory::pressedOpeningWish() {
  MWishOpeningNovel row;
  // Opening and ending again share one row per event, found by the event id alone.
  if (Data::WishDataWork().getMWishOpeningNovel(m_eventId, &row)) play(row.openingNovelId, false);
}

void CCBSceneAllEventStory::pressedEndingWish() {
  MWishOpeningNovel row;
  if (Data::WishDataWork().getMWishOpeningNovel(m_eventId, &row)) play(row.endingNovelId, false);
}

void CCBSceneAllEventStory::pressedOpeningPvp() {
  MPvpOpeningNovel row;
  // This lookup takes the row to fill first and the event id second, unlike the ones above.
  if (Data::PvPDataWork().getMPvpOpeningNovel(&row, m_eventId)) play(row.openingNovelId, false);
}

void CCBSceneAllEventStory::pressedEndingPvp() {
  MPvpOpeningNovel row;
  if (Data::PvPDataWork().getMPvpOpeningNovel(&row, m_eventId)) play(row.endingNovelId, false);
}

// Leads to the archive top by a fixed scene id, whichever scene came before.
void CCBSceneAllEventStory::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdTop, true);
}
