// @file The dice event's story list (scene 26002).
#include "Classes/ccb/scene/dice/CCBSceneDiceEventStory.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStory.h"
#include "Classes/ccb/parts/dice/story/DiceEventStoryRows.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/local/OtherDataManager.h"
#include "data/work/DicegameDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Passed to bindMember with every bound node, so all bindings of this scene carry the same source
// label.
const char* const kSource = "Classes/ccb/scene/dice/CCBSceneDiceEventStory";
}  // namespace

CCBSceneDiceEventStory::CCBSceneDiceEventStory() = default;

CCBSceneDiceEventStory::~CCBSceneDiceEventStory() {
  // The header is held by a retaining pointer and may outlive the scene. The delegate is cleared
  // only while it still points here, so one set by someone else is left alone.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_content) m_content->setDelegate(nullptr);
}

void CCBSceneDiceEventStory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader or a loader library nothing is registered.
  if (reader && reader->getCCNodeLoaderLibrary()) {
    Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
  }
}

bool CCBSceneDiceEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched only when this scene is the target; another target or an unknown name
  // returns false and binds nothing.
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbPartsFooter_")) return bindMember(m_footer, node, kSource);
  return false;
}

void CCBSceneDiceEventStory::onEnter() {
  CCLayer::onEnter();
  m_eventId = Work::DicegameWork::getDicegameEventId();
  const bool tall = ScreenConst::isTallScreen();
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(kTitle);
    if (tall) m_innerHeader->setPositionY(m_innerHeader->getPositionY() - ScreenConst::kTallScreenShift);
  }
  // A layout without a scroll view still gets its header title, but no story list.
  if (!m_scrollView) return;
  if (tall) {
    const CCSize view = m_scrollView->getViewSize();
    // On a tall screen the view gains 64 points of height, so 700 becomes 764. This comes before
    // the offsets below, which depend on the view's height.
    m_scrollView->setViewSize(CCSize(view.width, view.height + kTallGrowth));
    m_scrollView->setPositionY(m_scrollView->getPositionY() - ScreenConst::kTallScreenShift);
  }
  m_scrollView->setDirection(kCCScrollViewDirectionVertical);
  m_content.reset(CCBPartsDiceEventStory::create());
  if (!m_content) return;
  m_content->setDelegate(this);
  m_scrollView->setContainer(m_content.get());
  // The list goes in before the content's size is read for the scroll view.
  m_content->setIUserDicegameCharacterNovelList(
      Data::DicegameDataWork().getIUserDicegameCharacterNovelListFromEventId(static_cast<unsigned>(m_eventId)));
  m_scrollView->setContentSize(m_content->getContentSize());
  const DiceEventStoryRows::StartOffset start = DiceEventStoryRows::startOffset(
      m_content->getStoredY(), static_cast<int>(SceneManager::getInstance()->getPreviousSceneId()));
  if (start.useTop) {
    // With a view 764 high and content 1000 high, the smallest offset is 764 - 1000 = -236, which
    // shows the top of the list.
    m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
  } else {
    m_scrollView->setContentOffset(CCPoint(0, start.y), false);
  }
}

void CCBSceneDiceEventStory::pressedNovel(int novelId) {
  // Zero and negative ids are dropped before the cast to unsigned, which would turn -1 into a huge
  // id.
  if (novelId <= 0) return;
  // Both scene arguments are this scene's own id, and the data is set before the scene change.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), kSceneId, kSceneId);
  // The novel counts as read once it is pressed, not when its story ends.
  Data::OtherDataManager::sharedManager()->getONovelReadData()->insertAlreadyNovel(novelId);
  SceneManager::getInstance()->changeScene(DiceEventStoryRows::kStorySceneId, true);
}

void CCBSceneDiceEventStory::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdTop, true);
}
