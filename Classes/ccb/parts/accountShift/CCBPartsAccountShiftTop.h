// @file The transfer panel's top page: issue a code, or enter one.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCSprite;

// Read from "CCBPartsAccountShiftTop"; its parent is the navigator.
class CCBPartsAccountShiftTop : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsAccountShiftTop* create(CCNode* parent, CCBReader* reader);
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The buttons take the popup buttons' priority; the issued-code mark shows when the device
  // has an account.
  void onEnter() override;

  void codeGetBtnClicked(CCObject* sender, CCControlEvent event);
  void codeSendBtnClicked(CCObject* sender, CCControlEvent event);

 private:
  engine::RetainPtr<CCControlButton> m_codeGetButton;
  engine::RetainPtr<CCControlButton> m_codeSendButton;
  engine::RetainPtr<CCSprite> m_getCodeSprite;
};

class CCBPartsAccountShiftTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAccountShiftTopBuilderLoader, CCBPartsAccountShiftTop,
                                                   CCNodeLoader> {};
