// @file A hint text with a help button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares a node that serves as its own selector resolver and member assigner while its layout is
// read. The label and button arrive through onAssignCCBMemberVariable, and showHelpPopup links the
// button to the delegate. Text and presses therefore work only once the layout has been loaded.
class CCBPartsHintMessageDelegate;
class CCControlButton;
class CCLabelTTF;

class CCBPartsHintMessage : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsHintMessage* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsHintMessage() override;
  bool init() override;
  // Registers "CCBPartsButtonSoundTap".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setHintMessage(const char* text);
  // "showHelpPopup:".
  void showHelpPopup(CCObject* sender, CCControlEvent event);
  // An owner that is destroyed before this node must pass null here first, because a later press
  // would call through the old pointer.
  void setDelegate(CCBPartsHintMessageDelegate* delegate) { m_delegate = delegate; }
  CCLabelTTF* getLabel() const { return m_label.get(); }
  CCControlButton* getButton() const { return m_button.get(); }

 private:
  // Both members stay null until the layout assigns them, and so do the results of getLabel and
  // getButton.
  engine::RetainPtr<CCLabelTTF> m_label;
  engine::RetainPtr<CCControlButton> m_button;
  CCBPartsHintMessageDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsHintMessageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsHintMessageBuilderLoader, CCBPartsHintMessage, CCNodeLoader> {};
