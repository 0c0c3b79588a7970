// @file The content view of a feature screen whose body scrolls: an inner header above a scroll view.
#include "Classes/ccb/common/BaseSceneScrollView.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/core/ScreenConst.h"
#include "engine/layout/CCBReader.h"
#include "engine/ui/CCScrollView.h"

namespace ContentView = Zorvik::CCB::ContentView;
using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Hosts a scrolling body under an inner header and sets its starting position each time the view
// is entered. The layout reader first gets the part loaders, then hands over the header and the
// scroll view by member name. onEnter works on those bindings in a fixed order: stretch for a tall
// screen, take the header's delegate role, then scroll, since the scroll offset depends on the
// final view size.
const char* const kSource = "jni/../../Classes/ccb/common/BaseSceneScrollView";
}  // namespace

BaseSceneScrollView* BaseSceneScrollView::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<BaseSceneScrollView>(parent, reader);
}

BaseSceneScrollView::~BaseSceneScrollView() {
  // Lets go of the header only while this view is still its delegate, so that a header held
  // elsewhere is not left pointing at a destroyed object.
  if (ccbPartsInnerHeader_ && ccbPartsInnerHeader_->getDelegate() == this) ccbPartsInnerHeader_->setDelegate(nullptr);
}

bool BaseSceneScrollView::init() { return CCNode::init(); }

void BaseSceneScrollView::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
}

bool BaseSceneScrollView::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(ccbPartsInnerHeader_, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(ccbScrollView_, node, kSource);
  return false;
}

void BaseSceneScrollView::onEnter() {
  CCNode::onEnter();
  if (ScreenConst::isTallScreen()) {
    ContentView::raiseForTallScreen(ccbPartsInnerHeader_.get());
    if (ccbScrollView_) {
      const CCSize size = ccbScrollView_->getViewSize();
      // The visible window is resized here, not the scrolled content. It gains one shift at the
      // top, to follow the raised header, and one at the bottom, which the lower position below
      // makes room for.
      ccbScrollView_->setViewSize(CCSize(size.width, size.height + 2 * ScreenConst::kTallScreenShift));
      ccbScrollView_->setPositionY(ccbScrollView_->getPositionY() - ScreenConst::kTallScreenShift);
    }
  }
  if (ccbPartsInnerHeader_) ccbPartsInnerHeader_->setDelegate(this);
  // The smallest offset puts the top of the content at the top of the window: a window 900 high
  // over content 1500 high gives 900 - 1500 = -600. Taken before the stretch, the value would
  // belong to the old height. The jump is not animated.
  if (ccbScrollView_) ccbScrollView_->setContentOffset(ccbScrollView_->minContainerOffset(), false);
}

void BaseSceneScrollView::backButtonClicked(CCObject* /*sender*/) {
  SceneManager* manager = SceneManager::getInstance();
  if (!manager) return;
  const int previous = manager->getPreviousSceneId();
  // Unlike changeToPreviousScene, this has no fallback to home: with a previous id of 0 the press
  // leaves the player on this screen.
  if (ContentView::hasPreviousScene(previous)) manager->changeScene(previous, false);
}
