// @file The guild battle's story list (scene 16007).
#include "Classes/ccb/scene/gvg/CCBSceneGvgEventStory.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgEventStory.h"
#include "Classes/ccb/scene/gvg/GvgScreenLayout.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/gvg/MGvgOpeningNovel.h"
#include "data/work/GvgDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/scene/gvg/CCBSceneGvgEventStory";
constexpr float kTallShrink = 22.0f;

}  // namespace

CCBSceneGvgEventStory::~CCBSceneGvgEventStory() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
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

bool CCBSceneGvgEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBSceneGvgEventStory::onEnter() {
  CCNode::onEnter();
  m_eventId = Work::GvgWork::getGvgEventId();
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(kTitle);
  }
  if (!m_scrollView) return;
  if (!m_laidOut) {
    m_laidOut = true;
    GvgScreenLayout::fitScrollScreen(m_innerHeader.get(), m_scrollView.get(), kTallShrink);
  }
  m_storyPart = dynamic_cast<CCBPartsGvgEventStory*>(m_scrollView->getContainer());
  if (!m_storyPart) return;
  m_storyPart->setEventId(m_eventId);
  m_storyPart->setDelegate(this);
  m_scrollView->setBounceable(false);
  m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
}

void CCBSceneGvgEventStory::play(GvgEventStoryRules::eStory story) {
  MGvgOpeningNovel row {};
  if (!Data::GvgDataWork().getMGvgOpeningNovel(m_eventId, &row)) {
    CCLog("%s", GvgEventStoryRules::missingRowText(story).c_str());
    return;
  }
  const int novelId = GvgEventStoryRules::novelIdOf(&row, story);
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), kSceneId,
                                                                      kSceneId);
  SceneManager::getInstance()->changeScene(GvgEventStoryRules::kSceneIdNovel, false);
}

void CCBSceneGvgEventStory::pressedOpening() { play(GvgEventStoryRules::eOpening); }

void CCBSceneGvgEventStory::pressedEnding() { play(GvgEventStoryRules::eEnding); }

void CCBSceneGvgEventStory::backButtonClicked(CCObject* /*sender*/) {
  SceneManager* scenes = SceneManager::getInstance();
  scenes->changeScene(GvgEventStoryRules::backScene(scenes->getPreviousSceneId()), false);
}
