// @file The transfer panel's issued-code page.
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftGetCode.h"

#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftNaviController.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "platform/FriendInviteLauncher.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows an issued transfer code with its expiry and lets the player copy it or go back. The layout
// binds the labels and buttons and resolves the two button actions to methods here. The navigator
// then fills the labels through setData whenever it shows this page. The code label is also the
// source for copying, so the page keeps no second copy of the code.
constexpr const char* kSource = "jni/../../Classes/ccb/parts/accountShift/CCBPartsAccountShiftGetCode";

}  // namespace

CCBPartsAccountShiftGetCode* CCBPartsAccountShiftGetCode::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAccountShiftGetCode>(parent, reader);
}

// Both actions of this page are control events, resolved in onResolveCCBCCControlSelector, so
// there is no menu handler to offer.
SEL_MenuHandler CCBPartsAccountShiftGetCode::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsAccountShiftGetCode::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The trailing colon is part of the name and must match the layout's selector text, or the
  // button gets no handler from here.
  if (isMemberName(name, "pressedBack:")) return cccontrol_selector(&CCBPartsAccountShiftGetCode::pressedBack);
  if (isMemberName(name, "copyToClipBoard:")) return cccontrol_selector(&CCBPartsAccountShiftGetCode::copyToClipBoard);
  return nullptr;
}

bool CCBPartsAccountShiftGetCode::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBtnBack_")) return bindMember(m_backButton, node, kSource);
  if (isMemberName(name, "ccbBtnCopy_")) return bindMember(m_copyButton, node, kSource);
  if (isMemberName(name, "ccbLabelCode_")) return bindMember(m_codeLabel, node, kSource);
  if (isMemberName(name, "ccbLabelExpirationDate_")) return bindMember(m_expirationLabel, node, kSource);
  if (isMemberName(name, "ccbLabelNotice_")) return bindMember(m_noticeLabel, node, kSource);
  return false;
}

void CCBPartsAccountShiftGetCode::onEnter() {
  CCNode::onEnter();
  // The page sits inside a popup, so its buttons take the touch priority meant for popup buttons
  // instead of their default one.
  const int priority = Util::getPopupButtonToucnPriority();
  if (m_backButton) m_backButton->setTouchPriority(priority);
  if (m_copyButton) m_copyButton->setTouchPriority(priority);
}

// Needs the layout's labels to be bound already; a missing label is skipped and the other is still
// filled. A later call replaces both texts.
void CCBPartsAccountShiftGetCode::setData(const std::string& code, const std::string& expiry) {
  if (m_codeLabel) m_codeLabel->setString(code.c_str());
  if (m_expirationLabel) m_expirationLabel->setString(("有効期限:" + expiry).c_str());
}

void CCBPartsAccountShiftGetCode::pressedBack(CCObject*, CCControlEvent) {
  // The navigator adds this page as its direct child, which is what the cast relies on; under
  // another parent the press does nothing. Going back only hides the page, so it can be shown
  // again without reloading.
  if (auto* navigator = dynamic_cast<CCBPartsAccountShiftNaviController*>(getParent())) {
    navigator->showContentView(CCBPartsAccountShiftNaviController::kStatusTop);
  }
}

void CCBPartsAccountShiftGetCode::copyToClipBoard(CCObject*, CCControlEvent) {
  // Reading the label ensures that the copied text is the one on screen. A missing label counts as
  // an empty code and ends the method before the clipboard or popup is touched.
  const char* code = m_codeLabel ? m_codeLabel->getString() : "";
  if (!code || code[0] == '\0') return;
  FriendInviteLauncher::inviteIdCopy(code);
  // The null delegate means that closing this notice calls nobody back, so it cannot set off the
  // navigator's completion step.
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonPopup("閉じる", "クリップボードにコピーしました。", PopupUtil::kSmallPopup, nullptr);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // The notice goes on the running scene, not on this page. Without a popup or a scene only the
  // notice is dropped; the code has been copied by then.
  if (popup && scene) scene->addChild(popup);
}
