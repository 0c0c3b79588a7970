// @file The one-to-one message screen and part.
#include "Classes/ccb/parts/greeting/CCBSceneMessage.h"

#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/greeting/CCBSceneMessageDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a message layer either as a scene of its own or as a modal part over another screen. In
// modal mode it takes a popup touch level on entering and gives it back on exit, with one flag
// keeping the two in balance. Closing slides the part out, removes it from its parent and then
// informs the delegate; the back button changes the scene instead.
const char* const kSource = "Classes/ccb/parts/greeting/CCBSceneMessage";

}  // namespace

// Gives back a popup level still held; after a normal onExit the flag is already clear and this
// does nothing.
CCBSceneMessage::~CCBSceneMessage() { lowerTouchPriority(); }

bool CCBSceneMessage::init() {
  if (!CCBSceneLayoutOnly::init()) return false;
  // Read once, so the message target has to be set before the part is created.
  m_partnerUserId = Data::GameDataManager::sharedManager()->getMessageTargetUserId();
  setTouchMode(kCCTouchesOneByOne);
  return true;
}

bool CCBSceneMessage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbHeaderNode_")) return bindMember(m_headerNode, node, kSource);
  if (isMemberName(name, "ccbBackButton_")) return bindMember(m_backButton, node, kSource);
  if (isMemberName(name, "ccbCloseButton_")) return bindMember(m_closeButton, node, kSource);
  if (isMemberName(name, "ccbMessageListNode_")) return bindMember(m_messageListNode, node, kSource);
  // Names not matched above belong to the common scene layout, so the base class gets its turn.
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

SEL_MenuHandler CCBSceneMessage::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBSceneMessage::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedClose:")) return cccontrol_selector(&CCBSceneMessage::pressedClose);
  if (isMemberName(name, "pressedBack:")) return cccontrol_selector(&CCBSceneMessage::pressedBack);
  return nullptr;
}

void CCBSceneMessage::setModalMode(bool modal) {
  if (modal == m_modal) return;
  m_modal = modal;
  // Outside a running scene the flag alone is stored, and onEnter raises the priority later.
  if (!isRunning()) return;
  if (modal) {
    raiseTouchPriority();
  } else {
    lowerTouchPriority();
  }
}

void CCBSceneMessage::onEnter() {
  // Done before the base call, so touch priority and enabling are already set when the layer
  // enters.
  if (m_modal) raiseTouchPriority();
  CCBSceneLayoutOnly::onEnter();
}

void CCBSceneMessage::onExit() {
  CCBSceneLayoutOnly::onExit();
  lowerTouchPriority();
}

// Returning true claims the touch, so in one-by-one mode it swallows what lies beneath; when not
// modal the touch passes on.
bool CCBSceneMessage::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) { return m_modal; }

void CCBSceneMessage::raiseTouchPriority() {
  // The popup level is shared through Util, so a second raise without a lower would leave one
  // level too many.
  if (m_priorityRaised) return;
  m_priorityRaised = true;
  Util::addPopupTouchPriority();
  setTouchPriority(Util::getPopupToucnPriority());
  setTouchEnabled(true);
  // The part's own buttons stand in front of the layer that claims the touches.
  if (m_closeButton) m_closeButton->setTouchPriority(Util::getPopupButtonToucnPriority());
  if (m_backButton) m_backButton->setTouchPriority(Util::getPopupButtonToucnPriority());
}

void CCBSceneMessage::lowerTouchPriority() {
  if (!m_priorityRaised) return;
  m_priorityRaised = false;
  setTouchEnabled(false);
  Util::removeFrontPopupTouchPriority();
}

void CCBSceneMessage::setDispMinivoth() {
  if (m_headerNode) m_headerNode->setVisible(false);
  if (m_backButton) m_backButton->setVisible(false);
}

void CCBSceneMessage::pressedClose(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The flag is not reset, so repeated presses during the slide start no second action and the
  // delegate hears once.
  if (m_hiding) return;
  m_hiding = true;
  // x stays as it is and y becomes minus the part's height: a part 960 high ends at y = -960.
  const CCPoint below(getPositionX(), -getContentSize().height);
  runAction(CCSequence::create(CCMoveTo::create(kHideSeconds, below),
                               CCCallFunc::create(this, callfunc_selector(&CCBSceneMessage::onHidden)), nullptr));
}

void CCBSceneMessage::onHidden() {
  // The parent may hold the last reference, and this runs inside the part's own action: the
  // part stays alive until the frame's autorelease pool drains.
  retain();
  autorelease();
  CCBSceneMessageDelegate* delegate = m_delegate;
  removeFromParent();
  // Comes last, when the part has already left its parent, so the delegate may act on the screen
  // without it.
  if (delegate) delegate->didHideSceneMessage();
}

void CCBSceneMessage::pressedBack(CCObject* /*sender*/, CCControlEvent /*event*/) {
  Zorvik::CCB::ContentView::changeToPreviousScene();
}
