// @file The guild battle's story list (scene 16007).
#include "Classes/ccb/scene/gvg/CCBSceneGvgEventStory.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgEventStory.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/gvg/MGvgOpeningNovel.h"
#include "data/work/GvgDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

namespace {

// Lets the player replay the opening or ending story of the current guild battle event. onEnter
// reads the event id, hands it to the story part inside the scroll view and becomes that part's
// delegate; the part's presses then reach play, which looks up the novel and changes scene.
constexpr float kTallShrink = 22.0f;

}  // namespace

CCBSceneGvgEventStory::~CCBSceneGvgEventStory() {
  // The part holds a pointer back to this scene, so it is cleared here in case the part outlives
  // it.
  if (m_storyPart) m_storyPart->setDelegate(nullptr);
}

CCBSceneGvgEventStory* CCBSceneGvgEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneGvgEventStory>(parent, reader);
}

void CCBSceneGvgEventStory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader(CCBPartsGvgEventStory::kLayout, CCBPartsGvgEventStoryBuilderLoader::loader());
}

void CCBSceneGvgEventStory::onEnter() {
  CCNode::onEnter();
  // Read before the early returns below, since play also looks up its row by this id.
  m_eventId = Work::GvgWork::getGvgEventId();
  enterScrollScreen(kTitle, kTallShrink);
  if (!m_scrollView) return;
  m_storyPart = dynamic_cast<CCBPartsGvgEventStory*>(m_scrollView->getContainer());
  // Without a story part there is nothing to press, so the remaining setup is left out.
  if (!m_storyPart) return;
  m_storyPart->setEventId(m_eventId);
  m_storyPart->setDelegate(this);
  m_scrollView->setBounceable(false);
  scrollToTop();
}

void CCBSceneGvgEventStory::play(GvgEventStoryRules::eStory story) {
  MGvgOpeningNovel row {};
  // Without a row for the event the press is only logged and the scene stays as it is.
  if (!Data::GvgDataWork().getMGvgOpeningNovel(m_eventId, &row)) {
    CCLog("%s", GvgEventStoryRules::missingRowText(story).c_str());
    return;
  }
  const int novelId = GvgEventStoryRules::novelIdOf(&row, story);
  // The novel is chosen before the scene change, so its data is in place when the novel scene
  // starts.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), kSceneId,
                                                                      kSceneId);
  SceneManager::getInstance()->changeScene(GvgEventStoryRules::kSceneIdNovel, false);
}

void CCBSceneGvgEventStory::pressedOpening() { play(GvgEventStoryRules::eOpening); }

void CCBSceneGvgEventStory::pressedEnding() { play(GvgEventStoryRules::eEnding); }

// The way back depends on the scene the player came from, unlike the record list with its fixed
// target.
int CCBSceneGvgEventStory::backScene() const {
  return GvgEventStoryRules::backScene(SceneManager::getInstance()->getPreviousSceneId());
}
