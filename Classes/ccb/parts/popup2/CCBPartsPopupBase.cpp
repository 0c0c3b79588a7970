// @file The light popup with a close button, a touch guard and a zooming body.
#include "Classes/ccb/parts/popup2/CCBPartsPopupBase.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/PopupShownState.h"
#include "Classes/ccb/parts/popup2/PopupBodyZoom.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the life of a light popup from layout binding to removal. Layout selectors go through
// closeSelector and touchGuardSelector to virtual methods, so a subclass changes behaviour by
// overriding those. A close stores the button type, plays the sound, zooms the body out and ends
// in endClosePopup, which reports to the delegate or removes the node. Entry and exit keep the
// shown-popup state in balance.
const char* const kSource = "Classes/ccb/parts/popup2/CCBPartsPopupBase";

}  // namespace

CCBPartsPopupBase::~CCBPartsPopupBase() = default;

CCBPartsPopupBase* CCBPartsPopupBase::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupBase>(parent, reader);
}

bool CCBPartsPopupBase::init() { return CCNode::init(); }

const char* CCBPartsPopupBase::source() const { return kSource; }

// The reader can build a custom class only if its loader is registered under the class name used
// in the layout; a subclass adds its own names after calling this.
void CCBPartsPopupBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsPopupBase::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPopupBase::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "closeBtnClicked:")) return cccontrol_selector(&CCBPartsPopupBase::closeSelector);
  if (isMemberName(name, "pressedTouchGuard:")) return cccontrol_selector(&CCBPartsPopupBase::touchGuardSelector);
  return nullptr;
}

bool CCBPartsPopupBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // source() is virtual, so members bound here for a subclass are reported under that subclass's
  // name.
  if (isMemberName(name, "ccbBtnClose_")) return bindMember(m_closeButton, node, source());
  if (isMemberName(name, "ccbLabelPopupTitle_")) return bindMember(m_titleLabel, node, source());
  if (isMemberName(name, "ccbSpriteBody_")) return bindMember(m_body, node, source());
  if (isMemberName(name, "ccbNodeContainer_")) return bindMember(m_nodeContainer, node, source());
  if (isMemberName(name, "ccbBtnTouchGuard_")) return bindMember(m_touchGuard, node, source());
  return false;
}

void CCBPartsPopupBase::onEnter() {
  CCNode::onEnter();
  // Paired with popupGone in onExit. An override of either method must call the base, or the shown
  // state goes out of step.
  PopupShownState::popupShown();
  const int priority = Util::getPopupToucnPriority();
  if (m_touchGuard) m_touchGuard->setTouchPriority(priority);
  if (m_closeButton) m_closeButton->setTouchPriority(priority);
}

void CCBPartsPopupBase::onExit() {
  CCNode::onExit();
  PopupShownState::popupGone();
}

void CCBPartsPopupBase::closeSelector(CCObject* sender, CCControlEvent /*event*/) { closeBtnClicked(sender); }

void CCBPartsPopupBase::touchGuardSelector(CCObject* sender, CCControlEvent /*event*/) { pressedTouchGuard(sender); }

void CCBPartsPopupBase::pressedTouchGuard(CCObject* /*sender*/) {}

void CCBPartsPopupBase::closeBtnClicked(CCObject* /*sender*/) {
  // Stored before the zoom starts, because endClosePopup reads it only when the animation has
  // ended.
  m_buttonType = PopupBaseTypes::kButtonClose;
  closeAnimation();
}

// A null text clears the title.
void CCBPartsPopupBase::setTitleText(const char* text) {
  if (m_titleLabel) m_titleLabel->setString(text ? text : "");
}

void CCBPartsPopupBase::showAnimation() {
  // Without a body there is neither sound nor zoom, and endShowPopup is not called; closeAnimation
  // differs, as it plays its sound and finishes in either case.
  if (!m_body) return;
  SoundManager::sharedSoundManager()->playSe("se_1002.mp3", false);
  PopupBodyZoom::show(m_body.get(), CCCallFunc::create(this, callfunc_selector(&CCBPartsPopupBase::endShowPopup)));
}

void CCBPartsPopupBase::closeAnimation() {
  SoundManager::sharedSoundManager()->playSe("se_1003.mp3", false);
  CCCallFunc* end = CCCallFunc::create(this, callfunc_selector(&CCBPartsPopupBase::endClosePopup));
  if (!m_body) {
    // The callback runs as an action on the popup, so the delegate is told or the node removed
    // even when the layout has no body.
    runAction(end);
    return;
  }
  PopupBodyZoom::close(m_body.get(), end);
}

void CCBPartsPopupBase::endClosePopup() {
  setVisible(false);
  if (m_delegate) {
    // The delegate may remove the popup inside this call, so nothing after it touches a member.
    m_delegate->endClosePopupAnimation(this, m_buttonType);
    return;
  }
  // Removal can drop the last reference to this object, so it has to stay the last statement.
  removeFromParentAndCleanup(true);
}
