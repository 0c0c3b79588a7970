// @file A row of two titled buttons (tags 301 left, 302 right) over a touch guard.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsTwoButtonsDelegate;
class CCControlButton;
class CCLabelBMFont;

// A press ("buttonClicked:") tells the delegate the sender, then the button by its tag. On
// entering the scene both buttons take priority -100 and the touch guard -99.
class CCBPartsTwoButtons : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum ETwoButtonType { kLeftButton = 301, kRightButton = 302 };
  static constexpr int kEnterTouchPriority = -100;

  static CCBPartsTwoButtons* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsTwoButtons() override;

  bool init() override;
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  virtual void setButtonTitle(const char* left, const char* right);
  // Types other than 301 and 302 are ignored.
  virtual void setButtonEnable(int type, bool enabled);
  // Both buttons take `priority`, the touch guard `priority` + 1.
  virtual void setTouchPriority(int priority);
  // "<name>.png" and "<name>_hover.png" become the normal and highlighted backgrounds.
  virtual void setButtonImage(int type, const char* name);
  void setDelegate(CCBPartsTwoButtonsDelegate* delegate) { m_delegate = delegate; }

  // The button of 301 or 302; null for another type.
  CCControlButton* getButton(int type) const;
  CCLabelBMFont* getTitleLabel(int type) const;
  CCControlButton* getTouchGuard() const { return m_touchGuard.get(); }

  // "buttonClicked:".
  void buttonClicked(CCObject* sender, CCControlEvent event);

 private:
  engine::RetainPtr<CCControlButton> m_leftButton;
  engine::RetainPtr<CCControlButton> m_rightButton;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCLabelBMFont> m_leftTitleLabel;
  engine::RetainPtr<CCLabelBMFont> m_rightTitleLabel;
  CCBPartsTwoButtonsDelegate* m_delegate { nullptr };
};

class CCBPartsTwoButtonsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTwoButtonsBuilderLoader, CCBPartsTwoButtons, CCNodeLoader> {
};
