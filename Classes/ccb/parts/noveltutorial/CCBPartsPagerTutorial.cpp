// @file The tutorial's swipe pager of explanation images.
#include "Classes/ccb/parts/noveltutorial/CCBPartsPagerTutorial.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsPagerTutorialDelegate.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a row of images one page at a time, turned by arrows or swipes, with a close button that
// appears once the last page is reached. onEnter sets up the first page, the arrows, the page
// circle and the touch priorities, so the image names must be set before the node enters. Arrow
// presses and swipes both go through showPage, which slides the content and lets pagingEnded tidy
// up afterwards. m_paging blocks a new turn while a slide runs. Closing slides the pager away
// first and then tells the delegate.
const char* const kSource = "Classes/ccb/parts/noveltutorial/CCBPartsPagerTutorial";

void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBPartsPagerTutorial* CCBPartsPagerTutorial::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPagerTutorial>(parent, reader);
}

CCBPartsPagerTutorial* CCBPartsPagerTutorial::createFromCCB() {
  // Gives null when the loaded root is not of this class.
  return dynamic_cast<CCBPartsPagerTutorial*>(Util::loadCustomParts(kLayout, CCBPartsPagerTutorialBuilderLoader::loader()));
}

void CCBPartsPagerTutorial::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The reader finds loaders by class name in this library, so each custom part nested in the
  // layout needs its own entry here.
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsArrow", CCBPartsArrowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPagerCircle", CCBPartsPagerCircleBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsPagerTutorial::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPagerTutorial::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "closeBtnClicked:")) return cccontrol_selector(&CCBPartsPagerTutorial::closeBtnClicked);
  // The spelling has to match the selector name in the layout; correcting it on one side only
  // would leave the control without a handler.
  if (isMemberName(name, "touchGuradClicked:")) return cccontrol_selector(&CCBPartsPagerTutorial::touchGuradClicked);
  return nullptr;
}

bool CCBPartsPagerTutorial::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsArrowLeft_")) return bindMember(m_arrowLeft, node, kSource);
  if (isMemberName(name, "ccbPartsArrowRight_")) return bindMember(m_arrowRight, node, kSource);
  if (isMemberName(name, "ccbNodeContent_")) return bindMember(m_content, node, kSource);
  if (isMemberName(name, "ccbPartsPagerCircle_")) return bindMember(m_pagerCircle, node, kSource);
  if (isMemberName(name, "ccbNodeButton_")) return bindMember(m_buttonNode, node, kSource);
  if (isMemberName(name, "ccbBtnClose_")) return bindMember(m_closeButton, node, kSource);
  if (isMemberName(name, "ccbBtnTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  if (isMemberName(name, "ccbNodePager_")) return bindMember(m_pagerNode, node, kSource);
  return false;
}

void CCBPartsPagerTutorial::setPagerPosition(const CCPoint& position) {
  if (m_pagerNode) m_pagerNode->setPosition(position);
}

void CCBPartsPagerTutorial::onEnter() {
  XTLayer::onEnter();
  // The flag pairs each raise of the shared popup priority with exactly one removal in onExit. An
  // unmatched call would shift the priorities of other popups.
  if (!m_raisedPopupCount) {
    Util::addPopupTouchPriority();
    m_raisedPopupCount = true;
  }
  if (m_arrowLeft) m_arrowLeft->setDelegate(this);
  if (m_arrowRight) m_arrowRight->setDelegate(this);
  // The first page has nothing before it, so the left arrow starts hidden.
  show(m_arrowLeft.get(), false);
  // imageAt reads the name list by index, so an empty list must stop here, before page 0 is
  // requested. Swipes are then not enabled either.
  if (m_imageNames.empty()) {
    engine::assertFailed(kNoImagesText);
    return;
  }
  if (m_pagerCircle) {
    m_pagerCircle->setMaxPage(getPageCount());
    // The first page is set without animation, since nothing has moved yet.
    m_pagerCircle->setCurrentPage(0, false, 0);
  }
  m_page = 0;
  show(m_arrowRight.get(), getPageCount() > 1);
  if (m_content) m_content->addChild(imageAt(kTagImage, 0, 0));
  // A single page is also the last one, so the button shows at once. With more pages pagingEnded
  // shows it later.
  show(m_buttonNode.get(), getPageCount() == 1);
  if (m_touchGuard) m_touchGuard->setTouchPriority(Util::getPopupToucnPriority());
  const int buttons = Util::getPopupButtonToucnPriority();
  if (m_arrowLeft && m_arrowLeft->getButton()) m_arrowLeft->getButton()->setTouchPriority(buttons);
  if (m_arrowRight && m_arrowRight->getButton()) m_arrowRight->getButton()->setTouchPriority(buttons);
  if (m_closeButton) m_closeButton->setTouchPriority(buttons);
  // On a running layer this leads to registerWithTouchDispatcher, which is where the swipe
  // priority is set.
  setTouchEnabled(true);
}

void CCBPartsPagerTutorial::onExit() {
  if (m_raisedPopupCount) {
    Util::removeFrontPopupTouchPriority();
    m_raisedPopupCount = false;
  }
  XTLayer::onExit();
}

void CCBPartsPagerTutorial::registerWithTouchDispatcher() {
  // The last argument, false, means that touches are not swallowed: one claimed for a swipe still
  // reaches handlers of later priority.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, Util::getPopupScrollViewToucnPriority(),
                                                                          false);
}

