// @file The transfer panel's issued-code page: the code, its expiry and the copy button.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsAccountShiftGetCode"; its parent is the navigator. The code shows on the
// page and reaches the clipboard only on the player's tap; it is never logged.
class CCBPartsAccountShiftGetCode : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsAccountShiftGetCode* create(CCNode* parent, CCBReader* reader);
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // The code, and "有効期限:" followed by the expiry text.
  void setData(const std::string& code, const std::string& expiry);

  void pressedBack(CCObject* sender, CCControlEvent event);
  // Copies the shown code; nothing happens while it is empty.
  void copyToClipBoard(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getCodeLabel() const { return m_codeLabel.get(); }
  CCLabelTTF* getExpirationLabel() const { return m_expirationLabel.get(); }

 private:
  engine::RetainPtr<CCControlButton> m_backButton;
  engine::RetainPtr<CCControlButton> m_copyButton;
  engine::RetainPtr<CCLabelTTF> m_codeLabel;
  engine::RetainPtr<CCLabelTTF> m_expirationLabel;
  engine::RetainPtr<CCLabelTTF> m_noticeLabel;
};

class CCBPartsAccountShiftGetCodeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAccountShiftGetCodeBuilderLoader,
                                                   CCBPartsAccountShiftGetCode, CCNodeLoader> {};
