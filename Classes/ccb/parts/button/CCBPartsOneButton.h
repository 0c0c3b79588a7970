// @file A row of one titled button over a touch guard.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsOneButtonDelegate;
class CCControlButton;
class CCLabelBMFont;

// Presses ("buttonClicked:") go to the delegate with the sender. On entering the scene the
// button takes priority -100 and the touch guard -99, just behind it.
class CCBPartsOneButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kEnterTouchPriority = -100;

  static CCBPartsOneButton* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsOneButton() override;

  bool init() override;
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  virtual void setButtonTitle(const char* text);
  virtual void setButtonEnable(bool enabled);
  // Three scale-9 sprites of the file become the normal, highlighted and selected backgrounds.
  virtual void setImage(const char* fileName);
  // The button takes `priority`, the touch guard `priority` + 1.
  virtual void setTouchPriority(int priority);
  void setDelegate(CCBPartsOneButtonDelegate* delegate) { m_delegate = delegate; }

  CCControlButton* getTouchGuard() const { return m_touchGuard.get(); }
  CCControlButton* getButton() const { return m_button.get(); }
  CCLabelBMFont* getLabel() const { return m_label.get(); }

  // "buttonClicked:".
  void buttonClicked(CCObject* sender, CCControlEvent event);

 private:
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCLabelBMFont> m_label;
  CCBPartsOneButtonDelegate* m_delegate { nullptr };
};

class CCBPartsOneButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsOneButtonBuilderLoader, CCBPartsOneButton, CCNodeLoader> {
};
