// @file One button of a filter row, titled with the filter's current choice.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCommonFilterBtnDelegate;
class CCControlButton;
class CCLabelTTF;

class CCBPartsCommonFilterBtn : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCommonFilterBtn* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCommonFilterBtn() override;
  bool init() override;
  // Registers "CCBPartsButtonSoundTap".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setTitle(const char* title);
  const std::string& getTitle() const { return m_title; }
  // "pressedButton:".
  void pressedButton(CCObject* sender, CCControlEvent event);
  void setDelegate(CCBPartsCommonFilterBtnDelegate* delegate) { m_delegate = delegate; }
  CCControlButton* getButton() const { return m_button.get(); }

 private:
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCLabelTTF> m_label;
  std::string m_title;
  CCBPartsCommonFilterBtnDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsCommonFilterBtnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommonFilterBtnBuilderLoader, CCBPartsCommonFilterBtn,
                                                   CCNodeLoader> {};