// The page must lie between 0 and the page count minus 1, as it is not checked here. The result is
// never null: a missing picture gives an empty sprite, so paging still works.
CCSprite* CCBPartsPagerTutorial::imageAt(int tag, int page, float x) {
  CCSprite* image = CCSprite::create(m_imageNames[page].c_str());
  if (!image) image = CCSprite::create();
  image->setTag(tag);
  image->setPositionX(x);
  return image;
}

// With three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left one.
void CCBPartsPagerTutorial::showArrows() {
  show(m_arrowLeft.get(), m_page > 0);
  show(m_arrowRight.get(), m_page < getPageCount() - 1);
}

// All limits are checked here, so callers may pass m_page - 1 or m_page + 1 unchecked. A request
// during a slide is dropped and not queued.
void CCBPartsPagerTutorial::showPage(int page) {
  if (m_paging || page < 0 || page >= getPageCount() || page == m_page || !m_content) return;
  m_paging = true;
  // Going forward, the new image waits one page width to the right and the content moves one width
  // to the left. Going back mirrors both signs.
  const float direction = page > m_page ? 1.0f : -1.0f;
  m_nextPage = page;
  // The page number changes when the slide starts, so the arrows already fit the target page while
  // the images are still moving.
  m_page = page;
  showArrows();
  // At most one image may carry this tag, because pagingEnded looks it up by tag and removes a
  // single one.
  if (CCNode* old = m_content->getChildByTag(kTagNextImage)) old->removeFromParent();
  m_content->addChild(imageAt(kTagNextImage, page, direction * kPageWidth));
  // The sequence calls pagingEnded only after the move is complete; the final nullptr ends its
  // argument list.
  m_content->runAction(CCSequence::create(
      CCEaseSineOut::create(CCMoveBy::create(kPageDuration, CCPoint(-direction * kPageWidth, 0))),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsPagerTutorial::pagingEnded)), nullptr));
  // Using the same duration keeps the circle in time with the slide.
  if (m_pagerCircle) m_pagerCircle->setCurrentPage(page, true, kPageDuration);
}

// Puts the content back to its resting place and swaps the two images for one at x 0. All of this
// happens within one call, so no jump is drawn, and the next slide starts from the same position.
void CCBPartsPagerTutorial::pagingEnded() {
  m_content->setPositionX(kContentX);
  if (CCNode* next = m_content->getChildByTag(kTagNextImage)) next->removeFromParent();
  if (CCNode* image = m_content->getChildByTag(kTagImage)) image->removeFromParent();
  m_content->addChild(imageAt(kTagImage, m_nextPage, 0));
  // The button is only ever switched on here, so it stays visible when the player pages back from
  // the last page.
  if (m_page == getPageCount() - 1) show(m_buttonNode.get(), true);
  // Cleared last, so a new turn can start only when the images are in place.
  m_paging = false;
}

void CCBPartsPagerTutorial::pressedArrowButton(int tag) {
  // Any tag other than kArrowLeft means the next page.
  showPage(tag == kArrowLeft ? m_page - 1 : m_page + 1);
}

void CCBPartsPagerTutorial::xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float /*speed*/) {
  // A swipe to the left brings the next page.
  if (direction == XTTouchDirectionLeft) showPage(m_page + 1);
  // A swipe to the right on the first page asks for page -1, which showPage refuses.
  if (direction == XTTouchDirectionRight) showPage(m_page - 1);
}

void CCBPartsPagerTutorial::closeBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Without a pager node in the layout the whole layer slides out instead.
  CCNode* mover = m_pagerNode ? m_pagerNode.get() : this;
  // CCMoveTo aims at a fixed point, so wherever the pager was placed it ends one page width to the
  // left, at y 0.
  mover->runAction(CCSequence::create(CCEaseSineOut::create(CCMoveTo::create(kCloseDuration, CCPoint(-kPageWidth, 0))),
                                      CCCallFunc::create(this, callfunc_selector(&CCBPartsPagerTutorial::closeEnded)),
                                      nullptr));
}

// Runs after the slide, so the owner hears of the close only once the pager has moved away.
// Nothing here removes the node; that is left to the delegate.
void CCBPartsPagerTutorial::closeEnded() {
  if (delegate) delegate->closeBtnClickCallback();
}
