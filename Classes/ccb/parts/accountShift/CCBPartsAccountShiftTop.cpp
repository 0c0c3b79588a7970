// @file The transfer panel's top page.
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftTop.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftNaviController.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Offers the two ways into a transfer: one button asks the parent navigator to issue a code, the
// other switches it to the page for entering one. The layout reader connects buttons, sprite and
// handlers by name, and onEnter then sets touch priorities and the sprite's visibility. The page
// keeps no transfer state itself; both presses act through the navigator, so it must be that
// node's direct child.
constexpr const char* kSource = "jni/../../Classes/ccb/parts/accountShift/CCBPartsAccountShiftTop";

}  // namespace

CCBPartsAccountShiftTop* CCBPartsAccountShiftTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAccountShiftTop>(parent, reader);
}

SEL_MenuHandler CCBPartsAccountShiftTop::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsAccountShiftTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names addressed to another target are left unresolved here.
  if (target != this) return nullptr;
  if (isMemberName(name, "codeGetBtnClicked:")) return cccontrol_selector(&CCBPartsAccountShiftTop::codeGetBtnClicked);
  if (isMemberName(name, "codeSendBtnClicked:")) return cccontrol_selector(&CCBPartsAccountShiftTop::codeSendBtnClicked);
  return nullptr;
}

bool CCBPartsAccountShiftTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBtnCodeGet_")) return bindMember(m_codeGetButton, node, kSource);
  if (isMemberName(name, "ccbBtnCodeSend_")) return bindMember(m_codeSendButton, node, kSource);
  if (isMemberName(name, "ccbSpriteGetCode_")) return bindMember(m_getCodeSprite, node, kSource);
  return false;
}

void CCBPartsAccountShiftTop::onEnter() {
  CCNode::onEnter();
  const int priority = Util::getPopupButtonToucnPriority();
  // Each node is tested first, because a layout without that name leaves the member null.
  if (m_codeGetButton) m_codeGetButton->setTouchPriority(priority);
  if (m_codeSendButton) m_codeSendButton->setTouchPriority(priority);
  // User id 0 stands for no account. The id is read on entry alone, so an account made while the
  // page is open changes the mark only at the next onEnter.
  if (m_getCodeSprite) m_getCodeSprite->setVisible(Work::MyUserWork::getUserId() != 0);
}

void CCBPartsAccountShiftTop::codeGetBtnClicked(CCObject*, CCControlEvent) {
  if (auto* navigator = dynamic_cast<CCBPartsAccountShiftNaviController*>(getParent())) navigator->requestGetCode();
}

void CCBPartsAccountShiftTop::codeSendBtnClicked(CCObject*, CCControlEvent) {
  // Under another kind of parent the cast gives null and the press is ignored.
  if (auto* navigator = dynamic_cast<CCBPartsAccountShiftNaviController*>(getParent())) {
    navigator->showContentView(CCBPartsAccountShiftNaviController::kStatusSendCode);
  }
}
