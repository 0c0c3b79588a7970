// @file The light popup that hosts the account-transfer navigation.
#include "Classes/ccb/parts/popup2/CCBPartsPopup.h"

#include "Classes/ccb/parts/popup2/PopupBodyZoom.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills its members by name while a layout is read, then shows or hides itself by zooming the body
// sprite. The resolver hands closeBtnClicked to the close button, and a release inside it leads
// through closeAnimation to endClosePopup, which hides the node. setNavigationController fills the
// container, so it has an effect only after the layout has assigned that node. The members bound
// from the layout may be null, and the methods here test them before use.
const char* const kSource = "Classes/ccb/parts/popup2/CCBPartsPopup";
const ccColor3B kPressedGrey { 166, 166, 166 };
const ccColor3B kWhite { 255, 255, 255 };

}  // namespace

CCBPartsPopup::~CCBPartsPopup() = default;

CCBPartsPopup* CCBPartsPopup::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopup>(parent, reader);
}

bool CCBPartsPopup::init() { return CCNode::init(); }

SEL_MenuHandler CCBPartsPopup::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// A null result tells the caller that this object has no such handler; selectors aimed at another
// target are refused first.
SEL_CCControlHandler CCBPartsPopup::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "closeBtnClicked:")) return cccontrol_selector(&CCBPartsPopup::closeBtnClicked);
  if (isMemberName(name, "pressedTouchGuard:")) return cccontrol_selector(&CCBPartsPopup::pressedTouchGuard);
  return nullptr;
}

bool CCBPartsPopup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelPopupTitle_")) return bindMember(m_titleLabel, node, kSource);
  if (isMemberName(name, "ccbSpriteBody_")) return bindMember(m_body, node, kSource);
  if (isMemberName(name, "ccbNodeContainer_")) return bindMember(m_nodeContainer, node, kSource);
  if (isMemberName(name, "ccbBtnTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  if (isMemberName(name, "ccbBtnClose_")) return bindMember(m_closeButton, node, kSource);
  return false;
}

void CCBPartsPopup::onEnter() {
  CCNode::onEnter();
  const int priority = Util::getPopupToucnPriority();
  if (m_touchGuard) m_touchGuard->setTouchPriority(priority);
  if (m_closeButton) m_closeButton->setTouchPriority(priority);
}

// The tag lookup is what makes this a one-time step. If the factory returns null, nothing is
// tagged or stored, so a later call can try again.
void CCBPartsPopup::setNavigationController(int popupTag) {
  if (!m_nodeContainer || m_nodeContainer->getChildByTag(kNavigationTag)) return;
  PopupPanelArgs args;
  args.value = popupTag;
  CCNode* navigation = PopupPanels::make(PopupPanels::kAccountShiftNaviController, args);
  if (!navigation) return;
  navigation->setTag(kNavigationTag);
  m_nodeContainer->addChild(navigation);
  // A plain pointer: the container's child list keeps the node alive, so it is valid only while
  // the node stays there.
  m_navigationController = navigation;
}

void CCBPartsPopup::setContainer(CCNode* /*node*/) {
  if (m_nodeContainer && m_nodeContainer->getChildByTag(kNavigationTag)) engine::assertFailed("navigation exists.");
}

void CCBPartsPopup::setTitleText(const char* text) {
  if (m_titleLabel) m_titleLabel->setString(text ? text : "");
}

void CCBPartsPopup::showAnimation() {
  if (!m_body) return;
  PopupBodyZoom::show(m_body.get(), CCCallFunc::create(this, callfunc_selector(&CCBPartsPopup::endShowPopup)));
}

void CCBPartsPopup::closeAnimation() {
  CCCallFunc* end = CCCallFunc::create(this, callfunc_selector(&CCBPartsPopup::endClosePopup));
  if (!m_body) {
    // Without a body the callback runs on the popup itself, so endClosePopup is still reached.
    runAction(end);
    return;
  }
  PopupBodyZoom::close(m_body.get(), end);
}

// The node stays in its parent. showAnimation does not touch visibility, so showing it again needs
// setVisible(true) first.
void CCBPartsPopup::endClosePopup() { setVisible(false); }

void CCBPartsPopup::closeBtnClicked(CCObject* sender, CCControlEvent event) {
  auto* button = dynamic_cast<CCControlButton*>(sender);
  if (event == CCControlEventTouchDown) {
    if (button) button->setColor(kPressedGrey);
    return;
  }
  // Reached by each event other than touch down, so a finger that leaves the button also restores
  // the colour, but only a release inside goes on to close.
  if (button) button->setColor(kWhite);
  if (event == CCControlEventTouchUpInside) closeAnimation();
}
