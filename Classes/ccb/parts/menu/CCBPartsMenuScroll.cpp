// @file The footer's menu popup.
#include "Classes/ccb/parts/menu/CCBPartsMenuScroll.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerEtc.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerFriend.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerStory.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerStudent.h"
#include "Classes/ccb/parts/popup/PopupShownState.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one of four menus inside a scroll view as a popup. createFromCCB reads the frame layout,
// which binds the scroll view and touch guard, and then puts the container for the requested type
// into the scroll view. Touch priorities are handed down from the popup to its three parts.
// Entering and leaving the screen keep the shown-popup count in step and hide or restore the
// platform web views.
const char* const kSource = "Classes/ccb/parts/menu/CCBPartsMenuScroll";

// Null comes back for an unlisted type and also when the chosen container's layout cannot be read,
// so callers need a single test.
CCBPartsMenuContainer* createContainer(int type) {
  switch (type) {
    case CCBPartsMenuScroll::kFriend: return CCBPartsMenuContainerFriend::createFromCCB();
    case CCBPartsMenuScroll::kStudent: return CCBPartsMenuContainerStudent::createFromCCB();
    case CCBPartsMenuScroll::kStory: return CCBPartsMenuContainerStory::createFromCCB();
    case CCBPartsMenuScroll::kEtc: return CCBPartsMenuContainerEtc::createFromCCB();
    default: return nullptr;
  }
}

}  // namespace

// Paired with the destructor: a popup that was created but never added to the scene still holds
// its priority entry until it is destroyed.
CCBPartsMenuScroll::CCBPartsMenuScroll() { Util::addPopupTouchPriority(); }

CCBPartsMenuScroll::~CCBPartsMenuScroll() { Util::removeFrontPopupTouchPriority(); }

CCBPartsMenuScroll* CCBPartsMenuScroll::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMenuScroll>(parent, reader);
}

CCBPartsMenuScroll* CCBPartsMenuScroll::createFromCCB(int type) {
  auto* menu = dynamic_cast<CCBPartsMenuScroll*>(Util::loadCustomParts(kLayout, CCBPartsMenuScrollBuilderLoader::loader()));
  if (!menu) {
    CCLog("%s: cannot read the layout %s", kSource, kLayout);
    return nullptr;
  }
  // Has to follow the load, because the scroll view that receives the container is bound while the
  // layout is read.
  menu->setContainer(type);
  CCLog("CCBPartsMenuScroll: menu %d opens", type);
  return menu;
}

bool CCBPartsMenuScroll::init() { return CCNode::init(); }

void CCBPartsMenuScroll::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The scroll view is a custom class, so the reader needs its loader in the library before it can
  // build that node.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsScrollTemplateView",
                                                         CCBPartsScrollTemplateViewBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsMenuScroll::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMenuScroll::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsMenuScroll::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(ccbScrollView_, node, kSource);
  if (isMemberName(name, "ccbTouchGuard_")) return bindMember(ccbTouchGuard_, node, kSource);
  return false;
}

// Asks the scroll view each time instead of keeping a second pointer, so the answer follows any
// replacement. Null without a scroll view or when its container is not a menu.
CCBPartsMenuContainer* CCBPartsMenuScroll::getContainer() const {
  return ccbScrollView_ ? dynamic_cast<CCBPartsMenuContainer*>(ccbScrollView_->getContainer()) : nullptr;
}

void CCBPartsMenuScroll::setContainer(int type) {
  m_containerType = type;
  CCBPartsMenuContainer* container = createContainer(type);
  if (!container || !ccbScrollView_) return;
  // Uses the priority known so far; a later setTouchPriority reaches this container through
  // getContainer, so either order of the two calls gives the same result.
  container->setTouchPriority(m_touchPriority + 1);
  ccbScrollView_->setContainer(container);
  ccbScrollView_->updateInset();
}

// In cocos2d a lower number is offered a touch earlier. With -200 the scroll view gets -200, the
// container -199 and the guard -198, so the guard comes last and sees what the other two let
// through.
void CCBPartsMenuScroll::setTouchPriority(int priority) {
  m_touchPriority = priority;
  if (ccbScrollView_) ccbScrollView_->setTouchPriority(priority);
  if (ccbTouchGuard_) ccbTouchGuard_->setTouchPriority(priority + 2);
  if (CCBPartsMenuContainer* container = getContainer()) container->setTouchPriority(priority + 1);
}

void CCBPartsMenuScroll::setCampainImage(const std::string& name) {
  if (m_containerType != kStudent) return;
  if (auto* student = dynamic_cast<CCBPartsMenuContainerStudent*>(getContainer())) student->setCampainImage(name);
}

void CCBPartsMenuScroll::onEnter() {
  CCNode::onEnter();
  // Counted ahead of the early return below, so the decrement in onExit has its match even without
  // a scroll view.
  Util::addCurrentShowPopupCount();
  PopupShownState::showPlatformWebViews(false);
  if (!ccbScrollView_) return;
  // A window 568 high gives a view of 320 by 480, moved down by 32.
  if (ScreenConst::isTallScreen()) {
    ccbScrollView_->setPositionY(ccbScrollView_->getPositionY() - kTallScreenShift);
    const float designHeight = CCDirector::sharedDirector()->getWinSize().height;
    ccbScrollView_->setViewSize(CCSize(kViewWidth, designHeight - kViewHeightMargin));
  }
  // The minimum offset depends on the view size, so it is read after the resize above.
  ccbScrollView_->setContentOffset(ccbScrollView_->minContainerOffset(), false);
  ccbScrollView_->setBounceable(false);
}

void CCBPartsMenuScroll::onExit() {
  CCNode::onExit();
  // Lowered before the test, so a count above 0 means that other popups are still shown. At 0, or
  // when the popup priority is -129, the code goes on to bring the web views back.
  Util::minusCurrentShowPopupCount();
  // Another popup still shown keeps the web views hidden.
  if (Util::getCurrentShowPopupCount() > 0 && Util::getPopupToucnPriority() != kNoPopupPriority) return;
  if (PopupShownState::showPlatformWebViews(true)) return;
  // The gacha top's page lives in a scene web view: one that could not come back is rebuilt by
  // entering the scene again.
  SceneManager* manager = SceneManager::getInstance();
  // Reached when the web views were not brought back; scenes other than the gacha top are left as
  // they are.
  if (manager && manager->getCurrentSceneId() == SceneConst::kSceneIdGachaTop) {
    manager->changeScene(SceneConst::kSceneIdGachaTop, false);
  }
}
