// @file The wish event's story list (scene 15004).
#include "Classes/ccb/scene/wish/CCBSceneWishEventStory.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/wish/CCBPartsWishEventStory.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/master/wish/MWishOpeningNovel.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the opening and ending stories of the current wish event and starts the chosen one. The
// layout binds a header and a scroll view; onEnter then fits them to the screen and takes the
// scroll view's container as the page. The page's two buttons meet in play, which looks up the
// novel id by event id, stores it for the story scene and changes scene. The event id read in
// onEnter must be set before either button is handled.
const char* const kSource = "Classes/ccb/scene/wish/CCBSceneWishEventStory";
constexpr float kTallShrink = 22.0f;
constexpr float kShortShrink = 64.0f;

}  // namespace

CCBSceneWishEventStory::~CCBSceneWishEventStory() {
  // The header's delegate is cleared only if it is still this scene, so a listener set later by
  // someone else is kept. m_page is a bare pointer, still valid here because m_scrollView is
  // released after this body ends.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_page) m_page->setDelegate(nullptr);
}

CCBSceneWishEventStory* CCBSceneWishEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneWishEventStory>(parent, reader);
}

void CCBSceneWishEventStory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsWishEventStory", CCBPartsWishEventStoryBuilderLoader::loader());
}

bool CCBSceneWishEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBSceneWishEventStory::onEnter() {
  CCLayer::onEnter();
  m_eventId = Work::WishWork::getWishEventId();
  if (m_innerHeader) {
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHeaderTitle(kTitle);
  }
  if (!m_scrollView) return;
  // The positions below are changed relative to their present values, so a second pass would
  // shrink and move the view again. The flag limits this to the first entry, while title, page and
  // offset are set on each one.
  if (!m_laidOut) {
    m_laidOut = true;
    const bool tall = ScreenConst::isTallScreen();
    if (tall && m_innerHeader) m_innerHeader->setPositionY(m_innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
    const float shrink = tall ? kTallShrink : kShortShrink;
    // Raising the view by what it loses in height keeps its top edge in place. On a short screen,
    // a view at 0 with height 300 becomes one at 64 with height 236, so the top stays at 300. On a
    // tall screen the top rises by kTallScreenShift, together with the header.
    const float up = tall ? ScreenConst::kTallScreenShift + kTallShrink : kShortShrink;
    const CCSize view = m_scrollView->getViewSize();
    m_scrollView->setViewSize(CCSize(view.width, view.height - shrink));
    m_scrollView->setPositionY(m_scrollView->getPositionY() + up);
  }
  m_page = dynamic_cast<CCBPartsWishEventStory*>(m_scrollView->getContainer());
  if (!m_page) return;
  m_page->setEventId(m_eventId);
  m_page->setDelegate(this);
  // The minimum offset shows the top of the page. It depends on the view height, so it is taken
  // after the resize above.
  m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
}

void CCBSceneWishEventStory::play(bool opening) {
  MWishOpeningNovel row;
  // An event without a row leaves the player on this list, with just a log line.
  if (!Data::WishDataWork().getMWishOpeningNovel(m_eventId, &row)) {
    CCLog(opening ? "Assert failed: openingNovelId不正" : "Assert failed: endingNovelId不正");
    return;
  }
  const int novelId = opening ? row.openingNovelId : row.endingNovelId;
  // The novel id must be stored before the scene change, because the story scene is given no id by
  // changeScene.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), kSceneId,
                                                                      kSceneId);
  SceneManager::getInstance()->changeScene(kSceneIdNovel, false);
}

void CCBSceneWishEventStory::pressedOpening() { play(true); }

void CCBSceneWishEventStory::pressedEnding() { play(false); }

void CCBSceneWishEventStory::backButtonClicked(CCObject* /*sender*/) {
  SceneManager* scenes = SceneManager::getInstance();
  // Going back to the previous scene would replay the story when that scene is 150, so this case
  // goes to 15000 instead.
  if (scenes->getPreviousSceneId() == kSceneIdNovel) {
    scenes->changeScene(kSceneIdWishTop, false);
    return;
  }
  scenes->changeScene(scenes->getPreviousSceneId(), false);
}
