// @file The transfer panel's enter-code page and its text field.
#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftSendCode.h"

#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftNaviController.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lets the player type a transfer code and hands it to the parent navigator. The layout reader
// binds nodes and button handlers by name, then onEnter lays an edit box over the placeholder
// sprite. The edit-box callbacks turn the typed text into m_code, and the label shows that code
// while the field is not being edited. Confirm sends m_code, not the field's live text, so an
// entry counts only once its editing has ended.
constexpr const char* kSource = "jni/../../Classes/ccb/parts/accountShift/CCBPartsAccountShiftSendCode";
constexpr ccColor3B kFontColour { 0, 122, 208 };
// A negative order draws the field behind those children of m_inputNode that have order 0 or
// higher.
constexpr int kFieldZOrder = -1;

}  // namespace

CCBPartsAccountShiftSendCode* CCBPartsAccountShiftSendCode::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAccountShiftSendCode>(parent, reader);
}

SEL_MenuHandler CCBPartsAccountShiftSendCode::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsAccountShiftSendCode::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "confirmBtnClicked:")) return cccontrol_selector(&CCBPartsAccountShiftSendCode::confirmBtnClicked);
  if (isMemberName(name, "backSendBtnClicked:")) {
    return cccontrol_selector(&CCBPartsAccountShiftSendCode::backSendBtnClicked);
  }
  return nullptr;
}

bool CCBPartsAccountShiftSendCode::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeInput_")) return bindMember(m_inputNode, node, kSource);
  if (isMemberName(name, "ccbLabelSendCode_")) return bindMember(m_sendCodeLabel, node, kSource);
  if (isMemberName(name, "ccbScale9SpriteCode_")) return bindMember(m_codeSprite, node, kSource);
  if (isMemberName(name, "ccbBtnConfirm_")) return bindMember(m_confirmButton, node, kSource);
  if (isMemberName(name, "ccbBtnBackSend_")) return bindMember(m_backButton, node, kSource);
  return false;
}

void CCBPartsAccountShiftSendCode::onEnter() {
  CCNode::onEnter();
  const int priority = Util::getPopupButtonToucnPriority();
  // The field needs both layout nodes. The m_editBox test keeps a second entry from stacking
  // another field on the first; the button priorities below are set again on each entry.
  if (!m_editBox && m_codeSprite && m_inputNode) {
    CCEditBox* field = CCEditBox::create(m_codeSprite->getContentSize(), CCScale9Sprite::create(kFieldBackground));
    field->setPosition(m_codeSprite->getPosition());
    field->setAnchorPoint(m_codeSprite->getAnchorPoint());
    field->setDelegate(this);
    // Anchor (1, 0.5) is the middle of the right edge, so the text grows to the left from its
    // position.
    if (CCLabelTTF* text = field->getTextLabel()) text->setAnchorPoint(ccp(1, 0.5f));
    field->setTouchPriority(priority);
    field->setInputMode(kEditBoxInputModeAny);
    field->setReturnType(kKeyboardReturnTypeDone);
    field->setFontColor(kFontColour);
    field->setMaxLength(kMaxCodeLength);
    m_inputNode->addChild(field, kFieldZOrder);
    m_editBox.reset(field);
  }
  if (m_confirmButton) m_confirmButton->setTouchPriority(priority);
  if (m_backButton) m_backButton->setTouchPriority(priority);
}

std::string CCBPartsAccountShiftSendCode::withoutLeadingSpaces(const std::string& text) {
  // Only the space character is skipped, and only at the front: "  AB 1 " gives "AB 1 ". Text of
  // spaces alone has no such position and gives an empty string.
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

void CCBPartsAccountShiftSendCode::editBoxEditingDidBegin(CCEditBox*) {
  if (m_sendCodeLabel) m_sendCodeLabel->setVisible(false);
}

void CCBPartsAccountShiftSendCode::editBoxTextChanged(CCEditBox*, const std::string& text) {
  // Looks at the raw text and leaves m_code alone; the code is taken over in editBoxEditingDidEnd.
  if (m_confirmButton) m_confirmButton->setEnabled(!text.empty());
}

void CCBPartsAccountShiftSendCode::editBoxEditingDidEnd(CCEditBox* editBox) {
  const std::string taken = withoutLeadingSpaces(editBox ? editBox->getText() : "");
  if (taken.empty()) {
    // An entry of nothing but spaces does not erase the earlier code: with "AB12" kept, typing "
    // " puts "AB12" back into the field.
    if (editBox) editBox->setText(m_code.c_str());
  } else {
    m_code = taken;
    if (m_sendCodeLabel) m_sendCodeLabel->setString(m_code.c_str());
  }
  // Undoes the hiding in editBoxEditingDidBegin, on both branches, so the label also returns after
  // a rejected entry.
  if (m_sendCodeLabel) m_sendCodeLabel->setVisible(true);
}

void CCBPartsAccountShiftSendCode::editBoxReturn(CCEditBox*) {}

void CCBPartsAccountShiftSendCode::confirmBtnClicked(CCObject*, CCControlEvent) {
  // Without a navigator as the direct parent the press does nothing. m_code is empty until an edit
  // has ended with more than spaces.
  if (auto* navigator = dynamic_cast<CCBPartsAccountShiftNaviController*>(getParent())) navigator->requestSendCode(m_code);
}

void CCBPartsAccountShiftSendCode::backSendBtnClicked(CCObject*, CCControlEvent) {
  if (auto* navigator = dynamic_cast<CCBPartsAccountShiftNaviController*>(getParent())) {
    navigator->showContentView(CCBPartsAccountShiftNaviController::kStatusTop);
  }
}
