// @file The raid event story list (scene 14007).
#include "Classes/ccb/scene/raid/CCBSceneRaidEventStory.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStory.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/local/ONovelReadData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lists the stories of the current raid event and sends the chosen one to the story scene. onEnter
// prepares the header, the scroll view and the content part, which reports presses back through
// the delegate methods. The three press methods end in playNovel, which stores the story and the
// scene to return to in the shared game data before it changes scene.
const char* const kSource = "Classes/ccb/scene/raid/CCBSceneRaidEventStory";
// Taken off the view height on screens that are not tall: a view 400 high becomes 336.
constexpr float kShortShrink = 64.0f;

}  // namespace

CCBSceneRaidEventStory::~CCBSceneRaidEventStory() {
  // The header is cleared only while it still points at this scene, so a delegate set later by
  // another owner survives. The RetainPtr members are released after this body, so getContent
  // still works here.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (CCBPartsRaidEventStory* content = getContent()) content->setDelegate(nullptr);
}

CCBSceneRaidEventStory* CCBSceneRaidEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidEventStory>(parent, reader);
}

void CCBSceneRaidEventStory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsRaidEventStory", CCBPartsRaidEventStoryBuilderLoader::loader());
}

bool CCBSceneRaidEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

CCBPartsRaidEventStory* CCBSceneRaidEventStory::contentOf(CCScrollView* view) {
  // The cast gives null for a missing container as well as for one of another class, so callers
  // need only one test.
  return view ? dynamic_cast<CCBPartsRaidEventStory*>(view->getContainer()) : nullptr;
}

CCBPartsRaidEventStory* CCBSceneRaidEventStory::getContent() const { return contentOf(m_scrollView.get()); }

// The content learns its event before it enters, so that its cells are built for that event.
void CCBSceneRaidEventStory::onEnter() {
  // Read again on every entry, so the press methods and the content follow the event that is
  // current at that time.
  m_eventId = Work::RaidWork::getRaidEventId();
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(kTitle);
  }
  // The changes below are relative to the present layout. m_laidOut keeps a second entry from
  // shifting or shrinking the parts once more.
  if (m_scrollView && !m_laidOut) {
    m_laidOut = true;
    if (ScreenConst::isTallScreen()) {
      if (m_innerHeader) m_innerHeader->setPositionY(m_innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
      m_scrollView->setPositionY(m_scrollView->getPositionY() + ScreenConst::kTallScreenShift);
    } else {
      const CCSize view = m_scrollView->getViewSize();
      m_scrollView->setViewSize(CCSize(view.width, view.height - kShortShrink));
    }
  }
  if (CCBPartsRaidEventStory* content = getContent()) {
    content->setDelegate(this);
    content->setEventId(m_eventId);
  }
  CCLayer::onEnter();
  // Comes after CCLayer::onEnter because the cells built on entry decide the content height. The
  // minimum offset shows the top of the list: a view of 336 over 900 of content gives -564.
  if (m_scrollView) m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
}

void CCBSceneRaidEventStory::playNovel(int novelId, int sceneId, bool markRead) {
  // Zero and negative ids count as no story. The test also guards the cast to unsigned below,
  // which would turn -1 into a huge id.
  if (novelId <= 0) {
    CCLog("%s: the raid event has no such story", kSource);
    return;
  }
  if (markRead) Data::OtherDataManager::sharedManager()->getONovelReadData()->insertAlreadyNovel(novelId);
  // The hand-over must be complete before changeScene, as the scene change itself carries no story
  // id.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), sceneId,
                                                                      sceneId);
  SceneManager::getInstance()->changeScene(kSceneNovel, false);
}

// Played without a read mark, since markRead defaults to false; the same holds for the ending.
void CCBSceneRaidEventStory::pressedOpening() { playNovel(Work::RaidWork::getEventOpeningNovel(m_eventId), kSceneId); }

void CCBSceneRaidEventStory::pressedEnding() { playNovel(Work::RaidWork::getEventEndingNovel(m_eventId), kSceneId); }

void CCBSceneRaidEventStory::pressedNovel(int novelId) {
  playNovel(novelId, kSceneId, true);
}

void CCBSceneRaidEventStory::backButtonClicked(CCObject* /*sender*/) {
  SceneManager* scenes = SceneManager::getInstance();
  const int previous = scenes->getPreviousSceneId();
  // After a story the previous scene is 150, so back leads to 14000. Coming from 14003, it leads
  // to 14003 again.
  scenes->changeScene(previous == kSceneNovel ? kSceneRaidTop : previous, false);
}
