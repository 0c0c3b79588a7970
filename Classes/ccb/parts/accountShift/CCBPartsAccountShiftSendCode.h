// @file The transfer panel's enter-code page: the text field for another device's code.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCEditBox.h"

class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;

// Read from "CCBPartsAccountShiftSendCode"; its parent is the navigator. The field takes at
// most eight characters; the code kept is the text without its leading spaces.
class CCBPartsAccountShiftSendCode : public CCNode,
                                     public CCBSelectorResolver,
                                     public CCBMemberVariableAssigner,
                                     public CCEditBoxDelegate {
 public:
  static constexpr int kMaxCodeLength = 8;
  static constexpr const char* kFieldBackground = "ui_common_textform_001.png";

  static CCBPartsAccountShiftSendCode* create(CCNode* parent, CCBReader* reader);
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Makes the text field (once) over the nine-slice placeholder of the layout.
  void onEnter() override;

  void editBoxEditingDidBegin(CCEditBox* editBox) override;
  void editBoxTextChanged(CCEditBox* editBox, const std::string& text) override;
  void editBoxEditingDidEnd(CCEditBox* editBox) override;
  void editBoxReturn(CCEditBox* editBox) override;

  void confirmBtnClicked(CCObject* sender, CCControlEvent event);
  void backSendBtnClicked(CCObject* sender, CCControlEvent event);

  // The text without its leading ASCII spaces.
  static std::string withoutLeadingSpaces(const std::string& text);

  const std::string& getCode() const { return m_code; }
  CCEditBox* getEditBox() const { return m_editBox.get(); }
  CCControlButton* getConfirmButton() const { return m_confirmButton.get(); }
  CCLabelTTF* getCodeLabel() const { return m_sendCodeLabel.get(); }

 private:
  engine::RetainPtr<CCNode> m_inputNode;
  engine::RetainPtr<CCLabelTTF> m_sendCodeLabel;
  engine::RetainPtr<CCScale9Sprite> m_codeSprite;
  engine::RetainPtr<CCControlButton> m_confirmButton;
  engine::RetainPtr<CCControlButton> m_backButton;
  engine::RetainPtr<CCEditBox> m_editBox;
  std::string m_code;
};

class CCBPartsAccountShiftSendCodeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAccountShiftSendCodeBuilderLoader,
                                                   CCBPartsAccountShiftSendCode, CCNodeLoader> {};
