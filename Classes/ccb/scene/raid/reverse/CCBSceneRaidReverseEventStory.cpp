// @file The rescue raid's event story list (scene 14507).
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseEventStory.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStory.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidEventStory.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

// Hosts the raid's event story content in a scroll view and turns its presses into novels or a
// scene change. The loader registered in onLoadCCB lets the reader build the content, and onEnter
// then gives it this scene as delegate and the running event's id. Presses come back through the
// delegate and go to the playNovel shared with CCBSceneRaidEventStory, with this scene's id.
CCBSceneRaidReverseEventStory* CCBSceneRaidReverseEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseEventStory>(parent, reader);
}

CCBSceneRaidReverseEventStory::~CCBSceneRaidReverseEventStory() {
  // The content may be absent if the layout was not loaded. Clearing the delegate keeps a content
  // that outlives the scene from calling into it.
  if (CCBPartsRaidEventStory* content = getContent()) content->setDelegate(nullptr);
}

void CCBSceneRaidReverseEventStory::onLoadCCB(CCNode* parent, CCBReader* reader) {
  BaseSceneScrollView::onLoadCCB(parent, reader);
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsRaidEventStory",
                                                         CCBPartsRaidEventStoryBuilderLoader::loader());
}

CCBPartsRaidEventStory* CCBSceneRaidReverseEventStory::getContent() const {
  return CCBSceneRaidEventStory::contentOf(getScrollView());
}

// The story scene is not a place to go back to: it is remembered as the rescue top.
void CCBSceneRaidReverseEventStory::onEnter() {
  SceneManager* scenes = SceneManager::getInstance();
  if (scenes && scenes->getPreviousSceneId() == kSceneNovel) scenes->setPreviousSceneId(kSceneRescueTop);
  // Delegate and event id are set before the base's onEnter runs, so the content already knows its
  // event by then.
  if (CCBPartsRaidEventStory* content = getContent()) {
    content->setDelegate(this);
    content->setEventId(Work::RaidWork::getRaidEventId());
  }
  BaseSceneScrollView::onEnter();
}

void CCBSceneRaidReverseEventStory::pressedOpening() {
  CCBSceneRaidEventStory::playNovel(Work::RaidWork::getEventOpeningNovel(Work::RaidWork::getRaidEventId()), kSceneId);
}

void CCBSceneRaidReverseEventStory::pressedEnding() {
  CCBSceneRaidEventStory::playNovel(Work::RaidWork::getEventEndingNovel(Work::RaidWork::getRaidEventId()), kSceneId);
}

void CCBSceneRaidReverseEventStory::pressedNovel(int novelId) {
  CCBSceneRaidEventStory::playNovel(novelId, kSceneId, true);
}

void CCBSceneRaidReverseEventStory::backButtonClicked(CCObject* /*sender*/) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(kSceneRescueTop, false);
}
